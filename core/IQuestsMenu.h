#pragma once
// The quests screen's list as the menus see it: show a page, and the pages the next and
// previous buttons turn to. The quests menu implements it.
namespace Varnholt {

class IQuestsMenu {
public:
    virtual ~IQuestsMenu() = default;

    virtual void ShowAchievementsPage(int page) = 0;
    virtual int currentPage() const = 0;
    virtual int nextPage() const = 0;
    virtual int previousPage() const = 0;
};

} // namespace Varnholt
