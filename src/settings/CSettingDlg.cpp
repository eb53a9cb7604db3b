#include "CSettingDlg.h"

#include "CAccountDlg.h"

#include "core/OffTime.h"
#include "ui_setting.h"

#include "core/ColorRef.h"
#include "core/ProfileKeys.h"
#include "platform/Autostart.h"
#include "platform/CommonDialogs.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "ui/PlatformText.h"
#include "core/ItemKeys.h"
#include "ui/WindowPlacement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace {
QString Key(const char* key)
{
    return QLatin1String(key);
}
const QString kSection = QLatin1String(kConfigSection);
} // namespace

CSettingDlg::CSettingDlg(Platform platform, QWidget* parent)
    : DialogBase(parent, Qt::Dialog | Qt::WindowStaysOnTopHint),
      m_ui(std::make_unique<Ui::CSettingDlg>()),
      m_platform(platform)
{
    m_ui->setupUi(this);
    UseFittingFormat(*m_ui->IDC_OFFTIME, QStringLiteral("HH:mm"), QStringLiteral("HH:mm"));
    // A click into the time puts a caret between the digits, and digits typed there make
    // "200" of "00", which the box refuses: the clicked part is selected, so typing replaces it.
    m_ui->IDC_OFFTIME->installEventFilter(this);
    if (auto* field = m_ui->IDC_OFFTIME->findChild<QLineEdit*>())
        field->installEventFilter(this);
    connect(m_ui->IDOK, &QPushButton::clicked, this, &CSettingDlg::OnOK);
    connect(m_ui->IDCANCEL, &QPushButton::clicked, this, &CSettingDlg::reject);
    connect(m_ui->IDC_FONTCOLOR, &QPushButton::clicked, this, &CSettingDlg::OnFontColor);
    connect(m_ui->IDC_TODAYCOLOR, &QPushButton::clicked, this, &CSettingDlg::OnTodayColor);
    connect(m_ui->IDC_SHUTDOWN, &QCheckBox::clicked, this, &CSettingDlg::OnShutDownCheck);
    connect(m_ui->IDC_ACCOUNT, &QPushButton::clicked, this, &CSettingDlg::OnAccount);
}

CSettingDlg::~CSettingDlg() = default;

QRect CSettingDlg::Placement(QSize screen)
{
    // The height includes the rows of "Start with the desktop", the notifications and
    // "Calendar Account..." below the buttons.
    return {screen.width() / 2 - 170, screen.height() / 2 - 90, 300, 268};
}

bool CSettingDlg::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::MouseButtonRelease) {
        QTimeEdit* edit = m_ui->IDC_OFFTIME;
        // After the box's own handling, which places the caret.
        QTimer::singleShot(0, edit, [edit] { edit->setSelectedSection(edit->currentSection()); });
    }
    return DialogBase::eventFilter(watched, event);
}

void CSettingDlg::DoDataExchange(bool saveAndValidate)
{
    if (saveAndValidate) {
        m_ui->IDC_OFFTIME->interpretText(); // what is typed counts, also before the box is left
        m_timeOff = m_ui->IDC_OFFTIME->time();
    }
    else
        m_ui->IDC_OFFTIME->setTime(m_timeOff);
}

void CSettingDlg::OnInitDialog()
{
    m_background.SetUp(*this);
    const Profile& profile = m_platform.profile;
    // The member is empty here: a missing key gives an empty face name.
    m_strFontName = profile.GetProfileString(kSection, Key(kKeyFontName), m_strFontName);
    m_nTextSize = profile.GetProfileInt(kSection, Key(kKeyTextSize), 20);
    m_crTextColor = profile.GetProfileInt(kSection, Key(kKeyTextColor), 65280);
    m_crTodayColor = profile.GetProfileInt(kSection, Key(kKeyTodayColor), 255);

    const bool forceOff = profile.GetProfileInt(kSection, Key(kKeyIsForceOff), 0) == 1;
    m_ui->IDC_OFFTIME->setEnabled(forceOff);
    m_ui->IDC_SHUTDOWN->setChecked(forceOff);
    m_timeOff = forceOff ? OffTimeFromText(profile.GetProfileString(kSection, Key(kKeyOffTime),
                                                                    QStringLiteral("00:00")))
                         : QTime(0, 0);
    m_ui->IDC_ONTOP->setChecked(profile.GetProfileInt(kSection, Key(kKeyOnTop), 1) == 1);
    m_ui->IDC_AUTOSTART->setChecked(m_platform.autostart.IsEnabled());
    m_ui->IDC_NOTIFICATIONS->setChecked(profile.GetProfileInt(kSection, Key(kKeyUseNotifications), 0) == 1);
    UpdateData(false);
    PlaceWindow(*this, Placement(PrimaryScreenSize()));
}

