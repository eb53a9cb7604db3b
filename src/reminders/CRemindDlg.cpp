#include "CRemindDlg.h"

#include "ui_remind.h"

#include <QEvent>

#include <algorithm>

#include "ui/Resources.h"
#include "platform/DesktopWindow.h"
#include "ui/WindowPlacement.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

CRemindDlg::CRemindDlg(DesktopWindow& desktopWindow, QWidget* parent)
    : DialogBase(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      m_ui(std::make_unique<Ui::CRemindDlg>()),
      m_desktopWindow(desktopWindow),
      m_hIcon(ResourceIcon(IDI_REMIND))
{
    m_ui->setupUi(this);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CRemindDlg::OnTimer);
    m_slide.setDuration(kSlideMs);
    m_slide.setStartValue(0.0);
    m_slide.setEndValue(1.0);
    connect(&m_slide, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { SlideTo(value.toDouble()); });
    for (const int minutes : kSnoozeChoices) {
        const QString text = minutes == 60 ? tr("1 hour") : tr("%1 minutes").arg(minutes);
        connect(m_snoozeMenu.addAction(text), &QAction::triggered, this, [this, minutes] { OnSnooze(minutes); });
    }
    m_ui->IDC_SNOOZE->setMenu(&m_snoozeMenu);
}

CRemindDlg::~CRemindDlg() = default;

QRect CRemindDlg::Placement(QSize screen, int slot)
{
    constexpr QSize size(200, 150);
    constexpr int gap = 10;
    const QRect corner(screen.width() - size.width() - gap, screen.height() - size.height() - 25, size.width(),
                       size.height());
    const int perColumn = std::max(0, corner.top()) / (size.height() + gap) + 1;
    const int row = slot % perColumn;
    const int column = slot / perColumn;
    return corner.translated(-column * (size.width() + gap), -row * (size.height() + gap));
}

ReminderAnswer CRemindDlg::Answer() const
{
    if (m_nSnoozeMinutes > 0)
        return ReminderAnswer::Snoozed;
    return m_timedOut && !m_touched ? ReminderAnswer::Unseen : ReminderAnswer::Closed;
}

bool CRemindDlg::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        m_touched = true;
        break;
    default:
        break;
    }
    return DialogBase::eventFilter(watched, event);
}

void CRemindDlg::DoDataExchange(bool saveAndValidate)
{
    QPlainTextEdit& field = *m_ui->IDC_MESSAGE;
    if (saveAndValidate) {
        if (m_strTitle.isEmpty()) // with a title the box holds both; the text cannot be changed anyway
            m_strMessage = field.toPlainText();
        return;
    }
    field.setPlainText(m_strMessage);
    // A screen reader speaks the reminder itself, its title and time first, as the popup shows it.
    const QString spoken = m_strTitle.isEmpty() ? m_strMessage : m_strTitle + QLatin1Char('\n') + m_strMessage;
    field.setAccessibleName(spoken);
    setAccessibleDescription(spoken);
    if (m_strTitle.isEmpty())
        return;
    // The title leads, in bold, and scrolls with the text so that both can be read whole.
    QTextCursor cursor(field.document());
    cursor.movePosition(QTextCursor::Start);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(m_strTitle, bold);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

void CRemindDlg::OnInitDialog()
{
    m_background.SetUp(*this);
    m_background.ApplyToTextField(*m_ui->IDC_MESSAGE);
    if (m_bSnooze) {
        // The popup keeps its size: the text gives the button its room.
        QRect text = m_ui->IDC_MESSAGE->geometry();
        text.setBottom(m_ui->IDC_SNOOZE->geometry().top() - 4);
        m_ui->IDC_MESSAGE->setGeometry(text);
        m_ui->IDC_SNOOZE->show();
    }
    setWindowIcon(m_hIcon);
    // Any key or click on the popup or its parts means it was seen.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    m_timer.start(m_closeAfterMs);
    m_desktopWindow.SetSkipTaskbar(*this);
    UpdateData(false);
    m_placement = Placement(PrimaryScreenSize(), m_slot);
    SlideTo(0.0);
    m_slide.start();
}

// Shows the given share of the popup, sliding up from the bottom edge of its place.
void CRemindDlg::SlideTo(double shown)
{
    if (shown >= 1.0) {
        clearMask();
        PlaceWindowNow(*this, m_placement);
        return;
    }
    const int hidden = m_placement.height() - static_cast<int>(m_placement.height() * shown);
    PlaceWindowNow(*this, m_placement.translated(0, hidden));
    // Nothing shows below the bottom of the popup's place.
    // Nothing shows below the bottom of the popup's place (an empty mask would mean none).
    setMask(QRegion(0, 0, width(), std::max(1, m_placement.height() - hidden)));
}

void CRemindDlg::OnSnooze(int minutes)
{
    m_nSnoozeMinutes = minutes;
    accept();
}

void CRemindDlg::OnTimer()
{
    m_timer.stop();
    m_timedOut = true;
    m_snoozeMenu.close(); // a menu left open closes with the popup
    reject();
}
