#pragma once
// Key-value preferences holding one string per key. Tests use MemoryPreferences; the game
// uses FilePreferences, one JSON object in prefs.json, written atomically.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Preferences {
public:
    virtual ~Preferences() = default;
    std::optional<std::string> Get(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    void SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }
    // Makes the values durable; false (with a message on stderr) when that failed.
    virtual bool Save() = 0;
    // What is stored holds something the reader could not take in (a damaged record): the
    // next save keeps the stored form as it was before replacing it.
    virtual void KeepStoredCopy(const std::string& why) = 0;

protected:
    std::map<std::string, std::string> values_;
};

class MemoryPreferences final : public Preferences {
public:
    bool Save() override {
        ++saves;
        return true;
    }
    void KeepStoredCopy(const std::string& why) override { copiesAsked.push_back(why); }
    int saves = 0;
    std::vector<std::string> copiesAsked;
};

class FilePreferences final : public Preferences {
public:
    // Loads the file if present. A file that cannot be read as a JSON object of strings is
    // renamed aside (prefs.json.damaged-N) with a message on stderr, and the values start
    // empty, so the next save never overwrites what might still be recovered by hand.
    explicit FilePreferences(std::filesystem::path file);

    // Writes a temporary file in the same folder, flushes and syncs it, then renames it over
    // the old one: a failure at any point leaves the previous file whole. When asked to (or
    // when the load ignored entries), the file as it stood is first kept beside it
    // (prefs.json.damaged-N); a save that cannot keep it replaces nothing.
    bool Save() override;
    void KeepStoredCopy(const std::string& why) override;

    // Removes the temporary files (.prefs.XXXXXX) of saves that a kill or a power cut cut
    // short in that folder: only regular files of exactly that naming that no live save
    // holds. Returns how many went.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);

    const std::filesystem::path& File() const { return file_; }
    // The folder for prefs.json: $VARNHOLT_DATA_DIR, else $XDG_DATA_HOME/varnholt, else
    // ~/.local/share/varnholt; empty when none can be worked out.
    static std::filesystem::path DefaultFolder();

private:
    void Load();
    void MoveAside(const std::string& why);
    bool KeepCopy();
    std::filesystem::path file_;
    std::string keepReason_;  // set: the next save keeps a copy first
};

}  // namespace Engine
