#include "engine/AudioFile.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/Files.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Engine {

namespace {

// Rates outside this range are no sound file of ours; a damaged header can claim anything.
constexpr long kMinRate = 8000;
constexpr long kMaxRate = 192000;

std::string VorbisError(long code) {
    switch (code) {
        case OV_EREAD:
            return "a read failed";
        case OV_ENOTVORBIS:
            return "not an Ogg Vorbis file";
        case OV_EVERSION:
            return "an unknown Vorbis version";
        case OV_EBADHEADER:
            return "a damaged Vorbis header";
        case OV_EFAULT:
            return "a damaged stream";
        case OV_HOLE:
            return "missing or damaged data";
        case OV_EBADLINK:
            return "a damaged link in the stream";
        case OV_ENOSEEK:
            return "the stream cannot seek";
        case OV_EINVAL:
            return "a damaged stream";
        default:
            return "a damaged stream (code " + std::to_string(code) + ")";
    }
}

}  // namespace

// Where the bytes come from: a file or a block of memory, behind vorbisfile's callbacks.
struct AudioStream::Impl {
    OggVorbis_File vf{};
    bool open = false;
    std::FILE* file = nullptr;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;

    ~Impl() {
        if (open)
            ov_clear(&vf);  // closes the file through CloseCb
        else if (file)
            std::fclose(file);
    }

    static std::size_t ReadCb(void* ptr, std::size_t size, std::size_t count, void* self) {
        auto* s = static_cast<Impl*>(self);
        if (s->file) return std::fread(ptr, size, count, s->file);
        if (size == 0) return 0;
        const std::size_t n = std::min(count, (s->size - s->pos) / size);
        std::copy_n(s->data + s->pos, n * size, static_cast<std::uint8_t*>(ptr));
        s->pos += n * size;
        return n;
    }
    static int SeekCb(void* self, ogg_int64_t offset, int whence) {
        auto* s = static_cast<Impl*>(self);
        if (s->file) return fseeko(s->file, static_cast<off_t>(offset), whence);
        ogg_int64_t base = 0;
        if (whence == SEEK_CUR)
            base = static_cast<ogg_int64_t>(s->pos);
        else if (whence == SEEK_END)
            base = static_cast<ogg_int64_t>(s->size);
        else if (whence != SEEK_SET)
            return -1;
        const ogg_int64_t to = base + offset;
        if (to < 0 || to > static_cast<ogg_int64_t>(s->size)) return -1;
        s->pos = static_cast<std::size_t>(to);
        return 0;
    }
    static int CloseCb(void* self) {
        auto* s = static_cast<Impl*>(self);
        if (s->file) std::fclose(s->file);
        s->file = nullptr;
        return 0;
    }
    static long TellCb(void* self) {
        auto* s = static_cast<Impl*>(self);
        if (s->file) return static_cast<long>(ftello(s->file));
        return static_cast<long>(s->pos);
    }
};

AudioStream::AudioStream() : impl_(std::make_unique<Impl>()) {}
AudioStream::~AudioStream() = default;

