#pragma once

#include "platform/Idle.h"

// The X server's idle time through its screensaver extension (one round trip per call); none
// without X or without the extension (Wayland, a bare server).
class XcbIdle final : public Idle {
public:
    std::optional<qint64> IdleMs() const override;
};
