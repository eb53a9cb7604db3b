/*
 * Ties a repeating timer to a countdown: opening the dialog starts both, and each timeout fetches
 * the next text, until the tick that reports the end. The text goes through m_strCount to the
 * label in DoDataExchange, so a new value shows after UpdateData(false).
 */
#include "CShutDownDlg.h"

#include "PowerOff.h"
#include "ui_shutdown.h"

#include "ui/WindowPlacement.h"

CShutDownDlg::CShutDownDlg(Power& power, QWidget* parent)
    : DialogBase(parent, Qt::Dialog | Qt::WindowStaysOnTopHint),
      m_ui(std::make_unique<Ui::CShutDownDlg>()),
      m_power(power)
{
    m_ui->setupUi(this);
    connect(&m_timer, &QTimer::timeout, this, &CShutDownDlg::OnTimer);
}

CShutDownDlg::~CShutDownDlg() = default;

QRect CShutDownDlg::Placement(QSize screen)
{
    // On a 1920 x 1080 screen this gives the corner (815, 480).
    return {screen.width() / 2 - 145, screen.height() / 2 - 60, 300, 133};
}

void CShutDownDlg::DoDataExchange(bool saveAndValidate)
{
    if (!saveAndValidate)
        m_ui->IDC_COUNT->setText(m_strCount);
}

void CShutDownDlg::OnInitDialog()
{
    m_timer.start(m_tickMs);
    m_strCount = m_countdown.Start();
    UpdateData(false);
    PlaceWindow(*this, Placement(PrimaryScreenSize()));
}

void CShutDownDlg::OnTimer()
{
    const Countdown::Tick tick = m_countdown.Next();
    m_strCount = tick.shown;
    UpdateData(false);
    // The dialog stays open here, so the timer stops first: a later timeout would ask for the
    // power-off again.
    if (tick.powerOff) {
        m_timer.stop();
        PowerOffComputer(m_power);
    }
}
