#pragma once
// What the fighters tell the interface. The menus implement it (ui/ sees only core/), and the
// match runs without them.

namespace Varnholt {

class IPlayersEvents {
public:
    virtual ~IPlayersEvents() = default;
    // Both fighters stand in place (or an attract match without fighters may go on).
    virtual void PlayersAtStartPositions() = 0;
    // A match without walking fighters: slide the play field in after the fade.
    virtual void EnableDelayedPlacePlayerAtPosition() = 0;
};

}  // namespace Varnholt
