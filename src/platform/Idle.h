#pragma once

#include <QtGlobal>

#include <optional>

// How long the person has not touched keyboard or mouse.
class Idle {
public:
    virtual ~Idle() = default;
    // Milliseconds since the last input; none when the display cannot tell.
    virtual std::optional<qint64> IdleMs() const = 0;
};
