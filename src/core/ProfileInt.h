#pragma once

#include <QString>

#include <optional>

// A profile value read as a number: leading blanks, an optional sign, then decimal digits;
// anything after them is ignored. None for no digits or a number beyond int.
std::optional<int> ProfileInt(const QString& text);
