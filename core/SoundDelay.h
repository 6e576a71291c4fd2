#pragma once
// One saved event count (a win or a defeat of some kind) held masked: a random key and the
// key plus the count, so the number never stands in memory or in the stored record as
// itself. A zero-initialised counter stands for 0. A counter is never changed in place:
// callers write back what Increment returns (slot = SoundDelay::Increment(slot)).
#include <cstdint>
#include <string>

namespace Varnholt {

struct SoundDelay {
    SoundDelay() = default;
    // A fresh key from the shared generator (one integer draw), holding the count n.
    explicit SoundDelay(std::int32_t n);
    // Exactly the stored pair, as read from a record.
    static SoundDelay FromStored(std::int32_t delay, std::int32_t value);

    std::int32_t GetValue() const;
    // One more, under a fresh key (one integer draw).
    static SoundDelay Increment(SoundDelay counter);
    // The count as a bare decimal integer.
    std::string ToString() const;

    // The stored pair, for the saved counters record.
    std::int32_t Delay() const { return delay; }
    std::int32_t Value() const { return value; }
    // The same stored pair (two counters of one count under different keys differ).
    bool operator==(const SoundDelay&) const = default;

    // Keys come from [-keyRange, keyRange); both signs occur.
    static constexpr std::int32_t keyRange = 500;

private:
    std::int32_t delay = 0;
    std::int32_t value = 0;
};

}  // namespace Varnholt
