#pragma once
// Whole-scene menu tests: the menus form of the game on memory preferences and the headless
// backend, driven frame by frame with injected touches, keys and focus. Names repeat across
// screens, so Tap looks an object up under the screen being shown.
//
// The services write into a fresh folder of the test's own (never the player's), the account
// is "tester", and no advert ever loads unless the test scripts the advert client before it
// is requested.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "core/GameState.h"
#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Preferences.h"
#include "engine/Trace.h"
#include "engine/headless/HeadlessBackend.h"
#include "scene/Game.h"
#include "services/LocalAdClient.h"
#include "ui/GUIManager.h"
#include "ui/ScreenFader.h"

namespace Varnholt::Testing {

// Sounds the named source has played so far, as the trace records them (trace switched on).
inline int SoundsPlayed(std::string_view source) {
    const std::string prefix = "sound:" + std::string(source) + ":";
    return static_cast<int>(std::count_if(Engine::Trace::entries.begin(), Engine::Trace::entries.end(),
                                          [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
}

class MenuDriver {
public:
    explicit MenuDriver(bool analytics = true) : MenuDriver(nullptr, analytics) {}
    // The saved records in the test's own store (a file, say); null: in memory.
    explicit MenuDriver(Engine::Preferences* store, bool analytics = true)
        : folder_(FreshFolder()),
          game_(store ? *store : prefs_, GameForm::menus, {folder_, "tester", analytics}),
          loop_(backend_, game_.GetScene()) {
        game_.AdClient()->script.loadSeconds = std::numeric_limits<double>::infinity();
    }

    // A folder of its own for each driver of a test, emptied first.
    static std::filesystem::path FreshFolder() {
        static int drivers = 0;
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "menus-" + std::to_string(++drivers);
        if (test) name += std::string("-") + test->test_suite_name() + "-" + test->name();
        for (char& c : name)
            if (c == '/') c = '_';
        const std::filesystem::path dir = std::filesystem::path(VARNHOLT_TEST_TMP) / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }
    const std::filesystem::path& Folder() const { return folder_; }
    // Lines of the analytics log in the test's folder for that event.
    int LoggedEvents(std::string_view event) const {
        std::ifstream in(folder_ / "analytics.jsonl");
        const std::string tag = "\"event\":\"" + std::string(event) + "\"";
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find(tag) != std::string::npos;
        return n;
    }

    Game& GetGame() { return game_; }
    GUIManager& Gui() { return *game_.Menus(); }
    ScreenFader& Fader() { return *game_.Fader(); }
    Engine::HeadlessBackend& Backend() { return backend_; }
    Engine::MemoryPreferences& Prefs() { return prefs_; }
    long Frames() const { return frames_; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            loop_.Frame();
            ++frames_;
        }
    }

    // Steps until pred holds, at most maxFrames frames; true when it came to hold.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Step();
        }
        return pred();
    }
    bool RunUntilScreen(GameConstants::MenuScreen screen, int maxFrames) {
        return RunUntil([screen] { return GameState.currentScreen == screen; }, maxFrames);
    }

    // The shown screen's node (the one fading in during a transition), or null.
    Engine::Node* CurrentScreen() { return Fader().selectedMenuObject; }
    // An object by name under the shown screen, searched depth first; null when absent.
    Engine::Node* FindOnScreen(std::string_view name) {
        Engine::Node* screen = CurrentScreen();
        Engine::Node* found = nullptr;
        if (screen)
            screen->Walk([&](Engine::Node& n) {
                if (!found && n.Name() == name) found = &n;
            });
        return found;
    }

    // A finger down on the object's centre for one frame, then up. False when the object
    // is not on the shown screen.
    bool Tap(std::string_view name) {
        Engine::Node* n = FindOnScreen(name);
        if (!n) return false;
        const Engine::Vec3 w = n->WorldPosition();
        const Engine::Vec2 p = Engine::FindView(game_.GetScene().Root()).WorldToScreen({w.x, w.y});
        backend_.InjectTouchDown(p);
        Step();
        backend_.InjectTouchUp(p);
        Step();
        return true;
    }
    // A finger down on a world point for one frame, then up.
    void TapAt(Engine::Vec2 world) {
        const Engine::Vec2 p = Engine::FindView(game_.GetScene().Root()).WorldToScreen(world);
        backend_.InjectTouchDown(p);
        Step();
        backend_.InjectTouchUp(p);
        Step();
    }
    // A finger from one world point to another over the given frames.
    void Drag(Engine::Vec2 fromWorld, Engine::Vec2 toWorld, int frames) {
        const Engine::CameraView view = Engine::FindView(game_.GetScene().Root());
        backend_.InjectTouchDown(view.WorldToScreen(fromWorld));
        Step();
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            backend_.InjectTouchMove(view.WorldToScreen(fromWorld + (toWorld - fromWorld) * t));
            Step();
        }
        backend_.InjectTouchUp(view.WorldToScreen(toWorld));
        Step();
    }
    // A key pressed for one frame, then released.
    void Press(Engine::Key key) {
        backend_.InjectKey(key, true);
        Step();
        backend_.InjectKey(key, false);
        Step();
    }
    void Focus(bool focused) {
        backend_.InjectFocus(focused);
        Step();
    }

private:
    std::filesystem::path folder_;
    Engine::MemoryPreferences prefs_;
    Engine::HeadlessBackend backend_;
    Game game_;
    Engine::Loop loop_;
    long frames_ = 0;
};

}  // namespace Varnholt::Testing
