#include "settings/AccountForm.h"
#include "settings/SyncText.h"
#include "settings/CAccountDlg.h"
#include "sync/SyncSettings.h"

#include "support/Child.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <tuple>

#include <QThread>

namespace {
QString TransportText(const QUrl& url)
{
    const std::optional<SyncProblem> problem = TransportProblem(url);
    return problem ? SyncProblemText(*problem) : QString();
}

const QString kSync = QLatin1String(kSyncSection);
const QString kNoKeyring = QStringLiteral(
    "No keyring (Secret Service) is running: Tidewell will ask for the password at each start, or set "
    "\"Password Command\" in the profile.");

QUrl Url(const char* text)
{
    return QUrl(QString::fromUtf8(text));
}

// Stands in for the server: answers what the test sets and keeps what it was asked.
struct FakeDiscovery {
    Discovery answer;
    std::vector<std::tuple<QUrl, QString, QString>> asked; // url, user, password

    DiscoverCalendarsFn Fn()
    {
        return [this](const QUrl& url, const QString& user, const QString& password) {
            asked.emplace_back(url, user, password);
            return answer;
        };
    }
};

class AccountTest : public ::testing::Test {
protected:
    FakePlatform fake;
    FakeDiscovery server;

    std::unique_ptr<CAccountDlg> Open()
    {
        auto dlg = std::make_unique<CAccountDlg>(fake.Services(), nullptr, server.Fn());
        dlg->show();
        return dlg;
    }
    void Fill(CAccountDlg& dlg, const char* url, const char* user, const char* password, bool sync)
    {
        Child<QLineEdit>(dlg, "IDC_URL")->setText(QString::fromUtf8(url));
        Child<QLineEdit>(dlg, "IDC_USER")->setText(QString::fromUtf8(user));
        Child<QLineEdit>(dlg, "IDC_PASSWORD")->setText(QString::fromUtf8(password));
        Child<QCheckBox>(dlg, "IDC_SYNC")->setChecked(sync);
    }
    QString Stored(const char* key) const
    {
        return fake.profile.GetProfileString(kSync, QLatin1String(key), QStringLiteral("<none>"));
    }
    void Store(const char* key, const char* value)
    {
        fake.profile.values[FakeProfile::Id(kSync, QLatin1String(key))] = QString::fromUtf8(value);
    }
    bool ProfileHolds(const QString& text) const
    {
        for (const QString& value : fake.profile.values)
            if (value.contains(text))
                return true;
        return false;
    }
    QString Info(CAccountDlg& dlg) { return Child<QLabel>(dlg, "IDC_INFO")->text(); }
    // Test asks on a thread of its own: clicks and waits for the answer.
    void RunTest(CAccountDlg& dlg)
    {
        Child<QPushButton>(dlg, "IDC_TEST")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.Testing(); }, 20000));
    }
};

// A server that answers only once let go (or the test is stopped); it takes at most `patience`.
struct SlowDiscovery {
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    bool asked = false;
    bool sawStop = false;

    DiscoverCalendarsFn Fn(std::chrono::milliseconds patience)
    {
        return [this, patience](const QUrl&, const QString&, const QString&) {
            std::unique_lock lock(mutex);
            asked = true;
            changed.notify_all();
            const auto until = std::chrono::steady_clock::now() + patience;
            while (!released && std::chrono::steady_clock::now() < until) {
                if (QThread::currentThread()->isInterruptionRequested()) {
                    sawStop = true;
                    break;
                }
                changed.wait_for(lock, std::chrono::milliseconds(20));
            }
            Discovery found;
            found.calendars.push_back({QUrl(QStringLiteral("https://dav.example.org/ann/work/")), QStringLiteral("Work")});
            return found;
        };
    }
    void Release()
    {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
};
} // namespace

TEST(AccountForm, AnAddressIsNeededToSyncAndNeverKeptWithAPasswordInside)
{
    const struct {
        const char* url;
        bool sync;
        bool refused;
    } cases[] = {
        {"https://dav.example.org/", true, false},
        {"http://127.0.0.1:5232/ann/", true, false},
        {"", false, false},  // no account at all
        {"  ", true, true},  // nothing to sync with
        {"http://dav.example.org/", true, true},
        {"http://dav.example.org/", false, false}, // kept while sync is off
        {"not an address", true, true},
        {"https://ann:hunter2@dav.example.org/", true, true},
        {"https://ann:hunter2@dav.example.org/", false, true},
    };
    for (const auto& c : cases) {
        const auto problem = AccountFormProblem(QString::fromUtf8(c.url), c.sync);
        EXPECT_EQ(problem.has_value(), c.refused) << c.url << " sync=" << c.sync;
        if (problem) {
            EXPECT_FALSE(problem->contains(QStringLiteral("hunter2"))) << c.url;
        }
    }
}

