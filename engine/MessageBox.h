#pragma once
// A native message box over the game's window. The backend installs the way to show one
// (the headless backend records it); without one the text goes to stderr. Showing blocks
// the frame until the player closes the box, so the loop counts the frame that follows as
// one fixed step: the clocks that run on measured time do not jump by the time it was open.
#include <functional>
#include <string_view>

namespace Engine {

struct MessageBox {
    using Handler = std::function<void(std::string_view title, std::string_view text)>;

    static void Install(Handler handler) { handler_ = std::move(handler); }
    static void Show(std::string_view title, std::string_view text);
    // True once after a box was shown: the loop's note that the last frame stalled.
    static bool TakeShown() {
        const bool shown = shown_;
        shown_ = false;
        return shown;
    }
    static void Reset() {
        handler_ = nullptr;
        shown_ = false;
    }

private:
    static inline Handler handler_;
    static inline bool shown_ = false;
};

}  // namespace Engine
