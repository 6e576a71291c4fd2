#pragma once
// Builds the input part of the scene: the InputsManager node, reaching the menus through
// IMenuInput, with its action set built at once so that a set that cannot be built is
// known before the loop starts (the app then says why and stops).
#include <string>
#include <string_view>

#include "core/IMenuInput.h"
#include "engine/Node.h"
#include "input/InputsManager.h"

namespace Varnholt {

struct InputBuild {
    InputsManager* manager = nullptr;  // always made; without a set it does nothing
    std::string error;                 // why the set could not be built; empty when it was
};

// The "InputsManager" node under parent.
InputBuild BuildInputsManager(Engine::Node& parent, IMenuInput& menus,
                              std::string_view assetText = InputMaster::AssetText());

// The start-up check: why the action set cannot be built from the asset, or "".
std::string CheckInputActions(std::string_view assetText = InputMaster::AssetText());

}  // namespace Varnholt
