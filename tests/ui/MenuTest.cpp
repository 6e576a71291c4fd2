// The sliding menu pieces and the menu card on bare nodes.
#include "ui/Menu.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "ui/MenuCard.h"

namespace Varnholt {
namespace {

Engine::ControllerPtr OpenBoolController() {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->params = {{"Open", Engine::ParamKind::Bool}};
    c->states = {{"Idle", nullptr}};
    c->Validate("menu test");
    return c;
}

// A panel of each kind is made input-free and moved off to wait when created, and stops
// taking input whenever it is switched off.
TEST(MenuPanelTest, CreatedOffAndInputFreeAndSoWhenDisabled) {
    Engine::Scene scene;
    Engine::Node& parent = scene.Root().AddChild("canvas");
    std::vector<Engine::Node*> panels;
    for (const char* name : {"play", "plain", "top"}) {
        Engine::Node& n = parent.AddChild(name);
        n.AddComponent<Engine::CanvasGroup>();
        n.AddComponent<Engine::Animator>(OpenBoolController());
        panels.push_back(&n);
    }
    panels[0]->AddComponent<PlayMenu>();
    panels[1]->AddComponent<Menu>();
    panels[2]->AddComponent<MenuTop>();
    Engine::Node& placed = parent.AddChild("placed");
    placed.localPosition = {40, -70, 3};
    placed.AddComponent<MenuSetPosition>();
    scene.Start();

    EXPECT_EQ(placed.localPosition, (Engine::Vec3{0, 0, 3}));
    for (Engine::Node* n : panels) {
        SCOPED_TRACE(n->Name());
        auto* group = n->GetComponent<Engine::CanvasGroup>();
        EXPECT_EQ(n->localPosition, (Engine::Vec3{0, 1100, 0}));
        EXPECT_FALSE(group->interactable);
        EXPECT_FALSE(group->blocksPointer);
        group->interactable = group->blocksPointer = true;  // as the scene's animations may
        parent.SetActive(false);
        EXPECT_FALSE(group->interactable);
        EXPECT_FALSE(group->blocksPointer);
        parent.SetActive(true);
    }
}

// The play-field panel tells the first slide-in after its creation apart from later ones,
// and a slide-in's end leaves its input to the menus.
TEST(MenuPanelTest, PlayMenuFirstOpenOnlyOnce) {
    Engine::Scene scene;
    Engine::Node& n = scene.Root().AddChild("play");
    auto& group = n.AddComponent<Engine::CanvasGroup>();
    auto& menu = n.AddComponent<PlayMenu>();
    scene.Start();
    const bool expected[] = {true, false, false};
    for (bool first : expected) {
        EXPECT_EQ(menu.firstOpen, first);
        menu.OnAnimationEvent("MenuInteractable");
        EXPECT_FALSE(menu.firstOpen);
        EXPECT_FALSE(group.interactable);
    }
    group.interactable = true;
    menu.OnAnimationEvent("MenuDeInteractable");
    EXPECT_FALSE(group.interactable);
}

// The menu card turns to whichever face it does not show, by the animator's "Open" bool.
TEST(MenuCardTest, TurnGoesToTheOtherFace) {
    Engine::Scene scene;
    Engine::Node& n = scene.Root().AddChild("card");
    auto& anim = n.AddComponent<Engine::Animator>(OpenBoolController());
    auto& card = n.AddComponent<MenuCard>();
    card.myAnimator = &anim;
    scene.Start();
    struct Row {
        const char* event;  // the turn clip that ended last ("" for none)
        bool openAfterTurn;
    };
    for (const Row& r :
         {Row{"", true}, Row{"FinishedTurnInsideAnim", false}, Row{"FinishedTurnBacksideAnim", true}}) {
        SCOPED_TRACE(r.event);
        if (*r.event) card.OnAnimationEvent(r.event);
        card.TurnCard();
        EXPECT_EQ(anim.GetBool("Open"), r.openAfterTurn);
    }
}

// The inside and outside faces take their picture and flip, and are drawn at scale 20.
TEST(MenuCardTest, InsideAndOutsideFacesAreScaledUp) {
    struct Face {
        const char* name;
        void (MenuCard::*insert)(const Engine::Sprite*, bool);
        Engine::SpriteRenderer* MenuCard::*renderer;
        Engine::Node* MenuCard::*transform;
    };
    const Face faces[] = {
        {"inside", &MenuCard::InsertInsideSprite, &MenuCard::insideRenderer, &MenuCard::insideTransform},
        {"outside", &MenuCard::InsertOutsideSprite, &MenuCard::outsideRenderer, &MenuCard::outsideTransform},
    };
    Engine::Sprite picture;
    picture.name = "food.3";
    for (const Face& f : faces) {
        SCOPED_TRACE(f.name);
        Engine::Node root("card");
        auto& card = root.AddComponent<MenuCard>();
        Engine::Node& face = root.AddChild(f.name);
        card.*f.renderer = &face.AddComponent<Engine::SpriteRenderer>();
        card.*f.transform = &face;
        (card.*f.insert)(&picture, true);
        EXPECT_EQ((card.*f.renderer)->sprite, &picture);
        EXPECT_TRUE((card.*f.renderer)->flipX);
        EXPECT_EQ(face.localScale, (Engine::Vec3{20, 20, 20}));
    }
}

}  // namespace
}  // namespace Varnholt
