#pragma once

#include "platform/Autostart.h"
#include "platform/Clock.h"
#include "platform/CommonDialogs.h"
#include "platform/DesktopWindow.h"
#include "platform/Idle.h"
#include "platform/MessageBox.h"
#include "platform/NotifyIcon.h"
#include "platform/Notifications.h"
#include "platform/Platform.h"
#include "platform/Power.h"
#include "platform/Profile.h"
#include "platform/SecretStore.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

#include <QMap>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct FakeClock final : Clock {
    QDateTime now{QDate(2025, 3, 15), QTime(9, 30)};
    QDateTime Now() const override { return now; }
};

// Keys are case-insensitive, as in the real profile.
struct FakeProfile final : Profile {
    QMap<QString, QString> values; // "section/key" lower-cased -> text
    QStringList writes;            // keys in the order written

    static QString Id(const QString& section, const QString& key)
    {
        return (section + QLatin1Char('/') + key).toLower();
    }
    void Set(const QString& key, const QString& value)
    {
        values[Id(QStringLiteral("CalendarConfiguration"), key)] = value;
    }
    int GetProfileInt(const QString& section, const QString& key, int def) const override
    {
        ++reads;
        const auto it = values.constFind(Id(section, key));
        bool ok = false;
        const int v = it == values.constEnd() ? def : it->toInt(&ok);
        return it == values.constEnd() || !ok ? def : v;
    }
    QString GetProfileString(const QString& section, const QString& key,
                             const QString& def) const override
    {
        ++reads;
        return values.value(Id(section, key), def);
    }
    mutable int reads = 0; // calls that read the file, in the real profile
    QMap<QString, QString> GetProfileStrings(const QString& section, const QStringList& keys) const override
    {
        ++reads;
        QMap<QString, QString> found;
        for (const QString& key : keys)
            if (values.contains(Id(section, key)))
                found.insert(key, values.value(Id(section, key)));
        return found;
    }
    bool WriteProfileInt(const QString& section, const QString& key, int value) override
    {
        return WriteProfileString(section, key, QString::number(value));
    }
    bool WriteProfileString(const QString& section, const QString& key, const QString& value) override
    {
        values[Id(section, key)] = value;
        writes << key;
        return true;
    }
};

struct FakeMessageBox final : MessageBox {
    struct Shown {
        QString text;
        QString caption;
        Icon icon;
    };
    std::vector<Shown> shown;
    std::function<void()> whileShown; // runs as if the box's own event loop were turning
    int depth = 0;
    int maxDepth = 0;
    void Show(QWidget*, const QString& text, const QString& caption, Icon icon) override
    {
        shown.push_back({text, caption, icon});
        maxDepth = std::max(maxDepth, ++depth);
        if (whileShown)
            whileShown();
        --depth;
    }
    // Questions asked, and the answers to give in turn (No once they run out).
    std::vector<QString> asked;
    std::vector<bool> answers;
    bool Ask(QWidget*, const QString& text, const QString&) override
    {
        const bool yes = asked.size() < answers.size() && answers[asked.size()];
        asked.push_back(text);
        return yes;
    }
};

struct FakeDesktopWindow final : DesktopWindow {
    int skipTaskbarCalls = 0;
    int shapeCalls = 0;
    std::vector<QRect> runs;
    QSize size;
    std::vector<bool> stacking; // onTop of every SetStacking, in order
    void SetSkipTaskbar(QWidget&) override { ++skipTaskbarCalls; }
    void SetStacking(QWidget&, bool onTop) override { stacking.push_back(onTop); }
    void SetShape(QWidget&, const std::vector<QRect>& r, QSize s) override
    {
        ++shapeCalls;
        runs = r;
        size = s;
    }
    QSize exactSize; // the last size KeepExactSize held a window at
    void KeepExactSize(QWidget&, QSize s) override { exactSize = s; }
};

struct FakeSound final : Sound {
    QStringList played;
    void PlayFile(const QString& path) override { played << path; }
};

struct FakePower final : Power {
    int powerOffs = 0;
    void PowerOff() override { ++powerOffs; }
};

struct FakeNotifyIcon final : NotifyIcon {
    bool available = true;
    struct Call {
        bool show; // false: Hide
        QIcon icon;
        QString tip;
    };
    std::vector<Call> calls;
    Activated activated; // the shown icon's clicks go here
    void Show(const QIcon& icon, const QString& tip, Activated onActivated) override
    {
        calls.push_back({true, icon, tip});
        activated = std::move(onActivated);
    }
    void Hide() override
    {
        calls.push_back({false, {}, {}});
        activated = nullptr;
    }
    bool Available() const override { return available; }
    // A click on the icon, as the notification area reports it; false when none is shown.
    bool Click(QSystemTrayIcon::ActivationReason reason)
    {
        if (!activated)
            return false;
        activated(reason);
        return true;
    }
};

