/*
 * Builds the action set from an asset text and resolves every map and action of kInputMaps by
 * name, so a mismatch fails at creation with its name in the error. The pointers in maps_ and
 * actions_ are borrowed from asset_; SetCallbacks fills the slots that ClearSlot empties.
 */
#include "input/InputMaster.h"

#include "input/InputMasterAsset.h"

namespace Varnholt {

std::string_view InputMaster::AssetText() {
    return Generated::kInputMasterAsset;
}

std::unique_ptr<InputMaster> InputMaster::Create(std::string_view assetText, std::string& error) {
    std::unique_ptr<InputMaster> master(new InputMaster());
    master->asset_ = Engine::InputActionAsset::Parse(assetText, error);
    if (!master->asset_) return nullptr;
    for (std::size_t i = 0; i < kInputMapCount; ++i) {
        const InputMapInfo& info = kInputMaps[i];
        Engine::InputActionMap* map = master->asset_->FindMap(info.name);
        if (!map) {
            error = "action asset: no map \"" + std::string(info.name) + "\"";
            return nullptr;
        }
        master->maps_[i] = map;
        for (std::string_view name : info.actions) {
            Engine::InputAction* action = map->FindAction(name);
            if (!action) {
                error = "action asset: map \"" + std::string(info.name) + "\" has no action \"" +
                        std::string(name) + "\"";
                return nullptr;
            }
            // Kept in list order, because SetCallbacks pairs the k-th action with the k-th handler
            // method.
            master->actions_[i].push_back(action);
        }
        // One subscription per phase: the two actions of UIQuitMenu need room for 6.
        master->slots_[i].subscriptions.reserve(3 * info.actions.size());
    }
    return master;
}

void InputMaster::ClearSlot(Slot& slot) {
    for (auto& [action, token] : slot.subscriptions) action->Unsubscribe(token);
    slot.subscriptions.clear();
    slot.handler = nullptr;
}

}  // namespace Varnholt
