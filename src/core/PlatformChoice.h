#pragma once

#include <QString>

// The calendar face needs X11 (its place, shape, stacking and taskbar state). On a Wayland
// session with XWayland both displays are set: then Qt is asked for its X11 platform, unless
// the user chose a platform.
bool ShouldChooseX11(const QString& qpaPlatform, const QString& waylandDisplay, const QString& x11Display);

// What is told once on stderr when the program runs without X11 (empty when nothing is).
QString PlacementNotice(const QString& platformName);
