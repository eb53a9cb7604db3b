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
    // window coordinates, y-x sorted, as a skin scan yields them); an empty list leaves
    // nothing of the window visible or clickable.
    virtual void SetShape(QWidget& window, const std::vector<QRect>& runs, QSize size) = 0;
};
