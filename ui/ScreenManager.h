#pragma once
// The panel switcher: at most one panel open at a time. Opening a panel closes the one
// before; the panel's PlayMenu, when it has one, stops taking input on the close and reports
// the slide-in's end through EnableCurrent. Scene controls and animation events call it.
#include <cstdint>
#include <string_view>

#include "engine/Animator.h"
#include "engine/Node.h"

namespace Varnholt {

class PlayMenu;

class ScreenManager : public Engine::Cloneable<ScreenManager> {
public:
    ScreenManager();

    // Ignored for no panel or the panel already open.
    void OpenPanel(Engine::Animator* panel);
    // These three do nothing while no panel is open.
    void CloseCurrent();
    void DisableCurrent();
    void EnableCurrent();

    void OnEnable() override;
    void OnAnimationEvent(std::string_view name) override;

    const Engine::Animator* CurrentPanel() const { return currentPanel; }

private:
    Engine::Animator* currentPanel = nullptr;
    PlayMenu* currentPlayMenu = nullptr;  // null for a panel without one
    std::uint32_t openTriggerHash = 0;
    std::uint32_t closeTriggerHash = 0;
};

}  // namespace Varnholt
