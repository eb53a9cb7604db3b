#pragma once

#include <QRect>

class QWidget;

// Places a window so that its whole rectangle, frame and caption included, is `outer`.
// The frame's size is known only once the window manager has framed the window, so the
// placement is applied again then. A window whose size is fixed stays fixed, at the new size.
void PlaceWindow(QWidget& window, const QRect& outer);

// The same, once, with the frame as it is known now.
void PlaceWindowNow(QWidget& window, const QRect& outer);

// The primary screen's size in pixels.
QSize PrimaryScreenSize();
