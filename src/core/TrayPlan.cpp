/*
 * Chooses ShowIcon's request from four flags without making the call itself; an icon already shown
 * is modified, since adding it again would ask for a second.
 */
#include "TrayPlan.h"

#include "platform/NotifyIcon.h"

TrayPlan PlanShowIcon(bool iconShown, bool newIcon, bool hasTip, bool hasTarget)
{
    TrayPlan plan;
    if (newIcon) {
        plan.operation = iconShown ? NIM_MODIFY : NIM_ADD;
        plan.flags = NIF_ICON;
    } else {
        if (!iconShown)
            return plan; // nothing shown, nothing to remove
        plan.operation = NIM_DELETE;
    }
    plan.call = true;
    if (hasTip)
        plan.flags |= NIF_TIP;
    if (hasTarget)
        plan.flags |= NIF_MESSAGE;
    return plan;
}
