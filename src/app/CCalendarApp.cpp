/*
 * Runs the program's start in a fixed order: the item file's path goes into m_platform, the
 * welcome shows once, and then the calendar window runs modally until it ends. The window is built
 * from m_platform, so the path must be set before it. Calls from outside reach the window through
 * m_calendar, which is set only around that run, so they do nothing before or after it.
 */
#include "CCalendarApp.h"

#include "ItemFile.h"
#include "core/StartupPaths.h"

#include "core/ProfileKeys.h"

#include "calendar/CCalendarDlg.h"
#include "reminders/CRemindDlg.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

CCalendarApp::CCalendarApp(Platform platform, QString executablePath)
    : CCalendarApp(platform, executablePath, {})
{
    // Set here because the folder is known only after the other constructor has cut it from the
    // path.
    m_paths = {m_executableFolder, m_executableFolder, false};
}

CCalendarApp::CCalendarApp(Platform platform, QString executablePath, RunPaths paths)
    : m_platform(platform), m_executableFolder(::ExecutableFolder(executablePath)),
      m_paths(std::move(paths))
{
}

void CCalendarApp::PrepareItemFile()
{
    // At every start, so that the items are always those of this installation.
    m_platform.itemsPath = ::PrepareItemFile(m_paths);
}

void CCalendarApp::ShowFirstRunWelcome()
{
    const QString section = QLatin1String(kConfigSection);
    // A missing key reads as 1, so a new profile counts as a first run.
    if (m_platform.profile.GetProfileInt(section, QLatin1String(kKeyFirstUse), 1) != 1)
        return;
    // Written before anything shows, so the welcome comes once even if the program is
    // ended while it is open.
    m_platform.profile.WriteProfileInt(section, QLatin1String(kKeyFirstUse), 0);
    CRemindDlg welcome(m_platform.desktopWindow);
    welcome.m_strMessage = QCoreApplication::translate("CCalendarApp", "I wil Remind You here as well as Sound You Have Set!");
    welcome.exec();
}

bool CCalendarApp::InitInstance()
{
    // Taken before the welcome, whose modal run can last any length of time, so that the wait does
    // not move the start time.
    const QDateTime started = m_platform.clock.Now();
    PrepareItemFile();
    ShowFirstRunWelcome();
    CCalendarDlg calendar(m_platform, m_paths.resourceFolder, started, !m_paths.installed);
    // The window lives on this stack frame; the pointer must be cleared before the frame ends.
    m_calendar = &calendar;
    calendar.Reminders().OfferMissedReminders();
    calendar.exec();
    m_calendar = nullptr;
    return false;
}

void CCalendarApp::ShowCalendar()
{
    if (m_calendar && m_calendar->isVisible())
        m_calendar->SetForegroundWindow();
}

void CCalendarApp::SyncSoon()
{
    if (m_calendar)
        m_calendar->SyncSoon();
}
