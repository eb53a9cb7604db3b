#pragma once

#include <QStringList>

class ICalModule;

// The iCalendar module, loaded at the first call and kept: from the program's folder (the
// portable layout, the build tree), else from its library folder beside bin/. Null, with
// `failures` saying what failed, when no usable module is found: for each file tried, its
// path and Qt's loader text (empty when the module is of another version). Safe to call from
// any thread.
const ICalModule* LoadICalModule(QStringList& failures);

// Makes LoadICalModule answer with a module linked into the running program (tests and
// benchmarks, which link the iCalendar code itself).
void UseLinkedICalModule(const ICalModule* module);