TEST(AccountForm, TheCalendarsKeptAreTheTickedElseThoseBeforeForTheSameAddressElseNone)
{
    const QString server = QStringLiteral("https://dav.example.org/");
    const QString before = QStringLiteral("https://dav.example.org/ann/work/");
    const QString home = QStringLiteral("https://dav.example.org/ann/home/");
    const struct {
        QString entered;
        QString storedCalendar;
        std::optional<QStringList> ticked;
        QString kept;
    } cases[] = {
        {server, before, QStringList{home}, home},
        {server, before, QStringList{before, home}, before + QLatin1Char(' ') + home},
        {server, before, QStringList{}, QString()},              // none ticked: every one is synced
        {server, before, std::nullopt, before},                  // only the password changed
        {QStringLiteral(" https://dav.example.org/ "), before, std::nullopt, before},
        {QStringLiteral("https://other.example.net/"), before, std::nullopt, QString()}, // found by the sync
        {server, QString(), std::nullopt, QString()},            // never tested
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalendarUrlToStore(c.entered, server, c.storedCalendar, c.ticked), c.kept) << c.entered.toStdString();
}

TEST(AccountForm, NewItemsGoToTheChosenCalendarWhileItIsSyncedElseTheFirst)
{
    const QString work = QStringLiteral("https://dav.example.org/ann/work/");
    const QString home = QStringLiteral("https://dav.example.org/ann/home/");
    EXPECT_EQ(NewItemsCalendarToStore({work, home}, home), home);
    EXPECT_EQ(NewItemsCalendarToStore({work, home}, QString()), work);
    EXPECT_EQ(NewItemsCalendarToStore({work}, home), work); // home was unticked
    EXPECT_EQ(NewItemsCalendarToStore({}, home), home);     // every calendar is synced
}

TEST(AccountForm, ASwatchTakesTheServersColourWithoutItsAlpha)
{
    EXPECT_EQ(SwatchColour(QStringLiteral("#3A87AD")), QColor(0x3A, 0x87, 0xAD));
    EXPECT_EQ(SwatchColour(QStringLiteral("#3A87ADFF")), QColor(0x3A, 0x87, 0xAD));
    for (const char* bad : {"", "red", "#12345", "#GGGGGG", "3A87AD"})
        EXPECT_FALSE(SwatchColour(QString::fromLatin1(bad))) << bad;
}

TEST_F(AccountTest, OkWritesTheKeysToTheProfileAndThePasswordOnlyToTheKeyring)
{
    auto dlg = Open();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Calendar Account"));
    EXPECT_EQ(Child<QLineEdit>(*dlg, "IDC_PASSWORD")->echoMode(), QLineEdit::Password);
    Fill(*dlg, " https://dav.example.org/dav/ ", "ann", "s3cret pass", true);
    Child<QPushButton>(*dlg, "IDOK")->click();

    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(Stored("Enabled"), QStringLiteral("1"));
    EXPECT_EQ(Stored("Server URL"), QStringLiteral("https://dav.example.org/dav/"));
    EXPECT_EQ(Stored("User"), QStringLiteral("ann"));
    EXPECT_EQ(Stored("Calendar URL"), QString()); // not tested: the sync finds it from the address
    EXPECT_EQ(fake.secretStore.secrets, (QMap<QString, QString>{{QStringLiteral("ann@dav.example.org"), QStringLiteral("s3cret pass")}}));
    EXPECT_EQ(dlg->UnkeptPassword(), std::nullopt) << "kept in the keyring";
    EXPECT_FALSE(ProfileHolds(QStringLiteral("s3cret")));
    EXPECT_TRUE(fake.messageBox.shown.empty());
    EXPECT_TRUE(server.asked.empty());
    // What the sync reads back is the account just kept, under the same key.
    EXPECT_EQ(CalendarSyncKey(ReadSyncSettings(fake.profile)), QStringLiteral("ann@dav.example.org"));
}

TEST_F(AccountTest, CancelWritesNothingAnywhere)
{
    auto dlg = Open();
    Fill(*dlg, "https://dav.example.org/", "ann", "s3cret", true);
    Child<QPushButton>(*dlg, "IDCANCEL")->click();
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_TRUE(fake.profile.writes.isEmpty());
    EXPECT_TRUE(fake.secretStore.written.isEmpty());
}

