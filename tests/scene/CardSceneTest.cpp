// The card template, its clones, and the placeholder art the deal draws from.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GameConstants.h"
#include "engine/Widgets.h"
#include "tests/match/CardField.h"

namespace Varnholt {
namespace {

using Testing::CardField;

// Checks the card from three sides: a dealt clone and the nodes it refers to, the animator
// controller's states and clip events, and the placeholder sprites for themes and faces. The clone
// test deals a field and follows card 5 from its node to its layers and back through a point
// query. The other two build the controller and the art on their own, without a field.
TEST(CardTemplate, CloneOwnsItsLayersAndIsFoundByTag) {
    CardField f;
    f.Deal(0);
    Engine::Node& node = *f.level->cardObjects[5];
    PlayCard& card = CardField::Card(&node);
    EXPECT_EQ(node.Tag(), GameConstants::tagPlayCard);
    EXPECT_EQ(card.levelManager, f.level);
    // Every reference points into this clone, not into the template or another card.
    const Engine::SpriteRenderer* layers[] = {card.frontSideRenderer, card.backSideRenderer,
                                              card.insideRenderer, card.outsideRenderer,
                                              card.frontBGRenderer};
    // A set drops repeats, so two renderers sharing one node would leave four owners and fail the
    // count of five below.
    std::set<const Engine::Node*> owners;
    for (const Engine::SpriteRenderer* r : layers) {
        ASSERT_NE(r, nullptr);
        const Engine::Node* n = &r->GetNode();
        owners.insert(n);
        while (n->Parent()) n = n->Parent();
        EXPECT_EQ(n, &f.scene.Root());
    }
    EXPECT_EQ(owners.size(), 5u);
    EXPECT_EQ(card.myAnimator, node.GetComponent<Engine::Animator>());
    EXPECT_EQ(card.wrapCard, node.Find("wrapCard"));
    EXPECT_EQ(card.myCard, node.Find("wrapCard/myCard"));

    // Queries the card's own world position, as a click there would: the hit box must sit on the
    // card's root node, and the id read back must equal the index 5 it was dealt at.
    Engine::HitBox* hit =
        Engine::QueryPoint(f.scene.Root(), {node.WorldPosition().x, node.WorldPosition().y});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(&hit->GetNode(), &node);
    EXPECT_EQ(CardField::Card(&hit->GetNode()).GetMyId(), 5);
}

TEST(CardTemplate, ControllerVocabulary) {
    const Engine::ControllerPtr c = CardScene::BuildController();
    for (const char* state :
         {"TurnInside", "TurnBackside", "TurnCardInsidePreview", "TurnCardBacksidePreview"})
        EXPECT_GE(c->StateIndex(state), 0) << state;
    EXPECT_EQ(c->states[static_cast<std::size_t>(c->defaultState)].name, "FaceDown");
    // Only the two turns of a pick raise events, one each at the clip's end.
    for (const auto& s : c->states) {
        const auto& events = s.clip->Events();
        if (s.name == "TurnInside" || s.name == "TurnBackside") {
            // Stops the test here if the clip has no event, since the next lines read events[0].
            ASSERT_EQ(events.size(), 1u) << s.name;
            EXPECT_EQ(events[0].time, s.clip->Length());
            EXPECT_EQ(events[0].name, s.name == "TurnInside" ? PlayCard::eventFinishedTurnInside
                                                             : PlayCard::eventFinishedTurnBackside);
        } else {
            EXPECT_TRUE(events.empty()) << s.name;
        }
    }
}

TEST(PlaceholderCardArt, ThemesFitTheirListsAndLookDistinct) {
    PlaceholderCardArt art;
    std::set<std::string> names;
    std::set<std::tuple<float, float, float>> firstColours;
    for (int theme = 1; theme <= 8; ++theme) {
        SCOPED_TRACE(theme);
        const auto pictures = art.ThemePictures(theme);
        ASSERT_EQ(static_cast<int>(pictures.size()), PictureWhitelists::Length(theme));
        // Labels start afresh for each theme, so two themes may share one. Names gather over all
        // eight, so a name used in two themes would lower the final count.
        std::set<std::string> labels;
        for (const Engine::Sprite* s : pictures) {
            ASSERT_NE(s, nullptr);
            labels.insert(s->label);
            names.insert(s->name);
        }
        EXPECT_EQ(labels.size(), pictures.size());
        // The first picture's fill stands for its whole theme; the colours of later pictures are
        // not compared.
        const Engine::Color c = pictures[0]->fill;
        firstColours.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(firstColours.size(), 8u);
    EXPECT_EQ(names.size(), 850u);  // every picture named once
    // Themes run from 1 to 8; the numbers just outside give an empty list.
    EXPECT_TRUE(art.ThemePictures(0).empty());
    EXPECT_TRUE(art.ThemePictures(9).empty());
    const Engine::Sprite* faces[] = {art.AttackMarker(), art.DefendMarker(), art.CardBack(), art.CardFront(),
                                     art.FaceBackground()};
    std::set<std::tuple<float, float, float>> faceColours;
    for (const Engine::Sprite* s : faces) {
        ASSERT_NE(s, nullptr);
        faceColours.insert({s->fill.r, s->fill.g, s->fill.b});
    }
    // Alpha is left out of the key, so two faces that differ only in opacity would count as one
    // colour.
    EXPECT_EQ(faceColours.size(), 5u);
    EXPECT_NE(art.AttackMarker()->label, art.DefendMarker()->label);
}

}  // namespace
}  // namespace Varnholt
