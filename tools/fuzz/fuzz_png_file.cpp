// libFuzzer entry: see tools/fuzz/PngTarget.h.
#include "tools/fuzz/PngTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Varnholt::Fuzz::PngFile(data, size);
    return 0;
}
