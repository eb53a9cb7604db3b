#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

void PlaceWindowNow(QWidget& window, const QRect& outer)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const QSize client = outer.size().shrunkBy(margins);
    // A fixed-size window stays fixed, at its new size: resize() alone would be held to the
    // old one.
    if (window.minimumSize() == window.maximumSize())
        window.setFixedSize(client);
    else
        window.resize(client);
    window.move(outer.topLeft()); // move() places the frame
}

namespace {

// Applies the placement once more after the window has been shown and framed.
class ReplaceOnShow final : public QObject {
public:
    ReplaceOnShow(QWidget& window, const QRect& outer) : QObject(&window), m_outer(outer)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            QPointer<QWidget> window = static_cast<QWidget*>(watched);
            const QRect outer = m_outer;
            QTimer::singleShot(0, window, [window, outer] { PlaceWindowNow(*window, outer); });
            deleteLater();
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    QRect m_outer;
};
} // namespace

void PlaceWindow(QWidget& window, const QRect& outer)
{
    PlaceWindowNow(window, outer);
    if (!window.isVisible())
        new ReplaceOnShow(window, outer);
}

QSize PrimaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}
