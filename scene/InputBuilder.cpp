/*
 * Adds the inputs node, hands it the menus before its controls are built, and returns the manager
 * with any error; the check keeps just the error.
 */
#include "scene/InputBuilder.h"

namespace Varnholt {

InputBuild BuildInputsManager(Engine::Node& parent, IMenuInput& menus, std::string_view assetText) {
    InputBuild build;
    build.manager = &parent.AddChild("InputsManager").AddComponent<InputsManager>();
    build.manager->guiManager = &menus;
    build.error = build.manager->BuildControls(assetText);
    return build;
}

std::string CheckInputActions(std::string_view assetText) {
    std::string error;
    const auto master = InputMaster::Create(assetText, error);
    return error;
}

}  // namespace Varnholt
