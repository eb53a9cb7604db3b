#include "CAddItemDlg.h"

#include "core/ItemKeys.h"
#include "core/RepeatRule.h"
#include "ui_additem.h"

#include "core/Utf8Text.h"
#include "platform/Clock.h"
#include "platform/CommonDialogs.h"
#include "ui/HandlerGuard.h"
#include "ui/WindowPlacement.h"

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

// The Repeat list's rows, in their order.
Repeat RepeatOfRow(int row)
{
    constexpr Repeat kRows[] = {Repeat::None, Repeat::Daily, Repeat::Weekly, Repeat::Monthly, Repeat::Yearly};
    return row >= 0 && row < static_cast<int>(std::size(kRows)) ? kRows[row] : Repeat::None;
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

void CAddItemDlg::OnOK()
{
    UpdateData(true);
    const bool added = RunHandler(m_platform.messageBox, this, [this] {
        m_rsItems.Open();
        m_rsItems.AddNew();
        m_rsItems.m_date = DateKey(m_dtDate);
        m_rsItems.m_time = m_strHour + QLatin1Char(':') + m_strMinute; // as typed
        m_rsItems.m_title = m_strTitle;
        m_rsItems.m_matter = Utf8Prefix(m_strDetails, kMaxDetailsBytes);
        m_rsItems.m_wave = m_strWavePath;
        m_rsItems.m_prepare = StoredRepeat(RepeatOfRow(m_nRepeat));
        m_rsItems.Update();
        m_rsItems.Close();
    });
    if (!added) {
        m_rsItems.Close(); // the next Add opens it afresh; the form keeps what was typed
        return;
    }
    ClearForm();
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
