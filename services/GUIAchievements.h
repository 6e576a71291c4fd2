#pragma once
// The quests menu: the quests in pages of six lines, each with its number, title,
// description, a progress bar with the current and total values, and the quest's picture
// once it is done. Every value is read afresh when a page is built. The page shown last is
// kept for the run, so the menu reopens on it; pages turn over three.
//
// Lines come from the line pool's instance; a line has these descendants:
//   "Achievement Number" (text), "Achievement Text/Achievement Name" (text),
//   "Achievement Text/Achievement Desc" (text), "Achievement Text/Progress Bar Full"
//   (image: the full bar), ".../Progress Bar Full/Progress Bar Current" (image: the filled
//   part, grown from the full bar's left edge), ".../Progress Bar Full/Values/Current" and
//   ".../Values/Total" (texts), "Card FP Icon" (shown when done) with its "Icon" image, and
//   "Card BG Icon" (shown when not done).
#include <memory>
#include <vector>

#include "core/IQuestsMenu.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"

namespace Varnholt {

class IQuestLookup;

class GUIAchievements final : public Engine::Component, public IQuestsMenu {
public:
    static constexpr int kLinesPerPage = 6;
    static constexpr int kPages = 3;
    static constexpr float kBarHeight = 10;

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<GUIAchievements>(*this);
    }

    // Builds page p: its quests' lines in order, the turning pages and the label. A page
    // without quests (outside 0 .. 2 with the 18 quests) shows no lines.
    void ShowAchievementsPage(int page) override;
    int currentPage() const override { return currentPage_; }
    int nextPage() const override { return nextPage_; }
    int previousPage() const override { return previousPage_; }

    // Scene buttons: a click, then the page.
    void ButtonNextAchievementsPage();
    void ButtonPreviousAchievementsPage();
    void PrepareAchievementsMenu() { ShowAchievementsPage(currentPage_); }

    const IQuestLookup* gameManager = nullptr;
    const Engine::Sprite* achievementsLockedSprite = nullptr;
    // The picture of each done quest, by quest index; a missing entry shows none.
    std::vector<const Engine::Sprite*> achievementsUnlockedSprites;
    Engine::Node* achievementParrent = nullptr;
    Engine::Text* questPages = nullptr;
    float progressBarUnit = 0;

private:
    void FillLine(Engine::Node& line, int index);

    int currentPage_ = 0;
    int nextPage_ = 0;
    int previousPage_ = 0;
};

}  // namespace Varnholt
