#pragma once
// The quests menu's nodes: the quest line template (every descendant the page builder
// writes, laid out in canvas units), and under a screen node the list container with its
// one-column layout (the screen's own "Quests List" when it has one), the page label, and
// the menu and line pool components wired to them.
#include <memory>
#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"

namespace Varnholt {

class GUIAchievements;
class IQuestLookup;
class PoolAchievementsMenuManager;

struct QuestsMenuNodes {
    GUIAchievements& menu;
    PoolAchievementsMenuManager& pool;
    Engine::Node& list;
    Engine::Text& pages;
};

struct QuestsMenuBuilder {
    // Canvas units of one line and of its full progress bar.
    static constexpr Engine::Vec2 kLineSize{1400, 100};
    static constexpr float kBarWidth = 600;
    // Drawn at the canvas's own size, so its texts are as large as the rules pages' smallest;
    // a full page of six lines fits between the screen's title and the page label.
    static constexpr float kListScale = 1;
    // The page label's height on the screen, in canvas units.
    static constexpr float kPagesY = -290;

    // Inactive, like every free line; the template lives outside the tree.
    static std::unique_ptr<Engine::Node> BuildLineTemplate();
    // icons: the picture of each done quest, by quest index. worldPerCanvas: the screen's
    // world units per canvas unit (1 when the screen is laid out in canvas units).
    static QuestsMenuNodes Build(Engine::Node& screen, const Engine::Node& lineTemplate,
                                 const IQuestLookup& quests, std::vector<const Engine::Sprite*> icons,
                                 float worldPerCanvas = 1);
};

}  // namespace Varnholt
