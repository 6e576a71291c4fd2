/*
 * Shows the quest list one page at a time on line nodes borrowed from a pool. ShowAchievementsPage
 * resets the pool, takes a line for each quest of the page, has FillLine write its texts, icons
 * and progress bar, and then works out the neighbouring pages that the two buttons open. The parts
 * of a line are found by their node paths, so a renamed node is passed over without an error.
 */
#include "services/GUIAchievements.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/AudioManager.h"
#include "core/IQuestLookup.h"
#include "core/Utils.h"
#include "services/PoolAchievementsMenuManager.h"

namespace Varnholt {
namespace {

void SetText(Engine::Node& line, std::string_view path, std::string text) {
    if (Engine::Node* n = line.Find(path))
        if (auto* t = n->GetComponent<Engine::Text>()) t->text = std::move(text);
}

void SetActive(Engine::Node& line, std::string_view path, bool active) {
    if (Engine::Node* n = line.Find(path)) n->SetActive(active);
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(GameConstants::SoundId::UIClick);
}

}  // namespace

void GUIAchievements::ShowAchievementsPage(int page) {
    currentPage_ = page;
    PoolAchievementsMenuManager* pool = PoolAchievementsMenuManager::Instance();
    if (pool) pool->ResetPool();
    // Without a gameManager the count is 0 and the loop never runs, which is why FillLine can use
    // the pointer untested.
    const int n = gameManager ? gameManager->GetAchievementsTotalCount() : 0;
    const int first = std::max(0, kLinesPerPage * page);
    // Cuts the last page short: with 5 lines to a page and 18 quests, page 3 would cover indexes
    // 15 to 17. A page past the end shows no lines.
    const int last = std::min(kLinesPerPage * page + kLinesPerPage, n);
    for (int i = first; pool && achievementParrent && i < last; ++i) {
        Engine::Node* line = pool->GetAchievementMenuLine();
        // An exhausted pool shortens the page; the layout and page number below are still brought
        // up to date.
        if (!line) break;
        line->SetParent(*achievementParrent);  // last child: the lines read in quest order
        FillLine(*line, i);
        // Switched on only after filling, so a reused line does not appear with its earlier
        // content.
        line->SetActive(true);
    }
    if (achievementParrent)
        if (auto* layout = achievementParrent->GetComponent<Engine::GridLayout>()) layout->Apply();
    nextPage_ = Utils::NextCyclic(currentPage_, kPages);
    previousPage_ = Utils::PrevCyclic(currentPage_, kPages);
    // Pages count from 0 but are shown from 1. The division is done in float so that a partly
    // filled page counts: 18 quests at 5 lines give 3.6, rounded up to 4.
    if (questPages)
        questPages->text = std::to_string(currentPage_ + 1) + "/" +
                           std::to_string(static_cast<int>(std::ceil(static_cast<float>(n) / kLinesPerPage)));
}

void GUIAchievements::FillLine(Engine::Node& line, int i) {
    const IQuestLookup& quests = *gameManager;
    const int value = quests.GetAchievementCurrentLocalValue(i);
    const int total = quests.GetAchievementTotalToUnlock(i);
    SetText(line, "Achievement Number", Utils::RomanNumeral(i + 1));
    SetText(line, "Achievement Text/Achievement Name", std::string(quests.GetAchievementNameText(i)));
    SetText(line, "Achievement Text/Progress Bar Full/Values/Current", std::to_string(value));
    SetText(line, "Achievement Text/Progress Bar Full/Values/Total", std::to_string(total));

    Engine::Node* full = line.Find("Achievement Text/Progress Bar Full");
    Engine::Image* fullBar = full ? full->GetComponent<Engine::Image>() : nullptr;
    const float w = fullBar ? fullBar->size.x : 0;
    // Bar width per percent. With w 200, value 3 and total 10, this is 2, unit is 0.1, percent
    // comes to 30 and the bar to 60 wide. Its centre moves to (60 - 200) / 2 = -70, which puts its
    // left edge at -100, the same as the frame's.
    progressBarUnit = w / 100;
    const float unit = static_cast<float>(total) / 100;

    // Either test is enough. A quest done by the second one alone gets a full bar while its
    // numbers may still read 3 of 10.
    const bool done = value >= total || quests.IsSteamAchievementUnlocked(i);
    float percent = 100;
    if (done) {
        SetText(line, "Achievement Text/Achievement Desc", std::string(quests.GetAchievementDescText(i)));
        // A quest beyond the end of the sprite list gets no sprite, so the icon left from the
        // line's earlier use does not stay.
        if (Engine::Node* icon = line.Find("Card FP Icon/Icon"))
            if (auto* image = icon->GetComponent<Engine::Image>())
                image->sprite = static_cast<std::size_t>(i) < achievementsUnlockedSprites.size()
                                    ? achievementsUnlockedSprites[static_cast<std::size_t>(i)]
                                    : nullptr;
    } else {
        // The text is withheld only while the quest is open; once done, a hidden quest shows its
        // description like the others.
        SetText(line, "Achievement Text/Achievement Desc",
                quests.IsAchievementHidden(i) ? std::string("Secret achievement")
                                              : std::string(quests.GetAchievementDescText(i)));
        percent = static_cast<float>(value) / unit;
    }
    // Both icons are set each time, because a pooled line may still carry the state of another
    // quest.
    SetActive(line, "Card FP Icon", done);
    SetActive(line, "Card BG Icon", !done);

    if (Engine::Node* current = line.Find("Achievement Text/Progress Bar Full/Progress Bar Current")) {
        // A total of 0 or a negative count must not give a bar wider than the full one, or
        // none at all: the numbers stay as they are, the bar stays inside its frame.
        float width = percent * progressBarUnit;
        // Written as a negated test so that a width that is not a number also becomes 0.
        if (!(width >= 0)) width = 0;
        width = std::min(width, w);
        if (auto* bar = current->GetComponent<Engine::Image>()) bar->size = {width, kBarHeight};
        // Images are drawn centred on their node: keep the left edges together.
        current->localPosition.x = (width - w) / 2;
    }
}

void GUIAchievements::ButtonNextAchievementsPage() {
    PlayClick();
    // The target was worked out when the current page was shown, and this call replaces it, so a
    // page must have been shown before the buttons are used.
    ShowAchievementsPage(nextPage_);
}

void GUIAchievements::ButtonPreviousAchievementsPage() {
    PlayClick();
    ShowAchievementsPage(previousPage_);
}

}  // namespace Varnholt
