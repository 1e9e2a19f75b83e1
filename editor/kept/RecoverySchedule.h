// When the recovery file of unsaved work is next written: a quiet moment
// after the last change, no sooner than an interval after the last write,
// and never later than an interval after the oldest change not yet written
// (so that steady work is kept too, not only work that pauses). Times in
// milliseconds of one clock.
#pragma once

#include <algorithm>
#include <cstdint>

namespace veldra {

constexpr std::int64_t RecoveryDue(std::int64_t lastChange, std::int64_t lastWrite, std::int64_t firstPending,
                                   std::int64_t quietMs, std::int64_t intervalMs) {
    return std::min(std::max(lastChange + quietMs, lastWrite + intervalMs), firstPending + intervalMs);
}

}  // namespace veldra
