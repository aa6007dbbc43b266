#pragma once
// SDL key codes onto the Windows virtual-key codes the game listens for.
#include <SDL.h>

#include <optional>

namespace presenter {

// Letters and digits by their upper-case ASCII code, F1..F12 as 112..123,
// the editing, arrow, keypad and punctuation keys by their usual codes;
// keys the game has no code for answer nothing.
std::optional<int> VirtualKeyOf(SDL_Keycode key);

}  // namespace presenter
