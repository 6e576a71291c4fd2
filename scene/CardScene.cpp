/*
 * Assembles a card's node tree and the animator that turns it. BuildTemplate takes the state
 * machine from BuildController, adds the nodes and hands their pointers to the PlayCard component.
 * Clips reach nodes by path from the node that carries the Animator, so a node renamed in
 * BuildTemplate needs the same change in the path constants. Wire gives the LevelManager plain
 * pointers to the play field and the template, so both must stay alive while it uses them.
 */
#include "scene/CardScene.h"

#include <string>

#include "core/GameConstants.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "match/PlayCard.h"
#include "scene/HitOrders.h"
#include "scene/PlaceholderCardArt.h"

namespace Varnholt::CardScene {

namespace {
constexpr const char* kMyCard = "wrapCard/myCard";
constexpr const char* kBack = "wrapCard/myCard/back";
constexpr const char* kFace = "wrapCard/myCard/face";

using Engine::ClipBuilder;
using Engine::TrackProperty;

// Held: one side shown, the card flat open.
Engine::ClipPtr Still(const char* name, bool faceUp) {
    // Keys both sides, not only the shown one, so that entering this state leaves exactly one of
    // them active whatever was set before.
    return ClipBuilder(name, 0)
        .Key(kMyCard, TrackProperty::Scale, 0, Engine::Vec3::One())
        .Key(kBack, TrackProperty::Active, 0, faceUp ? 0.0f : 1.0f)
        .Key(kFace, TrackProperty::Active, 0, faceUp ? 1.0f : 0.0f)
        .Build();
}

// The card squeezes to an edge, changes side at the middle and opens again. A turn of a
// pick raises its one event at its very end; a preview raises none.
Engine::ClipPtr Turn(const std::string& name, float length, bool toFaceUp, std::string_view event) {
    // For a length of 0.5 the sides change places at 0.25, the moment the x scale is 0 and the
    // card has no width, so the swap itself is not seen.
    const float half = length * 0.5f;
    ClipBuilder b(name, length);
    b.Key(kMyCard, TrackProperty::Scale, 0, Engine::Vec3::One())
        .Key(kMyCard, TrackProperty::Scale, half, Engine::Vec3{0, 1, 1})
        .Key(kMyCard, TrackProperty::Scale, length, Engine::Vec3::One())
        .Key(kBack, TrackProperty::Active, 0, toFaceUp ? 1.0f : 0.0f)
        .Key(kBack, TrackProperty::Active, half, toFaceUp ? 0.0f : 1.0f)
        .Key(kFace, TrackProperty::Active, 0, toFaceUp ? 0.0f : 1.0f)
        .Key(kFace, TrackProperty::Active, half, toFaceUp ? 1.0f : 0.0f);
    if (!event.empty()) b.Event(length, std::string(event));
    return b.Build();
}

Engine::SpriteRenderer& Layer(Engine::Node& parent, const char* name, const Engine::Sprite* sprite, int order,
                              Engine::Vec3 position = {}) {
    Engine::Node& n = parent.AddChild(name);
    n.localPosition = position;
    auto& r = n.AddComponent<Engine::SpriteRenderer>();
    r.sprite = sprite;
    r.sortingOrder = order;
    return r;
}
}  // namespace

Engine::ControllerPtr BuildController() {
    auto c = std::make_shared<Engine::AnimatorController>();
    const std::string turnInside(PlayCard::triggerTurnInside);
    const std::string turnBackside(PlayCard::triggerTurnBackside);
    // Transitions name states by index, so this list must keep the order of the states list below;
    // an entry added to just one of them would send turns to the wrong state.
    enum { FaceDown, TurningInside, FaceUp, TurningBackside, InsidePreview, BacksidePreview };
    c->states = {
        {"FaceDown", Still("FaceDown", false)},
        {turnInside, Turn(turnInside, turnInsideLength, true, PlayCard::eventFinishedTurnInside)},
        {"FaceUp", Still("FaceUp", true)},
        {turnBackside, Turn(turnBackside, turnBacksideLength, false, PlayCard::eventFinishedTurnBackside)},
        {std::string(PlayCard::stateInsidePreview),
         Turn(std::string(PlayCard::stateInsidePreview), turnInsideLength, true, {})},
        {std::string(PlayCard::stateBacksidePreview),
         Turn(std::string(PlayCard::stateBacksidePreview), turnBacksideLength, false, {})},
    };
    c->params = {{turnInside, Engine::ParamKind::Trigger}, {turnBackside, Engine::ParamKind::Trigger}};
    // The last field marks a transition taken when its state's clip ends, with no trigger. Turning
    // states have no other way out: turnBackside set halfway through TurningInside matches nothing
    // until FaceUp is reached.
    c->transitions = {
        {FaceDown, TurningInside, turnInside, {}, false},
        {FaceUp, TurningBackside, turnBackside, {}, false},
        {TurningInside, FaceUp, {}, {}, true},
        {TurningBackside, FaceDown, {}, {}, true},
        {InsidePreview, FaceUp, {}, {}, true},
        {BacksidePreview, FaceDown, {}, {}, true},
    };
    c->defaultState = FaceDown;
    c->Validate("PlayCard");
    return c;
}

std::unique_ptr<Engine::Node> BuildTemplate(const CardArt& art) {
    auto root = std::make_unique<Engine::Node>("PlayCard");
    root->SetTag(std::string(GameConstants::tagPlayCard));
    auto& card = root->AddComponent<PlayCard>();
    auto& animator = root->AddComponent<Engine::Animator>(BuildController());
    auto& hit = root->AddComponent<Engine::HitBox>();
    hit.size = art.CardBack() ? art.CardBack()->size : PlaceholderCardArt::cardSize;
    hit.order = kHitOrderCard;

    Engine::Node& wrap = root->AddChild("wrapCard");
    Engine::Node& my = wrap.AddChild("myCard");
    Engine::Node& back = my.AddChild("back");
    Engine::Node& face = my.AddChild("face");
    face.SetActive(false);  // face down until a clip says otherwise

    // The back's orders 1 and 2 may overlap the face's 1 to 3 because the clips show one side at a
    // time.
    card.backSideRenderer = &Layer(back, "backSide", art.CardBack(), 1);
    // Offset of the marker's centre that leaves 2 units to the card's edge: widths of 24 and 6
    // would give 7, putting the marker's far side at 10 of 12.
    const float corner = 0.5f * (PlaceholderCardArt::cardSize.x - PlaceholderCardArt::markerSize.x) - 2;
    card.outsideRenderer = &Layer(back, "outside", nullptr, 2, {corner, corner, 0});
    card.frontBGRenderer = &Layer(face, "frontBG", art.FaceBackground(), 1);
    card.frontSideRenderer = &Layer(face, "frontSide", art.CardFront(), 2);
    card.insideRenderer = &Layer(face, "inside", nullptr, 3);
    card.myAnimator = &animator;
    card.myCard = &my;
    card.wrapCard = &wrap;
    return root;
}

Engine::Node& BuildPlayField(Engine::Node& parent) {
    Engine::Node& field = parent.AddChild("PlayCards");
    auto& grid = field.AddComponent<Engine::GridLayout>();
    grid.cellSize = cellSize;
    return field;
}

// playField has to be the node from BuildPlayField, as the grid is looked up on it rather than
// passed in.
void Wire(LevelManager& level, Engine::Node& playField, const Engine::Node& cardTemplate,
          const CardArt& art) {
    level.playCardParent = &playField;
    level.gridGroup = playField.GetComponent<Engine::GridLayout>();
    level.playCardPrefab = &cardTemplate;
    level.UseCardArt(art);
}

}  // namespace Varnholt::CardScene