TEST_F(AccountTest, WithoutAKeyringTheRestIsKeptTheUserIsToldAndThePasswordGoesNowhere)
{
    fake.secretStore.noService = true;
    auto dlg = Open();
    Fill(*dlg, "https://dav.example.org/", "ann", "s3cret", true);
    Child<QPushButton>(*dlg, "IDOK")->click();

    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    ASSERT_EQ(fake.messageBox.shown.size(), 1u);
    EXPECT_EQ(fake.messageBox.shown[0].text, kNoKeyring);
    EXPECT_EQ(Stored("Server URL"), QStringLiteral("https://dav.example.org/"));
    EXPECT_EQ(Stored("User"), QStringLiteral("ann"));
    EXPECT_EQ(Stored("Enabled"), QStringLiteral("1"));
    EXPECT_TRUE(fake.secretStore.secrets.isEmpty());
    EXPECT_FALSE(ProfileHolds(QStringLiteral("s3cret")));
    // Handed on for this run, so that the sync does not ask for it again at once.
    EXPECT_EQ(dlg->UnkeptPassword(), QStringLiteral("s3cret"));
}

TEST_F(AccountTest, AnAddressThatMustNotBeUsedIsToldByTestWithoutAskingTheServer)
{
    for (const char* url : {"http://dav.example.org/", "https://ann:s3cret@dav.example.org/", "ftp://dav.example.org/", ""}) {
        auto dlg = Open();
        Fill(*dlg, url, "ann", "s3cret", true);
        RunTest(*dlg);
        EXPECT_EQ(Info(*dlg), TransportText(QUrl(QString::fromUtf8(url), QUrl::StrictMode))) << url;
        EXPECT_FALSE(Info(*dlg).isEmpty()) << url;
        EXPECT_EQ(Child<QListWidget>(*dlg, "IDC_CALENDARS")->count(), 0) << url;

        // OK refuses it too, and keeps nothing.
        Child<QPushButton>(*dlg, "IDOK")->click();
        ASSERT_EQ(fake.messageBox.shown.size(), 1u) << url;
        EXPECT_EQ(fake.messageBox.shown[0].icon, MessageBox::Icon::Stop);
        EXPECT_TRUE(dlg->isVisible()) << url;
        fake.messageBox.shown.clear();
    }
    EXPECT_TRUE(server.asked.empty());
    EXPECT_TRUE(fake.profile.writes.isEmpty());
    EXPECT_TRUE(fake.secretStore.written.isEmpty());
}

TEST_F(AccountTest, TestListsTheCalendarsTickedAndTheTickedOnesBecomeTheCalendarUrl)
{
    server.answer.calendars = {{Url("https://dav.example.org/dav/ann/work/"), QStringLiteral("Work"), QStringLiteral("#3A87ADFF")},
                               {Url("https://dav.example.org/dav/ann/home/"), QStringLiteral("Home ✓")},
                               {Url("https://dav.example.org/dav/ann/shared/"), QStringLiteral("Shared"), {}, false}};
    auto dlg = Open();
    Fill(*dlg, "https://dav.example.org/dav/", "ann", "s3cret", true);
    RunTest(*dlg);

    ASSERT_EQ(server.asked.size(), 1u);
    EXPECT_EQ(server.asked[0], std::make_tuple(Url("https://dav.example.org/dav/"), QStringLiteral("ann"), QStringLiteral("s3cret")));
    EXPECT_EQ(Info(*dlg), DiscoveryText(server.answer));
    auto* list = Child<QListWidget>(*dlg, "IDC_CALENDARS");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Work"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Home ✓"));
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    EXPECT_FALSE(list->item(0)->icon().isNull()) << "the server gave Work a colour";
    EXPECT_TRUE(list->item(1)->icon().isNull());
    EXPECT_TRUE(dlg->isEnabled()) << "the dialog is usable again once the server answered";
    EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
    // The read-only one is synced but takes no new items.
    auto* newItems = Child<QComboBox>(*dlg, "IDC_NEW_ITEMS");
    ASSERT_EQ(newItems->count(), 2);
    EXPECT_EQ(newItems->currentText(), QStringLiteral("Work"));
    newItems->setCurrentIndex(1);

    // Work and Shared unticked: new items can go to Home only.
    list->item(0)->setCheckState(Qt::Unchecked);
    list->item(2)->setCheckState(Qt::Unchecked);
    ASSERT_EQ(newItems->count(), 1);
    EXPECT_EQ(newItems->currentText(), QStringLiteral("Home ✓"));
    Child<QPushButton>(*dlg, "IDOK")->click();
    EXPECT_EQ(Stored("Server URL"), QStringLiteral("https://dav.example.org/dav/"));
    EXPECT_EQ(Stored("Calendar URL"), QStringLiteral("https://dav.example.org/dav/ann/home/"));
    EXPECT_EQ(Stored("New Items Calendar"), QStringLiteral("https://dav.example.org/dav/ann/home/"));
}

