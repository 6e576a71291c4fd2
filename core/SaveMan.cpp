#include "core/SaveMan.h"

namespace Varnholt {

// Storage comes in the next step; for now the fields keep their start values.
void SaveManRecord::LoadCountersVersion(Engine::Preferences&) {}
void SaveManRecord::LoadSettingsVersion(Engine::Preferences&) {}
void SaveManRecord::LoadCounters(Engine::Preferences&) {}
void SaveManRecord::LoadSettings(Engine::Preferences&) {}
bool SaveManRecord::SaveCounters(Engine::Preferences&, bool) { return false; }
bool SaveManRecord::SaveCountersVersion(Engine::Preferences&, bool) { return false; }
bool SaveManRecord::SaveSettings(Engine::Preferences&, bool) { return false; }
bool SaveManRecord::SaveSettingsVersion(Engine::Preferences&, bool) { return false; }
void SaveManRecord::FlushSaves(Engine::Preferences& prefs) { prefs.Save(); }

void SaveManRecord::LoadAll(Engine::Preferences& prefs) {
    LoadCountersVersion(prefs);
    LoadSettingsVersion(prefs);
    LoadCounters(prefs);
    LoadSettings(prefs);
}

void SaveManRecord::SaveAll(Engine::Preferences& prefs) {
    if (SaveCounters(prefs, false)) SaveCountersVersion(prefs, false);
    if (SaveSettings(prefs, false)) SaveSettingsVersion(prefs, false);
    FlushSaves(prefs);
}

}  // namespace Varnholt
