// Sound files as outside input: a good file decodes to what was recorded, a damaged one is
// an error and never a crash, and the streaming buffer plays a file through, or round and
// round without a seam. The fixture tone-440-660.ogg is two seconds of stereo at 44.1 kHz,
// a 440 Hz sine on the left and 660 Hz on the right, both at half level (made with
// `sox -n -r 44100 -c 2 tone-440-660.ogg synth 2 sine 440 sine 660 vol 0.5`).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/AudioFile.h"
#include "engine/StreamBuffer.h"

namespace Engine {
namespace {

const std::string kTone = std::string(VARNHOLT_SOURCE_DIR) + "/tests/engine/data/tone-440-660.ogg";
constexpr int kToneRate = 44100;
constexpr std::int64_t kToneFrames = 88200;

std::vector<std::uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every frame of a stream, interleaved stereo.
std::vector<float> ReadAll(AudioStream& s) {
    std::vector<float> out;
    std::vector<float> block(333 * 2);  // an odd block size crosses the decoder's own blocks
    for (int n; (n = s.Read(block.data(), 333)) > 0;)
        out.insert(out.end(), block.begin(), block.begin() + n * 2);
    return out;
}

// The frequency of one channel, from its rising zero crossings.
double Frequency(const std::vector<float>& stereo, int channel, int rate) {
    int rises = 0;
    const std::size_t frames = stereo.size() / 2;
    for (std::size_t i = 1; i < frames; ++i)
        if (stereo[(i - 1) * 2 + channel] < 0 && stereo[i * 2 + channel] >= 0) ++rises;
    return rises * static_cast<double>(rate) / static_cast<double>(frames);
}

TEST(AudioFileTest, GoodFileDecodesToWhatWasRecorded) {
    std::string error;
    auto s = AudioStream::OpenFile(kTone, error);
    ASSERT_NE(s, nullptr) << error;
    EXPECT_EQ(s->Info().sampleRate, kToneRate);
    EXPECT_EQ(s->Info().channels, 2);
    EXPECT_EQ(s->Info().frames, kToneFrames);
    EXPECT_DOUBLE_EQ(s->Info().Seconds(), 2.0);
    const std::vector<float> pcm = ReadAll(*s);
    EXPECT_FALSE(s->Failed()) << s->Error();
    EXPECT_EQ(static_cast<std::int64_t>(pcm.size() / 2), kToneFrames)
        << "the length the headers give is the length played";
    EXPECT_NEAR(Frequency(pcm, 0, kToneRate), 440, 8) << "left channel";
    EXPECT_NEAR(Frequency(pcm, 1, kToneRate), 660, 8) << "right channel";
    float peak = 0;
    for (float x : pcm) peak = std::max(peak, std::fabs(x));
    EXPECT_NEAR(peak, 0.5f, 0.05f);

    // Kept whole: mono at the file's rate, the two channels mixed.
    const auto kept = DecodeSoundFile(kTone, 10, error);
    ASSERT_TRUE(kept) << error;
    EXPECT_EQ(kept->sampleRate, kToneRate);
    EXPECT_EQ(static_cast<std::int64_t>(kept->samples.size()), kToneFrames);
    const std::size_t mid = kept->samples.size() / 2;
    EXPECT_NEAR(kept->samples[mid] / 32768.0f, 0.5f * (pcm[mid * 2] + pcm[mid * 2 + 1]), 0.001f);
    // A cap cuts what a damaged header could make huge.
    const auto capped = DecodeSoundFile(kTone, 0.1, error);
    ASSERT_TRUE(capped);
    EXPECT_EQ(capped->samples.size(), static_cast<std::size_t>(kToneRate / 10));
}

TEST(AudioFileTest, DamagedInputIsAnErrorNeverACrash) {
    const std::vector<std::uint8_t> good = Bytes(kTone);
    ASSERT_GT(good.size(), 1000u);
    std::vector<std::uint8_t> garbage(4096);
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 7919 % 251);
    std::vector<std::uint8_t> oggThenGarbage = garbage;
    std::copy_n(good.begin(), 58, oggThenGarbage.begin());  // a valid first page, then noise
    const std::string text = "name\tfile\tkeep\n";
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"garbage", garbage},
        {"a text file", {text.begin(), text.end()}},
        {"a first page and noise", oggThenGarbage},
        {"the headers only", {good.begin(), good.begin() + 200}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto s = AudioStream::OpenMemory(c.bytes.data(), c.bytes.size(), error);
        EXPECT_EQ(s, nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error;
    EXPECT_FALSE(ReadAudioInfo("/nonexistent/sound.ogg", error));
    EXPECT_FALSE(error.empty());
}

TEST(AudioFileTest, TruncatedFilePlaysThePagesThatAreThere) {
    const std::vector<std::uint8_t> good = Bytes(kTone);
    // Cut halfway into the last page, as a copy that stopped short would be.
    const std::string magic = "OggS";
    const auto last = std::find_end(good.begin(), good.end(), magic.begin(), magic.end());
    ASSERT_NE(last, good.end());
    const std::vector<std::uint8_t> cut(good.begin(), last + (good.end() - last) / 2);
    std::string error;
    auto s = AudioStream::OpenMemory(cut.data(), cut.size(), error);
    ASSERT_NE(s, nullptr) << "the pages that are there still play: " << error;
    EXPECT_GT(s->Info().frames, 0);
    EXPECT_LT(s->Info().frames, kToneFrames) << "the length is what the file holds, not what it was";
    const std::vector<float> pcm = ReadAll(*s);
    EXPECT_EQ(static_cast<std::int64_t>(pcm.size() / 2), s->Info().frames);
    EXPECT_FALSE(s->Failed()) << s->Error();
}

TEST(AudioFileTest, SeekBackToTheStartPlaysTheSameFrames) {
    std::string error;
    auto s = AudioStream::OpenFile(kTone, error);
    ASSERT_NE(s, nullptr) << error;
    std::vector<float> first(512 * 2), again(512 * 2), tail(4096 * 2);
    ASSERT_EQ(s->Read(first.data(), 512), 512);
    s->Read(tail.data(), 4096);
    ASSERT_TRUE(s->Seek(0));
    ASSERT_EQ(s->Read(again.data(), 512), 512);
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_FLOAT_EQ(again[i], first[i]) << "sample " << i;
}

// The ring between the decoding thread and the mixer, played in one thread for the test.
class StreamBufferTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto s = AudioStream::OpenFile(kTone, error);
        ASSERT_NE(s, nullptr) << error;
        whole = ReadAll(*s);
    }
    // Plays n frames from k on, filling as a frame loop would.
    std::vector<float> Play(StreamBuffer& b, std::uint64_t& k, std::int64_t n) {
        std::vector<float> out;
        b.Fill();
        for (std::int64_t i = 0; i < n; ++i) {
            float l, r;
            if (!b.Frame(k, l, r)) {
                if (b.Ended(k)) break;
                b.Fill();
                if (!b.Frame(k, l, r)) break;
            }
            out.push_back(l);
            out.push_back(r);
            b.Release(++k);
        }
        return out;
    }
    std::vector<float> whole;
};

