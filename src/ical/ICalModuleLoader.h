#pragma once

#include <QString>

class ICalModule;

// The iCalendar module, loaded at the first call and kept: from the program's folder (the
// portable layout, the build tree), else from its library folder beside bin/. Null, with
// `why` saying what failed, when no usable module is found. Safe to call from any thread.
const ICalModule* LoadICalModule(QString& why);

// Makes LoadICalModule answer with a module linked into the running program (tests and
// benchmarks, which link the iCalendar code itself).
void UseLinkedICalModule(const ICalModule* module);
