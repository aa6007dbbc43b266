/*
 * Shows the found items, a title frame for the one under the mouse, and a large view of the one
 * clicked. All handlers turn on current_item_: empty means the small view, a key means the large
 * view is fully open. OpenLarge sets it and CloseLarge clears it in the end callback of their
 * fades, with the lock held from the start of the fade until then. Close clears it directly, so
 * leaving with the large view open still resets the screen.
 */
#include "game/levels/menu/rm_collectibles/collectibles_room.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/levels/common/content/menu_actions.h"
#include "game/levels/menu/focus_hover.h"
#include "game/levels/menu/popup_placement.h"
#include "game/shared/hubs/cmn_screen.h"
#include "game/shared/hubs/interface_widgets.h"
#include "game/shared/interface/object_handlers.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::collectibles {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr std::string_view kScreen = "obj_collectibles_screen";
constexpr std::string_view kBigPicture = "spr_collectibles_collect_big";
constexpr std::string_view kScreenTitle = "txt_collectibles_screen_title";
constexpr std::string_view kScreenText = "txt_collectibles_screen_desc";
constexpr std::string_view kScreenFrame = "collectibles_screen_back";
constexpr std::string_view kBackdrop = "spr_collectibles_black_back";
constexpr std::string_view kBigAnchor = "obj_collectibles_info_big";
constexpr std::string_view kWindow = "obj_collectibles_window";
constexpr std::string_view kWindowTitle = "txt_collectibles_window_title";
constexpr std::string_view kWindowFrame = "collectibles_window";
constexpr std::string_view kClose = "obj_collectibles_btn_exit";
constexpr std::string_view kAnimTimer = "tmr_common_anm";
constexpr std::string_view kPerformanceEvent = "update_performance_mode_collectibles";
// The items that have a small and a large animation. A key added here needs both objects in the
// scene, because OpenLarge hides every large one without checking that it exists.
constexpr std::array<std::string_view, 3> kAnimatedItems = {"2_2", "4_1", "4_2"};
constexpr const char* kFallbackRoom = "rm_extra";
constexpr double kTitleFade = 0.2, kTitleHide = 0.1;

// These helpers turn a key into scene names: "2_2" gives "spr_collectibles_collect_2_2" for the
// sprite and "anm_collectibles_collect_2_2_big" for the large animation.
std::string Sprite(const std::string& key) { return "spr_collectibles_collect_" + key; }
std::string Group(const std::string& key) { return "obj_collectibles_collect_" + key; }
std::string SmallAnim(const std::string& key) { return "anm_collectibles_collect_" + key; }
std::string BigAnim(const std::string& key) { return SmallAnim(key) + "_big"; }
std::string Focus(const std::string& key) { return Sprite(key) + "_focus"; }
// An asset path and not a scene object: "1_3" gives a path ending in
// "layers/collect1_3/collect1_3_big". OpenLarge puts it into the picture's "res" parameter.
std::string BigPicture(const std::string& key) {
  return "assets/levels/menu/rm_collectibles/layers/collect" + key + "/collect" + key + "_big";
}

// Level first, then item, both from 1: "1_1", "1_2", "1_3", "2_1" and so on up to "4_3", which
// makes 4 * 3 = 12 keys.
std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int l = 1; l <= CollectiblesRoom::kLevels; ++l)
    for (int n = 1; n <= CollectiblesRoom::kItemsPerLevel; ++n)
      keys.push_back(std::to_string(l) + "_" + std::to_string(n));
  return keys;
}

void FadeFocus(World& world, const std::string& focus, double target) {
  HoverFade(world, focus, {.alpha = target});
}

}  // namespace

bool CollectiblesRoom::Init() {
  current_item_.reset();
  for (const std::string& key : Keys()) BindItem(key);
  BindScreen();
  SubscribePerformance();
  return true;
}

