#include "CCheckItemsDlg.h"

#include "BackgroundImport.h"
#include "TransferText.h"
#include "ical/ICalTransfer.h"
#include "core/ItemKeys.h"
#include "core/RepeatRule.h"
#include "ui_checkitems.h"

#include "ui/Resources.h"
#include "platform/Clock.h"
#include "platform/CommonDialogs.h"
#include "platform/MessageBox.h"
#include "ui/HandlerGuard.h"
#include "ui/ReportList.h"
#include "ui/WindowPlacement.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace {
constexpr ReportColumn kColumns[] = {
    {QT_TRANSLATE_NOOP("ReportList", "Date"), 80},     {QT_TRANSLATE_NOOP("ReportList", "Time"), 80},
    {QT_TRANSLATE_NOOP("ReportList", "Title"), 80},    {QT_TRANSLATE_NOOP("ReportList", "Events"), 160},
    {QT_TRANSLATE_NOOP("ReportList", "WavePath"), 120}, {QT_TRANSLATE_NOOP("ReportList", "Repeats"), 60}};
const char* const kICalendarFilter = QT_TRANSLATE_NOOP("CCheckItemsDlg", "iCalendar files (*.ics);;All files (*)");
} // namespace

CCheckItemsDlg::CCheckItemsDlg(Platform platform, QWidget* parent)
    : DialogBase(parent, Qt::Dialog | Qt::WindowStaysOnTopHint),
      m_dtDate(platform.clock.Now().date()),
      m_ui(std::make_unique<Ui::CCheckItemsDlg>()),
      m_platform(platform),
      m_rsItems(platform.itemsPath)
{
    m_ui->setupUi(this);
    UseShortDateFormat(*m_ui->IDC_PICKDATE);
    m_ui->IDC_NOTEBOOK->setPixmap(ResourceIcon(IDI_CHECK_ITEMS).pixmap(32, 32));
    connect(m_ui->IDOK, &QPushButton::clicked, this, &CCheckItemsDlg::OnShowItems);
    connect(m_ui->IDCANCEL, &QPushButton::clicked, this, &CCheckItemsDlg::reject);
    connect(m_ui->IDC_IMPORT, &QPushButton::clicked, this, &CCheckItemsDlg::OnImport);
    connect(m_ui->IDC_EXPORT, &QPushButton::clicked, this, &CCheckItemsDlg::OnExport);
}

CCheckItemsDlg::~CCheckItemsDlg() = default;

QRect CCheckItemsDlg::Placement(QSize screen)
{
    return {screen.width() / 2 - 233, screen.height() / 2 - 145, 420, 332};
}

void CCheckItemsDlg::DoDataExchange(bool saveAndValidate)
{
    if (saveAndValidate)
        m_dtDate = m_ui->IDC_PICKDATE->date();
    else
        m_ui->IDC_PICKDATE->setDate(m_dtDate);
}

void CCheckItemsDlg::OnInitDialog()
{
    UpdateData(false); // the picker shows today
    m_background.SetUp(*this);

    QTableWidget& list = *m_ui->IDC_LIST;
    SetUpReportList(list, kColumns);

    UpdateData(true);
    list.setRowCount(0);
    RunHandler(m_platform.messageBox, this, [this] { FillList(m_rsItems); });
    // Placed also after a failed fill, so the dialog is never out of sight.
    PlaceWindow(*this, Placement(PrimaryScreenSize()));
    m_ui->IDOK->setFocus();
}

void CCheckItemsDlg::OnShowItems()
{
    UpdateData(true);
    m_ui->IDC_LIST->setRowCount(0);
    CAddRst items(m_platform.itemsPath); // a connection for this press only
    RunHandler(m_platform.messageBox, this, [&] { FillList(items); });
}

void CCheckItemsDlg::OnImport()
{
    const auto chosen = m_platform.commonDialogs.ChooseOpenFile(this, tr(kICalendarFilter), QStringLiteral("*.ics"));
    if (!chosen)
        return;
    TellOutcome(ImportInBackground(this, *chosen, m_platform.itemsPath, m_platform.clock.Now()));
    OnShowItems(); // the picked day may have new items
}

void CCheckItemsDlg::OnExport()
{
    const auto chosen =
        m_platform.commonDialogs.ChooseSaveFile(this, tr(kICalendarFilter), QStringLiteral("tidewell.ics"));
    if (chosen)
        TellOutcome(ExportICalendarFile(*chosen, m_platform.itemsPath, m_platform.clock.Now()));
}

void CCheckItemsDlg::TellOutcome(const TransferOutcome& outcome)
{
    m_platform.messageBox.Show(this, TransferText(outcome, m_platform.itemsPath), QCoreApplication::applicationName(),
                               outcome.ok ? MessageBox::Icon::None : MessageBox::Icon::Stop);
}

void CCheckItemsDlg::FillList(CAddRst& items)
{
    QTableWidget& list = *m_ui->IDC_LIST;
    items.Open(DateKey(m_dtDate));
    if (!items.IsEOF()) {
        items.MoveFirst();
        for (int row = 0; !items.IsEOF(); items.MoveNext(), ++row) {
            list.insertRow(row);
            int column = 0;
            const QString repeats = RepeatNoun(ParseRepeatRule(items.m_prepare).repeat);
            for (const QString& text :
                 {items.m_date, items.m_time, items.m_title, items.m_matter, items.m_wave, repeats})
                list.setItem(row, column++, new QTableWidgetItem(text));
        }
    }
    items.Close();
}
