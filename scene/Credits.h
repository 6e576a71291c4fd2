#pragma once
// What the credits screen says under its three headings: the makers, the music and the card
// art's sources with their licences. assets/CREDITS.md says the same at length; a test holds
// the two together, so a source added to one and not the other turns it red.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Varnholt::Credits {

inline constexpr std::string_view kMakers = "The Varnholt developers";

// The music is our own; its instruments are a soundfont's, named with its licence.
inline constexpr std::string_view kSoundfont = "FluidR3 General MIDI soundfont";
inline constexpr std::string_view kSoundfontLicence = "MIT";

// An icon set the card pictures come from: its name and licence as CREDITS.md's heading
// gives them ("### <name> (<licence>)"), what the screen says of it, and its authors where
// its licence asks that they be named beside the art.
struct ArtSource {
    std::string_view name;
    std::string_view licence;
    std::string_view line;
    std::span<const std::string_view> authors;
};

inline constexpr std::string_view kGameIconsAuthors[] = {
    "Lorc",         "Delapouite",     "John Colburn",  "Felbrigg",     "John Redman",
    "Carl Olsen",   "Sbed",           "PriorBlue",     "Willdabeast",  "Viscious Speed",
    "Lord Berandas", "Irongamer",     "HeavenlyDog",   "Lucas",        "Faithtoken",
    "Skoll",        "Andy Meneely",   "Cathelineau",   "Kier Heyl",    "Aussiesim",
    "Sparker",      "Zeromancer",     "Rihlsul",       "Quoting",      "Guard13007",
    "DarkZaitzev",  "SpencerDub",     "GeneralAce135", "Zajkonur",     "Catsu",
    "Starseeker",   "Pepijn Poolman", "Pierre Leducq", "Caro Asercion",
};

inline constexpr ArtSource kArtSources[] = {
    {"Game icons", "CC BY 3.0",
     "Game icons (game-icons.net), CC BY 3.0 (creativecommons.org/licenses/by/3.0), recoloured, by",
     kGameIconsAuthors},
    {"Fluent Emoji, flat style", "MIT",
     "Fluent Emoji, flat style, by Microsoft (github.com/microsoft/fluentui-emoji), MIT licence",
     {}},
};

// The music line under its heading.
std::string MusicLine();

// The lines under the card themes' heading, in order: each source's line, then its authors
// joined and broken into lines of at most maxChars characters.
std::vector<std::string> ArtLines(std::size_t maxChars);

}  // namespace Varnholt::Credits
