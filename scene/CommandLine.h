#pragma once
// The game's command line: --headless, --frames N, --seed S. Bad arguments give a usage
// message and exit status 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Varnholt {

struct CommandLine {
    bool headless = false;
    long frames = -1;                   // -1: run until the player quits
    std::optional<std::uint64_t> seed;  // absent: seed from entropy
    bool help = false;
    std::string error;  // non-empty when the arguments are bad

    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace Varnholt