TEST_F(AccountTest, ANewAddressTypedAfterTestForgetsTheCalendarsFound)
{
    server.answer.calendars = {{Url("https://dav.example.org/dav/ann/work/"), QStringLiteral("Work")}};
    auto dlg = Open();
    Fill(*dlg, "https://dav.example.org/dav/", "ann", "s3cret", true);
    RunTest(*dlg);
    ASSERT_EQ(Child<QListWidget>(*dlg, "IDC_CALENDARS")->count(), 1);
    auto* url = Child<QLineEdit>(*dlg, "IDC_URL");
    url->setFocus();
    url->selectAll();
    QTest::keyClicks(url, QStringLiteral("https://cal.example.net/"));
    EXPECT_EQ(Child<QListWidget>(*dlg, "IDC_CALENDARS")->count(), 0);
    Child<QPushButton>(*dlg, "IDOK")->click();
    EXPECT_EQ(Stored("Calendar URL"), QString());
    EXPECT_EQ(fake.secretStore.secrets.value(QStringLiteral("ann@cal.example.net")), QStringLiteral("s3cret"));
}

TEST_F(AccountTest, OpensWithTheStoredAccountAndAnEmptyFieldKeepsTheStoredPassword)
{
    Store("Enabled", "1");
    Store("Server URL", "https://dav.example.org/");
    Store("User", "ann");
    Store("Calendar URL", "https://dav.example.org/ann/work/");
    fake.secretStore.secrets[QStringLiteral("ann@dav.example.org")] = QStringLiteral("kept");
    auto dlg = Open();
    EXPECT_EQ(Child<QLineEdit>(*dlg, "IDC_URL")->text(), QStringLiteral("https://dav.example.org/"));
    EXPECT_EQ(Child<QLineEdit>(*dlg, "IDC_USER")->text(), QStringLiteral("ann"));
    EXPECT_TRUE(Child<QCheckBox>(*dlg, "IDC_SYNC")->isChecked());
    auto* password = Child<QLineEdit>(*dlg, "IDC_PASSWORD");
    EXPECT_TRUE(password->text().isEmpty()) << "the stored password is never shown";
    EXPECT_EQ(password->placeholderText(), QStringLiteral("(stored in the keyring)"));

    // Test with the field empty uses the stored password.
    RunTest(*dlg);
    ASSERT_EQ(server.asked.size(), 1u);
    EXPECT_EQ(std::get<2>(server.asked[0]), QStringLiteral("kept"));

    Child<QCheckBox>(*dlg, "IDC_SYNC")->setChecked(false);
    Child<QPushButton>(*dlg, "IDOK")->click();
    EXPECT_EQ(Stored("Enabled"), QStringLiteral("0"));
    EXPECT_EQ(Stored("Calendar URL"), QStringLiteral("https://dav.example.org/ann/work/"));
    EXPECT_TRUE(fake.secretStore.written.isEmpty());
    EXPECT_EQ(fake.secretStore.secrets.value(QStringLiteral("ann@dav.example.org")), QStringLiteral("kept"));
}

TEST_F(AccountTest, APasswordCommandIsNamedAndNoPasswordIsNeeded)
{
    Store("Server URL", "https://dav.example.org/");
    Store("User", "ann");
    Store("Password Command", "/bin/echo from the command");
    auto dlg = Open();
    EXPECT_TRUE(Info(*dlg).contains(QStringLiteral("Password Command"))) << Info(*dlg).toStdString();

    // Test, with the field left empty as the dialog says, sends what the command prints.
    RunTest(*dlg);
    ASSERT_EQ(server.asked.size(), 1u);
    EXPECT_EQ(std::get<2>(server.asked[0]), QStringLiteral("from the command"));
    // A command that fails is named, and nothing is sent.
    Store("Password Command", "/bin/false");
    RunTest(*dlg);
    EXPECT_EQ(server.asked.size(), 1u);
    EXPECT_TRUE(Info(*dlg).contains(QStringLiteral("/bin/false"))) << Info(*dlg).toStdString();

    Child<QCheckBox>(*dlg, "IDC_SYNC")->setChecked(true);
    Child<QPushButton>(*dlg, "IDOK")->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(fake.messageBox.shown.empty());
    EXPECT_EQ(Stored("Password Command"), QStringLiteral("/bin/false")); // left as written
    EXPECT_TRUE(fake.secretStore.written.isEmpty());
}

