/*
 * Drives a slider through a small node tree and checks three results together: the stored value,
 * the handle's local x and what listeners were told. A set is clamped and, for whole numbers,
 * rounded before it is compared with the old value, so listeners hear real changes only. The later
 * tests cover listeners that alter the list or the value mid-call, world-space ends and cloning.
 */
#include "engine/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Utils.h"

namespace {
using namespace Engine;

// A slider whose handle lies under an area node, as the settings and pause screens build it.
struct SliderRig {
    // Members are initialised in this order, and each node is created from the one above it, so
    // the declarations must not be reordered.
    Node root{"root"};
    Node& area = root.AddChild("HandleArea");
    Node& handle = area.AddChild("SoundHandle");
    Slider& slider = root.AddComponent<Slider>();
    std::vector<float> told;

    SliderRig(float min, float max, bool whole, float width = 4) {
        slider.minValue = min;
        slider.maxValue = max;
        slider.wholeNumbers = whole;
        slider.handle = &handle;
        slider.areaWidth = width;
        slider.AddListener([this](float v) { told.push_back(v); });
    }
};

struct SetCase {
    const char* name;
    float min, max;
    bool whole;
    float start, set;
    float value;       // after the set
    int notices;       // listener calls of the set
    // The share of the range times the width, less half the width: 40 of 0..100 gives 0.4 * 4 - 2
    // = -0.4.
    float handleX;     // handle's local x on an area 4 wide
};

const SetCase kSetCases[] = {
    {"inside", 0, 100, true, 0, 40, 40, 1, -0.4f},
    {"rounds to whole", 0, 100, true, 0, 39.6f, 40, 1, -0.4f},
    {"keeps fractions", 0, 1, false, 0, 0.25f, 0.25f, 1, -1},
    {"clamps above", 0, 100, true, 50, 180, 100, 1, 2},
    {"clamps below", 1, 3, true, 2, -5, 1, 1, -2},
    {"same value tells nobody", 0, 100, true, 40, 40, 40, 0, -0.4f},
    {"rounding to the same tells nobody", 0, 100, true, 40, 40.2f, 40, 0, -0.4f},
    {"not a number is ignored", 0, 100, true, 30, NAN, 30, 0, -0.8f},
};

TEST(SliderTest, SetClampsRoundsPlacesTheHandleAndTellsOnAChange) {
    for (const SetCase& c : kSetCases) {
        SCOPED_TRACE(c.name);
        SliderRig rig(c.min, c.max, c.whole);
        // The starting value is set silently so that the notices counted below come from the one
        // SetValue call.
        rig.slider.SetValueWithoutNotify(c.start);
        rig.slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(rig.slider.Value(), c.value);
        EXPECT_EQ(static_cast<int>(rig.told.size()), c.notices);
        if (c.notices) {
            EXPECT_FLOAT_EQ(rig.told.back(), c.value);
        }
        EXPECT_NEAR(rig.handle.localPosition.x, c.handleX, 1e-5f);
    }
}

TEST(SliderTest, SilentSetMovesTheHandleAndTellsNoListener) {
    SliderRig rig(0, 100, true);
    Varnholt::Utils::SetSliderSilently(rig.slider, 75);
    EXPECT_FLOAT_EQ(rig.slider.Value(), 75);
    EXPECT_NEAR(rig.handle.localPosition.x, 1, 1e-5f);
    EXPECT_TRUE(rig.told.empty());
    // The listener is still there for the next real change.
    rig.slider.SetValue(10);
    EXPECT_EQ(rig.told.size(), 1u);
}

TEST(SliderTest, ListenersAddedOrRemovedWhileBeingToldTakeEffectFromTheNextChange) {
    SliderRig rig(0, 100, true);
    std::vector<int> order;
    int second = 0;
    int added = 0;
    rig.slider.RemoveAllListeners();
    const int first = rig.slider.AddListener([&](float) {
        order.push_back(1);
        // Both ids are captured by reference, because the second listener does not exist yet when
        // this lambda is made.
        rig.slider.RemoveListener(second);  // removed before its turn: not told
        if (!added) added = rig.slider.AddListener([&](float) { order.push_back(3); });
    });
    second = rig.slider.AddListener([&](float) { order.push_back(2); });
    rig.slider.SetValue(10);
    EXPECT_EQ(order, (std::vector<int>{1}));
    order.clear();
    rig.slider.RemoveListener(first);
    rig.slider.SetValue(20);
    EXPECT_EQ(order, (std::vector<int>{3}));
}

TEST(SliderTest, ALoopingListenerThatSetsTheSliderAgainSettlesOnTheInnerValue) {
    SliderRig rig(0, 100, true);
    rig.slider.AddListener([&](float v) {
        if (v > 50) rig.slider.SetValue(50);  // a cap applied from inside the change
    });
    rig.slider.SetValue(80);
    EXPECT_FLOAT_EQ(rig.slider.Value(), 50);
    // The inner set runs while 80 is still being told, and its 50 does not pass the cap test
    // again, which ends the recursion.
    EXPECT_EQ(rig.told, (std::vector<float>{80, 50}));
}

TEST(SliderTest, AreaEndsInWorldUnderAScaledMovedAndMirroredParent) {
    SliderRig rig(0, 100, true, 4);
    rig.root.localPosition = {1, 2, 0};
    rig.area.localScale = {1.5f, 1, 1};
    // Half the width scaled is 2 * 1.5 = 3, around the root's x of 1: -2 to 4.
    EXPECT_FLOAT_EQ(rig.slider.AreaWorldMinX(), -2);
    EXPECT_FLOAT_EQ(rig.slider.AreaWorldMaxX(), 4);
    // Mirrored: the ends swap sides in local terms but min stays the smaller x.
    rig.area.localEuler = {0, 180, 0};
    EXPECT_NEAR(rig.slider.AreaWorldMinX(), -2, 1e-5f);
    EXPECT_NEAR(rig.slider.AreaWorldMaxX(), 4, 1e-5f);
}

TEST(SliderTest, CloneRepointsTheHandleIntoTheCopy) {
    SliderRig rig(0, 100, true);
    rig.slider.SetValueWithoutNotify(0);
    auto copy = rig.root.Clone();
    auto* s = copy->GetComponent<Slider>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->handle, copy->Find("HandleArea/SoundHandle"));
    s->SetValueWithoutNotify(100);
    EXPECT_NEAR(s->handle->localPosition.x, 2, 1e-5f);
    // The original handle stays at its own end, which shows that the copy does not drive it.
    EXPECT_FLOAT_EQ(rig.handle.localPosition.x, -2);
}

}  // namespace
