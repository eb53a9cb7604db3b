#include "CAccountDlg.h"

#include "ui_account.h"

#include "AccountForm.h"
#include "SyncText.h"
#include "ui/PlatformText.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/SecretStore.h"
#include "sync/CalendarChoice.h"
#include "sync/DavClient.h"
#include "sync/SyncSession.h"
#include "sync/SyncSettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QThread>

#include <utility>

namespace {
const QString kSection = QLatin1String(kSyncSection);

QString Stored(const Profile& profile, const char* key)
{
    return profile.GetProfileString(kSection, QLatin1String(key), {}).trimmed();
}

// The dialog waits on the server or the keyring: a wait cursor, and no second click meanwhile.
class Busy {
public:
    explicit Busy(QWidget& dialog) : m_dialog(dialog)
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_dialog.setEnabled(false);
    }
    ~Busy()
    {
        m_dialog.setEnabled(true);
        QGuiApplication::restoreOverrideCursor();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    QWidget& m_dialog;
};
} // namespace

Discovery DiscoverOnServer(const QUrl& url, const QString& user, const QString& password)
{
    DavClient client(user, password);
    return DiscoverCalendars(client, url);
}

CAccountDlg::CAccountDlg(Platform platform, QWidget* parent, DiscoverCalendarsFn discover)
    : DialogBase(parent, Qt::Dialog | Qt::WindowStaysOnTopHint),
      m_ui(std::make_unique<Ui::CAccountDlg>()),
      m_platform(platform),
      m_discover(std::move(discover))
{
    m_ui->setupUi(this);
    connect(m_ui->IDOK, &QPushButton::clicked, this, &CAccountDlg::OnOK);
    connect(m_ui->IDCANCEL, &QPushButton::clicked, this, &CAccountDlg::reject);
    connect(m_ui->IDC_TEST, &QPushButton::clicked, this, &CAccountDlg::OnTest);
    // Calendars found for another address or user are not this account's.
    connect(m_ui->IDC_URL, &QLineEdit::textEdited, this, &CAccountDlg::ForgetFound);
    connect(m_ui->IDC_USER, &QLineEdit::textEdited, this, &CAccountDlg::ForgetFound);
    // What "New items go to" offers follows the ticks.
    connect(m_ui->IDC_CALENDARS, &QListWidget::itemChanged, this, [this] { FillNewItems(); });
}

CAccountDlg::~CAccountDlg()
{
    StopTest();
}

void CAccountDlg::StopTest()
{
    if (!m_testThread)
        return;
    // The discovery cuts its request short at once; its answer, queued to this dialog, goes
    // with the dialog.
    m_testThread->requestInterruption();
    m_testThread->wait();
    m_testThread.reset();
}

void CAccountDlg::OnInitDialog()
{
    m_background.SetUp(*this);
    const Profile& profile = m_platform.profile;
    const SyncSettings stored = ReadSyncSettings(profile);
    m_storedServerUrl = Stored(profile, "Server URL");
    m_storedCalendarUrl = Stored(profile, "Calendar URL");
    m_storedNewItems = Stored(profile, "New Items Calendar");
    FillNewItems();
    m_ui->IDC_URL->setText(m_storedServerUrl.isEmpty() ? m_storedCalendarUrl : m_storedServerUrl);
    m_ui->IDC_USER->setText(stored.user);
    m_ui->IDC_SYNC->setChecked(stored.enabled);

    if (!stored.passwordCommand.isEmpty()) {
        m_ui->IDC_INFO->setText(tr("The password comes from \"Password Command\" in the profile: "
                                               "leave the field empty."));
        return;
    }
    const QString key = CalendarSyncKey(stored);
    if (key.isEmpty())
        return;
    SecretFailure why;
    bool noService = false;
    std::optional<QString> secret;
    {
        Busy busy(*this);
        secret = m_platform.secretStore.Read(key, &why, &noService);
    }
    if (secret) {
        m_storedKey = key;
        m_ui->IDC_PASSWORD->setPlaceholderText(tr("(stored in the keyring)"));
    } else if (noService) {
        m_ui->IDC_INFO->setText(tr("No keyring (Secret Service) is running: a password "
                                               "entered here cannot be kept."));
    }
}

void CAccountDlg::ForgetFound()
{
    m_found.clear();
    m_ui->IDC_CALENDARS->clear();
    FillNewItems();
}

