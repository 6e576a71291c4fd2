/*
 * Keeps the play state of the sources and moves it on with time; the sound itself is left to the
 * device. Sources enter Audio::sources_ when built and leave it when destroyed, and Audio::Advance
 * walks that list. A play call reads the clip's file first, then sets the state, and tells the
 * device last, so OnCall finds the new state in place.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/Trace.h"

namespace Engine {

float AudioMixerGroup::EffectiveGain() const {
    float g = 1;
    // Multiplying gains equals adding decibels: a group at -20 dB under a parent at -20 dB gives
    // 0.1 x 0.1 = 0.01, or -40 dB. A silent group on the way up makes the result 0.
    for (const AudioMixerGroup* grp = this; grp; grp = grp->parent_) g *= AudioMixer::DbToLinear(grp->db_);
    return g;
}

AudioMixer::AudioMixer() {
    auto master = std::make_unique<AudioMixerGroup>();
    master->name_ = "Master";
    // Has to be the first entry, as Master() returns the front.
    groups_.push_back(std::move(master));
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup& parent, std::string exposedParam) {
    auto g = std::make_unique<AudioMixerGroup>();
    g->name_ = std::move(name);
    g->param_ = std::move(exposedParam);
    g->parent_ = &parent;
    // Groups are held by pointer, so references to them and their parent links stay valid as the
    // vector grows.
    groups_.push_back(std::move(g));
    return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (auto& g : groups_)
        if (g->name_ == name) return g.get();
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view param, float db) {
    // Groups that expose nothing have an empty param_, so an empty name would match the master.
    // NaN is refused here because clamp would let it through.
    if (param.empty() || !std::isfinite(db)) return false;
    for (auto& g : groups_)
        if (g->param_ == param) {
            g->db_ = std::clamp(db, kSilenceDb, 20.0f);
            return true;
        }
    return false;
}

bool AudioMixer::GetFloat(std::string_view param, float& db) const {
    if (param.empty()) return false;
    for (auto& g : groups_)
        if (g->param_ == param) {
            db = g->db_;
            return true;
        }
    return false;
}

float AudioMixer::DbToLinear(float db) {
    // The formula alone would still give 0.0001 at -80 dB. Above the cut, 0 dB gives 1 and 20 dB
    // gives 10.
    if (db <= kSilenceDb) return 0;
    return std::pow(10.0f, db / 20.0f);
}

std::string_view AudioCallName(AudioCall call) {
    switch (call) {
        case AudioCall::Play:
            return "play";
        case AudioCall::PlayOneShot:
            return "oneshot";
        case AudioCall::Stop:
            return "stop";
        case AudioCall::Pause:
            return "pause";
        case AudioCall::UnPause:
            return "unpause";
    }
    return "?";
}

AudioSource::AudioSource() {
    oneShots_.reserve(kMaxOneShots);
    Audio::sources_.push_back(this);
}

// A clone starts silent with the template's settings.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      clip(other.clip),
      loop(other.loop),
      volume(other.volume),
      panStereo(other.panStereo),
      outputAudioMixerGroup(other.outputAudioMixerGroup) {
    // Copying leaves out the voices, so the room for them is reserved anew.
    oneShots_.reserve(kMaxOneShots);
    Audio::sources_.push_back(this);
}

AudioSource::~AudioSource() {
    auto& v = Audio::sources_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void AudioSource::Notify(AudioCall call, const AudioClip* c) const {
    if (AudioDevice* d = Audio::Device()) d->OnCall(*this, call, c);
}

void AudioSource::Play() {
    // Has to come before the state is set, since the read fills in the length that Advance
    // measures against.
    ReadClipFile(clip);
    paused_ = false;
    // Kept apart from clip, so assigning another clip does not change the voice already playing.
    mainClip_ = clip;
    mainTime_ = 0;
    mainPlaying_ = clip != nullptr;
    mainId_ = Audio::NextVoiceId();
    if (clip) Trace::Record("sound", HasNode() ? std::string_view(GetNode().Name()) : "?", clip->name);
    Notify(AudioCall::Play, clip);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    ReadClipFile(&oneShot);
    // With eight one-shots sounding, a ninth removes the front one, which started first.
    if (oneShots_.size() >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
    // Only the clip's address is kept, so the clip must outlive the voice.
    oneShots_.push_back({&oneShot, 0, std::clamp(volumeScale, 0.0f, 1.0f), Audio::NextVoiceId()});
    Trace::Record("sound", HasNode() ? std::string_view(GetNode().Name()) : "?", oneShot.name);
    Notify(AudioCall::PlayOneShot, &oneShot);
}

void AudioSource::Stop() {
    mainPlaying_ = false;
    paused_ = false;
    mainTime_ = 0;
    oneShots_.clear();
    Notify(AudioCall::Stop, nullptr);
}

void AudioSource::Pause() {
    // One-shots started while paused wait at time 0 until UnPause or Play lifts the pause.
    paused_ = true;
    Notify(AudioCall::Pause, nullptr);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Notify(AudioCall::UnPause, nullptr);
}

void AudioSource::Advance(float seconds) {
    if (paused_ || seconds <= 0) return;
    if (mainPlaying_) {
        mainTime_ += seconds;
        const float len = mainClip_->length;
        if (mainTime_ >= len) {
            // Wrapping keeps the overshoot: 2.5 seconds into a 2 second loop becomes 0.5. A loop
            // of no length ends instead, as fmod by 0 gives NaN.
            if (loop && len > 0) {
                mainTime_ = std::fmod(mainTime_, len);
            } else {
                mainPlaying_ = false;
                mainTime_ = 0;
            }
        }
    }
    for (auto& o : oneShots_) o.time += seconds;
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const OneShot& o) { return o.time >= o.clip->length; }),
                    oneShots_.end());
}

void Audio::Advance(float seconds) {
    // No source may be created or destroyed during this loop, as either changes the list being
    // walked.
    for (AudioSource* s : sources_) s->Advance(seconds);
}

}  // namespace Engine
