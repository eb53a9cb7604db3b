/*
 * Makes two decisions about the window system from the texts passed in: whether to ask for X11,
 * and what to tell the user when the program runs on another platform.
 */
#include "PlatformChoice.h"

#include <QCoreApplication>

bool ShouldChooseX11(const QString& qpaPlatform, const QString& waylandDisplay, const QString& x11Display)
{
    // Without a Wayland display there is nothing to turn away from, and without an X11 display
    // Qt's X11 platform would have nothing to connect to.
    return qpaPlatform.isEmpty() && !waylandDisplay.isEmpty() && !x11Display.isEmpty();
}

QString PlacementNotice(const QString& platformName)
{
    // The test platform draws nothing on a screen: there is no one to tell.
    if (platformName == QLatin1String("xcb") || platformName == QLatin1String("offscreen"))
        return {};
    return QCoreApplication::translate("PlatformChoice",
                                       "Tidewell: no X11 display (platform \"%1\"): the calendar is an ordinary "
                                       "window, placed by the desktop rather than at the top right, and it keeps "
                                       "its full rectangle. Reminders and the tray icon work as usual.\n")
        .arg(platformName);
}
