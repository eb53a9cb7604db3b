#pragma once

#include <functional>

// Brings the program's periodic check, like a single-shot timer that each check starts again
// when it ends, with one difference: when a period ends, `idle` is asked first, and `check`
// is called only when `idle` says a check might find something to do. The system's waker asks
// `idle` on a thread of its own, so a period with nothing to do never wakes the program's
// event loop; `idle` must be safe to call from any thread, and `check` runs on the thread
// that owns the waker.
class CheckWaker {
public:
    using Idle = std::function<bool()>;
    using Check = std::function<void()>;

    virtual ~CheckWaker() = default;

    // Replaces both hooks. Once it returns, the old `idle` is not running and is never
    // called again, so its owner may go.
    virtual void Connect(Idle idle, Check check) = 0;
    // The next period begins now; a check due from an earlier one is dropped.
    virtual void Start(int periodMs) = 0;
    virtual void Stop() = 0;
    // Between Start and the moment `check` is called or Stop.
    virtual bool IsActive() const = 0;
};
