#pragma once

#include <QByteArray>
#include <QDateTime>

#include <chrono>
#include <optional>

// The longest a server may ask the sync to wait: beyond it the usual schedule goes on.
inline constexpr std::chrono::seconds kMaxRetryAfter = std::chrono::hours(1);

// The delay a `Retry-After` header asks for, counted from `now`: seconds, or an HTTP date in
// any of its three forms. At most `kMaxRetryAfter`; a date gone asks for no wait. None when the
// value is neither.
std::optional<std::chrono::seconds> RetryAfterDelay(const QByteArray& value, const QDateTime& now);
