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

struct SyncSettings;

// The calendars reachable from an address with a user and password; blocks until the server
// has answered (DavClient turns its own event loop, so the windows stay painted).
using DiscoverCalendarsFn = std::function<Discovery(const QUrl& url, const QString& user, const QString& password)>;

// Asks the server through DavClient.
Discovery DiscoverOnServer(const QUrl& url, const QString& user, const QString& password);

// The calendar account: the address, user and password, whether to sync, and a Test that
// lists the calendars found there. OK writes the [Calendar Sync] keys to the profile and the
// password to the keyring, never to the profile; Cancel writes nothing.
class CAccountDlg : public DialogBase {
    Q_OBJECT

public:
    explicit CAccountDlg(Platform platform, QWidget* parent = nullptr,
                         DiscoverCalendarsFn discover = DiscoverOnServer);
    ~CAccountDlg() override;

    void accept() override { OnOK(); }

protected:
    void OnInitDialog() override;

private:
    void OnTest();
    void OnOK();
    void ForgetFound();
    // The account as OK would keep it.
    SyncSettings FormSettings() const;
    std::optional<QUrl> Picked() const;
    // The password Test sends: the one typed, else what a sync would use; none, with `why`,
    // when the password command fails.
    std::optional<QString> PasswordForTest(QString* why) const;

    std::unique_ptr<Ui::CAccountDlg> m_ui;
    Platform m_platform;
    DiscoverCalendarsFn m_discover;
    DialogBackground m_background;
    QString m_storedServerUrl;
    QString m_storedCalendarUrl;
    QString m_storedKey; // where the keyring held this account's password when opened, if it did
    std::vector<CalendarInfo> m_found; // the last Test's calendars, in the list's order
};
