// The sound, music and game-speed sliders of the settings screen and the pause menu.
#include "ui/GUIManager.h"

namespace Varnholt {

// The settings sliders are not built yet: these do nothing until they are.

void GUIManager::ChangeSoundVolume(float) {}
void GUIManager::ChangeSoundVolumePause(float) {}
void GUIManager::ChangeMusicVolume(float) {}
void GUIManager::ChangeMusicVolumePause(float) {}
void GUIManager::ChangeGameSpeed(float) {}
void GUIManager::ChangeGameSpeedPause(float) {}
void GUIManager::InitMusicVolumeSlider() {}
void GUIManager::InitSoundVolumeSlider() {}
void GUIManager::InitGameSpeedSlider() {}
void GUIManager::NextMusicVolumeLevel() {}
void GUIManager::PrevMusicVolumeLevel() {}

}  // namespace Varnholt
