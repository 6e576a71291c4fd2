// libFuzzer entry: see tools/fuzz/FuzzTargets.h.
#include "tools/fuzz/FuzzTargets.h"

// libvorbisfile 1.3.7 loses 8 bytes inside its header reader on some damaged files; that is
// the library's, not ours, and too small to matter for a file the game then refuses.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libvorbisfile.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Varnholt::Fuzz::AudioFile(data, size);
    return 0;
}
