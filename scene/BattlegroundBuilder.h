#pragma once
// Builds the six battlegrounds (index order "brown", "green", "grey", "red", "violet",
// "white"; index 5 the snow field) under one node that carries the ParalaxManager and the
// animator of the shake.
#include "engine/Node.h"
#include "match/ParalaxManager.h"
#include "scene/SpriteProvider.h"

namespace Varnholt {

ParalaxManager& BuildBattlegrounds(Engine::Node& parent, SpriteProvider& art);

}  // namespace Varnholt
