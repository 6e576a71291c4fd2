#pragma once
// The key-to-text table for the texts on screen. One text asset, "lang" (lang.xml), holds
// every language: under its root, one element per language named "English", "German", ...;
// under that, one element per text with the key in its "name" attribute and the text as its
// content. Loading a language rebuilds the table from that section; a key the loaded
// language lacks reads "ERROR".
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Varnholt {

class Localization {
public:
    Localization() = delete;
    static constexpr std::string_view assetFile = "lang.xml";
    static constexpr std::string_view missingText = "ERROR";

    // Rebuilds the table from the named section (exact, case-sensitive). A missing section
    // gives an empty table and no error. Returns the empty text when all went well, else
    // what went wrong: an asset that cannot be read or parsed (the old table stays), or a
    // node in the section that is not an entry or a key met twice (the load stops there;
    // the entries before it stay). Callers report the error and go on with what loaded.
    static std::string LoadLanguage(std::string_view languageName);
    static std::string LoadLanguageFromText(std::string_view xml, std::string_view languageName);

    // The text for the key (exact, case-sensitive), or "ERROR".
    static std::string GetText(std::string_view key);

    // Back to no table at all.
    static void Reset() { texts_.reset(); }

private:
    static inline std::unique_ptr<std::unordered_map<std::string, std::string>> texts_;
};

}  // namespace Varnholt
