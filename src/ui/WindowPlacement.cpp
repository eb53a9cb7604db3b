#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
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
// How long after it is shown a window is held to its placement: the window manager frames it
// in that time, and only then are the frame's margins known.
constexpr int kFramingMs = 2000;

// Applies the placement again whenever the window is shown, moved or resized before it is
// framed and placed as asked; the user moves it freely after that.
class PlaceUntilFramed final : public QObject {
public:
    PlaceUntilFramed(QWidget& window, const QRect& outer) : QObject(&window), m_outer(outer)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (type == QEvent::Show && !m_shown) {
            m_shown = true;
            QTimer::singleShot(kFramingMs, this, [this, window] {
                window->removeEventFilter(this);
                deleteLater();
            });
        }
        if (m_shown && !m_pending) {
            m_pending = true; // once the events of this change are through
            QTimer::singleShot(0, this, [this, window] {
                m_pending = false;
                if (window->frameGeometry() != m_outer)
                    PlaceWindowNow(*window, m_outer);
            });
        }
        return false;
    }

private:
    QRect m_outer;
    bool m_shown = false;
    bool m_pending = false;
};
} // namespace

void PlaceWindow(QWidget& window, const QRect& outer)
{
    PlaceWindowNow(window, outer);
    if (!window.isVisible())
        new PlaceUntilFramed(window, outer);
}

QSize PrimaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}
