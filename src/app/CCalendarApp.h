#pragma once

#include "core/StartupPaths.h"
#include "platform/Platform.h"

#include <QString>

class CCalendarDlg;

// Start-up: finds the item file (beside the executable, or in the user's data folder when
// installed), then runs the calendar window, whose modal run is
// the program's main loop.
class CCalendarApp {
public:
    // Everything beside the executable (the portable layout).
    CCalendarApp(Platform platform, QString executablePath);
    // The skin, help and items where `paths` puts them.
    CCalendarApp(Platform platform, QString executablePath, RunPaths paths);

    // Returns once the calendar window has ended; always false, as there is nothing left
    // to run.
    bool InitInstance();

    // The steps before the calendar window, apart so that tests can run them alone.
    void PrepareItemFile();
    const QString& ItemsPath() const { return m_platform.itemsPath; }
    void ShowFirstRunWelcome();

    const QString& ExecutableFolder() const { return m_executableFolder; }

    // Brings the calendar to the front (a second start of the program asks for this).
    void ShowCalendar();
    // Items came into the item file from outside (an --import): they go to the server soon.
    void SyncSoon();

private:
    Platform m_platform;
    QString m_executableFolder;
    RunPaths m_paths;
    CCalendarDlg* m_calendar = nullptr; // while it runs
};