// Each handler holds its own copy of the key, since the strings from Keys() live only as long as
// the loop in Init.
void CollectiblesRoom::BindItem(const std::string& key) {
  World& w = world();
  SetObjectHandler(w, Sprite(key), InputEvent::MouseEnter, [this, key] { ShowTitle(key); });
  SetObjectHandler(w, Sprite(key), InputEvent::MouseLeave, [this, key] { HideTitle(key); });
  SetObjectHandler(w, Sprite(key), InputEvent::MouseDown, [this, key] { OpenLarge(key); });
}

void CollectiblesRoom::BindScreen() {
  World& w = world();
  World* pw = &w;
  SetObjectHandler(w, kBackdrop, InputEvent::MouseDown, [this] { CloseLarge(); });
  SetObjectHandler(w, kBackdrop, InputEvent::MouseEnter, [pw] { ShowCursor(*pw, "CURSOR_DOWN"); });
  SetObjectHandler(w, kBackdrop, InputEvent::MouseLeave,
                   [pw] { ShowCursor(*pw, "CURSOR_DEFAULT"); });
  // The large picture is one object shared by all items, so it passes no key and ShowTitle falls
  // back on current_item_.
  SetObjectHandler(w, kBigPicture, InputEvent::MouseEnter, [this] { ShowTitle(std::nullopt); });
  SetObjectHandler(w, kBigPicture, InputEvent::MouseLeave, [this] { HideTitle(std::nullopt); });
  SetObjectHandler(w, kClose, InputEvent::MouseDown, [this] { Hide(); });
  SetObjectHandler(w, kClose, InputEvent::MouseEnter,
                   [pw] { MenuActions(*pw).DialogButtonHover("collectibles_btn_exit", true); });
  SetObjectHandler(w, kClose, InputEvent::MouseLeave,
                   [pw] { MenuActions(*pw).DialogButtonHover("collectibles_btn_exit", false); });
}

void CollectiblesRoom::SubscribePerformance() {
  std::vector<std::string> anims;
  for (std::string_view key : kAnimatedItems) anims.push_back(SmallAnim(std::string(key)));
  MenuActions(world()).SubscribePerformanceAnims(
      {.event = std::string(kPerformanceEvent), .objects = anims});
}

// Visibility and input are set together so that an item not yet found neither shows nor reacts.
// Only some items have a small animation, hence the Exists check.
void CollectiblesRoom::ShowItems() {
  platform::SceneGraph& scene = world().platform().scene();
  for (const std::string& key : Keys()) {
    const bool found = MenuActions(world()).CollectibleFound("get_collect_item_" + key);
    scene.SetNum(Sprite(key), Num::visible, found ? 1 : 0);
    scene.SetNum(Sprite(key), Num::input, found ? 1 : 0);
    if (scene.Exists(SmallAnim(key))) scene.SetNum(SmallAnim(key), Num::visible, found ? 1 : 0);
  }
}

// The items are read from the profile again at each opening, so one found since the last visit
// appears. The lock is released only when there is a current room.
bool CollectiblesRoom::PreOpen() {
  const MenuActions act(world());
  if (act.CurrentRoom()) act.Lock(false);
  ShowItems();
  act.Ambience({"audio/levelext/aud_armory_env"});
  act.MusicLooped("audio/aud_ho_mus");
  return true;
}