std::optional<QStringList> CAccountDlg::Ticked() const
{
    if (m_found.empty())
        return std::nullopt;
    QStringList ticked;
    for (int row = 0; row < m_ui->IDC_CALENDARS->count() && row < static_cast<int>(m_found.size()); ++row)
        if (m_ui->IDC_CALENDARS->item(row)->checkState() == Qt::Checked)
            ticked << m_found[static_cast<size_t>(row)].url.toString();
    return ticked;
}

QString CAccountDlg::CalendarText() const
{
    return CalendarUrlToStore(m_ui->IDC_URL->text().trimmed(), m_storedServerUrl, m_storedCalendarUrl, Ticked());
}

void CAccountDlg::FillNewItems()
{
    // The ticked calendars that take writes, by name where Test found them; else the ones kept
    // before.
    const QString chosen = m_ui->IDC_NEW_ITEMS->count() ? m_ui->IDC_NEW_ITEMS->currentData().toString()
                                                        : m_storedNewItems;
    m_ui->IDC_NEW_ITEMS->clear();
    for (const QString& url : SplitCommand(CalendarText())) {
        QString name = url;
        bool writable = true;
        for (const CalendarInfo& info : m_found)
            if (info.url.toString() == url) {
                name = info.displayName;
                writable = info.writable;
            }
        // A calendar the user may only read would keep new items here, unsent.
        if (writable)
            m_ui->IDC_NEW_ITEMS->addItem(name, url);
    }
    const int at = m_ui->IDC_NEW_ITEMS->findData(chosen);
    m_ui->IDC_NEW_ITEMS->setCurrentIndex(at >= 0 ? at : 0);
}

SyncSettings CAccountDlg::FormSettings() const
{
    SyncSettings settings;
    settings.enabled = m_ui->IDC_SYNC->isChecked();
    const QString entered = m_ui->IDC_URL->text().trimmed();
    settings.serverUrl = QUrl(entered, QUrl::StrictMode);
    settings.user = m_ui->IDC_USER->text().trimmed();
    settings.calendarUrls = SplitCalendarUrls(CalendarText());
    if (!settings.calendarUrls.isEmpty())
        settings.calendarUrl = settings.calendarUrls.front();
    return settings;
}

std::optional<QString> CAccountDlg::PasswordForTest(QString* why) const
{
    const QString typed = m_ui->IDC_PASSWORD->text();
    if (!typed.isEmpty())
        return typed;
    // What a sync would use: the profile's password command, else the keyring.
    SyncSettings settings = FormSettings();
    settings.passwordCommand = ReadSyncSettings(m_platform.profile).passwordCommand;
    if (!settings.passwordCommand.isEmpty()) {
        SyncProblem problem;
        const std::optional<QString> password = FetchSyncPassword(settings, &m_platform.secretStore, &problem);
        if (!password)
            *why = SyncProblemText(problem);
        return password;
    }
    // A password kept nowhere is tried empty, as a server without logins takes it.
    const QString key = CalendarSyncKey(settings);
    SecretFailure none;
    return key.isEmpty() ? QString() : m_platform.secretStore.Read(key, &none).value_or(QString());
}

void CAccountDlg::OnTest()
{
    if (m_testThread) {
        // The button reads "Stop" meanwhile; the answer still comes, and says it was stopped.
        m_testStopped = true;
        m_testThread->requestInterruption();
        m_ui->IDC_TEST->setEnabled(false);
        return;
    }
    ForgetFound();
    const QUrl url(m_ui->IDC_URL->text().trimmed(), QUrl::StrictMode);
    // Nothing is sent, the password least of all, where it could be read on the way.
    if (const auto problem = TransportProblem(url)) {
        m_ui->IDC_INFO->setText(SyncProblemText(*problem));
        return;
    }
    std::optional<QString> password;
    QString why;
    {
        Busy busy(*this);
        password = PasswordForTest(&why);
    }
    if (!password) {
        m_ui->IDC_INFO->setText(why);
        return;
    }
    // What is asked stays as it is until the answer: the calendars found are for it, and OK
    // waits for the pick among them (Cancel and Stop do not).
    for (QLineEdit* field : {m_ui->IDC_URL, m_ui->IDC_USER, m_ui->IDC_PASSWORD})
        field->setReadOnly(true);
    m_ui->IDOK->setEnabled(false);
    m_testLabel = m_ui->IDC_TEST->text();
    m_ui->IDC_TEST->setText(tr("Stop"));
    m_ui->IDC_INFO->setText(tr("Testing..."));
    auto answer = std::make_shared<Discovery>();
    m_testThread.reset(QThread::create(
        [discover = m_discover, url, user = m_ui->IDC_USER->text().trimmed(), password = *password, answer] {
            *answer = discover(url, user, password);
        }));
    // Queued from the test's thread; a dialog that is gone takes the call with it.
    connect(m_testThread.get(), &QThread::finished, this, [this, answer] { OnTestAnswered(*answer); });
    m_testThread->start();
}

