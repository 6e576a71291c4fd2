#pragma once
// The quests menu's line objects, kept so that turning pages reuses them: a copy of the
// line template is free when inactive, and a new one is made only when every copy is in
// use (each page first frees all, so there are never more lines than a page shows).
#include <memory>

#include "engine/Node.h"
#include "engine/Pool.h"

namespace Varnholt {

class PoolAchievementsMenuManager final : public Engine::Component {
public:
    // The latest created becomes the instance; it is cleared when that one goes.
    PoolAchievementsMenuManager();
    ~PoolAchievementsMenuManager() override;
    std::unique_ptr<Engine::Component> Clone() const override;
    static PoolAchievementsMenuManager* Instance() { return instance_; }
    static void Reset() { instance_ = nullptr; }

    Engine::Node* GetAchievementMenuLine() {
        return achievementMenuLine ? GetPooledObject(*achievementMenuLine) : nullptr;
    }
    // A free copy, a new one when none is free; null only when the pool may not grow.
    Engine::Node* GetPooledObject(const Engine::Node& templ);
    // A new copy with the template's name under achievementParrent, keeping its placement.
    Engine::Node& InstantObject(const Engine::Node& templ);
    void ResetPool() { pools_.DeactivateAll(); }
    void CreatePool(const Engine::Node& templ, int n);
    void TrimPool(const Engine::Node& templ, int keep) { pools_.Trim(templ, keep); }
    void CleanPool(const Engine::Node& templ) { pools_.Clean(templ); }
    void CleanAllPools() { pools_.CleanAll(); }
    std::size_t Size(const Engine::Node& templ) const { return pools_.Size(templ); }

    const Engine::Node* achievementMenuLine = nullptr;
    Engine::Node* achievementParrent = nullptr;
    bool poolCanGrow = true;

private:
    Engine::NodePool pools_;
    static inline PoolAchievementsMenuManager* instance_ = nullptr;
};

}  // namespace Varnholt
