// The shipped sound effects, as the scene wires them: every clip of every list comes from
// its file (no placeholder), is heard (not silent), does not clip, lasts what its moment
// allows, and has as long a length in its header as it decodes to. Clips of one list sound
// different, the matched-pair ladder climbs and the miss ladder falls a step at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/AudioFile.h"
#include "tests/audio/AudioTestRig.h"

namespace Varnholt {
namespace {

// What a decoded clip sounds like, in the few numbers the checks need.
struct Heard {
    double seconds = 0;  // decoded
    double headerSeconds = 0;
    float peak = 0;  // of the raw decoded floats, before any clamp
    float rms = 0;
    double crossings = 0;  // rising zero crossings per second: a rough brightness
};

Heard Listen(const Engine::AudioClip& clip) {
    Heard h;
    std::string error;
    auto s = Engine::AudioStream::OpenFile(clip.path, error);
    EXPECT_NE(s, nullptr) << clip.name << ": " << error;
    if (!s) return h;
    h.headerSeconds = s->Info().Seconds();
    std::vector<float> block(4096 * 2);
    double sum = 0;
    long frames = 0, rises = 0;
    float last = 0;
    for (int n; (n = s->Read(block.data(), 4096)) > 0;)
        for (int i = 0; i < n; ++i, ++frames) {
            const float m = 0.5f * (block[i * 2] + block[i * 2 + 1]);
            h.peak = std::max({h.peak, std::fabs(block[i * 2]), std::fabs(block[i * 2 + 1])});
            sum += static_cast<double>(m) * m;
            if (last < 0 && m >= 0) ++rises;
            last = m;
        }
    EXPECT_FALSE(s->Failed()) << clip.name << ": " << s->Error();
    const int rate = s->Info().sampleRate;
    h.seconds = static_cast<double>(frames) / rate;
    h.rms = frames ? static_cast<float>(std::sqrt(sum / static_cast<double>(frames))) : 0;
    h.crossings = frames ? static_cast<double>(rises) * rate / static_cast<double>(frames) : 0;
    return h;
}

class SoundAssetsTest : public testing::Test {
protected:
    Testing::AudioRig rig;
};

TEST_F(SoundAssetsTest, EveryClipOfEveryListIsARealSoundThatFitsItsMoment) {
    AudioManager& am = *rig.am;
    using L = ClipList;
    // Bounds in seconds: a card turn sound ends within the card's half-second turn; clicks
    // and ticks are short enough to repeat quickly; chants, horn and fanfares are phrases.
    const struct {
        const char* what;
        L clips;
        double shortest, longest;
    } lists[] = {
        {"UI click", {am.UIClickASource->clip}, 0.01, 0.25},
        {"UI error", {am.UIErrorASource->clip}, 0.05, 0.6},
        {"slider click", {am.UISliderClickASource->clip}, 0.01, 0.25},
        {"big slider click", {am.UISliderClickBigASource->clip}, 0.01, 0.25},
        {"wheel click", {am.UIWheelClickASource->clip}, 0.005, 0.25},
        {"card turn in", am.cardTurnInAClips, 0.03, 0.5},
        {"card turn back", am.cardTurnBackAClips, 0.03, 0.5},
        {"all cards in", {am.cardTurnInAllAClip}, 0.2, 1.0},
        {"all cards back", {am.cardTurnBackAllAClip}, 0.2, 1.0},
        {"countdown", {am.UIStartGameCountdownAClip}, 0.05, 0.8},
        {"battle horn", {am.UIStartGameCountdownFinishedAClip}, 0.8, 3.0},
        {"top menu slide", {am.UITopMenuSlideInAClip}, 0.1, 1.0},
        {"field slide in", {am.playFieldSlideInAClip, am.playFieldSlideInBattleAClip}, 0.2, 1.5},
        {"field lands",
         {am.playFieldSlideInFinishedAClip, am.playFieldSlideInBattleFinishedAClip},
         0.05,
         1.5},
        {"field slide out", {am.playFieldSlideOutAClip}, 0.2, 1.5},
        {"matched ladder", am.UIPlayerMatchedPickAClips, 0.2, 1.5},
        {"miss ladder", am.UIPlayerMissedPickAClips, 0.2, 2.0},
        {"chants",
         {am.UIGameKnightSelectedAClip, am.UIGameSkeletonSelectedAClip, am.UIGameWinnerKnightAClip,
          am.UIGameWinnerSkeletonAClip, am.UIGameLoserKnightAClip, am.UIGameLoserSkeletonAClip,
          am.UIGameLoserAClip, am.UIGameLosersAClip},
         0.5,
         4.0},
        {"whoosh", am.PlayerAttackWhooshAClips, 0.1, 0.6},
        {"knight damage", am.PlayerKnightTakeDamageAClips, 0.05, 1.0},
        {"skeleton damage", am.PlayerSkeletonTakeDamageAClips, 0.05, 1.0},
        {"wins", {am.PlayerKnightWinsAClip, am.PlayerSkeletonWinsAClip}, 0.5, 3.0},
        {"defeated", {am.PlayerKnightDefeatedAClip, am.PlayerSkeletonDefeatedAClip}, 0.3, 2.5},
        {"knight shield hit", am.PlayerKnightShieldedAttackAClips, 0.03, 1.0},
        {"skeleton shield hit", am.PlayerSkeletonShieldedAttackAClips, 0.03, 1.0},
        {"knight armour hit", am.PlayerKnightTakeDamageArmorAClips, 0.03, 1.0},
        {"skeleton bone hit", am.PlayerSkeletonTakeDamageArmorAClips, 0.03, 1.0},
        {"defend ready", {am.PlayerKnightDefendReadyAClip, am.PlayerSkeletonDefendReadyAClip}, 0.1, 1.0},
        {"knight attack ready", am.PlayerKnightAttackReadyAClips, 0.1, 1.0},
        {"skeleton attack ready", am.PlayerSkeletonAttackReadyAClips, 0.1, 1.0},
        {"knight defend finish", am.PlayerKnightDefendFinishAClips, 0.03, 1.0},
        {"skeleton defend finish", am.PlayerSkeletonDefendFinishAClips, 0.03, 1.0},
        {"stand up", {am.PlayerKnightStandUpAClip, am.PlayerSkeletonStandUpAClip}, 0.2, 1.5},
        {"snow steps", am.PlayerFootstepsSnowAClips, 0.05, 0.4},
        {"gravel steps", am.PlayerFootstepsGravelAClips, 0.05, 0.4},
    };
    for (const auto& list : lists) {
        ASSERT_FALSE(list.clips.empty()) << list.what;
        std::vector<Heard> heard;
        for (ClipRef clip : list.clips) {
            ASSERT_NE(clip, nullptr) << list.what;
            SCOPED_TRACE(std::string(list.what) + ": " + clip->name);
            ASSERT_FALSE(clip->path.empty()) << "a placeholder, not a file";
            EXPECT_FALSE(clip->streamed) << "effects are decoded once and kept";
            const Heard h = Listen(*clip);
            EXPECT_NEAR(h.seconds, h.headerSeconds, 1e-6) << "the header's length is the decoded length";
            EXPECT_NEAR(clip->length, h.seconds, 1e-3) << "the clip's length is its file's";
            EXPECT_GE(h.seconds, list.shortest);
            EXPECT_LE(h.seconds, list.longest);
            EXPECT_GT(h.peak, 0.5f) << "peak-normalised, not silent";
            EXPECT_LT(h.peak, 0.999f) << "clipping";
            EXPECT_GT(h.rms, 0.02f) << "a sound, not a blip in silence";
            heard.push_back(h);
        }
        // Variants are told apart: by length or by pitch.
        for (std::size_t a = 0; a < heard.size(); ++a)
            for (std::size_t b = a + 1; b < heard.size(); ++b) {
                const bool longer = std::fabs(heard[a].seconds - heard[b].seconds) > 0.005;
                const bool pitched = std::fabs(heard[a].crossings - heard[b].crossings) >
                                     0.03 * std::max(heard[a].crossings, heard[b].crossings);
                EXPECT_TRUE(longer || pitched)
                    << list.what << ": clips " << a << " and " << b << " sound alike";
            }
    }
}

TEST_F(SoundAssetsTest, LaddersClimbForMatchesAndFallForMisses) {
    AudioManager& am = *rig.am;
    std::vector<Heard> matched, missed;
    for (ClipRef c : am.UIPlayerMatchedPickAClips) matched.push_back(Listen(*c));
    for (ClipRef c : am.UIPlayerMissedPickAClips) missed.push_back(Listen(*c));
    ASSERT_GE(matched.size(), 2u);
    ASSERT_GE(missed.size(), 2u);
    for (std::size_t k = 1; k < matched.size(); ++k)
        EXPECT_GT(matched[k].crossings, matched[k - 1].crossings) << "matched rung " << k << " is higher";
    // A miss after a longer streak falls lower and takes longer to fall.
    for (std::size_t k = 1; k < missed.size(); ++k) {
        EXPECT_LT(missed[k].crossings, missed[k - 1].crossings) << "miss rung " << k << " is lower";
        EXPECT_GT(missed[k].seconds, missed[k - 1].seconds) << "miss rung " << k << " is longer";
    }
}

}  // namespace
}  // namespace Varnholt
