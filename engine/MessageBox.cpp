/*
 * Passes a message to the installed handler, or prints it to stderr without one, and flags it for
 * TakeShown.
 */
#include "engine/MessageBox.h"

#include <cstdio>

namespace Engine {

void MessageBox::Show(std::string_view title, std::string_view text) {
    if (handler_)
        handler_(title, text);
    else
        std::fprintf(stderr, "%.*s\n%.*s\n", static_cast<int>(title.size()), title.data(),
                     static_cast<int>(text.size()), text.data());
    shown_ = true;
}

}  // namespace Engine
