/*
 * Wires a grid of key sprites to the command field and keeps the key labels in step with the
 * layout and the shift state. Init binds the keys; from then on a click goes to Down or to one of
 * the special actions. What an ordinary key types is read back from its label on screen, so a
 * change of layout or shift has to be followed by Update before the next key is pressed. Toggle
 * returns the state to unshifted abc, whether it shows or hides the keys.
 */
#include "game/shared/cheater/onscreen_keyboard.h"

#ifdef HOG_CHEATS

#include <fmt/format.h>

#include "game/shared/cheater/cheat_panel.h"
#include "game/shared/cheater/cheater_module.h"
#include "game/shared/cheater/console_commands.h"
#include "game/shared/cheater/console_cursor.h"
#include "game/shared/cheater/panel_objects.h"
#include "game/shared/common/cheat_build.h"
#include "game/shared/world.h"

namespace game {

namespace {

using platform::InputEvent;
using platform::Num;
using Layer = OnscreenKeyboard::Layer;

constexpr std::string_view Z = OnscreenKeyboard::kKeep;

// Table indices are the 1-based key positions less one. The entries at (1,11), (3,9), (4,1) and
// (4,3) are kept in all four tables because Bind gives those keys actions of their own; a label
// put there would be shown but not typed.
constexpr Layer kAbc = {{
    {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p", Z},
    {"a", "s", "d", "f", "g", "h", "j", "k", "l", Z, Z},
    {"shift", "z", "x", "c", "v", "b", "n", "m", Z, Z, Z},
    {Z, ",", Z, ".", Z, Z, Z, Z, Z, Z, Z},
}};
constexpr Layer kAbcShift = {{
    {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", Z},
    {"A", "S", "D", "F", "G", "H", "J", "K", "L", Z, Z},
    {"shift", "Z", "X", "C", "V", "B", "N", "M", Z, Z, Z},
    {Z, ",", Z, ".", Z, Z, Z, Z, Z, Z, Z},
}};
constexpr Layer k123 = {{
    {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", Z},
    {"#", "/", "{", "}", "(", ")", "*", ":", "\"", Z, Z},
    {"shift", "[", "]", "+", "=", "-", "_", ";", Z, Z, Z},
    {Z, ",", Z, ".", Z, Z, Z, Z, Z, Z, Z},
}};
constexpr Layer k123Shift = {{
    {Z, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z},
    {Z, "\\", Z, Z, Z, Z, Z, Z, "'", Z, Z},
    {"shift", Z, Z, Z, Z, Z, Z, Z, Z, Z, Z},
    {Z, ",", Z, ".", Z, Z, Z, Z, Z, Z, Z},
}};

}  // namespace

std::string OnscreenKeyboard::KeySprite(int row, int column) {
  return fmt::format("spr_cheater_console_keyboard_keys_{}_{}", row, column);
}
std::string OnscreenKeyboard::KeyLabel(int row, int column) {
  return fmt::format("txt_cheater_console_keyboard_keys_{}_{}", row, column);
}

const Layer& OnscreenKeyboard::Labels(std::string_view layout, bool shift) {
  if (layout == "123") return shift ? k123Shift : k123;
  return shift ? kAbcShift : kAbc;
}

void OnscreenKeyboard::Bind(int row, int column) {
  World& world = console_.world();
  platform::SceneGraph& scene = world.platform().scene();
  const std::string sprite = KeySprite(row, column);
  const platform::OwnerId owner = world.platform().lifetime().Current();
  auto on = [owner](std::function<void()> fn) {
    return platform::Handler{owner, [fn = std::move(fn)](const platform::Value&) { fn(); }};
  };
  // Each key starts as an ordinary one, and the five positions below replace that action. Moving
  // one of these keys means changing its position here and in the layer tables.
  std::function<void()> press = [this, row, column] { Down(row, column); };
  if (row == 1 && column == 11) press = [this] { Backspace(); };
  if (row == 3 && column == 1) press = [this] { ShiftDown(); };
  if (row == 3 && column == 9) press = [this] { Enter(); };
  if (row == 4 && column == 1) press = [this] { Switch(); };
  if (row == 4 && column == 3) press = [this] { Space(); };
  SetHandlerIf(scene, sprite, InputEvent::MouseDown, on(press));
  // The sprite name is captured by copy, since the local string is gone when the pointer event
  // arrives.
  SetHandlerIf(scene, sprite, InputEvent::MouseEnter, on([&world, &scene, sprite] {
                 HandCursor(world);
                 scene.SetNum(sprite, Num::color_r, 0);
               }));
  SetHandlerIf(scene, sprite, InputEvent::MouseLeave, on([&world, &scene, sprite] {
                 DefaultCursor(world);
                 scene.SetNum(sprite, Num::color_r, 1);
               }));
}

void OnscreenKeyboard::Init() {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kKeysPerRow[static_cast<std::size_t>(r - 1)]; ++c) Bind(r, c);
  World& world = console_.world();
  platform::SceneGraph& scene = world.platform().scene();
  const platform::OwnerId owner = world.platform().lifetime().Current();
  SetHandlerIf(scene, kButton, InputEvent::MouseDown,
               platform::Handler{owner, [this](const platform::Value&) { Toggle(); }});
  SetHandlerIf(scene, kButton, InputEvent::MouseEnter,
               platform::Handler{owner, [&world, &scene](const platform::Value&) {
                                   HandCursor(world);
                                   scene.SetNum(kButton, Num::color_r, 0);
                                 }});
  SetHandlerIf(scene, kButton, InputEvent::MouseLeave,
               platform::Handler{owner, [&world, &scene](const platform::Value&) {
                                   DefaultCursor(world);
                                   scene.SetNum(kButton, Num::color_r, 0.9);
                                 }});
}

void OnscreenKeyboard::Down(int row, int column, std::string_view symbol) {
  platform::SceneGraph& scene = console_.world().platform().scene();
  std::string typed(symbol);
  // Without a symbol the label itself is the character typed, so a missing or non-string label
  // appends nothing.
  if (typed.empty()) {
    const platform::Value label = scene.Exists(KeyLabel(row, column))
                                      ? scene.GetParam(KeyLabel(row, column), "text")
                                      : platform::Value();
    if (label.is_string()) typed = label.get<std::string>();
  }
  if (!scene.Exists(CheatPanel::kField)) return;
  const platform::Value text = scene.GetParam(CheatPanel::kField, "text");
  scene.SetParam(CheatPanel::kField, "text",
                 (text.is_string() ? text.get<std::string>() : std::string()) + typed);
  // Shift is released only after the field was written; without a field the method has already
  // returned and shift stays on.
  if (shift_) ShiftDown();
}

void OnscreenKeyboard::Update() {
  platform::SceneGraph& scene = console_.world().platform().scene();
  const Layer& labels = Labels(layout_, shift_);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) {
      const std::string_view entry =
          labels[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
      // The walk covers all 11 columns although the rows have 11, 9, 9 and 4 keys, so the
      // existence check also passes over positions that have no label.
      if (entry == kKeep || !scene.Exists(KeyLabel(r, c))) continue;
      scene.SetNum(KeyLabel(r, c), Num::raw_text, 1);
      scene.SetParam(KeyLabel(r, c), "text", std::string(entry));
    }
}

void OnscreenKeyboard::ShiftDown() {
  shift_ = !shift_;
  Update();
}

void OnscreenKeyboard::Switch() {
  platform::SceneGraph& scene = console_.world().platform().scene();
  // The key takes the name of the layout being left, so this must come before layout_ changes:
  // going from abc to 123, it reads abc.
  if (scene.Exists(KeyLabel(4, 1))) {
    scene.SetNum(KeyLabel(4, 1), Num::raw_text, 1);
    scene.SetParam(KeyLabel(4, 1), "text", std::string(layout_));
  }
  layout_ = layout_ == "abc" ? "123" : "abc";
  shift_ = false;
  Update();
}

void OnscreenKeyboard::Backspace() {
  platform::SceneGraph& scene = console_.world().platform().scene();
  if (!scene.Exists(CheatPanel::kField)) return;
  const platform::Value text = scene.GetParam(CheatPanel::kField, "text");
  // Calling pop_back on an empty string is undefined, hence the check. One byte is cut, which is a
  // whole character for anything these keys type.
  if (!text.is_string() || text.get<std::string>().empty()) return;
  std::string cut = text.get<std::string>();
  cut.pop_back();
  scene.SetParam(CheatPanel::kField, "text", cut);
}

// The symbol is passed in because the tables hold no space for this key; going through Down also
// releases shift.
void OnscreenKeyboard::Space() { Down(4, 3, " "); }

// The keyboard's enter logs the line and closes; it never runs it.
void OnscreenKeyboard::Enter() {
  World& world = console_.world();
  platform::SceneGraph& scene = world.platform().scene();
  const platform::Value text = scene.Exists(CheatPanel::kField)
                                   ? scene.GetParam(CheatPanel::kField, "text")
                                   : platform::Value();
  world.log().Write("ConsoleDown");
  if (IsCheatEditorBuild(world.platform()))
    world.log().Write("[ cmn.INFO ] || Code executed: " +
                      ConsoleTextForTrace(text.is_string() ? text.get<std::string>() : ""));
  Toggle();
}

void OnscreenKeyboard::Toggle() {
  platform::SceneGraph& scene = console_.world().platform().scene();
  if (!scene.Exists(kGroup)) return;
  const double shown = scene.GetNum(kGroup, Num::visible) > 0 ? 0.0 : 1.0;
  scene.SetNum(kGroup, Num::visible, shown);
  // Input follows visibility, so that hidden keys take no clicks.
  scene.SetNum(kGroup, Num::input, shown);
  layout_ = "abc";
  shift_ = false;
  // The labels may still be those of 123 or of shift from the last use, so they are rewritten for
  // the reset state.
  if (shown > 0) Update();
}

}  // namespace game

#endif  // HOG_CHEATS
