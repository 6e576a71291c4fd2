#pragma once
// The two intros over everything but the full-screen fade: the company intro, then the logo
// intro, each a short clip whose events drive the start-up (ui/IntroDisablers.h).
#include "engine/Node.h"

namespace Varnholt {

class GUIManager;
class SpriteProvider;

void BuildIntros(Engine::Node& canvas, GUIManager& gui, SpriteProvider& art);

}  // namespace Varnholt
