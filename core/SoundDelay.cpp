/*
 * Masks a count by adding a random key and recovers it by subtracting that key again. A pair
 * restored through FromStored therefore reads back as the same number, whatever key it was saved
 * under, while Increment unmasks, adds one and masks under a new key.
 */
#include "core/SoundDelay.h"

#include "engine/Random.h"

namespace Varnholt {

namespace {
// The sums wrap as 32-bit two's complement; doing them unsigned keeps that defined.
std::int32_t Wrap(std::uint32_t v) {
    return static_cast<std::int32_t>(v);
}
std::int32_t DrawKey() {
    return Engine::Random::Range(-SoundDelay::keyRange, SoundDelay::keyRange);
}
}  // namespace

SoundDelay::SoundDelay(std::int32_t n) : delay(DrawKey()) {
    // With n 7 and a drawn key of -200 this stores -193, and GetValue returns -193 + 200 = 7.
    value = Wrap(static_cast<std::uint32_t>(n) + static_cast<std::uint32_t>(delay));
}

SoundDelay SoundDelay::FromStored(std::int32_t storedDelay, std::int32_t storedValue) {
    SoundDelay c;
    c.delay = storedDelay;
    c.value = storedValue;
    return c;
}

std::int32_t SoundDelay::GetValue() const {
    return Wrap(static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(delay));
}

SoundDelay SoundDelay::Increment(SoundDelay counter) {
    SoundDelay next;
    next.delay = DrawKey();
    next.value =
        Wrap(static_cast<std::uint32_t>(counter.GetValue()) + static_cast<std::uint32_t>(next.delay) + 1u);
    return next;
}

std::string SoundDelay::ToString() const {
    return std::to_string(GetValue());
}

}  // namespace Varnholt