TEST_F(StreamBufferTest, PlaysTheFileThroughInSmallBlocksThenEnds) {
    StreamBuffer b(2048);  // far smaller than the file: it is decoded a block at a time
    std::string error;
    b.Start(AudioStream::OpenFile(kTone, error), 0, false);
    std::uint64_t k = 0;
    const std::vector<float> out = Play(b, k, kToneFrames * 2);
    ASSERT_EQ(out.size(), whole.size());
    EXPECT_EQ(out, whole);
    EXPECT_TRUE(b.Ended(k));
    EXPECT_TRUE(b.Error().empty()) << b.Error();
}

TEST_F(StreamBufferTest, LoopWrapsToTheStartWithoutASeam) {
    StreamBuffer b(4096);
    std::string error;
    b.Start(AudioStream::OpenFile(kTone, error), kToneFrames - 100, true);
    std::uint64_t k = 0;
    const std::vector<float> out = Play(b, k, 300);
    ASSERT_EQ(out.size(), 600u);
    // The last 100 frames of the file, then the first 200 again.
    for (std::size_t i = 0; i < 200; ++i) ASSERT_FLOAT_EQ(out[i], whole[whole.size() - 200 + i]) << i;
    for (std::size_t i = 200; i < 600; ++i) ASSERT_FLOAT_EQ(out[i], whole[i - 200]) << i;
    EXPECT_FALSE(b.Ended(k));
    EXPECT_EQ(b.FilePosition(100), 0);
    EXPECT_EQ(b.FilePosition(0), kToneFrames - 100);
    // Playing on past two more lengths never runs dry.
    EXPECT_EQ(Play(b, k, kToneFrames * 2).size(), static_cast<std::size_t>(kToneFrames) * 4);
}

TEST_F(StreamBufferTest, RestartJumpsAndAMissingStreamIsSilent) {
    StreamBuffer b(4096);
    std::string error;
    b.Start(AudioStream::OpenFile(kTone, error), 0, false);
    std::uint64_t k = 0;
    Play(b, k, 1000);
    b.Restart(kToneFrames / 2);
    k = 0;
    const std::vector<float> out = Play(b, k, 10);
    ASSERT_EQ(out.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(out[i], whole[whole.size() / 2 + i]);

    b.Start(nullptr, 0, true);
    EXPECT_TRUE(b.Ended(0));
    float l, r;
    EXPECT_FALSE(b.Frame(0, l, r));
}

}  // namespace
}  // namespace Engine
