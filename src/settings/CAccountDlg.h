#pragma once

#include "platform/Platform.h"
#include "sync/Discovery.h"
#include "ui/DialogBackground.h"
#include "ui/DialogBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class CAccountDlg;
}

class QThread;
struct SyncSettings;

// The calendars reachable from an address with a user and password; blocks until the server
// has answered. Test calls it on a thread of its own and asks that thread to stop when the
// test is stopped or the dialog goes (QThread::isInterruptionRequested).
using DiscoverCalendarsFn = std::function<Discovery(const QUrl& url, const QString& user, const QString& password)>;

// Asks the server through DavClient.
Discovery DiscoverOnServer(const QUrl& url, const QString& user, const QString& password);

// The calendar account: the address, user and password, whether to sync, and a Test that
// lists the calendars found there. OK writes the [Calendar Sync] keys to the profile and the
// password to the keyring, never to the profile; Cancel writes nothing. Test asks the server
// while the dialog stays responsive: the button then stops it, and closing the dialog ends it.
class CAccountDlg : public DialogBase {
    Q_OBJECT

public:
    explicit CAccountDlg(Platform platform, QWidget* parent = nullptr,
                         DiscoverCalendarsFn discover = DiscoverOnServer);
    ~CAccountDlg() override;

    void accept() override { OnOK(); }
    void reject() override
    {
        StopTest();
        DialogBase::reject();
    }

    // The password OK could not keep, as no keyring answers: the sync may use it for this run.
    const std::optional<QString>& UnkeptPassword() const { return m_unkeptPassword; }
    bool Testing() const { return m_testThread != nullptr; }

protected:
    void OnInitDialog() override;

private:
    void OnTest();
    void OnTestAnswered(const Discovery& discovery);
    void StopTest();
    void OnOK();
    void ForgetFound();
    // The account as OK would keep it.
    SyncSettings FormSettings() const;
    // The calendars ticked in Test's list; none without a list.
    std::optional<QStringList> Ticked() const;
    // The "Calendar URL" OK keeps.
    QString CalendarText() const;
    // "New items go to": the calendars OK would keep.
    void FillNewItems();
    // The password Test sends: the one typed, else what a sync would use; none, with `why`,
    // when the password command fails.
    std::optional<QString> PasswordForTest(QString* why) const;

    std::unique_ptr<Ui::CAccountDlg> m_ui;
    Platform m_platform;
    DiscoverCalendarsFn m_discover;
    DialogBackground m_background;
    QString m_storedServerUrl;
    QString m_storedCalendarUrl;
    QString m_storedNewItems;
    QString m_storedKey; // where the keyring held this account's password when opened, if it did
    std::vector<CalendarInfo> m_found; // the last Test's calendars, in the list's order
    std::unique_ptr<QThread> m_testThread; // while Test asks the server
    QString m_testLabel;                   // the Test button's own text
    bool m_testStopped = false;            // Stop was clicked
    std::optional<QString> m_unkeptPassword;
};
