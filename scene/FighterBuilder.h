#pragma once
// Builds the two fighter templates ("PlayerKnight", "PlayerSkeleton": animator, audio source
// in the in-game effects group, PlayerCharacter, a cut-out rig of eight parts under
// "Body"), the two side parents, the four banners and the PlayersManager that owns them.
#include "core/GameConstants.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Node.h"
#include "match/PlayersManager.h"
#include "scene/SpriteProvider.h"
#include "scene/TemplateStore.h"

namespace Varnholt {

// The fighter controller of one skin. States: Walk (default: a fighter always enters
// walking), Idle, Defend Prepare, Attack Prepare, Attack, Defend, Take Damage, Death, Win,
// StandUp; a trigger of the same name leads into each. "Idle" out of Death goes through
// StandUp, so the stand-up shows although the idle routine resets "StandUp" in the same
// step; Attack, Defend, Take Damage and StandUp return to Idle at their end. The clips move
// the rig's joints, so they need no sprite of art.
Engine::ControllerPtr FighterController(GameConstants::CharacterSkin skin, SpriteProvider& art);

PlayersManager& BuildFighters(Engine::Node& parent, SpriteProvider& art, TemplateStore& templates,
                              Engine::AudioMixerGroup* group);

}  // namespace Varnholt
