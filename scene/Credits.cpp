/*
 * Builds the credits text from the constants in the header, wrapping only the author names.
 */
#include "scene/Credits.h"

namespace Varnholt::Credits {

std::string MusicLine() {
    return "Composed for the game, played with the " + std::string(kSoundfont) + " (" +
           std::string(kSoundfontLicence) + " licence)";
}

std::vector<std::string> ArtLines(std::size_t maxChars) {
    std::vector<std::string> lines;
    for (const ArtSource& source : kArtSources) {
        lines.emplace_back(source.line);
        std::string line;
        for (std::size_t i = 0; i < source.authors.size(); ++i) {
            const std::string name =
                std::string(source.authors[i]) + (i + 1 < source.authors.size() ? "," : ".");
            // The 1 is the joining space. With maxChars 20, "Lorc, Delapouite," takes 17 and "John
            // Colburn," starts a new line. A name longer than maxChars gets its own line, uncut.
            if (!line.empty() && line.size() + 1 + name.size() > maxChars) {
                lines.push_back(line);
                line.clear();
            }
            line += (line.empty() ? "" : " ") + name;
        }
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

}  // namespace Varnholt::Credits