void CSettingDlg::OnFontColor()
{
    // Face and size come afresh from the profile; the text colour stays the one in force.
    m_strFontName = m_platform.profile.GetProfileString(kSection, Key(kKeyFontName), QStringLiteral("Arial"));
    m_nTextSize = m_platform.profile.GetProfileInt(kSection, Key(kKeyTextSize), 20);
    const CommonDialogs::FontChoice initial{m_strFontName.left(kMaxFaceNameChars),
                                            m_nTextSize > 0 ? m_nTextSize * 10 : 0,
                                            RgbFromColorRef(m_crTextColor)};
    if (const auto chosen = m_platform.commonDialogs.ChooseFont(this, initial)) {
        m_strFontName = chosen->face;
        m_nTextSize = chosen->pointSizeTenths / 10;
        m_crTextColor = ColorRefFromRgb(chosen->color);
    }
}

void CSettingDlg::OnTodayColor()
{
    if (const auto chosen = m_platform.commonDialogs.ChooseColor(this, RgbFromColorRef(m_crTodayColor)))
        m_crTodayColor = ColorRefFromRgb(*chosen);
}

void CSettingDlg::OnShutDownCheck()
{
    m_ui->IDC_OFFTIME->setEnabled(m_ui->IDC_SHUTDOWN->isChecked());
}

void CSettingDlg::OnAccount()
{
    // The account keeps itself on its own OK: this dialog's Cancel does not undo it. Modal to
    // this dialog only, so that the tray and the reminders stay alive.
    auto* account = new CAccountDlg(m_platform, this);
    account->setAttribute(Qt::WA_DeleteOnClose);
    connect(account, &QDialog::accepted, this, [this, account] {
        m_accountSaved = true;
        m_unkeptPassword = account->UnkeptPassword();
    });
    account->open();
}

void CSettingDlg::OnOK()
{
    Profile& profile = m_platform.profile;
    profile.WriteProfileString(kSection, Key(kKeyFontName), m_strFontName);
    profile.WriteProfileInt(kSection, Key(kKeyTextSize), m_nTextSize);
    profile.WriteProfileInt(kSection, Key(kKeyTextColor), m_crTextColor);
    profile.WriteProfileInt(kSection, Key(kKeyTodayColor), m_crTodayColor);
    UpdateData(true);
    profile.WriteProfileString(kSection, Key(kKeyOffTime), TimeKey(m_timeOff));
    profile.WriteProfileInt(kSection, Key(kKeyIsForceOff), m_ui->IDC_SHUTDOWN->isChecked() ? 1 : 0);
    profile.WriteProfileInt(kSection, Key(kKeyOnTop), m_ui->IDC_ONTOP->isChecked() ? 1 : 0);
    profile.WriteProfileInt(kSection, Key(kKeyUseNotifications), m_ui->IDC_NOTIFICATIONS->isChecked() ? 1 : 0);
    // A failure is told, and the rest of OK goes on: the settings above are already written.
    AutostartFailure error;
    if (!m_platform.autostart.SetEnabled(m_ui->IDC_AUTOSTART->isChecked(), &error))
        m_platform.messageBox.Show(this, AutostartFailureText(error), QCoreApplication::applicationName(),
                                   MessageBox::Icon::Stop);
    if (m_pCalendarWnd) {
        m_pCalendarWnd->HideUntilRebuilt();
        m_pCalendarWnd->RequestRebuild(); // it shows itself again with the new settings
    }
    QDialog::accept();
}
