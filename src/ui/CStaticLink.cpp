/*
 * Turns an existing label into a link by filtering its events, so the label needs no class of its
 * own. Pointer moves and presses set the colour kept in m_crText, and a left press launches the
 * target. SubclassDlgItem has to come first, since it stores the label and installs the filter.
 */
#include "CStaticLink.h"

#include "Resources.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

bool CLinkTarget::Launch(Shell& shell) const
{
    return !isEmpty() && shell.Open(*this);
}

CStaticLink::CStaticLink(Shell& shell, const QString& target) : m_target(target), m_shell(shell) {}

const QCursor& CStaticLink::HandCursor()
{
    // Created at the first call, because Qt needs its application object before it can make a
    // cursor.
    static const QCursor s_hHandCursor(Qt::PointingHandCursor);
    return s_hHandCursor;
}

void CStaticLink::SubclassDlgItem(int id, QLabel* control)
{
    m_id = id;
    m_control = control;
    control->setCursor(HandCursor());
    control->installEventFilter(this);
    SetColor(m_crText);
}

void CStaticLink::SetColor(QRgb color)
{
    m_crText = color;
    // A picture keeps its own colours; a text takes the link's, in the control's own font.
    if (m_control && m_control->pixmap().isNull()) {
        QPalette palette = m_control->palette();
        palette.setColor(QPalette::WindowText, QColor(color));
        m_control->setPalette(palette);
    }
}

bool CStaticLink::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_control)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        if (!m_bHover) {
            m_bHover = true;
            SetColor(s_crHover);
        }
        return false;
    case QEvent::Leave:
        m_bHover = false;
        SetColor(s_crNormal); // also after a visit
        return false;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            OnLButtonDown();
            // The press ends here and does not reach the label; other buttons pass through.
            return true;
        }
        return false;
    default:
        return false;
    }
}

void CStaticLink::OnLButtonDown()
{
    if (m_target.isEmpty()) {
        // What is found stays in m_target, so later clicks skip this search.
        m_target = ResourceString(m_id);
        if (m_target.isEmpty() && m_control)
            m_target = m_control->text();
        if (m_target.isEmpty())
            return;
    }
    if (!m_target.Launch(m_shell)) {
        QApplication::beep();
        return;
    }
    // Stays purple until the pointer leaves the label.
    SetColor(s_crVisited);
}
