#pragma once

#include <QString>

class Autostart;
class Clock;
class CommonDialogs;
class DesktopWindow;
class Idle;
class MessageBox;
class Notifications;
class NotifyIcon;
class Power;
class Profile;
class SecretStore;
class Shell;
class Sound;

// The platform services the program's windows and start-up work through. Tests hand in fakes.
struct Platform {
    Clock& clock;
    Profile& profile;
    MessageBox& messageBox;
    DesktopWindow& desktopWindow;
    Sound& sound;
    Power& power;
    NotifyIcon& notifyIcon;
    CommonDialogs& commonDialogs;
    Shell& shell;
    Autostart& autostart;
    SecretStore& secretStore;
    Idle& idle;
    Notifications& notifications;
    // The item file (calendar.dat), which every store connection opens.
    QString itemsPath;
};
