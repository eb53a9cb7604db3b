#include "CAddItemDlg.h"

#include "core/ItemKeys.h"
#include "core/RepeatRule.h"
#include "core/TypedTime.h"
#include "ui_additem.h"

#include "core/Utf8Text.h"
#include "platform/Clock.h"
#include "platform/CommonDialogs.h"
#include "platform/MessageBox.h"
#include "ui/HandlerGuard.h"
#include "ui/WindowPlacement.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <iterator>

namespace {
// Shows `text` in an editable list: the list's item when there is one, typed text otherwise.
void SetComboText(QComboBox& combo, const QString& text)
{
    const int index = combo.findText(text);
    combo.setCurrentIndex(index);
    combo.setEditText(text);
}

// The Repeat list's rows, in their order; the last, "Every month on the last day", is a
// monthly rule on the month's last day.
constexpr int kLastDayRow = 8;
Repeat RepeatOfRow(int row)
{
    constexpr Repeat kRows[] = {Repeat::None,     Repeat::Daily,    Repeat::Weekly,         Repeat::Monthly,
                                Repeat::Yearly,   Repeat::Weekdays, Repeat::Biweekly,       Repeat::MonthlyWeekday,
                                Repeat::Monthly};
    return row >= 0 && row < static_cast<int>(std::size(kRows)) ? kRows[row] : Repeat::None;
}

// The row that offers a stored rule; None's for a rule the list does not offer.
int RowOfRepeat(const RepeatRule& rule)
{
    if (rule.repeat == Repeat::Monthly && rule.anchorDay == 31)
        return kLastDayRow;
    for (int row = 0; row < kLastDayRow; ++row)
        if (RepeatOfRow(row) == rule.repeat)
            return row;
    return 0;
}

// Why a typed time is not taken, and what to type instead.
QString TypedTimeProblem(const TypedTime& typed)
{
    switch (typed.error) {
    case TypedTimeError::Hour:
        return CAddItemDlg::tr("\"%1\" is no hour: type an hour from 0 to 23, or from 1 to 12 with am or pm.")
            .arg(typed.refused);
    case TypedTimeError::Minute:
        return CAddItemDlg::tr("\"%1\" is no minute: type a minute from 0 to 59.").arg(typed.refused);
    case TypedTimeError::TwoMinutes:
        return CAddItemDlg::tr("\"%1\" gives the minute twice: type the hour alone, or the whole time with "
                               "the minute at 00.")
            .arg(typed.refused);
    case TypedTimeError::None:
        break;
    }
    return QString();
}

// The day an item with the row's repeat goes on, from the day picked: the month's last day
// for the last-day rule, a weekday for the weekday one.
QDate DayForRow(int row, const QDate& picked)
{
    if (row == kLastDayRow)
        return QDate(picked.year(), picked.month(), picked.daysInMonth());
    if (RepeatOfRow(row) == Repeat::Weekdays)
        for (QDate day = picked;; day = day.addDays(1))
            if (day.dayOfWeek() <= 5)
                return day;
    return picked;
}
} // namespace

CAddItemDlg::CAddItemDlg(Platform platform, QWidget* parent)
    : DialogBase(parent, Qt::Dialog | Qt::WindowStaysOnTopHint),
      m_dtDate(platform.clock.Now().date()),
      m_ui(std::make_unique<Ui::CAddItemDlg>()),
      m_platform(platform),
      m_rsItems(platform.itemsPath)
{
    m_ui->setupUi(this);
    UseShortDateFormat(*m_ui->IDC_DATE);
    // Typed hours and minutes are stored as typed: no completion from the lists' items
    // ("1" would otherwise become "10").
    m_ui->IDC_HOUR->setCompleter(nullptr);
    m_ui->IDC_MINUTE->setCompleter(nullptr);
    connect(m_ui->IDOK, &QPushButton::clicked, this, &CAddItemDlg::OnOK);
    connect(m_ui->IDCANCEL, &QPushButton::clicked, this, &CAddItemDlg::reject);
    connect(m_ui->IDC_BROWSE, &QPushButton::clicked, this, &CAddItemDlg::OnBrowse);
    connect(m_ui->IDC_PLAYSOUND, &QCheckBox::clicked, this, &CAddItemDlg::OnPlaySound);
    // The details field takes no Return: Enter there adds the item.
    m_ui->IDC_DETAILS->installEventFilter(this);
}

CAddItemDlg::CAddItemDlg(Platform platform, const Item& item, QWidget* parent)
    : CAddItemDlg(platform, parent)
{
    m_editing = item;
    setWindowTitle(tr("Edit Item"));
    m_ui->IDOK->setText(tr("Save"));
}

CAddItemDlg::~CAddItemDlg() = default;

QRect CAddItemDlg::Placement(QSize screen)
{
    return {screen.width() / 2 - 160, screen.height() / 2 - 113, 335, 260};
}

void CAddItemDlg::DoDataExchange(bool saveAndValidate)
{
    if (saveAndValidate) {
        m_strDetails = m_ui->IDC_DETAILS->toPlainText();
        m_strHour = m_ui->IDC_HOUR->currentText();
        m_strMinute = m_ui->IDC_MINUTE->currentText();
        m_strTitle = m_ui->IDC_TITLE->text();
        m_strWavePath = m_ui->IDC_WAVEPATH->text();
        m_dtDate = m_ui->IDC_DATE->date();
        m_nRepeat = m_ui->IDC_REPEAT->currentIndex();
    } else {
        m_ui->IDC_DETAILS->setPlainText(m_strDetails);
        SetComboText(*m_ui->IDC_HOUR, m_strHour);
        SetComboText(*m_ui->IDC_MINUTE, m_strMinute);
        m_ui->IDC_TITLE->setText(m_strTitle);
        m_ui->IDC_WAVEPATH->setText(m_strWavePath);
        m_ui->IDC_DATE->setDate(m_dtDate);
        m_ui->IDC_REPEAT->setCurrentIndex(m_nRepeat);
    }
}

