#pragma once
// Builds the cards' part of the scene: the card template with its layers, hit box and
// animator, the play-field node whose grid layout places the cards, and the wiring of both
// and the art into the LevelManager.
//
// Card template:
//   PlayCard (PlayCard, Animator, HitBox; tag "PlayCard")
//     wrapCard                 switched off when the card leaves the field
//       myCard                 squeezed flat and back by the turn clips
//         back                 shown face down: backSide, outside (kind marker)
//         face                 shown face up: frontBG, frontSide, inside (the picture)
#include <memory>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "match/CardArt.h"
#include "match/LevelManager.h"

namespace Varnholt::CardScene {

constexpr float turnInsideLength = 0.5f;
constexpr float turnBacksideLength = 0.5f;  // the turn arrow's 0.25 s swing ends within it
constexpr Engine::Vec2 cellSize{30, 30};

// States: "FaceDown" (default), "TurnInside" -> "FaceUp" -> "TurnBackside" -> "FaceDown",
// and the two preview states, played directly, ending face up and face down. A trigger set
// during a turn waits for the turn's end.
Engine::ControllerPtr BuildController();
std::unique_ptr<Engine::Node> BuildTemplate(const CardArt& art);
// The parent of every card, with its grid layout, under parent.
Engine::Node& BuildPlayField(Engine::Node& parent);
void Wire(LevelManager& level, Engine::Node& playField, const Engine::Node& cardTemplate, const CardArt& art);

}  // namespace Varnholt::CardScene
