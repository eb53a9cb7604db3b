#pragma once

#include "platform/DesktopWindow.h"

// On X11: EWMH state atoms and the SHAPE extension. Elsewhere (the offscreen platform of the
// tests, Wayland) it falls back to what Qt offers.
class XcbDesktopWindow final : public DesktopWindow {
public:
    void SetSkipTaskbar(QWidget& window) override;
    void SetStacking(QWidget& window, bool onTop) override;
    void SetShape(QWidget& window, const std::vector<QRect>& runs, QSize size) override;
    void KeepExactSize(QWidget& window, QSize size) override;
};
