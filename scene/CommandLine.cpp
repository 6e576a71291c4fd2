/*
 * Turns the arguments into settings, stopping at the first bad one. Settings read before it stay
 * filled in, so error has to be checked first. Parsing starts at index 0, so args must not include
 * the program's name.
 */
#include "scene/CommandLine.h"

#include <charconv>

namespace Varnholt {

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // Without the sign check "-1" would parse as a long and pass for the run-until-quit value of
    // frames. The end check below refuses "12x", and an overflowing number fails through ec.
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the value so the loop does not read it as an option; null when the option
        // comes last.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--frames") {
            const std::string* v = value();
            long n = 0;
            if (!v || !ParseNumber(*v, n)) return cl.error = "--frames needs a whole number of frames", cl;
            cl.frames = n;
        } else if (a == "--seed") {
            const std::string* v = value();
            std::uint64_t s = 0;
            if (!v || !ParseNumber(*v, s)) return cl.error = "--seed needs a whole non-negative number", cl;
            cl.seed = s;
        } else {
            cl.error = "unknown argument: " + a;
            return cl;
        }
    }
    return cl;
}

const char* CommandLine::Usage() {
    return "usage: varnholt [--headless] [--frames N] [--seed S]\n"
           "  --headless   no window and no sound device\n"
           "  --frames N   quit after N frames\n"
           "  --seed S     seed the random generator (default: from entropy)\n";
}

}  // namespace Varnholt
