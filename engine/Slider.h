#pragma once
// A horizontal slider: a value between a minimum and a maximum (optionally whole numbers),
// listeners told of every change, and a handle placed along the slider's area by the
// normalised value. The area is a rectangle of `areaWidth` centred on the node that holds
// the handle (the handle's parent), so a pointer can map its world x back to a value.
#include <functional>
#include <vector>

#include "engine/Node.h"

namespace Engine {

class Slider : public Cloneable<Slider> {
public:
    using Listener = std::function<void(float)>;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Node* handle = nullptr;  // moved along its parent's area; null: nothing is placed
    float areaWidth = 1;     // width of the handle's parent's area, in its local units

    // The value, clamped to the range and rounded when whole numbers are set. Setting a
    // different value moves the handle and then tells every listener; the silent form only
    // moves the handle.
    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // Where the value lies in the range, 0..1 (0 for an empty range).
    float NormalizedValue() const;

    // Listeners by token. A listener may add or remove listeners while it is being told;
    // one added then is first told of the next change.
    int AddListener(Listener listener);
    void RemoveListener(int token);
    void RemoveAllListeners();

    // World x of the area's left and right ends (the handle's parent, else this node).
    float AreaWorldMinX() const;
    float AreaWorldMaxX() const;

    void Remap(const CloneMap& map) override { handle = map.Map(handle); }

private:
    struct Entry {
        int token;
        Listener fn;
    };
    void Set(float v, bool notify);
    void PlaceHandle();
    const Node& Area() const;

    float value_ = 0;
    int nextToken_ = 1;
    int dispatching_ = 0;  // depth of listener rounds in progress
    std::vector<Entry> listeners_;
};

}  // namespace Engine