// The hovered key wins over current_item_, and with neither there is no title to show, so nothing
// changes. The anchor depends on the view alone: once the large view is open the frame sits by
// kBigAnchor, whichever key was given.
void CollectiblesRoom::ShowTitle(const std::optional<std::string>& hovered) {
  const std::optional<std::string> key = hovered ? hovered : current_item_;
  if (!key) return;
  World& w = world();
  platform::SceneGraph& scene = w.platform().scene();
  const std::string anchor = current_item_ ? std::string(kBigAnchor) : Sprite(*key);
  ShowCursor(w, "CURSOR_LOUPE");
  scene.SetParam(kWindowTitle, "text", Value("str_collectibles_name_" + *key));
  // Measured after the text is set, because the frame is cut to fit this title. A text drawn 160
  // by 30 gives a frame of 200 by 55; without bounds the frame is just the 40 by 25 of padding.
  const std::optional<platform::Rect> text = scene.DrawnBounds(kWindowTitle);
  const double width = (text ? text->w : 0) + 40, height = (text ? text->h : 0) + 25;
  MenuActions(w).SetFrameGrid(std::string(kWindowFrame), GridParams{width, height, 72, 21, 8, 2});
  const std::optional<platform::SceneGraph::Placement> at = scene.PlacementIn(anchor);
  const std::optional<platform::Rect> drawn = scene.DrawnBounds(anchor);
  // Leaves before the window is moved or faded in, as there is no position to place it by.
  if (!at) return;
  const SizeRecord app = MenuActions(w).ScreenSize();
  const platform::Vec2 place = PlaceTitleFrame({.anchor_x = at->x,
                                                .anchor_y = at->y,
                                                .anchor_h = drawn ? drawn->h : 0,
                                                .w = width,
                                                .h = height,
                                                .app_w = static_cast<double>(app.w)});
  scene.SetNum(kWindow, Num::pos_x, place.x);
  scene.SetNum(kWindow, Num::pos_y, place.y);
  MenuActions(w).TweenAlpha(kWindow, {.to = 1.0, .seconds = kTitleFade});
  // The focus glow belongs to the small sprite, so it is lit only while no item is shown large.
  if (!current_item_) FadeFocus(w, Focus(*key), 1.0);
}

// The window goes away in either view, but a focus is faded out only when the handler names a
// sprite. The large picture passes none.
void CollectiblesRoom::HideTitle(const std::optional<std::string>& hovered) {
  World& w = world();
  w.platform().scene().SetParam(kWindowTitle, "text", Value(""));
  ShowCursor(w, "CURSOR_DEFAULT");
  MenuActions(w).TweenAlpha(kWindow, {.to = 0.0, .seconds = kTitleHide});
  if (hovered) FadeFocus(w, Focus(*hovered), 0.0);
}

// Input is not inherited: the large view's own parts follow it.
void CollectiblesRoom::ScreenInput(bool on) {
  platform::SceneGraph& scene = world().platform().scene();
  for (std::string_view part : {kScreen, kBackdrop, kBigPicture})
    scene.SetNum(part, Num::input, on ? 1 : 0);
}

// Sets the starting alpha outright, so the fade runs its full range over kFade even if an earlier
// one left the object part way.
void CollectiblesRoom::Fade(std::string_view object, double from, double to) {
  world().platform().scene().SetNum(object, Num::alp, from);
  MenuActions(world()).TweenAlpha(object, {.to = to, .seconds = kFade});
}

// Ignored while an item is already large. The lock is taken here and released when the fade ends,
// which spans the time when current_item_ is still empty and this first check would let a second
// click through.
void CollectiblesRoom::OpenLarge(const std::string& key) {
  if (current_item_) return;
  World& w = world();
  platform::SceneGraph& scene = w.platform().scene();
  MenuActions(w).Lock(true);
  scene.SetParam(kScreenTitle, "text", Value("str_collectibles_name_" + key));
  scene.SetParam(kScreenText, "text", Value("str_collectibles_descr_" + key));
  // CloseLarge leaves the large animation's visible flag on, so all of them are cleared first.
  // Otherwise opening "4_1" after "2_2" would show both.
  for (std::string_view item : kAnimatedItems)
    scene.SetNum(BigAnim(std::string(item)), Num::visible, 0);
  // The scene decides here, not kAnimatedItems: if it has a large animation for the key, that is
  // shown, and otherwise the still picture is loaded.
  if (scene.Exists(BigAnim(key))) {
    scene.SetNum(BigAnim(key), Num::visible, 1);
    scene.SetParam(kBigPicture, "res", Value(""));
  } else {
    scene.SetParam(kBigPicture, "res", Value(BigPicture(key)));
  }
  Fade(Group(key), 1, 0);
  MenuActions(w).Sound("audio/aud_zoom_in_zz");
  const std::optional<platform::Rect> text = scene.DrawnBounds(kScreenText);
  // The height follows the description with a floor of 130: a text 90 high gives 115 and is raised
  // to 130, while one 200 high gives 225. The width stays 480.
  const double height = std::max((text ? text->h : 0) + 25, 130.0);
  MenuActions(w).SetFrameGrid(std::string(kScreenFrame), GridParams{480, height, 61, 65, 8, 8});
  // Alpha goes to 0 before the view is made visible, so it does not flash at full strength before
  // the fade.
  scene.SetNum(kScreen, Num::alp, 0);
  scene.SetNum(kScreen, Num::visible, 1);
  // The key is captured by value because the callback runs after this call has returned. The view
  // takes input only from here on, when current_item_ is set and CloseLarge can act on a click on
  // the backdrop.
  MenuActions(w).TweenAlpha(kScreen, {.to = 1.0, .seconds = kFade, .end = [this, key] {
                                        current_item_ = key;
                                        MenuActions(world()).Lock(false);
                                        ScreenInput(true);
                                      }});
}

