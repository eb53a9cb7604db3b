/*
 * Forwards the request to the Power object it is given.
 */
#include "PowerOff.h"

#include "platform/Power.h"

void PowerOffComputer(Power& power)
{
    power.PowerOff();
}
