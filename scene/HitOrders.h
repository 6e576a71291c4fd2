#pragma once
// Hit-box orders of the scene, matching what is drawn on top: menu buttons and slider
// handles above the cards, the cards above the critters (which fly behind the play field),
// so a tap takes what the player sees under the finger.
namespace Varnholt {

inline constexpr int kHitOrderCritter = -1;
inline constexpr int kHitOrderCard = 0;
inline constexpr int kHitOrderMenu = 10;

}  // namespace Varnholt
