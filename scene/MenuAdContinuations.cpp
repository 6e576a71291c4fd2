/*
 * Passes each call on to the menus or the fader, and does nothing while the pointer that call
 * needs is still null.
 */
#include "scene/MenuAdContinuations.h"

#include "ui/GUIManager.h"
#include "ui/ScreenFader.h"

namespace Varnholt {

void MenuAdContinuations::RestartGamePrepare() {
    if (gui) gui->RestartGamePrepare();
}

void MenuAdContinuations::QuitToMainPrepare() {
    if (gui) gui->QuitToMainPrepare();
}

void MenuAdContinuations::ExitAppAfterAd() {
    if (gui) gui->ExitAppAfterAd();
}

void MenuAdContinuations::AllowFadeInNextMenu() {
    if (fader) fader->AllowFadeInNextMenu();
}

}  // namespace Varnholt
