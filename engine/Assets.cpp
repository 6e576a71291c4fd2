/*
 * Finds the folder that holds the game's data and reads named files from it whole. The folder is
 * looked up again on each call and never cached, so a changed environment variable takes effect at
 * the next read.
 */
#include "engine/Assets.h"

#include <cstdlib>
#include <system_error>

#include "engine/Files.h"

namespace Engine {

std::filesystem::path Assets::Folder() {
    // A variable that is set but empty counts as unset.
    if (const char* d = std::getenv("VARNHOLT_ASSETS_DIR"); d && *d) return d;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // A binary at /opt/game/bin/run gives /opt/game/share/varnholt.
        const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "varnholt";
        // lang.xml marks a complete installed asset folder.
        if (std::filesystem::is_regular_file(installed / "lang.xml", ec)) return installed;
    }
    return VARNHOLT_SOURCE_ASSETS_DIR;
}

std::optional<std::string> Assets::ReadText(std::string_view fileName, std::string* error) {
    const std::filesystem::path path = Folder() / fileName;
    std::string text, why;
    if (ReadRegularFile(path, text, why) != FileStatus::ok) {
        if (error) *error = "cannot read " + path.string() + ": " + why;
        return std::nullopt;
    }
    return text;
}

}  // namespace Engine
