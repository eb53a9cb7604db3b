/*
 * Shows a list of reminders and ends with a result code that tells which button was chosen. The
 * constructor takes over the items, words the introduction and connects the buttons; OnInitDialog
 * later fills the table from those items. The buttons only close the dialog and delete nothing
 * themselves.
 */
#include "CMissedDlg.h"

#include "core/Utf8Text.h"
#include "ui_missed.h"

#include "ui/ReportList.h"
#include "ui/WindowPlacement.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace {
constexpr ReportColumn kColumns[] = {{QT_TRANSLATE_NOOP("ReportList", "Date"), 80},
                                     {QT_TRANSLATE_NOOP("ReportList", "Time"), 50},
                                     {QT_TRANSLATE_NOOP("ReportList", "Title"), 110},
                                     {QT_TRANSLATE_NOOP("ReportList", "Details"), 160}};
} // namespace

CMissedDlg::CMissedDlg(std::vector<Item> items, size_t total, bool whileAway, QWidget* parent)
    : DialogBase(parent, Qt::Dialog | Qt::WindowStaysOnTopHint),
      m_ui(std::make_unique<Ui::CMissedDlg>()),
      m_items(std::move(items))
{
    m_ui->setupUi(this);
    const QString when = whileAway ? tr("while you were away")
                                   : tr("while %1 was not running").arg(QCoreApplication::applicationName());
    QString intro = tr("These reminders came %1:").arg(when);
    // The default total of 0 never exceeds the list size, so the plain wording stays; 100 items of
    // 250 give "The oldest 100 of 250".
    if (total > m_items.size())
        intro = tr("The oldest %1 of %2 reminders that came %3:").arg(m_items.size()).arg(total).arg(when);
    m_ui->IDC_INTRO->setText(intro);
    connect(m_ui->IDC_DISMISS, &QPushButton::clicked, this, [this] { done(kDismiss); });
    connect(m_ui->IDC_KEEP, &QPushButton::clicked, this, &CMissedDlg::reject);
}

// Defined here because unique_ptr needs the complete Ui type to delete it.
CMissedDlg::~CMissedDlg() = default;

QRect CMissedDlg::Placement(QSize screen)
{
    constexpr QSize size(440, 290);
    // Centred: a 1920 x 1080 screen gives left 740, top 395.
    return {(screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2, size.width(),
            size.height()};
}

void CMissedDlg::OnInitDialog()
{
    m_background.SetUp(*this);
    QTableWidget& list = *m_ui->IDC_LIST;
    SetUpReportList(list, kColumns);
    list.horizontalHeader()->setStretchLastSection(true); // the details take the room left
    // The rows must exist before setItem can place cells in them.
    list.setRowCount(static_cast<int>(m_items.size()));
    int row = 0;
    for (const Item& item : m_items) {
        int column = 0;
        // The order must match kColumns; the tooltip gets the same shortened text.
        for (const QString& text : {item.date, item.time, Utf8Prefix(item.title, kMaxShownTextBytes),
                                    Utf8Prefix(item.matter, kMaxShownTextBytes)}) {
            auto* cell = new QTableWidgetItem(text);
            cell->setToolTip(text); // long details are cut in the column
            list.setItem(row, column++, cell);
        }
        ++row;
    }
    PlaceWindow(*this, Placement(PrimaryScreenSize()));
    m_ui->IDC_KEEP->setFocus();
}
