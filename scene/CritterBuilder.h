#pragma once
// Builds the ten critter templates (a hit box tagged "Funny", a body sprite with a wing that
// beats, an animator with "Fly" and "Stop") and the FunniesManager with the critters' parent,
// which already holds one pooled critter of each kind.
#include "engine/Node.h"
#include "match/FunniesManager.h"
#include "scene/SpriteProvider.h"
#include "scene/TemplateStore.h"

namespace Varnholt {

FunniesManager& BuildCritters(Engine::Node& parent, SpriteProvider& art, TemplateStore& templates);

}  // namespace Varnholt
