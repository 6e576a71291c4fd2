// The play card: its pickable id, the mirroring of its face, its triggers, and the turn
// clips of the real template with their events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "tests/match/CardField.h"

namespace Varnholt {
namespace {

using Testing::CardField;

// What the match flow does to a card, and the id the cursor then reads.
TEST(PlayCard, GetMyIdFollowsThePickableFlag) {
    // One action on the card and the id it must report afterwards. The lambdas capture nothing, so
    // they convert to plain function pointers.
    struct Step {
        const char* what;
        void (*act)(PlayCard&);
        int expected;
    };
    // The steps run in order on one card, each starting from the state the last one left, so they
    // can't be reordered. GetMyId gives myId while the card is pickable and -1 otherwise. Hiding
    // with DisableCard leaves the flag set and the id still reads 7; only deactivating the card
    // takes it out of the picking.
    const Step kSteps[] = {
        {"fresh", [](PlayCard&) {}, -1},
        {"dealt",
         [](PlayCard& c) {
             c.myId = 7;
             c.EnableCard();
             c.ActivateCard();
         },
         7},
        {"picked",
         [](PlayCard& c) {
             c.DeactivateCard();
             c.TurnCardInside();
         },
         -1},
        {"missed, turned back",
         [](PlayCard& c) {
             c.TurnCardBackside();
             c.ActivateCard();
         },
         7},
        {"hidden only", [](PlayCard& c) { c.DisableCard(); }, 7},
        {"matched", [](PlayCard& c) { c.DisableAndDeactivateCard(); }, -1},
    };
    CardField f;
    PlayCard& card = CardField::Card(&f.field->Child(0));
    for (const Step& s : kSteps) {
        s.act(card);
        EXPECT_EQ(card.GetMyId(), s.expected) << s.what;
    }
    EXPECT_FALSE(card.wrapCard->ActiveSelf());
}

TEST(PlayCard, FaceBackgroundMirroringPerDraw) {
    struct Flip {
        bool x, y;
    };
    // Indexed by the draw: 0 leaves the background as it is, 1 and 2 both mirror it sideways, 3
    // mirrors it both ways. A sideways flip alone thus has two of the four draws, and an
    // upside-down flip alone never comes up.
    constexpr Flip kFlips[] = {{false, false}, {true, false}, {true, false}, {true, true}};
    CardField f;
    PlayCard& card = CardField::Card(&f.field->Child(0));
    Engine::Random::ScriptInts({0, 1, 2, 3});
    for (int r = 0; r < 4; ++r) {
        card.InsertInsideSprite(f.art.ThemePictures(1)[0]);
        EXPECT_EQ(card.frontBGRenderer->flipX, kFlips[r].x) << r;
        EXPECT_EQ(card.frontBGRenderer->flipY, kFlips[r].y) << r;
    }
    card.InsertInsideSprite(nullptr);  // a blank face draws too
    // With no sprite the name is a null pointer, not an empty text, so callers must check before
    // reading it.
    EXPECT_EQ(card.GetSpriteName(), nullptr);
    EXPECT_EQ(Engine::Random::ScriptedLeft(), 0u);
}

TEST(PlayCard, TurnCardRepeatsTheLastTurn) {
    CardField f;
    PlayCard& card = CardField::Card(&f.field->Child(0));
    card.TurnCardInside();
    // Cleared by hand, so that only TurnCard can have set it when it is checked.
    card.myAnimator->ResetTrigger(PlayCard::triggerTurnInside);
    card.TurnCard();
    EXPECT_TRUE(card.myAnimator->IsTriggerSet(PlayCard::triggerTurnInside));
    EXPECT_FALSE(card.myAnimator->IsTriggerSet(PlayCard::triggerTurnBackside));
    card.TurnCardBackside();
    card.myAnimator->ResetTrigger(PlayCard::triggerTurnBackside);
    // No frame has run to use up the trigger from the first TurnCard, so it is still set and has
    // to be cleared as well.
    card.myAnimator->ResetTrigger(PlayCard::triggerTurnInside);
    card.TurnCard();
    EXPECT_TRUE(card.myAnimator->IsTriggerSet(PlayCard::triggerTurnBackside));
    EXPECT_FALSE(card.myAnimator->IsTriggerSet(PlayCard::triggerTurnInside));
}

// A dealt 4x4 field of a running match stepped frame by frame, with the events the cards
// raise and what of them reaches the LevelManager's event counters.
class CardTurn : public testing::Test {
protected:
    void SetUp() override {
        f.Deal(0);
        GameState.matchRunning = true;  // the LevelManager counts card events only in a match
        // Raised counts trace entries, so without tracing it would find none.
        Engine::Trace::enabled = true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) f.scene.RunFrame(Engine::Time::fixedStep, Engine::Time::fixedStep);
    }
    // Counts the entries that match the event's full name. The card is not part of the text, so
    // turns of all cards add up.
    long Raised(std::string_view event) const {
        return std::count(Engine::Trace::entries.begin(), Engine::Trace::entries.end(),
                          "event:PlayCard:" + std::string(event));
    }
    bool FaceShown(PlayCard& c) const { return c.myCard->Find("face")->ActiveSelf(); }
    bool BackShown(PlayCard& c) const { return c.myCard->Find("back")->ActiveSelf(); }

