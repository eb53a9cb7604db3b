/*
 * Holds the Linux services as members of one object, so that they are built and destroyed
 * together, and lists them as one Platform for the rest of the program.
 */
#pragma once

#include "platform/Platform.h"

#include "DBusNotifications.h"
#include "DesktopShell.h"
#include "IniProfile.h"
#include "KeychainSecretStore.h"
#include "LogindPower.h"
#include "QtCommonDialogs.h"
#include "QtNotifyIcon.h"
#include "ProcessSound.h"
#include "QtMessageBox.h"
#include "SystemClock.h"
#include "XdgAutostart.h"
#include "XcbDesktopWindow.h"
#include "XcbIdle.h"

// The real services, owned together for the life of the process.
class LinuxPlatform {
public:
    explicit LinuxPlatform(const QString& profilePath) : m_profile(profilePath) {}

    Platform Services()
    {
        // Matched by position, so the order must follow Platform's own; the last entry has no
        // member behind it and starts from empty braces.
        return {m_clock, m_profile, m_messageBox, m_desktopWindow, m_sound,
                m_power, m_notifyIcon, m_commonDialogs, m_shell, m_autostart, m_secretStore, m_idle, m_notifications, {}};
    }

private:
    // Members are built in this order and destroyed in reverse, so the clock and the profile
    // outlast the others.
    SystemClock m_clock;
    IniProfile m_profile;
    QtMessageBox m_messageBox;
    XcbDesktopWindow m_desktopWindow;
    ProcessSound m_sound;
    LogindPower m_power;
    QtNotifyIcon m_notifyIcon;
    QtCommonDialogs m_commonDialogs;
    DesktopShell m_shell;
    XdgAutostart m_autostart;
    KeychainSecretStore m_secretStore;
    XcbIdle m_idle;
    DBusNotifications m_notifications;
};
