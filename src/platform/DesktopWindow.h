#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// What the window system does for a top-level window beyond what Qt offers everywhere.
class DesktopWindow {
public:
    virtual ~DesktopWindow() = default;

    // Keeps the window out of taskbars and pagers.
    virtual void SetSkipTaskbar(QWidget& window) = 0;

    // Keeps the window above all others (true) or below them (false), through the window
    // manager when there is one, without re-creating or hiding the window.
    virtual void SetStacking(QWidget& window, bool onTop) = 0;

    // Gives the window exactly the shape of the union of `runs` (one-pixel-high rectangles in
    // the window's device pixels, y-x sorted, as a skin scan yields them; `size` in device
    // pixels too); an empty list leaves nothing of the window visible or clickable.
    virtual void SetShape(QWidget& window, const std::vector<QRect>& runs, QSize size) = 0;

    // Holds a mapped window of fixed size at exactly `size` device pixels. Under a fractional
    // scale factor Qt asks the window manager for resize steps of the factor's rounding (2 at
    // 1.5), and a window manager then cuts the size down to a whole step.
    virtual void KeepExactSize(QWidget& window, QSize size) = 0;
};
