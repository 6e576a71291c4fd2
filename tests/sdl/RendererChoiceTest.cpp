/*
 * Runs a table of machine facts and settings through ChooseRenderer and checks the renderer picked
 * and whether a warning comes with it.
 */
#include "engine/sdl/RendererChoice.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RendererChoiceTest, WhatTheMachineOffersAndTheSettingPickTheRenderer) {
    constexpr auto S = RendererKind::Software;
    constexpr auto A = RendererKind::Accelerated;
    // The rows fix an order of precedence. An understood setting wins over everything, then a
    // driver named to SDL, then the GPU facts: "opengl" gives Accelerated even without a render
    // node. A setting not understood warns and leaves the choice to the machine.
    const struct {
        const char* what;
        RendererFacts facts;  // setting, SDL render driver, GL forced to software, render node
        RendererKind kind;
        bool warns;
    } cases[] = {
        {"a GPU", {"", "", false, true}, A, false},
        {"no GPU", {"", "", false, false}, S, false},
        {"a GPU whose GL is forced to software", {"", "", true, true}, S, false},
        {"SDL told to draw in software", {"", "software", false, true}, S, false},
        {"SDL told to use a GL driver", {"", "opengl", false, false}, A, false},
        {"the setting forces software on a GPU", {"software", "opengl", false, true}, S, false},
        {"the setting forces the GPU's renderer without one",
         {"accelerated", "software", true, false},
         A,
         false},
        {"the setting in capitals", {"Software", "", false, true}, S, false},
        {"a setting not understood, no GPU", {"fast", "", false, false}, S, true},
        {"a setting not understood, a GPU", {"fast", "", false, true}, A, true},
    };
    for (const auto& c : cases) {
        const RendererChoice choice = ChooseRenderer(c.facts);
        EXPECT_EQ(choice.kind, c.kind) << c.what;
        // Only the presence of a warning is compared, so its wording can change freely.
        EXPECT_EQ(!choice.warning.empty(), c.warns) << c.what << ": " << choice.warning;
    }
}

}  // namespace
}  // namespace Engine
