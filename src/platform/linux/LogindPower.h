#pragma once

#include "platform/Power.h"

// systemd-logind on the system bus: org.freedesktop.login1.Manager.PowerOff(false). logind
// checks the caller's right to do it (polkit); nothing here asks for more.
class LogindPower final : public Power {
public:
    void PowerOff() override;
};
