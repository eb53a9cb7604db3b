#pragma once

class Autostart;
class Clock;
class CommonDialogs;
class DataSources;
class DesktopWindow;
class MessageBox;
class NotifyIcon;
class Power;
class Profile;
class Shell;
class Sound;

// The platform services the program's windows and start-up work through. Tests hand in fakes.
struct Platform {
    Clock& clock;
    Profile& profile;
    DataSources& dataSources;
    MessageBox& messageBox;
    DesktopWindow& desktopWindow;
    Sound& sound;
    Power& power;
    NotifyIcon& notifyIcon;
    CommonDialogs& commonDialogs;
    Shell& shell;
    Autostart& autostart;
};