namespace {

// vorbisfile 1.3.7 loses the list of stream numbers its header reader gathers when the
// Vorbis headers after them fail, a few bytes per damaged file. So the headers are read
// here first, the way that reader reads them, and a file whose headers would fail never
// reaches it. 0 when they read; else the code vorbisfile would have given.
int CheckHeaders(AudioStream::Impl& impl) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0);
    vorbis_info vi;
    vorbis_info_init(&vi);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    ogg_page page;
    ogg_packet packet;
    auto nextPage = [&] {
        for (;;) {
            const int r = ogg_sync_pageout(&sync, &page);
            if (r == 1) return true;
            if (r < 0) continue;  // bytes skipped to the next page
            char* buffer = ogg_sync_buffer(&sync, 4096);
            const std::size_t n = buffer ? AudioStream::Impl::ReadCb(buffer, 1, 4096, &impl) : 0;
            if (n == 0) return false;
            ogg_sync_wrote(&sync, static_cast<long>(n));
        }
    };
    int result = 0;
    bool streamSet = false;
    std::vector<int> serials;
    if (!nextPage()) result = OV_ENOTVORBIS;
    while (result == 0 && ogg_page_bos(&page)) {
        const int serial = ogg_page_serialno(&page);
        if (std::find(serials.begin(), serials.end(), serial) != serials.end()) {
            result = OV_EBADHEADER;
            break;
        }
        serials.push_back(serial);
        if (!streamSet) {
            ogg_stream_reset_serialno(&stream, serial);
            ogg_stream_pagein(&stream, &page);
            if (ogg_stream_packetout(&stream, &packet) > 0 && vorbis_synthesis_idheader(&packet)) {
                streamSet = true;
                if (vorbis_synthesis_headerin(&vi, &vc, &packet) != 0) result = OV_EBADHEADER;
            }
        }
        if (result != 0) break;
        if (!nextPage()) {
            result = OV_ENOTVORBIS;
            break;
        }
        if (streamSet && stream.serialno == ogg_page_serialno(&page)) {
            ogg_stream_pagein(&stream, &page);
            break;
        }
    }
    if (result == 0 && !streamSet) result = OV_ENOTVORBIS;
    // The comment and setup headers.
    bool allBos = false;
    for (int i = 0; result == 0 && i < 2;) {
        while (result == 0 && i < 2) {
            const int r = ogg_stream_packetout(&stream, &packet);
            if (r == 0) break;
            if (r < 0)
                result = OV_EBADHEADER;
            else if ((result = vorbis_synthesis_headerin(&vi, &vc, &packet)) == 0)
                ++i;
        }
        while (result == 0 && i < 2) {
            if (!nextPage()) {
                result = OV_EBADHEADER;
            } else if (stream.serialno == ogg_page_serialno(&page)) {
                ogg_stream_pagein(&stream, &page);
                break;
            } else if (ogg_page_bos(&page)) {
                if (allBos) result = OV_EBADHEADER;
                allBos = true;
            }
        }
    }
    // The last page: one of a stream the first pages did not begin is a second link, whose
    // headers vorbisfile reads the same way (and loses the same bytes on); the game plays
    // one plain stream only, so such a file is refused here. Pages are at most 64 KiB.
    if (result == 0) {
        ogg_sync_reset(&sync);
        const long end = AudioStream::Impl::SeekCb(&impl, 0, SEEK_END) == 0 ? AudioStream::Impl::TellCb(&impl) : -1;
        if (end < 0 || AudioStream::Impl::SeekCb(&impl, std::max(0L, end - 65536), SEEK_SET) != 0) {
            result = OV_EREAD;
        } else {
            int last = -1;
            bool found = false;
            while (nextPage()) {
                last = ogg_page_serialno(&page);
                found = true;
            }
            if (!found || std::find(serials.begin(), serials.end(), last) == serials.end()) result = OV_EBADLINK;
        }
    }
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    if (AudioStream::Impl::SeekCb(&impl, 0, SEEK_SET) != 0 && result == 0) result = OV_EREAD;
    return result;
}

// Opens what impl's source holds and checks that it is one plain stream we can play.
bool OpenImpl(AudioStream::Impl& impl, AudioInfo& info, std::string& error) {
    const ov_callbacks cb{&AudioStream::Impl::ReadCb, &AudioStream::Impl::SeekCb, &AudioStream::Impl::CloseCb,
                          &AudioStream::Impl::TellCb};
    if (const int bad = CheckHeaders(impl); bad != 0) {
        error = VorbisError(bad);
        return false;
    }
    const int r = ov_open_callbacks(&impl, &impl.vf, nullptr, 0, cb);
    if (r != 0) {
        error = VorbisError(r);
        return false;  // on failure vorbisfile leaves the source to us
    }
    impl.open = true;
    if (!ov_seekable(&impl.vf) || ov_streams(&impl.vf) != 1) {
        error = "not one plain Vorbis stream";
        return false;
    }
    const vorbis_info* vi = ov_info(&impl.vf, 0);
    const ogg_int64_t total = ov_pcm_total(&impl.vf, 0);
    if (!vi || vi->channels < 1 || vi->rate < kMinRate || vi->rate > kMaxRate) {
        error = "an unplayable channel count or sample rate";
        return false;
    }
    if (total <= 0) {
        error = "no sound in it";
        return false;
    }
    info.sampleRate = static_cast<int>(vi->rate);
    info.channels = vi->channels;
    info.frames = total;
    return true;
}

}  // namespace