void CAddItemDlg::OnInitDialog()
{
    m_background.SetUp(*this);
    SetPlaySound(true);
    m_strMinute = QStringLiteral("00");
    m_strHour = QStringLiteral("00");
    m_dtDate = m_platform.clock.Now().date();
    if (m_editing)
        ShowItem(*m_editing);
    UpdateData(false);
    PlaceWindow(*this, Placement(PrimaryScreenSize()));
    m_ui->IDOK->setFocus();
}

void CAddItemDlg::SetPlaySound(bool ticked)
{
    m_ui->IDC_PLAYSOUND->setChecked(ticked);
    m_ui->IDC_WAVEPATH->setEnabled(ticked);
    m_ui->IDC_BROWSE->setEnabled(ticked);
}

void CAddItemDlg::OnPlaySound()
{
    const bool ticked = m_ui->IDC_PLAYSOUND->isChecked();
    SetPlaySound(ticked);
    if (!ticked) {
        m_strWavePath.clear();
        m_ui->IDC_WAVEPATH->clear();
    }
}

void CAddItemDlg::OnBrowse()
{
    UpdateData(true);
    if (const auto chosen = m_platform.commonDialogs.ChooseOpenFile(this, tr(kWaveFilter),
                                                                    QStringLiteral("*.wav")))
        m_strLastWavePath = *chosen;
    // Cancelled or not, the field shows the file last chosen in this run.
    m_strWavePath = m_strLastWavePath;
    UpdateData(false);
}

void CAddItemDlg::ShowItem(const Item& item)
{
    m_dtDate = item.Day().isValid() ? item.Day() : m_dtDate;
    if (IsTimeKey(item.time)) {
        m_strHour = item.time.left(2);
        m_strMinute = item.time.mid(3);
    } else {
        // Stored by an older version as typed: shown whole, to be mended before a save.
        m_strHour = item.time;
        m_strMinute.clear();
    }
    m_strTitle = item.title;
    m_strDetails = item.matter;
    m_strWavePath = item.wave;
    m_nRepeat = RowOfRepeat(ParseRepeatRule(item.prepare));
}

std::optional<Item> CAddItemDlg::FormItem()
{
    const TypedTime typed = ParseTypedTime(m_strHour, m_strMinute);
    if (typed.error != TypedTimeError::None) {
        Refuse(TypedTimeProblem(typed));
        return std::nullopt;
    }
    // The month's last day for the last-day rule, a weekday for the weekday one.
    const QDate day = DayForRow(m_nRepeat, m_dtDate);
    Item item;
    item.date = DateKey(day);
    item.time = TimeKey(typed.time);
    item.title = m_strTitle;
    item.matter = Utf8Prefix(m_strDetails, kMaxDetailsBytes);
    item.wave = m_strWavePath;
    // An edited item keeps its own rule (an end, an anchor day) unless another is chosen.
    const bool sameRepeat = m_editing && m_nRepeat == RowOfRepeat(ParseRepeatRule(m_editing->prepare));
    RepeatRule rule;
    rule.repeat = RepeatOfRow(m_nRepeat);
    rule.anchorDay = m_nRepeat == kLastDayRow ? 31 : 0;
    item.prepare = sameRepeat ? m_editing->prepare : StoredRule(rule, day);
    return item;
}

void CAddItemDlg::Refuse(const QString& why)
{
    const QString what = m_editing ? tr("The item was not saved.") : tr("The item was not added.");
    m_platform.messageBox.Show(this, what + QLatin1Char(' ') + why, QCoreApplication::applicationName(),
                               MessageBox::Icon::Stop);
}

void CAddItemDlg::OnOK()
{
    UpdateData(true);
    const std::optional<Item> item = FormItem();
    if (!item)
        return; // the form keeps what was typed
    if (m_editing) {
        SaveEdit(*item);
        return;
    }
    const bool added = RunHandler(m_platform.messageBox, this, [&] {
        m_rsItems.Open();
        m_rsItems.AddNew();
        m_rsItems.m_date = item->date;
        m_rsItems.m_time = item->time;
        m_rsItems.m_title = item->title;
        m_rsItems.m_matter = item->matter;
        m_rsItems.m_wave = item->wave;
        m_rsItems.m_prepare = item->prepare;
        m_rsItems.Update();
        m_rsItems.Close();
    });
    if (!added) {
        m_rsItems.Close(); // the next Add opens it afresh; the form keeps what was typed
        return;
    }
    ClearForm();
}

void CAddItemDlg::SaveEdit(const Item& changed)
{
    bool replaced = false;
    const bool stored = RunHandler(m_platform.messageBox, this, [&] {
        // In place, one statement: a synced item stays its event's, and the change goes there.
        replaced = m_rsItems.Change(*m_editing, changed);
    });
    if (!stored)
        return; // told; the form keeps what was typed
    if (!replaced) {
        Refuse(tr("It was shown, changed or removed meanwhile; Check Items lists it as it is now."));
        reject();
        return;
    }
    QDialog::accept();
}

void CAddItemDlg::ClearForm()
{
    SetPlaySound(true);
    m_strMinute = QStringLiteral("00");
    m_strHour = QStringLiteral("00");
    m_strTitle.clear();
    m_strWavePath.clear();
    m_strDetails.clear();
    m_nRepeat = 0;
    UpdateData(false); // the picked date stays
}

bool CAddItemDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->IDC_DETAILS && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            OnOK();
            return true;
        }
    }
    return DialogBase::eventFilter(watched, event);
}
