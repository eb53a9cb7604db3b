#pragma once

#include "platform/Autostart.h"
#include "platform/SecretStore.h"

#include <QString>

// Why the keyring gave no secret: "Access to the keyring was refused."
QString SecretFailureText(const SecretFailure& failure);

// Why starting at login could not be changed, and what follows: "Could not write
// /home/ann/.config/autostart/tidewell.desktop: Permission denied. Tidewell will not start
// with the desktop."
QString AutostartFailureText(const AutostartFailure& failure);