std::unique_ptr<AudioStream> AudioStream::OpenFile(const std::string& path, std::string& error) {
    std::unique_ptr<AudioStream> s(new AudioStream());
    // A FIFO or a device named by the index would hang or never end; only a plain file plays.
    std::string why;
    const int fd = OpenRegularFile(path, why);
    if (fd >= 0) s->impl_->file = ::fdopen(fd, "rb");
    if (!s->impl_->file) {
        if (fd >= 0) ::close(fd);
        error = "cannot open it: " + why;
        return nullptr;
    }
    if (!OpenImpl(*s->impl_, s->info_, error)) return nullptr;
    return s;
}

std::unique_ptr<AudioStream> AudioStream::OpenMemory(const std::uint8_t* data, std::size_t size,
                                                     std::string& error) {
    std::unique_ptr<AudioStream> s(new AudioStream());
    s->impl_->data = data;
    s->impl_->size = data ? size : 0;
    if (!OpenImpl(*s->impl_, s->info_, error)) return nullptr;
    return s;
}

int AudioStream::Read(float* stereo, int frames) {
    int done = 0;
    while (done < frames && !failed_) {
        float** pcm = nullptr;
        int link = 0;
        const long n = ov_read_float(&impl_->vf, &pcm, frames - done, &link);
        if (n == 0) break;           // end of stream
        if (n == OV_HOLE) continue;  // a lost page: play on from the next one
        if (n < 0 || link != 0 || n > frames - done) {
            failed_ = true;
            error_ = n < 0 ? VorbisError(n) : "a damaged stream";
            break;
        }
        const float* left = pcm[0];
        const float* right = info_.channels > 1 ? pcm[1] : pcm[0];
        float* out = stereo + static_cast<std::size_t>(done) * 2;
        for (long i = 0; i < n; ++i) {
            out[i * 2] = left[i];
            out[i * 2 + 1] = right[i];
        }
        done += static_cast<int>(n);
    }
    return done;
}

bool AudioStream::Seek(std::int64_t frame) {
    if (failed_) return false;
    const int r = ov_pcm_seek(&impl_->vf, std::clamp<std::int64_t>(frame, 0, info_.frames));
    if (r != 0) {
        failed_ = true;
        error_ = VorbisError(r);
        return false;
    }
    return true;
}

std::optional<AudioInfo> ReadAudioInfo(const std::string& path, std::string& error) {
    auto s = AudioStream::OpenFile(path, error);
    if (!s) return std::nullopt;
    return s->Info();
}

std::optional<DecodedSound> DecodeSound(AudioStream& stream, double maxSeconds, std::string& error) {
    const AudioInfo& info = stream.Info();
    const auto cap = static_cast<std::int64_t>(std::max(0.0, maxSeconds) * info.sampleRate);
    DecodedSound out;
    out.sampleRate = info.sampleRate;
    // The claimed length only guides the reservation, within the cap.
    out.samples.reserve(static_cast<std::size_t>(std::min(info.frames, cap)));
    std::array<float, 2048 * 2> block{};
    while (static_cast<std::int64_t>(out.samples.size()) < cap) {
        const int want = static_cast<int>(
            std::min<std::int64_t>(2048, cap - static_cast<std::int64_t>(out.samples.size())));
        const int n = stream.Read(block.data(), want);
        for (int i = 0; i < n; ++i) {
            const float m = std::clamp(0.5f * (block[i * 2] + block[i * 2 + 1]), -1.0f, 1.0f);
            out.samples.push_back(static_cast<std::int16_t>(std::lround(m * 32767.0f)));
        }
        if (n < want) break;
    }
    if (stream.Failed()) {
        error = stream.Error();
        return std::nullopt;
    }
    if (out.samples.empty()) {
        error = "no sound in it";
        return std::nullopt;
    }
    return out;
}

std::optional<DecodedSound> DecodeSoundFile(const std::string& path, double maxSeconds, std::string& error) {
    auto s = AudioStream::OpenFile(path, error);
    if (!s) return std::nullopt;
    return DecodeSound(*s, maxSeconds, error);
}

}  // namespace Engine
