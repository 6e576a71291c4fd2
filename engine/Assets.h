#pragma once
// The game's own data files (texts and the like), found by file name in one folder:
// $VARNHOLT_ASSETS_DIR when set, else <binary>/../share/varnholt when that holds the game's
// files (an installed game), else the assets/ folder of the source tree the build was made
// from (a build tree, tests included).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct Assets {
    Assets() = delete;
    static std::filesystem::path Folder();
    // The whole file; nullopt, with the reason in *error, when it cannot be read.
    static std::optional<std::string> ReadText(std::string_view fileName, std::string* error = nullptr);
};

}  // namespace Engine
