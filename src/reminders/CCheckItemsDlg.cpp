#include "CCheckItemsDlg.h"

#include "BackgroundImport.h"
#include "TransferText.h"
#include "ical/ICalTransfer.h"
#include "core/ItemKeys.h"
#include "core/RepeatRule.h"
#include "ui_checkitems.h"
#include "CAddItemDlg.h"

#include "ui/Resources.h"
#include "platform/Clock.h"
#include "platform/CommonDialogs.h"
#include "platform/MessageBox.h"
#include "ui/HandlerGuard.h"
#include "ui/ReportList.h"
#include "ui/WindowPlacement.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QResizeEvent>

namespace {
constexpr ReportColumn kColumns[] = {
    {QT_TRANSLATE_NOOP("ReportList", "Date"), 80},     {QT_TRANSLATE_NOOP("ReportList", "Time"), 80},
    {QT_TRANSLATE_NOOP("ReportList", "Title"), 80},    {QT_TRANSLATE_NOOP("ReportList", "Events"), 160},
    {QT_TRANSLATE_NOOP("ReportList", "WavePath"), 120}, {QT_TRANSLATE_NOOP("ReportList", "Repeats"), 60}};
const char* const kICalendarFilter = QT_TRANSLATE_NOOP("CCheckItemsDlg", "iCalendar files (*.ics);;All files (*)");

// What a control does as the dialog grows: the list and its frame take the room, the buttons
// keep to the bottom, centred as a group; the date picker and the icon stay.
enum class Grow { Stay, Fill, Bottom };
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
    connect(m_ui->IDC_EDIT, &QPushButton::clicked, this, &CCheckItemsDlg::OnEdit);
    connect(m_ui->IDC_DELETE, &QPushButton::clicked, this, &CCheckItemsDlg::OnDelete);
    connect(m_ui->IDC_LIST, &QTableWidget::cellDoubleClicked, this, &CCheckItemsDlg::OnEdit);
    connect(m_ui->IDC_LIST, &QTableWidget::itemSelectionChanged, this, &CCheckItemsDlg::OnSelectionChanged);
    m_templateSize = size();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        m_templatePlaces.emplace_back(child, child->geometry());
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
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    // One line a row, so that a day's items show at a glance; the whole text is in Edit.
    list.setWordWrap(false);
    list.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list.verticalHeader()->setDefaultSectionSize(list.fontMetrics().height() + 4);

    UpdateData(true);
    list.setRowCount(0);
    m_items.clear();
    RunHandler(m_platform.messageBox, this, [this] { FillList(m_rsItems); });
    // Placed also after a failed fill, so the dialog is never out of sight. It may grow
    // from there, never below the size its controls are laid out for.
    setMinimumSize(m_templateSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    PlaceWindow(*this, Placement(PrimaryScreenSize()));
    m_ui->IDOK->setFocus();
}

void CCheckItemsDlg::OnShowItems()
{
    UpdateData(true);
    m_ui->IDC_LIST->setRowCount(0);
    m_items.clear();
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
    Tell(TransferText(outcome), !outcome.ok);
}

void CCheckItemsDlg::Tell(const QString& text, bool failed)
{
    m_platform.messageBox.Show(this, text, QCoreApplication::applicationName(),
                               failed ? MessageBox::Icon::Stop : MessageBox::Icon::None);
}

const Item* CCheckItemsDlg::Selected() const
{
    const QList<QTableWidgetItem*> selected = m_ui->IDC_LIST->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    const int row = selected.first()->row();
    return row >= 0 && row < static_cast<int>(m_items.size()) ? &m_items[row] : nullptr;
}

void CCheckItemsDlg::OnSelectionChanged()
{
    const bool chosen = Selected() != nullptr;
    m_ui->IDC_EDIT->setEnabled(chosen);
    m_ui->IDC_DELETE->setEnabled(chosen);
}

void CCheckItemsDlg::OnEdit()
{
    const Item* item = Selected();
    if (!item)
        return;
    CAddItemDlg edit(m_platform, *item, this);
    // Modal to this list only, whose rows it changes: the tray and the reminders stay alive.
    edit.setWindowModality(Qt::WindowModal);
    edit.exec();
    OnShowItems(); // as it is now: changed, or changed meanwhile by another program
}

void CCheckItemsDlg::OnDelete()
{
    const Item* selected = Selected();
    if (!selected)
        return;
    const Item item = *selected;
    const QString what = item.title.isEmpty() ? item.matter : item.title;
    QString question = tr("Delete the reminder \"%1\" of %2 at %3?").arg(what, item.date, item.time);
    if (!item.prepare.isEmpty())
        question += QLatin1Char(' ') + tr("It does not come again: every repeat goes with it.");
    if (!m_platform.messageBox.Ask(this, question, QCoreApplication::applicationName()))
        return;
    bool removed = false;
    CAddRst items(m_platform.itemsPath);
    // The same removal as a dismissed reminder's: only while the row still holds the item as
    // listed. A synced calendar then has its event's alarm acknowledged, not the item sent back.
    const bool done = RunHandler(m_platform.messageBox, this, [&] { removed = items.Retire(item); });
    if (done && !removed)
        Tell(tr("The reminder was shown, changed or removed meanwhile: it is listed as it is now."), false);
    OnShowItems();
}

void CCheckItemsDlg::resizeEvent(QResizeEvent* event)
{
    DialogBase::resizeEvent(event);
    const QSize grown = (size() - m_templateSize).expandedTo(QSize(0, 0));
    for (const auto& [child, place] : m_templatePlaces) {
        const Grow grow = child == m_ui->IDC_LIST || child == m_ui->groupList ? Grow::Fill
                          : qobject_cast<QPushButton*>(child)                ? Grow::Bottom
                                                                              : Grow::Stay;
        if (grow == Grow::Fill)
            child->setGeometry(place.adjusted(0, 0, grown.width(), grown.height()));
        else if (grow == Grow::Bottom)
            child->setGeometry(place.translated(grown.width() / 2, grown.height()));
    }
}

namespace {
// The Repeats column: the plain four by their nouns, the other repeats in words, and an
// imported series by the rule its calendar wrote.
QString RepeatsInWords(const QString& prepare, const QDate& day, const QString& recurrence)
{
    if (!recurrence.isEmpty())
        return RecurrenceInWords(recurrence);
    const Repeat repeat = ParseRepeatRule(prepare).repeat;
    if (repeat == Repeat::Daily || repeat == Repeat::Weekly || repeat == Repeat::Monthly || repeat == Repeat::Yearly)
        return RepeatNoun(repeat);
    return RuleInWords(prepare, day);
}
} // namespace

void CCheckItemsDlg::FillList(CAddRst& items)
{
    QTableWidget& list = *m_ui->IDC_LIST;
    const QHash<qint64, QString> series = SeriesRecurrences(m_platform.itemsPath);
    m_items = items.ItemsOn(m_dtDate);
    SortOldestFirst(m_items); // one day: by time, the store's order within a minute
    int row = 0;
    for (const Item& item : m_items) {
        list.insertRow(row);
        int column = 0;
        const QString repeats = RepeatsInWords(item.prepare, m_dtDate, series.value(item.rowId));
        for (const QString& text : {item.date, item.time, item.title, item.matter, item.wave, repeats})
            list.setItem(row, column++, new QTableWidgetItem(text));
        ++row;
    }
}
