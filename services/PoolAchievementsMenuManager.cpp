#include "services/PoolAchievementsMenuManager.h"

namespace Varnholt {

PoolAchievementsMenuManager::PoolAchievementsMenuManager() {
    instance_ = this;
}

PoolAchievementsMenuManager::~PoolAchievementsMenuManager() {
    // The page builder reaches the pool through the instance: never a pool that is gone.
    if (instance_ == this) instance_ = nullptr;
}

std::unique_ptr<Engine::Component> PoolAchievementsMenuManager::Clone() const {
    auto copy = std::make_unique<PoolAchievementsMenuManager>();
    copy->achievementMenuLine = achievementMenuLine;
    copy->achievementParrent = achievementParrent;
    return copy;
}

Engine::Node* PoolAchievementsMenuManager::GetPooledObject(const Engine::Node& templ) {
    if (!poolCanGrow) {
        bool canServe = false;
        if (const auto* list = pools_.List(templ))
            for (Engine::Node* n : *list) {
                // A free copy, or an empty slot (after which a new copy may go).
                if (!n || !n->ActiveSelf()) {
                    canServe = true;
                    break;
                }
            }
        if (!canServe) return nullptr;
    }
    return &pools_.Get(templ, [this](const Engine::Node& t) -> Engine::Node& { return InstantObject(t); });
}

Engine::Node& PoolAchievementsMenuManager::InstantObject(const Engine::Node& templ) {
    Engine::Node& parent = achievementParrent ? *achievementParrent : GetNode();
    Engine::Node& copy = Engine::Node::Instantiate(templ, parent);
    copy.SetName(templ.Name());
    return copy;
}

void PoolAchievementsMenuManager::CreatePool(const Engine::Node& templ, int n) {
    pools_.Fill(templ, n, [this](const Engine::Node& t) -> Engine::Node& { return InstantObject(t); });
}

}  // namespace Varnholt
