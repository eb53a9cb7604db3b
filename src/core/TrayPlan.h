#pragma once

#include <QtGlobal>

// What ShowIcon asks of the notification area: add, change or remove the icon, with which
// fields, or nothing at all (removing an icon that is not shown).
struct TrayPlan {
    bool call = false;
    int operation = 0;
    quint32 flags = 0;
    friend bool operator==(const TrayPlan&, const TrayPlan&) = default;
};

TrayPlan PlanShowIcon(bool iconShown, bool newIcon, bool hasTip, bool hasTarget);
