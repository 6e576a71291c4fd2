// The shipped music, as the scene wires it: every track comes from its own file and plays
// streamed, its header gives the length it decodes to (the playlist times songs by it), it
// is heard without clipping, and the tracks that loop or restart without a gap end where
// they start, in level and without a jump. The folder stays within its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioFile.h"
#include "tests/audio/AudioTestRig.h"

namespace Varnholt {
namespace {

struct Track {
    const char* name;
    ClipRef AudioManager::*field;
    bool loops;  // loops (x2 slots) or restarts with no gap (the menus track)
};

const Track kTracks[] = {
    {"barrenAmbience", &AudioManager::barrenAmbienceMusicClip, false},
    {"barrenBoss", &AudioManager::barrenBossMusicClip, false},
    {"barrenSettlement", &AudioManager::barrenSettlementMusicClip, false},
    {"bigPercussion", &AudioManager::bigPercussionMusicClip, false},
    {"bossLoop", &AudioManager::bossLoopMusicClip, true},
    {"danger", &AudioManager::dangerMusicClip, false},
    {"darkDungeonAmbientLoop", &AudioManager::darkDungeonAmbientLoopMusicClip, true},
    {"desertAmbience", &AudioManager::desertAmbienceMusicClip, false},
    {"desperateBattle", &AudioManager::desperateBattleMusicClip, false},
    {"drumBattle", &AudioManager::drumBattleMusicClip, false},
    {"enemyTerritoryLoop", &AudioManager::enemyTerritoryLoopMusicClip, true},
    {"ethnicTextures", &AudioManager::ethnicTexturesMusicClip, false},
    {"franticBattle", &AudioManager::franticBattleMusicClip, false},
    {"frozenLandscape", &AudioManager::frozenLandscapeMusicClip, false},
    {"meadow", &AudioManager::meadowMusicClip, false},
    {"melancholyAmbience", &AudioManager::melancholyAmbienceMusicClip, false},
    {"murkyDungeonLoop", &AudioManager::murkyDungeonLoopMusicClip, true},
    {"nordicLandscape", &AudioManager::nordicLandscapeMusicClip, true},
    {"nordicTitle", &AudioManager::nordicTitleMusicClip, false},
    {"outlawBattle", &AudioManager::outlawBattleMusicClip, false},
    {"revolution", &AudioManager::revolutionMusicClip, false},
    {"seaBattle", &AudioManager::seaBattleMusicClip, false},
    {"theBazaarLoop", &AudioManager::theBazaarLoopMusicClip, true},
    {"theCombatCollection", &AudioManager::theCombatCollectionMusicClip, false},
    {"verySparsePiano", &AudioManager::verySparsePianoMusicClip, false},
    {"fantasyTitle", &AudioManager::fantasyTitleMusicClip, false},
    {"musicBox", &AudioManager::musicBoxMusicClip, false},
};

double Db(double rms) {
    return 20 * std::log10(std::max(rms, 1e-9));
}

double Rms(const std::vector<float>& x, std::size_t from, std::size_t frames) {
    double s = 0;
    for (std::size_t i = from; i < from + frames; ++i)
        s += 0.5 * (x[i * 2] * x[i * 2] + x[i * 2 + 1] * x[i * 2 + 1]);
    return std::sqrt(s / static_cast<double>(frames));
}

// Largest step between neighbouring samples of either channel over a stretch.
float LargestStep(const std::vector<float>& x, std::size_t from, std::size_t frames) {
    float m = 0;
    for (std::size_t i = from + 1; i < from + frames; ++i)
        for (int c = 0; c < 2; ++c) m = std::max(m, std::fabs(x[i * 2 + c] - x[(i - 1) * 2 + c]));
    return m;
}

TEST(MusicAssetsTest, EveryTrackIsItsOwnStreamedFileOfTheLengthItPlays) {
    Testing::AudioRig rig;
    std::set<std::string> files;
    for (const Track& t : kTracks) {
        SCOPED_TRACE(t.name);
        ClipRef clip = rig.am->*t.field;
        ASSERT_NE(clip, nullptr);
        ASSERT_FALSE(clip->path.empty()) << "a placeholder, not a file";
        EXPECT_TRUE(clip->streamed) << "music plays streamed, never decoded whole";
        EXPECT_TRUE(files.insert(clip->path).second) << "shares its file with another track";
        std::string error;
        auto s = Engine::AudioStream::OpenFile(clip->path, error);
        ASSERT_NE(s, nullptr) << error;
        ASSERT_EQ(s->Info().channels, 2);
        const int rate = s->Info().sampleRate;
        std::vector<float> pcm;
        pcm.reserve(static_cast<std::size_t>(s->Info().frames) * 2);
        std::vector<float> block(8192 * 2);
        float peak = 0;
        for (int n; (n = s->Read(block.data(), 8192)) > 0;) {
            for (int i = 0; i < n * 2; ++i)
                peak = std::max(peak, std::fabs(block[static_cast<std::size_t>(i)]));
            pcm.insert(pcm.end(), block.begin(), block.begin() + n * 2);
        }
        ASSERT_FALSE(s->Failed()) << s->Error();
        const auto frames = static_cast<std::int64_t>(pcm.size() / 2);
        EXPECT_EQ(frames, s->Info().frames) << "the header's length is the decoded length";
        EXPECT_NEAR(clip->length, static_cast<double>(frames) / rate, 1e-3)
            << "the clip's length is its file's";
        // Long enough for the longest fade-out of a playlist slot (10 s) and the gap rule.
        EXPECT_GT(clip->length, 30.0f);
        EXPECT_LT(peak, 0.999f) << "clipping";
        EXPECT_GT(peak, 0.5f) << "normalised";
        EXPECT_GT(Db(Rms(pcm, 0, static_cast<std::size_t>(frames))), -30) << "heard, not near silence";
        if (!t.loops) continue;
        // From its end straight into its start: the level carries on, and the step across
        // the seam is no larger than the steps just before it.
        const auto window = static_cast<std::size_t>(rate / 10);
        const auto n = static_cast<std::size_t>(frames);
        EXPECT_NEAR(Db(Rms(pcm, 0, window)), Db(Rms(pcm, n - window, window)), 6.0)
            << "level at start and end";
        const float seam =
            std::max(std::fabs(pcm[0] - pcm[(n - 1) * 2]), std::fabs(pcm[1] - pcm[(n - 1) * 2 + 1]));
        EXPECT_LE(seam, 1.5f * LargestStep(pcm, n - window, window) + 1e-3f) << "a click where it loops";
    }
}

TEST(MusicAssetsTest, TheMusicFolderStaysWithinItsSize) {
    std::uintmax_t bytes = 0;
    const auto folder = std::filesystem::path(VARNHOLT_SOURCE_DIR) / "assets" / "music";
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file()) bytes += e.file_size();
    EXPECT_GT(bytes, 0u);
    EXPECT_LE(bytes, 35u * 1000 * 1000);
}

}  // namespace
}  // namespace Varnholt