    CardField f;
};

TEST_F(CardTurn, EachTurnOfAPickReportsOnceAtItsEnd) {
    PlayCard& card = f.CardById(3);
    const Engine::AnimatorController& ctl = *card.myAnimator->Controller();
    // Lengths come from the template's own clips, so the frame counts below follow when a clip is
    // retimed.
    const float inside = ctl.states[ctl.StateIndex("TurnInside")].clip->Length();
    const float backside = ctl.states[ctl.StateIndex("TurnBackside")].clip->Length();
    EXPECT_GE(backside, 0.25f);
    // Adding 0.5 rounds to the nearest frame: a quotient of 17.99 through float error gives 18,
    // where a bare cast would give 17.
    const int insideFrames = static_cast<int>(inside / Engine::Time::fixedStep + 0.5f);

    EXPECT_TRUE(BackShown(card));
    EXPECT_FALSE(FaceShown(card));
    card.DeactivateCard();
    card.TurnCardInside();
    // Stops one frame short of the clip's end, where the event must not have come yet.
    Frames(insideFrames - 1);
    EXPECT_EQ(Raised(PlayCard::eventFinishedTurnInside), 0);
    // The frame of the end and one spare, for an expiry that rounding pushes one frame on.
    Frames(2);
    EXPECT_EQ(Raised(PlayCard::eventFinishedTurnInside), 1);
    EXPECT_EQ(f.level->insideAnimEvents, 1);
    // A long hold shows that the event belongs to the turn and does not repeat while the card lies
    // face up.
    Frames(60);  // held face up
    EXPECT_EQ(Raised(PlayCard::eventFinishedTurnInside), 1);
    EXPECT_TRUE(FaceShown(card));
    EXPECT_FALSE(BackShown(card));

    card.TurnCardBackside();
    // The cast cuts the fraction off, so 2 more frames are sure to pass the end by at least one
    // whole frame.
    Frames(static_cast<int>(backside / Engine::Time::fixedStep) + 2);
    EXPECT_EQ(Raised(PlayCard::eventFinishedTurnBackside), 1);
    EXPECT_EQ(f.level->backsideAnimEvents, 1);
    Frames(60);
    EXPECT_EQ(Raised(PlayCard::eventFinishedTurnBackside), 1);
    EXPECT_EQ(Raised(PlayCard::eventFinishedTurnInside), 1);
    EXPECT_TRUE(BackShown(card));
    EXPECT_FALSE(FaceShown(card));
}

TEST_F(CardTurn, PreviewShowsEveryFaceAndRaisesNoEvent) {
    // Grid size 0 deals 16 cards, with ids 0 to 15.
    for (int id = 0; id < 16; ++id) f.CardById(id).TurnCardInsidePreview();
    Frames(30);
    for (int id = 0; id < 16; ++id) EXPECT_TRUE(FaceShown(f.CardById(id))) << id;
    for (int id = 0; id < 16; ++id) f.CardById(id).TurnCardBacksidePreview();
    Frames(30);
    for (int id = 0; id < 16; ++id) EXPECT_TRUE(BackShown(f.CardById(id))) << id;
    EXPECT_EQ(Raised(PlayCard::eventFinishedTurnInside), 0);
    EXPECT_EQ(Raised(PlayCard::eventFinishedTurnBackside), 0);
    // The LevelManager counts the turns of a pick with these, so a preview of the whole field must
    // leave them at 0.
    EXPECT_EQ(f.level->insideAnimEvents, 0);
    EXPECT_EQ(f.level->backsideAnimEvents, 0);
}

// Both preview states start at a random point of their first sixth (0.1666), so the cards
// do not flip in step.
TEST_F(CardTurn, PreviewStartsWithinTheFirstSixth) {
    const struct {
        void (PlayCard::*preview)();
        std::string_view state;
    } cases[] = {{&PlayCard::TurnCardInsidePreview, PlayCard::stateInsidePreview},
                 {&PlayCard::TurnCardBacksidePreview, PlayCard::stateBacksidePreview}};
    PlayCard& card = f.CardById(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // One scripted draw fixes the top of the range exactly; the draws in the loop below are
        // left random to show the spread.
        Engine::Random::ScriptFloats({0.1666f});  // the top of the draw's range
        (card.*c.preview)();
        // No frame is run in between: the preview call itself puts the animator in the state, at
        // the drawn point.
        EXPECT_EQ(card.myAnimator->CurrentStateName(), c.state);
        EXPECT_NEAR(card.myAnimator->NormalizedTime(), 0.1666f, 1e-5f);
        float lowest = 1, highest = 0;
        // With an even spread about one draw in eight falls below 0.02 and one in ten above 0.15,
        // so 200 draws miss either end practically never.
        for (int i = 0; i < 200; ++i) {
            (card.*c.preview)();
            lowest = std::min(lowest, card.myAnimator->NormalizedTime());
            highest = std::max(highest, card.myAnimator->NormalizedTime());
        }
        EXPECT_GE(lowest, 0.0f);
        EXPECT_LT(lowest, 0.02f);
        EXPECT_GT(highest, 0.15f);
        EXPECT_LE(highest, 0.1666f + 1e-6f);
    }
}

TEST_F(CardTurn, CardSwitchedOnAgainStartsFaceDown) {
    PlayCard& card = f.CardById(0);
    card.TurnCardInside();
    Frames(30);
    // If the card were not face up by now, finding it face down after the new deal would prove
    // nothing.
    ASSERT_TRUE(FaceShown(card));
    // Puts the cards back in the pool, so that the deal below switches them on again. The turned
    // card was left face up on purpose, with no turn back.
    f.level->DeactivatePooledObjects();
    f.level->DealCards(false);
    // Looks at every id, so it doesn't matter which place the turned card is dealt to.
    for (int id = 0; id < 16; ++id) {
        EXPECT_TRUE(BackShown(f.CardById(id))) << id;
        EXPECT_FALSE(FaceShown(f.CardById(id))) << id;
        EXPECT_EQ(f.CardById(id).myAnimator->CurrentStateName(), "FaceDown");
    }
}

TEST_F(CardTurn, TakingACardFromThePoolRestartsAPausedAnimator) {
    // A speed of 0 holds an animator still, and a card dealt like that would never finish a turn
    // or raise its event.
    for (int id = 0; id < 16; ++id) f.CardById(id).myAnimator->speed = 0;
    f.level->DeactivatePooledObjects();
    f.level->DealCards(false);
    for (int id = 0; id < 16; ++id) EXPECT_EQ(f.CardById(id).myAnimator->speed, 1.0f);
}

}  // namespace
}  // namespace Varnholt
