/*
 * Checks the two steps that bring SDL input into the game. First, MapEvent turns an SDL event into
 * a plain InputCall without needing a platform, with VirtualKeyOf giving the key numbers. Then
 * Apply hands that call to a real platform, where its effect is read from the hovered object, a
 * handler, a text field or the notices on the bus. Events are built by hand, so no window is
 * opened and the pointer coordinates are given directly in layout units.
 */
#include "presenter/input_mapping.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/notices.h"
#include "platform/platform.h"
#include "presenter/key_codes.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace presenter {
namespace {

using CallKind = InputCall::Kind;

TEST(VirtualKeyOfTest, MapsSdlKeysOntoWindowsCodes) {
  // Several keys may share one code: both Enter keys give 13, and a left or right modifier gives
  // the general one. Letters take their capital's code, so SDLK_a (97) becomes 65. Keypad digits
  // keep a range of their own, 96 to 105, apart from 48 to 57 for the top row.
  const std::pair<SDL_Keycode, int> table[] = {
      {SDLK_F1, 112},      {SDLK_F5, 116},    {SDLK_F12, 123},     {SDLK_RETURN, 13},
      {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27}, {SDLK_BACKSPACE, 8}, {SDLK_SPACE, 32},
      {SDLK_a, 65},        {SDLK_m, 77},      {SDLK_z, 90},        {SDLK_0, 48},
      {SDLK_9, 57},        {SDLK_TAB, 9},     {SDLK_LEFT, 37},     {SDLK_DOWN, 40},
      {SDLK_DELETE, 46},   {SDLK_KP_0, 96},   {SDLK_KP_9, 105},    {SDLK_BACKQUOTE, 192},
      {SDLK_LSHIFT, 16},   {SDLK_RCTRL, 17},
  };
  for (const auto& [sdl, vk] : table) EXPECT_EQ(VirtualKeyOf(sdl), vk) << SDL_GetKeyName(sdl);
  // Keys without a code give an empty result rather than zero, so MapEvent can drop them.
  for (SDL_Keycode none : {SDLK_F13, SDLK_MENU, SDLK_AUDIOPLAY, SDLK_UNKNOWN})
    EXPECT_FALSE(VirtualKeyOf(none)) << SDL_GetKeyName(none);
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  // SDL_Event is a union, so the position goes into the member that belongs to the event's type.
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
  }
  return e;
}

SDL_Event KeyDown(SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

TEST(MapEventTest, PointerEventsCarryLayoutCoordinates) {
  InputCall move = MapEvent(Mouse(SDL_MOUSEMOTION, 683, 384));
  EXPECT_EQ(move.kind, CallKind::MouseMove);
  EXPECT_EQ(move.at.x, 683);
  EXPECT_EQ(move.at.y, 384);
  EXPECT_EQ(MapEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)).kind, CallKind::MouseDown);
  EXPECT_EQ(MapEvent(Mouse(SDL_MOUSEBUTTONUP, 10, 20)).kind, CallKind::MouseUp);
  EXPECT_EQ(MapEvent(Mouse(SDL_MOUSEBUTTONUP, 10, 20)).at.y, 20);
  // Other buttons do nothing.
  EXPECT_EQ(MapEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT)).kind, CallKind::None);
  EXPECT_EQ(MapEvent(Mouse(SDL_MOUSEBUTTONUP, 10, 20, SDL_BUTTON_MIDDLE)).kind, CallKind::None);
}

TEST(MapEventTest, KeysRepeatForBackspaceOnly) {
  const InputCall f1 = MapEvent(KeyDown(SDLK_F1));
  EXPECT_EQ(f1.kind, CallKind::Key);
  EXPECT_EQ(f1.key, 112);
  // A held key sends repeats; F1 must count once per press, while a held Backspace goes on
  // deleting.
  EXPECT_EQ(MapEvent(KeyDown(SDLK_F1, true)).kind, CallKind::None);
  const InputCall back = MapEvent(KeyDown(SDLK_BACKSPACE, true));
  EXPECT_EQ(back.kind, CallKind::Key);
  EXPECT_EQ(back.key, 8);
  EXPECT_EQ(MapEvent(KeyDown(SDLK_F13)).kind, CallKind::None);
  // A valid key with its type changed, so it is the release itself that is ignored and not an
  // unknown key.
  SDL_Event up = KeyDown(SDLK_a);
  up.type = SDL_KEYUP;
  EXPECT_EQ(MapEvent(up).kind, CallKind::None);
}

TEST(MapEventTest, TextWindowAndQuitEvents) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The text member is a small fixed array inside the event, so test strings must stay short.
  std::strcpy(text.text.text, "ab");
  const InputCall typed = MapEvent(text);
  EXPECT_EQ(typed.kind, CallKind::Text);
  EXPECT_EQ(typed.text, "ab");
  EXPECT_EQ(MapEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)).kind, CallKind::Paused);
  EXPECT_EQ(MapEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)).kind, CallKind::Resumed);
  EXPECT_EQ(MapEvent(WindowEvent(SDL_WINDOWEVENT_LEAVE)).kind, CallKind::PointerLeft);
  EXPECT_EQ(MapEvent(WindowEvent(SDL_WINDOWEVENT_RESIZED)).kind, CallKind::None);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(MapEvent(quit).kind, CallKind::Close);
}

