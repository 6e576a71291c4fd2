#pragma once
// The quest look-ups the quests menu reads: the table's texts and totals and each quest's
// local progress, by quest index. The façade implements it by passing each on to the
// quests, so the menu is built and tested without either.
#include <string_view>

namespace Varnholt {

class IQuestLookup {
public:
    virtual ~IQuestLookup() = default;

    virtual int GetAchievementsTotalCount() const = 0;
    virtual std::string_view GetAchievementNameText(int id) const = 0;
    virtual std::string_view GetAchievementDescText(int id) const = 0;
    virtual bool IsAchievementHidden(int id) const = 0;
    virtual int GetAchievementTotalToUnlock(int id) const = 0;
    virtual int GetAchievementCurrentLocalValue(int id) const = 0;
    virtual bool IsSteamAchievementUnlocked(int id) const = 0;
};

}  // namespace Varnholt