struct FakeCommonDialogs final : CommonDialogs {
    QStringList answers; // taken in turn; an empty one, or none left, cancels
    QStringList filters;
    std::vector<FontChoice> fontsAsked;
    std::vector<std::optional<FontChoice>> fontAnswers;
    std::vector<QRgb> colorsAsked;
    std::vector<std::optional<QRgb>> colorAnswers;
    std::vector<QWidget*> owners; // the opener of each chooser, in turn
    std::optional<FontChoice> ChooseFont(QWidget* owner, const FontChoice& initial) override
    {
        owners.push_back(owner);
        fontsAsked.push_back(initial);
        if (fontAnswers.empty())
            return std::nullopt;
        const auto answer = fontAnswers.front();
        fontAnswers.erase(fontAnswers.begin());
        return answer;
    }
    std::optional<QRgb> ChooseColor(QWidget* owner, QRgb initial) override
    {
        owners.push_back(owner);
        colorsAsked.push_back(initial);
        if (colorAnswers.empty())
            return std::nullopt;
        const auto answer = colorAnswers.front();
        colorAnswers.erase(colorAnswers.begin());
        return answer;
    }
    QStringList initialNames;
    QStringList kinds; // "open" or "save", per file chooser in turn
    std::optional<QString> ChooseOpenFile(QWidget* owner, const QString& filter, const QString& initialName) override
    {
        return ChooseFile(owner, filter, initialName, QStringLiteral("open"));
    }
    std::optional<QString> ChooseSaveFile(QWidget* owner, const QString& filter, const QString& initialName) override
    {
        return ChooseFile(owner, filter, initialName, QStringLiteral("save"));
    }
    std::optional<QString> ChooseFile(QWidget* owner, const QString& filter, const QString& initialName,
                                      const QString& kind)
    {
        owners.push_back(owner);
        filters << filter;
        initialNames << initialName;
        kinds << kind;
        const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
        if (answer.isEmpty())
            return std::nullopt;
        return answer;
    }
};

struct FakeShell final : Shell {
    bool result = true;
    QStringList opened;
    bool Open(const QString& target, bool) override
    {
        opened << target;
        return result;
    }
};

struct FakeAutostart final : Autostart {
    bool enabled = false;
    std::optional<AutostartFailure> failure; // when set, SetEnabled fails with it
    std::vector<bool> requests; // every SetEnabled, in order
    bool IsEnabled() const override { return enabled; }
    bool SetEnabled(bool on, AutostartFailure* error) override
    {
        requests.push_back(on);
        if (failure) {
            if (error)
                *error = *failure;
            return false;
        }
        enabled = on;
        return true;
    }
};

// The keyring as a map; `noService` makes it answer as a session without one.
struct FakeSecretStore final : SecretStore {
    QMap<QString, QString> secrets;
    bool noService = false;
    QStringList written; // keys in the order written
    std::optional<QString> Read(const QString& key, SecretFailure* why, bool* noServiceOut) override
    {
        if (noServiceOut)
            *noServiceOut = noService;
        if (!noService && secrets.contains(key))
            return secrets.value(key);
        if (why)
            *why = {noService ? SecretFailure::Kind::NoService : SecretFailure::Kind::NoEntry};
        return std::nullopt;
    }
    bool Write(const QString& key, const QString& secret, SecretFailure* why) override
    {
        if (noService) {
            if (why)
                *why = {SecretFailure::Kind::NoService};
            return false;
        }
        secrets[key] = secret;
        written << key;
        return true;
    }
    bool Remove(const QString& key, SecretFailure* why) override
    {
        if (noService) {
            if (why)
                *why = {SecretFailure::Kind::NoService};
            return false;
        }
        secrets.remove(key);
        return true;
    }
};

// The idle time as the test sets it; none: the display cannot tell.
struct FakeIdle final : Idle {
    std::optional<qint64> idleMs;
    std::optional<qint64> IdleMs() const override { return idleMs; }
};

// A notification server that keeps what it was asked to show until the test ends it.
struct FakeNotifications final : Notifications {
    bool available = true;
    struct Shown {
        QString summary;
        QString body;
        QStringList actions; // labels
        QStringList keys;
        Ended ended;
    };
    std::vector<Shown> shown;
    int closedAll = 0;
    bool Available() const override { return available; }
    void Show(const QString& summary, const QString& body, const QList<Action>& actions, Ended ended) override
    {
        QStringList labels;
        QStringList keys;
        for (const Action& action : actions) {
            labels << action.label;
            keys << action.key;
        }
        shown.push_back({summary, body, labels, keys, std::move(ended)});
    }
    void CloseAll() override { ++closedAll; }
    // Ends notification `index` as the server would; an action is named by its label.
    void Finish(size_t index, End end, const QString& label = {})
    {
        Shown& s = shown.at(index);
        const qsizetype action = s.actions.indexOf(label);
        std::exchange(s.ended, nullptr)(end, action < 0 ? QString() : s.keys.at(action)); // throws if ended twice
    }
};

struct FakePlatform {
    FakeClock clock;
    FakeProfile profile;
    FakeMessageBox messageBox;
    FakeDesktopWindow desktopWindow;
    FakeSound sound;
    FakePower power;
    FakeNotifyIcon notifyIcon;
    FakeCommonDialogs commonDialogs;
    FakeShell shell;
    FakeAutostart autostart;
    FakeSecretStore secretStore;
    FakeIdle idle;
    FakeNotifications notifications;

    // The fakes, with a real item file (a store test's ItemDatabase) when one is given.
    Platform Services(const QString& itemsPath = {})
    {
        return {clock, profile, messageBox, desktopWindow, sound, power,
                notifyIcon, commonDialogs, shell, autostart, secretStore, idle, notifications, itemsPath};
    }
};