// Runs events through MapEvent and Apply against a platform of the test's own and records the
// notices that follow.
class ApplyTest : public ::testing::Test {
 protected:
  // Call this first in a test, since `p` is null until then. The device is a parameter because
  // Escape acts differently on Android.
  void Make(const std::string& platform_name = "pc", const std::string& device = "desktop") {
    platform::DeviceProfile profile;
    profile.platform = platform_name;
    profile.device = device;
    profile.cheat_build = true;
    p = std::make_unique<platform::Platform>(
        testing_support::TestPlatformOptions(dir, {.device = profile}));
    for (std::string_view n : {platform::notices::kCheatKey, platform::notices::kAndroidBack,
                               platform::notices::kAppPaused, platform::notices::kAppResumed,
                               platform::notices::kAppClosing}) {
      // An entry is the notice's name followed at once by its payload as JSON, so one string
      // comparison checks both. `n` is captured by value because the loop variable is gone by the
      // time a notice arrives.
      p->bus().Subscribe(
          std::string(n),
          [this, n](const platform::Value& v) { heard.push_back(std::string(n) + v.dump()); },
          platform::kPlatformOwner);
    }
  }
  void Run(const SDL_Event& e) { Apply(*p, MapEvent(e)); }

  // Declared before `p`, so the folder outlives the platform that was set up on it.
  testing_support::TempDir dir;
  std::unique_ptr<platform::Platform> p;
  std::vector<std::string> heard;
};

TEST_F(ApplyTest, MouseReachesTheObjectUnderThePointer) {
  Make();
  p->scene().Create(platform::ObjectKind::Obj, "obj_button", platform::roots::kLevel);
  // The box covers x from 100 to 140 and y from 50 to 80, so the pointer at 110, 60 lies inside
  // it.
  p->scene().SetParams(
      "obj_button", {{"pos_x", 100}, {"pos_y", 50}, {"width", 40}, {"height", 30}, {"input", 1}});
  std::vector<std::string> got;
  p->scene().SetHandler("obj_button", platform::InputEvent::MouseDown,
                        platform::Handler{platform::kPlatformOwner, [&](const platform::Value& s) {
                                            got.push_back(s.dump());
                                          }});
  Run(Mouse(SDL_MOUSEMOTION, 110, 60));
  EXPECT_EQ(p->input().Hovered(), "obj_button");
  Run(Mouse(SDL_MOUSEBUTTONDOWN, 110, 60));
  Run(Mouse(SDL_MOUSEBUTTONUP, 110, 60));
  // One entry after a press and a release: the handler is bound to MouseDown, and the move and the
  // release must not reach it.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_NE(got[0].find("\"x\":110"), std::string::npos) << got[0];
  // The pointer's last position is still over the button, so hovering has to be cleared by the
  // leave event itself.
  Run(WindowEvent(SDL_WINDOWEVENT_LEAVE));
  EXPECT_EQ(p->input().Hovered(), "");
}

TEST_F(ApplyTest, KeysReachTheKeySinkAndTextTheFocusedField) {
  Make();
  Run(KeyDown(SDLK_F2));
  ASSERT_EQ(heard.size(), 1u);
  // F2 follows F1's 112, hence 113.
  EXPECT_EQ(heard[0], std::string(platform::notices::kCheatKey) + "{\"key\":113}");
  p->scene().Create(platform::ObjectKind::Ted, "ted_name", platform::roots::kLevel);
  p->scene().SetParams("ted_name", {{"input", 1},
                                    {"raw_text", 1},
                                    {"inputrect_init", 1},
                                    {"inputrect_w", 100},
                                    {"inputrect_h", 20}});
  // The press falls inside the 100 x 20 input box and gives the field focus; without it the typed
  // text would have no field to go to.
  Run(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5));
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "Ann");
  Run(text);
  // Backspace arrives as a key, not as text, and still edits the focused field: "Ann" loses its
  // last letter.
  Run(KeyDown(SDLK_BACKSPACE));
  EXPECT_EQ(p->scene().GetParam("ted_name", "text"), "An");
}

TEST_F(ApplyTest, EscapeIsTheBackKeyOnceOnAndroid) {
  Make("android", "phone");
  Run(KeyDown(SDLK_ESCAPE));
  // One press gives two notices, the key first and then the back request. The exact count catches
  // a back request sent twice.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], std::string(platform::notices::kCheatKey) + "{\"key\":27}");
  EXPECT_EQ(heard[1], std::string(platform::notices::kAndroidBack) + "{}");
}

TEST_F(ApplyTest, FocusAndCloseBecomeApplicationNotices) {
  Make();
  Run(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  Run(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Run(quit);
  const std::vector<std::string> want = {std::string(platform::notices::kAppPaused) + "{}",
                                         std::string(platform::notices::kAppResumed) + "{}",
                                         std::string(platform::notices::kAppClosing) + "{}"};
  // Comparing the whole list checks the order too, and that no other subscribed notice slipped in
  // between.
  EXPECT_EQ(heard, want);
}

}  // namespace
}  // namespace presenter
