#pragma once
// The online identifier of each quest: one common prefix and two characters per quest, in
// AchievementId order. Shared by the results booking and the quests, which both report to
// the online service by identifier.
#include <array>
#include <string_view>

#include "core/GameConstants.h"

namespace Varnholt {

struct AchievementIds {
    AchievementIds() = delete;

    static constexpr std::string_view prefix = "Rv7KpT2wNq9hXcLe";
    static constexpr std::array<std::string_view, GameConstants::achievementCount> online = {
        "Rv7KpT2wNq9hXcLeAQ", "Rv7KpT2wNq9hXcLeAg", "Rv7KpT2wNq9hXcLeAw", "Rv7KpT2wNq9hXcLeBA",
        "Rv7KpT2wNq9hXcLeBQ", "Rv7KpT2wNq9hXcLeBg", "Rv7KpT2wNq9hXcLeBw", "Rv7KpT2wNq9hXcLeCA",
        "Rv7KpT2wNq9hXcLeCQ", "Rv7KpT2wNq9hXcLeCg", "Rv7KpT2wNq9hXcLeCw", "Rv7KpT2wNq9hXcLeDA",
        "Rv7KpT2wNq9hXcLeDQ", "Rv7KpT2wNq9hXcLeDg", "Rv7KpT2wNq9hXcLeDw", "Rv7KpT2wNq9hXcLeEA",
        "Rv7KpT2wNq9hXcLeEQ", "Rv7KpT2wNq9hXcLeEg",
    };

    static constexpr bool IsValid(int index) { return index >= 0 && index < GameConstants::achievementCount; }
    // The empty text for an identifier outside the table.
    static constexpr std::string_view Online(GameConstants::AchievementId id) {
        return IsValid(ToInt(id)) ? online[static_cast<std::size_t>(ToInt(id))] : std::string_view{};
    }
};

}  // namespace Varnholt
