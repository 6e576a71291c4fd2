#pragma once
// Stand-ins the menus form of the scene uses until the quests menu is built: they take the
// screens' calls and only record them.
#include "core/CallLog.h"
#include "core/IQuestsMenu.h"

namespace Varnholt {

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
