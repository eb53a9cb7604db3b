#include "QtNotifyIcon.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <functional>

namespace {
// Qt reports what the click meant; the window wants the mouse message.
quint32 MouseMessage(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Context:
        return WM_RBUTTONUP;
    case QSystemTrayIcon::DoubleClick:
        return WM_LBUTTONDBLCLK;
    case QSystemTrayIcon::MiddleClick:
        return WM_MBUTTONUP;
    default:
        return WM_LBUTTONUP; // a single click, which comes before a double one too
    }
}
class EventHook final : public QObject {
public:
    explicit EventHook(std::function<bool(QObject*, QEvent*)> hook) : m_hook(std::move(hook)) {}
    bool eventFilter(QObject* target, QEvent* event) override { return m_hook(target, event); }

private:
    std::function<bool(QObject*, QEvent*)> m_hook;
};
} // namespace

QtNotifyIcon::~QtNotifyIcon() = default;

void QtNotifyIcon::Activated(quint32 id, QSystemTrayIcon::ActivationReason reason)
{
    const auto found = m_icons.find(id);
    if (found == m_icons.end())
        return;
    const NotifyIconData& target = found->second.data;
    if (target.hWnd && target.uCallbackMessage)
        target.hWnd->OnTrayCallback(target.uCallbackMessage, id, MouseMessage(reason));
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
    const QString tip = static_cast<QWidget*>(target)->toolTip();
    for (const auto& [id, entry] : m_icons) {
        if (entry.icon->toolTip() == tip) {
            Activated(id, QSystemTrayIcon::Context);
            return true;
        }
    }
    return false;
}

void QtNotifyIcon::Apply(Entry& entry, const NotifyIconData& data)
{
    if (data.uFlags & NIF_ICON)
        entry.icon->setIcon(data.hIcon);
    if (data.uFlags & NIF_TIP)
        entry.icon->setToolTip(data.szTip);
    if (data.uFlags & NIF_MESSAGE)
        entry.data = data;
}

bool QtNotifyIcon::ShellNotifyIcon(int operation, const NotifyIconData& data)
{
    const auto it = m_icons.find(data.uID);
    switch (operation) {
    case NIM_ADD: {
        // Added also while there is no notification area: Qt puts the icon there as soon as one
        // appears (at login the panel often starts after the program) and again whenever the
        // panel restarts.
        if (it != m_icons.end())
            return false;
        Entry& entry = m_icons[data.uID];
        entry.icon = std::make_unique<QSystemTrayIcon>();
        Apply(entry, data);
        const quint32 id = data.uID;
        QObject::connect(entry.icon.get(), &QSystemTrayIcon::activated,
                         [this, id](QSystemTrayIcon::ActivationReason reason) { Activated(id, reason); });
        if (!m_rightDoubleClicks && qApp) {
            m_rightDoubleClicks = std::make_unique<EventHook>(
                [this](QObject* target, QEvent* event) { return TakeRightDoubleClick(target, event); });
            qApp->installEventFilter(m_rightDoubleClicks.get());
        }
        entry.icon->show();
        return true;
    }
    case NIM_MODIFY:
        if (it == m_icons.end())
            return false;
        Apply(it->second, data);
        return true;
    case NIM_DELETE:
        if (it == m_icons.end())
            return false;
        it->second.icon->hide();
        m_icons.erase(it);
        return true;
    default:
        return false;
    }
}
