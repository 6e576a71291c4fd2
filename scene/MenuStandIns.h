#pragma once
// Stand-ins the menus form of the scene uses until the input manager and the quests menu are
// built: they take the screens' calls and only record them.
#include "core/CallLog.h"
#include "core/IInputsManager.h"
#include "core/IQuestsMenu.h"

namespace Varnholt {

// Stand-in for the input manager: no action map is switched, no touch reaches the menus.
class InputsManagerStandIn final : public IInputsManager {
public:
    void UpdateMe() override { log.Record("UpdateMe"); }
    void EnableActionMap(GameConstants::MenuScreen screen) override {
        log.Record("EnableActionMap", ToInt(screen));
    }
    void EnableSlide() override { log.Record("EnableSlide"); }
    void PrepareMultiplayerControls() override { log.Record("PrepareMultiplayerControls"); }
    void PrepareSingleplayerControls() override { log.Record("PrepareSingleplayerControls"); }
    void PrepareQuitToMainControls() override { log.Record("PrepareQuitToMainControls"); }
    void FinishedQuitToMainControls() override { log.Record("FinishedQuitToMainControls"); }

    CallLog log;
};

// Stand-in for the quests list: one empty page.
class QuestsMenuStandIn final : public IQuestsMenu {
public:
    void ShowAchievementsPage(int page) override { log.Record("ShowAchievementsPage", page); }
    int currentPage() const override { return 0; }
    int nextPage() const override { return 0; }
    int previousPage() const override { return 0; }

    CallLog log;
};

}  // namespace Varnholt
