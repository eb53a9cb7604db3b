#include "CRemindDlg.h"

#include "ui_remind.h"

#include "ui/Resources.h"
#include "platform/DesktopWindow.h"
#include "ui/WindowPlacement.h"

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

QRect CRemindDlg::Placement(QSize screen)
{
    return {screen.width() - 210, screen.height() - 175, 200, 150};
}

void CRemindDlg::DoDataExchange(bool saveAndValidate)
{
    if (saveAndValidate)
        m_strMessage = m_ui->IDC_MESSAGE->toPlainText();
    else {
        m_ui->IDC_MESSAGE->setPlainText(m_strMessage);
        // A screen reader speaks the reminder itself, its time first, as the popup shows it.
        m_ui->IDC_MESSAGE->setAccessibleName(m_strMessage);
        setAccessibleDescription(m_strMessage);
    }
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
    m_timer.start(m_closeAfterMs);
    m_desktopWindow.SetSkipTaskbar(*this);
    UpdateData(false);
    m_placement = Placement(PrimaryScreenSize());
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
    m_snoozeMenu.close(); // a menu left open closes with the popup
    reject();
}
