/*
 * Translates key codes by arithmetic where both numberings run in sequence, and by a table search
 * elsewhere. The ranges and the table share no key, so the order of the tests does not change the
 * answer.
 */
#include "presenter/key_codes.h"

#include <array>
#include <utility>

namespace presenter {
namespace {

constexpr int kVkF1 = 112;
constexpr int kVkNumpad0 = 96;

// Left and right modifiers share a code, as do both Enter keys, so the game cannot tell them
// apart. Adding a pair means raising the 40; a count above the real number would leave zero pairs
// that match SDLK_UNKNOWN.
constexpr std::array<std::pair<SDL_Keycode, int>, 40> kTable = {{
    {SDLK_BACKSPACE, 8},     {SDLK_TAB, 9},         {SDLK_RETURN, 13},        {SDLK_KP_ENTER, 13},
    {SDLK_LSHIFT, 16},       {SDLK_RSHIFT, 16},     {SDLK_LCTRL, 17},         {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},         {SDLK_RALT, 18},       {SDLK_PAUSE, 19},         {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},       {SDLK_SPACE, 32},      {SDLK_PAGEUP, 33},        {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},          {SDLK_HOME, 36},       {SDLK_LEFT, 37},          {SDLK_UP, 38},
    {SDLK_RIGHT, 39},        {SDLK_DOWN, 40},       {SDLK_INSERT, 45},        {SDLK_DELETE, 46},
    {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},   {SDLK_KP_MINUS, 109},     {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},   {SDLK_SEMICOLON, 186}, {SDLK_EQUALS, 187},       {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},       {SDLK_PERIOD, 190},    {SDLK_SLASH, 191},        {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220}, {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},
}};

// SDL places keypad 0 after 9, so it is handled apart. SDLK_KP_3 gives 96 + 1 + 2 = 99.
std::optional<int> KeypadDigit(SDL_Keycode key) {
  if (key == SDLK_KP_0) return kVkNumpad0;
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return kVkNumpad0 + 1 + (key - SDLK_KP_1);
  return std::nullopt;
}

}  // namespace

std::optional<int> VirtualKeyOf(SDL_Keycode key) {
  // SDL's letter codes are lower-case ASCII: SDLK_c gives 65 + 2 = 67.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return kVkF1 + (key - SDLK_F1);
  if (auto digit = KeypadDigit(key)) return digit;
  for (const auto& [sdl, vk] : kTable)
    if (sdl == key) return vk;
  return std::nullopt;
}

}  // namespace presenter