TEST_F(AccountTest, ANewPasswordForAMovedAccountReplacesTheOldEntry)
{
    Store("Server URL", "https://dav.example.org/");
    Store("User", "ann");
    fake.secretStore.secrets[QStringLiteral("ann@dav.example.org")] = QStringLiteral("old");
    auto dlg = Open();
    Child<QLineEdit>(*dlg, "IDC_USER")->setText(QStringLiteral("anna"));
    Child<QLineEdit>(*dlg, "IDC_PASSWORD")->setText(QStringLiteral("new"));
    Child<QPushButton>(*dlg, "IDOK")->click();
    EXPECT_EQ(fake.secretStore.secrets, (QMap<QString, QString>{{QStringLiteral("anna@dav.example.org"), QStringLiteral("new")}}));
}

// Test no longer holds the dialog in a wait of its own: it says so, answers clicks, and shows
// the calendars when the server answers.
TEST_F(AccountTest, TestAsksWhileTheDialogStaysResponsive)
{
    SlowDiscovery slow;
    auto dlg = std::make_unique<CAccountDlg>(fake.Services(), nullptr, slow.Fn(std::chrono::seconds(5)));
    dlg->show();
    Fill(*dlg, "https://dav.example.org/", "ann", "s3cret", true);
    const QString label = Child<QPushButton>(*dlg, "IDC_TEST")->text();
    Child<QPushButton>(*dlg, "IDC_TEST")->click();
    EXPECT_TRUE(dlg->Testing()) << "the click waited for the server";
    EXPECT_EQ(Info(*dlg), QStringLiteral("Testing..."));
    EXPECT_EQ(Child<QPushButton>(*dlg, "IDC_TEST")->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(Child<QLineEdit>(*dlg, "IDC_URL")->isReadOnly());
    EXPECT_FALSE(Child<QPushButton>(*dlg, "IDOK")->isEnabled()) << "OK waits for the calendars found";
    EXPECT_TRUE(Child<QPushButton>(*dlg, "IDCANCEL")->isEnabled());
    slow.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->Testing(); }, 20000));
    EXPECT_EQ(Child<QListWidget>(*dlg, "IDC_CALENDARS")->count(), 1);
    EXPECT_EQ(Child<QPushButton>(*dlg, "IDC_TEST")->text(), label);
    EXPECT_FALSE(Child<QLineEdit>(*dlg, "IDC_URL")->isReadOnly());
    EXPECT_TRUE(Child<QPushButton>(*dlg, "IDOK")->isEnabled());
}

// Stop, Cancel or the dialog's end while the server is silent: the test ends at once, its late
// answer reaches nothing, and nothing found is shown.
TEST_F(AccountTest, ATestIsStoppedByItsButtonAndEndedWithTheDialog)
{
    for (const char* how : {"stop", "cancel", "delete"}) {
        SlowDiscovery slow;
        auto dlg = std::make_unique<CAccountDlg>(fake.Services(), nullptr, slow.Fn(std::chrono::seconds(60)));
        dlg->show();
        Fill(*dlg, "https://dav.example.org/", "ann", "s3cret", true);
        Child<QPushButton>(*dlg, "IDC_TEST")->click();
        {
            std::unique_lock lock(slow.mutex);
            ASSERT_TRUE(slow.changed.wait_for(lock, std::chrono::seconds(20), [&] { return slow.asked; })) << how;
        }
        QElapsedTimer timer;
        timer.start();
        if (QByteArray(how) == "stop") {
            Child<QPushButton>(*dlg, "IDC_TEST")->click();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->Testing(); }, 20000));
            EXPECT_EQ(Info(*dlg), QStringLiteral("The test was stopped."));
            EXPECT_EQ(Child<QListWidget>(*dlg, "IDC_CALENDARS")->count(), 0);
        } else if (QByteArray(how) == "cancel") {
            Child<QPushButton>(*dlg, "IDCANCEL")->click();
            EXPECT_FALSE(dlg->Testing());
            EXPECT_EQ(dlg->result(), QDialog::Rejected);
        }
        dlg.reset();
        QCoreApplication::processEvents(); // a queued answer would land here
        EXPECT_TRUE(slow.sawStop) << how;
        EXPECT_LT(timer.elapsed(), 10000) << how;
    }
}
