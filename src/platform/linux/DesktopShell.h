#pragma once

#include "platform/Shell.h"

// QDesktopServices: the desktop's handler for the address's scheme or the file's type.
class DesktopShell final : public Shell {
public:
    bool Open(const QString& target, bool maximized) override;
};