// Mirrors OpenLarge, bringing the small item back while the large view fades. The view keeps its
// visible flag at alpha 0, so switching its input off at the end is what lets the mouse reach the
// items beneath.
void CollectiblesRoom::CloseLarge() {
  if (!current_item_) return;
  World& w = world();
  const std::string key = *current_item_;
  MenuActions(w).Lock(true);
  Fade(Group(key), 0, 1);
  MenuActions(w).Sound("audio/aud_zoom_out_zz");
  w.platform().scene().SetNum(kScreen, Num::alp, 1);
  MenuActions(w).TweenAlpha(kScreen, {.to = 0.0, .seconds = kFade, .end = [this] {
                                        current_item_.reset();
                                        MenuActions(world()).Lock(false);
                                        ScreenInput(false);
                                      }});
}

void CollectiblesRoom::Hide() {
  const std::optional<std::string> back = MenuActions(world()).CurrentRoom();
  const bool to_game = back && *back != Name();
  ClickSound(world());
  MenuActions(world()).Travel(to_game ? *back : std::string(kFallbackRoom));
}

// Undoes an open large view at once instead of through CloseLarge's fade. The group's alpha must
// return to 1, since OpenLarge faded it to 0 and the item would stay invisible at the next visit.
bool CollectiblesRoom::Close() {
  const MenuActions act(world());
  platform::SceneGraph& scene = world().platform().scene();
  act.StopMusicRotation();
  if (current_item_) {
    scene.SetNum(kScreen, Num::alp, 0);
    ScreenInput(false);
    scene.SetNum(Group(*current_item_), Num::alp, 1);
    current_item_.reset();
  }
  const std::optional<std::string> back = act.CurrentRoom();
  // Only a return to a game room resumes the music rotation. On the way to the extras it stays as
  // the stop above left it.
  if (back && *back != Name()) {
    act.ExitBonusRoom();
    act.ResumeMusicRotation();
  }
  if (scene.Exists(kAnimTimer)) scene.SetNum(kAnimTimer, Num::active, 1);
  return true;
}

// Lists what the key helpers can name. The animations come from kAnimatedItems and not from all
// the keys, because the other items have none.
ContentDeclaration CollectiblesRoom::DeclaredContent() const {
  std::vector<std::string> objects = {std::string(kScreen),
                                      std::string(kBigPicture),
                                      std::string(kScreenTitle),
                                      std::string(kScreenText),
                                      "grd_" + std::string(kScreenFrame),
                                      std::string(kBackdrop),
                                      std::string(kBigAnchor),
                                      std::string(kWindow),
                                      std::string(kWindowTitle),
                                      "grd_" + std::string(kWindowFrame),
                                      std::string(kClose)};
  std::vector<std::string> texts;
  for (const std::string& key : Keys()) {
    objects.push_back(Sprite(key));
    objects.push_back(Focus(key));
    objects.push_back(Group(key));
    texts.push_back("str_collectibles_name_" + key);
    texts.push_back("str_collectibles_descr_" + key);
  }
  for (std::string_view key : kAnimatedItems) {
    objects.push_back(SmallAnim(std::string(key)));
    objects.push_back(BigAnim(std::string(key)));
  }
  return {.objects = std::move(objects), .texts = std::move(texts)};
}

}  // namespace game::collectibles
