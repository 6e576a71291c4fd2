#pragma once
// The typed front of the action asset: builds the action set once, keeps a handle to every
// map and action the game knows, and gives each map a small value type through which one
// handler object hears all of the map's actions and the map is switched on and off. It
// carries no game logic; InputsManager is its one user.
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/InputActions.h"
#include "input/InputMaps.h"

namespace Varnholt {

// One handler interface per map: On<Action> per action, in asset order.
#define VARNHOLT_HANDLER_METHOD(action) virtual void On##action(const Engine::ActionContext& context) = 0;
#define VARNHOLT_HANDLER_INTERFACE(map, canEnable)        \
    class I##map##Actions {                               \
    public:                                               \
        virtual ~I##map##Actions() = default;             \
        VARNHOLT_##map##_ACTIONS(VARNHOLT_HANDLER_METHOD) \
    };
VARNHOLT_INPUT_MAPS(VARNHOLT_HANDLER_INTERFACE)
#undef VARNHOLT_HANDLER_INTERFACE
#undef VARNHOLT_HANDLER_METHOD

enum class InputMapId : std::size_t {
#define VARNHOLT_MAP_ID(map, canEnable) map,
    VARNHOLT_INPUT_MAPS(VARNHOLT_MAP_ID)
#undef VARNHOLT_MAP_ID
};

// The names the set looks up, in asset order: the table the interfaces above come from.
struct InputMapInfo {
    std::string_view name;
    std::span<const std::string_view> actions;
    bool canEnable;
};
namespace InputMapNames {
#define VARNHOLT_ACTION_NAME(action) #action,
#define VARNHOLT_ACTION_NAMES(map, canEnable) \
    inline constexpr std::string_view map[] = {VARNHOLT_##map##_ACTIONS(VARNHOLT_ACTION_NAME)};
VARNHOLT_INPUT_MAPS(VARNHOLT_ACTION_NAMES)
#undef VARNHOLT_ACTION_NAMES
#undef VARNHOLT_ACTION_NAME
}  // namespace InputMapNames
inline constexpr InputMapInfo kInputMaps[] = {
#define VARNHOLT_MAP_INFO(map, canEnable) {#map, InputMapNames::map, canEnable},
    VARNHOLT_INPUT_MAPS(VARNHOLT_MAP_INFO)
#undef VARNHOLT_MAP_INFO
};
inline constexpr std::size_t kInputMapCount = std::size(kInputMaps);

// Per map: its handler interface, its methods in action order, and whether it has Enable.
template <InputMapId M>
struct InputMapTraits;
#define VARNHOLT_METHOD_POINTER(action) &Handler::On##action,
#define VARNHOLT_MAP_TRAITS(map, canEnable)                                            \
    template <>                                                                        \
    struct InputMapTraits<InputMapId::map> {                                           \
        using Handler = I##map##Actions;                                               \
        static constexpr bool kCanEnable = canEnable;                                  \
        static constexpr void (Handler::*kMethods[])(const Engine::ActionContext&) = { \
            VARNHOLT_##map##_ACTIONS(VARNHOLT_METHOD_POINTER)};                        \
    };
VARNHOLT_INPUT_MAPS(VARNHOLT_MAP_TRAITS)
#undef VARNHOLT_MAP_TRAITS
#undef VARNHOLT_METHOD_POINTER

class InputMaster;

// A map's value type: holds only its InputMaster, so every copy acts on the same map and
// the same callback slot.
template <InputMapId M>
class InputMapActions {
public:
    using Traits = InputMapTraits<M>;
    using Handler = typename Traits::Handler;

    explicit InputMapActions(InputMaster& master) : master_(&master) {}
    Engine::InputActionMap& Get() const;
    void Enable() requires Traits::kCanEnable { Get().Enable(); }
    void Disable() { Get().Disable(); }
    bool enabled() const { return Get().enabled(); }
    // Takes the previous handler off every phase of every action of the map, then puts this
    // one (or none) on: started, performed and canceled of each action in asset order.
    void SetCallbacks(Handler* handler);

private:
    InputMaster* master_;
};

#define VARNHOLT_VALUE_TYPE(map, canEnable) using map##Actions = InputMapActions<InputMapId::map>;
VARNHOLT_INPUT_MAPS(VARNHOLT_VALUE_TYPE)
#undef VARNHOLT_VALUE_TYPE

class InputMaster {
public:
    // Builds the set from an asset text and looks every map and action up by name. Null
    // with the reason (naming what is missing) when the text is not an asset or lacks one.
    static std::unique_ptr<InputMaster> Create(std::string_view assetText, std::string& error);
    // The game's own asset, built into the binary.
    static std::string_view AssetText();

    Engine::InputActionAsset& asset() const { return *asset_; }

#define VARNHOLT_ACCESSOR(map, canEnable) \
    map##Actions map() {                  \
        return map##Actions(*this);       \
    }
    VARNHOLT_INPUT_MAPS(VARNHOLT_ACCESSOR)
#undef VARNHOLT_ACCESSOR

    // Switches every map off.
    void Disable() {
        asset_->Disable();
    }

private:
    template <InputMapId>
    friend class InputMapActions;
    struct Slot {
        const void* handler = nullptr;
        std::vector<std::pair<Engine::InputAction*, Engine::InputAction::Token>> subscriptions;
    };
    InputMaster() = default;
    void ClearSlot(Slot& slot);

    std::unique_ptr<Engine::InputActionAsset> asset_;
    std::array<Engine::InputActionMap*, kInputMapCount> maps_{};
    std::array<Slot, kInputMapCount> slots_{};
    std::array<std::vector<Engine::InputAction*>, kInputMapCount> actions_{};
};

template <InputMapId M>
Engine::InputActionMap& InputMapActions<M>::Get() const {
    return *master_->maps_[static_cast<std::size_t>(M)];
}

template <InputMapId M>
void InputMapActions<M>::SetCallbacks(Handler* handler) {
    const auto i = static_cast<std::size_t>(M);
    InputMaster::Slot& slot = master_->slots_[i];
    master_->ClearSlot(slot);
    slot.handler = handler;
    if (!handler) return;
    const auto& actions = master_->actions_[i];
    for (std::size_t k = 0; k < actions.size(); ++k) {
        const auto method = Traits::kMethods[k];
        for (Engine::ActionPhase phase :
             {Engine::ActionPhase::Started, Engine::ActionPhase::Performed, Engine::ActionPhase::Canceled})
            slot.subscriptions.emplace_back(
                actions[k], actions[k]->Subscribe(phase, [handler, method](const Engine::ActionContext& c) {
                    (handler->*method)(c);
                }));
    }
}

}  // namespace Varnholt