void CAccountDlg::OnTestAnswered(const Discovery& discovery)
{
    if (!m_testThread)
        return;
    // The thread's own flag is cleared once it has ended.
    const bool stopped = std::exchange(m_testStopped, false);
    m_testThread->wait();
    m_testThread.reset();
    for (QLineEdit* field : {m_ui->IDC_URL, m_ui->IDC_USER, m_ui->IDC_PASSWORD})
        field->setReadOnly(false);
    m_ui->IDC_TEST->setText(m_testLabel);
    m_ui->IDC_TEST->setEnabled(true);
    m_ui->IDOK->setEnabled(true);
    if (stopped) {
        m_ui->IDC_INFO->setText(tr("The test was stopped."));
        return;
    }
    m_ui->IDC_INFO->setText(DiscoveryText(discovery));
    m_found = discovery.calendars;
    // Those kept before stay ticked; with none kept, every one found is (they all hold events
    // or tasks).
    const QStringList kept = SplitCommand(m_storedCalendarUrl);
    for (const CalendarInfo& info : m_found) {
        auto* item = new QListWidgetItem(info.displayName, m_ui->IDC_CALENDARS);
        item->setToolTip(info.url.toString());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(kept.isEmpty() || kept.contains(info.url.toString()) ? Qt::Checked : Qt::Unchecked);
        if (const std::optional<QColor> colour = SwatchColour(info.color)) {
            QPixmap swatch(12, 12);
            swatch.fill(*colour);
            item->setIcon(QIcon(swatch));
        }
    }
    if (!m_found.empty())
        m_ui->IDC_CALENDARS->setCurrentRow(0);
    FillNewItems();
}

void CAccountDlg::OnOK()
{
    const QString appName = QCoreApplication::applicationName();
    if (const auto problem = AccountFormProblem(m_ui->IDC_URL->text(), m_ui->IDC_SYNC->isChecked())) {
        m_platform.messageBox.Show(this, *problem, appName, MessageBox::Icon::Stop);
        return;
    }
    // A test still asking is of no use once the account is kept.
    StopTest();
    const SyncSettings settings = FormSettings();
    Profile& profile = m_platform.profile;
    profile.WriteProfileInt(kSection, QStringLiteral("Enabled"), settings.enabled ? 1 : 0);
    profile.WriteProfileString(kSection, QStringLiteral("Server URL"), m_ui->IDC_URL->text().trimmed());
    profile.WriteProfileString(kSection, QStringLiteral("User"), settings.user);
    const QString calendars = CalendarText();
    profile.WriteProfileString(kSection, QStringLiteral("Calendar URL"), calendars);
    profile.WriteProfileString(kSection, QStringLiteral("New Items Calendar"),
                               NewItemsCalendarToStore(SplitCommand(calendars),
                                                       m_ui->IDC_NEW_ITEMS->currentData().toString()));

    // An empty field keeps whatever the keyring holds.
    const QString password = m_ui->IDC_PASSWORD->text();
    const QString key = CalendarSyncKey(settings);
    if (!password.isEmpty() && !key.isEmpty()) {
        SecretFailure why;
        bool stored = false;
        bool noService = false;
        {
            Busy busy(*this);
            stored = m_platform.secretStore.Write(key, password, &why);
            if (!stored) {
                SecretFailure again;
                m_platform.secretStore.Read(key, &again, &noService);
            } else if (!m_storedKey.isEmpty() && m_storedKey != key) {
                // The account moved: its old password is no one's now.
                SecretFailure ignored;
                m_platform.secretStore.Remove(m_storedKey, &ignored);
            }
        }
        if (noService) {
            m_unkeptPassword = password;
            m_platform.messageBox.Show(this,
                                       tr("No keyring (Secret Service) is running: Tidewell will ask "
                                                      "for the password at each start, or set \"Password Command\" "
                                                      "in the profile."),
                                       appName, MessageBox::Icon::None);
        } else if (!stored)
            m_platform.messageBox.Show(this, tr("The password could not be kept in the keyring: %1").arg(SecretFailureText(why)),
                                       appName, MessageBox::Icon::Stop);
    } else if (!password.isEmpty()) {
        m_platform.messageBox.Show(this, tr("The password was not kept: there is no server address "
                                                        "to keep it for."),
                                   appName, MessageBox::Icon::None);
    }
    QDialog::accept();
}
