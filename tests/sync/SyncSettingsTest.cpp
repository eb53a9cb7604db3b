#include "sync/SyncSettings.h"
#include "settings/SyncText.h"

#include "support/FakePlatform.h"

#include <gtest/gtest.h>

TEST(SyncSettings, AHandWrittenSectionIsReadWithItsCommandSplitOnSpaces)
{
    FakeProfile profile;
    const auto set = [&](const char* key, const char* value) {
        profile.WriteProfileString(QLatin1String(kSyncSection), QLatin1String(key), QString::fromUtf8(value));
    };
    EXPECT_FALSE(ReadSyncSettings(profile).enabled) << "off unless asked for";
    set("enabled", "1"); // keys without regard to case, as the profile reads them
    set("Server URL", " https://dav.example.org/ ");
    set("User", "ann");
    set("Calendar URL", "https://dav.example.org/ann/work/");
    set("Password Command", "pass  show   dav/ann");
    const SyncSettings settings = ReadSyncSettings(profile);
    EXPECT_TRUE(settings.enabled);
    EXPECT_EQ(settings.serverUrl, QUrl(QStringLiteral("https://dav.example.org/")));
    EXPECT_EQ(settings.user, QStringLiteral("ann"));
    EXPECT_EQ(settings.Target(), QUrl(QStringLiteral("https://dav.example.org/ann/work/")));
    EXPECT_EQ(settings.passwordCommand,
              (QStringList{QStringLiteral("pass"), QStringLiteral("show"), QStringLiteral("dav/ann")}));

    set("Calendar URL", "");
    set("Enabled", "yes"); // only 1 switches it on
    EXPECT_EQ(ReadSyncSettings(profile).Target(), QUrl(QStringLiteral("https://dav.example.org/")));
    EXPECT_FALSE(ReadSyncSettings(profile).enabled);
}

TEST(SyncSettings, PlainHttpOnlyToThisMachineAndNoPasswordInTheAddress)
{
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://dav.example.org/cal/", true},
        {"HTTPS://dav.example.org", true},
        {"http://127.0.0.1:5232/ann/", true},
        {"http://127.8.9.1/", true},
        {"http://[::1]:8080/", true},
        {"http://localhost/", true},
        {"http://dav.example.org/", false},
        {"http://192.168.1.2/", false},
        {"http://localhost.example.org/", false},
        {"ftp://dav.example.org/", false},
        {"https://ann:secret@dav.example.org/", false},
        {"dav.example.org", false},
        {"", false},
    };
    for (const auto& c : cases) {
        const auto problem = TransportProblem(QUrl(QString::fromLatin1(c.url)));
        EXPECT_EQ(!problem.has_value(), c.allowed) << c.url << ": " << (problem ? SyncProblemText(*problem) : QString()).toStdString();
    }
    const auto secret = TransportProblem(QUrl(QStringLiteral("https://ann:secret@dav.example.org/")));
    ASSERT_TRUE(secret);
    EXPECT_FALSE(SyncProblemText(*secret).contains(QStringLiteral("secret"))) << "the password is never shown";
}

TEST(SyncSettings, ThePasswordsKeyIsTheUserAtTheTargetsHostAndPort)
{
    const struct {
        const char* user;
        const char* server;
        const char* calendar;
        const char* key;
    } cases[] = {
        {"ann", "https://dav.example.org/", "", "ann@dav.example.org"},
        {"ann", "https://DAV.Example.org/", "", "ann@dav.example.org"}, // hosts without case
        {"ann", "https://dav.example.org/", "https://cal.example.net/ann/work/", "ann@cal.example.net"},
        {"ann", "http://127.0.0.1:5232/", "", "ann@127.0.0.1:5232"},
        {"ann", "http://localhost:8080/", "http://localhost:5232/ann/", "ann@localhost:5232"},
        {"", "https://dav.example.org/", "", "@dav.example.org"},
        {"ann", "", "", ""},
        {"ann", "not an address", "", ""},
    };
    for (const auto& c : cases) {
        SyncSettings settings;
        settings.user = QString::fromUtf8(c.user);
        settings.serverUrl = QUrl(QString::fromUtf8(c.server));
        settings.calendarUrl = QUrl(QString::fromUtf8(c.calendar));
        EXPECT_EQ(CalendarSyncKey(settings), QString::fromUtf8(c.key)) << c.server << " " << c.calendar;
    }
}
