// The sound, music and game-speed sliders of the settings screen and the pause menu. The two
// copies of each always show the same value: a change on one is applied, then mirrored onto
// the other silently.
#include <algorithm>
#include <cmath>
#include <string>

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/SaveMan.h"
#include "core/Utils.h"
#include "engine/Slider.h"
#include "engine/Widgets.h"
#include "match/GameManager.h"
#include "ui/GUIManager.h"

namespace Varnholt {

namespace {
void SetLabel(Engine::Text* t, int n) {
    if (t) t->text = std::to_string(n);
}

// Moves a slider without running its change handler. An ordinary set would let the mirrored copy's
// handler apply the value again and write back to the slider that the player is dragging.
void SetSilently(Engine::Slider* s, float v) {
    if (s) Utils::SetSliderSilently(*s, v);
}

// Turns a 0 to 100 slider value into the 0 to 1 range used for volumes: 35 gives 0.35, and 150 is
// held at 1.
float Fraction(float value) { return std::clamp(value / 100.0f, 0.0f, 1.0f); }
}  // namespace

// Shared by the slider handlers and the Init methods, so a stored volume reads the same in both.
// For example 0.25 becomes 24.999 and rounds up to 25, 0.254 becomes 25.399 and reads 26, and 0
// stays 0.
int GUIManager::VolumePercent(float volume) {
    // Rounded up, so a tiny volume never reads 0; the small allowance takes away the float
    // noise of a stored k/100, which would otherwise read k+1 (and move the slider there).
    return static_cast<int>(std::ceil(volume * 100.0f - 0.001f));
}

// Common path of the four volume handlers. The argument other is the copy the player did not move,
// a and b are the two labels, and sound picks between sound and music.
void GUIManager::ShowVolume(Engine::Slider* other, Engine::Text* a, Engine::Text* b, float value, bool sound) {
    SetSilently(other, value);
    if (AudioManager* audio = AudioManager::Instance()) {
        if (sound) audio->ChangeSoundVolume(Fraction(value), true, true);
        else audio->ChangeMusicVolume(Fraction(value), true);
    }
    // The labels read the saved volume, not the value argument, so this must stay after the audio
    // call. With no AudioManager the other slider still moves, but the labels show whatever was
    // saved before.
    const int shown = VolumePercent(sound ? SaveMan.soundVolume : SaveMan.musicVolume);
    SetLabel(a, shown);
    SetLabel(b, shown);
}

// While slidersEnabled is false a change is dropped completely: nothing is applied, mirrored or
// relabelled. Each handler passes the opposite copy as the slider to update; passing its own would
// leave the two out of step.
void GUIManager::ChangeSoundVolume(float value) {
    if (!GameState.slidersEnabled) return;
    ShowVolume(soundVolumePauseSlider, soundVolumeText, soundVolumePauseText, value, true);
}

void GUIManager::ChangeSoundVolumePause(float value) {
    if (!GameState.slidersEnabled) return;
    ShowVolume(soundVolumeSlider, soundVolumeText, soundVolumePauseText, value, true);
}

void GUIManager::ChangeMusicVolume(float value) {
    if (!GameState.slidersEnabled) return;
    ShowVolume(musicVolumePauseSlider, musicVolumeText, musicVolumePauseText, value, false);
}

void GUIManager::ChangeMusicVolumePause(float value) {
    if (!GameState.slidersEnabled) return;
    ShowVolume(musicVolumeSlider, musicVolumeText, musicVolumePauseText, value, false);
}

// Saves and applies the speed before mirroring it. Takes a whole number that SpeedOf has already
// rounded, and the slider that was moved is not snapped to it here.
void GUIManager::ShowGameSpeed(Engine::Slider* other, int speed) {
    SaveMan.settingGameSpeed = speed;
    if (gameManager) gameManager->SetGameSpeed(speed, true);
    SetSilently(other, static_cast<float>(speed));
    SetLabel(settingGameSpeedSliderText, speed);
    SetLabel(settingGameSpeedPauseSliderText, speed);
}

namespace {
// Rounds to the nearest whole speed with 1 as the floor: 0.2 gives 1, 2.4 gives 2 and 2.5 gives 3.
// There is no upper limit here, so the top speed comes from the slider's own range.
int SpeedOf(float value) { return value <= 1 ? 1 : static_cast<int>(std::lround(value)); }
}  // namespace

void GUIManager::ChangeGameSpeed(float value) {
    if (!GameState.slidersEnabled) return;
    ShowGameSpeed(settingGameSpeedPauseSlider, SpeedOf(value));
}

void GUIManager::ChangeGameSpeedPause(float value) {
    if (!GameState.slidersEnabled) return;
    ShowGameSpeed(settingGameSpeedSlider, SpeedOf(value));
}

// Brings audio, sliders and labels in line with the saved volume. Unlike the change handlers it
// ignores slidersEnabled, and it sets both sliders silently, so loading a value is not taken for a
// player's change.
void GUIManager::InitMusicVolumeSlider() {
    if (AudioManager* audio = AudioManager::Instance()) audio->InitMusicVolume(SaveMan.musicVolume);
    const int shown = VolumePercent(SaveMan.musicVolume);
    SetSilently(musicVolumeSlider, static_cast<float>(shown));
    SetSilently(musicVolumePauseSlider, static_cast<float>(shown));
    SetLabel(musicVolumeText, shown);
    SetLabel(musicVolumePauseText, shown);
}

void GUIManager::InitSoundVolumeSlider() {
    if (AudioManager* audio = AudioManager::Instance()) audio->InitSoundVolume(SaveMan.soundVolume);
    const int shown = VolumePercent(SaveMan.soundVolume);
    SetSilently(soundVolumeSlider, static_cast<float>(shown));
    SetSilently(soundVolumePauseSlider, static_cast<float>(shown));
    SetLabel(soundVolumeText, shown);
    SetLabel(soundVolumePauseText, shown);
}

// Fits the saved speed into the settings slider's range and writes the result back to the save.
// With a range of 1 to 5, a saved 9 becomes 5 and a saved 0 becomes 1. If that slider is missing,
// the saved speed is used unchecked; the pause slider's range is not consulted.
void GUIManager::InitGameSpeedSlider() {
    int speed = SaveMan.settingGameSpeed;
    if (settingGameSpeedSlider) {
        const float lo = settingGameSpeedSlider->minValue, hi = settingGameSpeedSlider->maxValue;
        if (static_cast<float>(speed) < lo) speed = static_cast<int>(std::lround(lo));
        if (static_cast<float>(speed) > hi) speed = static_cast<int>(std::lround(hi));
    }
    SaveMan.settingGameSpeed = speed;
    if (gameManager) gameManager->SetGameSpeed(speed, false);
    SetSilently(settingGameSpeedSlider, static_cast<float>(speed));
    SetSilently(settingGameSpeedPauseSlider, static_cast<float>(speed));
    SetLabel(settingGameSpeedSliderText, speed);
    SetLabel(settingGameSpeedPauseSliderText, speed);
}

// Moves the music volume one step from the settings slider's rounded position, without asking
// slidersEnabled. A positive direction goes up; anything else, zero included, goes down.
void GUIManager::StepMusicVolume(int direction) {
    if (!musicVolumeSlider) return;
    const int lo = static_cast<int>(std::lround(musicVolumeSlider->minValue));
    const int hi = static_cast<int>(std::lround(musicVolumeSlider->maxValue));
    const int value = static_cast<int>(std::lround(musicVolumeSlider->Value()));
    // Already at the end in the requested direction, so audio, sliders and labels are left
    // untouched.
    if (direction > 0 ? value >= hi : value <= lo) return;
    const int next = direction > 0 ? Utils::IncrementClamped(value, lo, hi) : Utils::DecrementClamped(value, lo, hi);
    // The end test above keeps lo < hi here.
    const float t = static_cast<float>(next - lo) / static_cast<float>(hi - lo);
    // Here the volume is the position within the slider's own range, not value / 100 as in
    // Fraction. With a range of 0 to 100, position 41 gives 0.41 either way.
    if (AudioManager* audio = AudioManager::Instance()) audio->ChangeMusicVolume(t, true);
    SetSilently(musicVolumeSlider, static_cast<float>(next));
    SetSilently(musicVolumePauseSlider, static_cast<float>(next));
    SetLabel(musicVolumeText, next);
    SetLabel(musicVolumePauseText, next);
}

void GUIManager::NextMusicVolumeLevel() { StepMusicVolume(+1); }
void GUIManager::PrevMusicVolumeLevel() { StepMusicVolume(-1); }

}  // namespace Varnholt
