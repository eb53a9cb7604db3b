#include "QtNotifyIcon.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <functional>

namespace {
class EventHook final : public QObject {
public:
    explicit EventHook(std::function<bool(QObject*, QEvent*)> hook) : m_hook(std::move(hook)) {}
    bool eventFilter(QObject* target, QEvent* event) override { return m_hook(target, event); }

private:
    std::function<bool(QObject*, QEvent*)> m_hook;
};
} // namespace

QtNotifyIcon::~QtNotifyIcon() = default;

void QtNotifyIcon::OnActivated(QSystemTrayIcon::ActivationReason reason)
{
    // A copy: the handler may show the icon anew, which replaces it.
    const Activated activated = m_activated;
    if (activated)
        activated(reason);
}

// Qt takes a press that comes within the double-click interval of the one before, with the
// same button at the same spot, for the second half of a double click: QGuiApplication marks
// it so, QWidgetWindow then gives the widget a MouseButtonDblClick in place of the press, and
// the XEmbed icon's widget (QSystemTrayIconSys) acts on a double click of the left button
// only. A quick second right click, say right after Escape closed the menu, would be lost;
// it is a right click like any other.
bool QtNotifyIcon::TakeRightDoubleClick(QObject* target, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonDblClick || !target->inherits("QSystemTrayIconSys"))
        return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
        return false;
    // Qt does not say which icon the widget stands for, and reports no place on the screen
    // for an embedded one; the widget carries its icon's tip.
    if (!m_icon || m_icon->toolTip() != static_cast<QWidget*>(target)->toolTip())
        return false;
    OnActivated(QSystemTrayIcon::Context);
    return true;
}

void QtNotifyIcon::Show(const QIcon& icon, const QString& tip, Activated activated)
{
    m_activated = std::move(activated);
    if (m_icon) {
        // Changed in place: the icon keeps its spot in the panel.
        m_icon->setIcon(icon);
        m_icon->setToolTip(tip);
        return;
    }
    // Shown also while there is no notification area: Qt puts the icon there as soon as one
    // appears (at login the panel often starts after the program) and again whenever the
    // panel restarts.
    m_icon = std::make_unique<QSystemTrayIcon>(icon);
    m_icon->setToolTip(tip);
    QObject::connect(m_icon.get(), &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason reason) { OnActivated(reason); });
    if (!m_rightDoubleClicks && qApp) {
        m_rightDoubleClicks = std::make_unique<EventHook>(
            [this](QObject* target, QEvent* event) { return TakeRightDoubleClick(target, event); });
        qApp->installEventFilter(m_rightDoubleClicks.get());
    }
    m_icon->show();
}

void QtNotifyIcon::Hide()
{
    m_activated = nullptr;
    if (!m_icon)
        return;
    m_icon->hide();
    m_icon.reset();
}
