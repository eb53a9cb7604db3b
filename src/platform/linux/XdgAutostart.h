#pragma once

#include "platform/Autostart.h"

// The text of a desktop entry that starts the given executable (an absolute path) at login;
// empty when the path holds a control character that a desktop entry cannot carry.
QString AutostartEntryText(const QString& executablePath);

// The desktop's autostart folder: `tidewell.desktop` in $XDG_CONFIG_HOME/autostart (or
// ~/.config/autostart), read from the environment at each call; the entry starts the running
// executable.
class XdgAutostart final : public Autostart {
public:
    static QString EntryPath();

    bool IsEnabled() const override;
    bool SetEnabled(bool on, AutostartFailure* error) override;
};
