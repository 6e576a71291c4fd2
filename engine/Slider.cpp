/*
 * Keeps a slider's value inside its range, moves the handle to match and tells listeners of
 * changes. Both public setters end in Set, which stores the value, places the handle and only then
 * runs the callbacks, so a listener finds the handle already moved. Removal checks the same depth
 * counter as that round, because the list must not shrink while it is walked.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Slider::NormalizedValue() const {
    const float span = maxValue - minValue;
    // A reversed range works too: from 10 to 0, value 2.5 gives -7.5 / -10 = 0.75. The negated
    // test also catches a NaN span.
    if (!(std::fabs(span) > 0)) return 0;
    return std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
    if (!std::isfinite(v)) return;
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    // Placed even when the value is unchanged, so setting the same value again picks up a new
    // range, width or handle.
    PlaceHandle();
    if (!changed || !notify) return;
    // By index over the entries present now: one added during the round is not told, one
    // removed during it is only blanked, and the blanks go once the outermost round ends.
    ++dispatching_;
    const std::size_t n = listeners_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (listeners_[i].fn) {
            Listener fn = listeners_[i].fn;  // the entry may be blanked while it runs
            fn(value_);
        }
    if (--dispatching_ == 0) std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
}

int Slider::AddListener(Listener listener) {
    listeners_.push_back({nextToken_, std::move(listener)});
    return nextToken_++;
}

void Slider::RemoveListener(int token) {
    for (Entry& e : listeners_)
        if (e.token == token) e.fn = nullptr;
    if (!dispatching_) std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
}

void Slider::RemoveAllListeners() {
    if (!dispatching_) {
        listeners_.clear();
        return;
    }
    for (Entry& e : listeners_) e.fn = nullptr;
}

const Node& Slider::Area() const {
    if (handle && handle->Parent()) return *handle->Parent();
    return GetNode();
}

float Slider::AreaWorldMinX() const {
    const Affine w = Area().WorldTransform();
    const float a = w.Apply({-0.5f * areaWidth, 0, 0}).x, b = w.Apply({0.5f * areaWidth, 0, 0}).x;
    // A mirrored transform swaps the two ends, hence the minimum.
    return std::min(a, b);
}

float Slider::AreaWorldMaxX() const {
    const Affine w = Area().WorldTransform();
    const float a = w.Apply({-0.5f * areaWidth, 0, 0}).x, b = w.Apply({0.5f * areaWidth, 0, 0}).x;
    return std::max(a, b);
}

void Slider::PlaceHandle() {
    if (!handle) return;
    // Range 0 to 10, value 7.5 and width 4 give (0.75 - 0.5) * 4 = 1, right of centre.
    handle->localPosition.x = (NormalizedValue() - 0.5f) * areaWidth;
}

}  // namespace Engine
