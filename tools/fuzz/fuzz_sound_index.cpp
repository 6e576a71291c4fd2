// libFuzzer entry: see tools/fuzz/FuzzTargets.h.
#include "tools/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Varnholt::Fuzz::SoundIndex(data, size);
    // Zero lets libFuzzer keep the input for its corpus.
    return 0;
}
