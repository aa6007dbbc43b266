/*
 * Keeps a grid of achievement icons in step with the profile record and shows a framed popup
 * beside the lit icon under the mouse. Init attaches the mouse handlers and PreOpen rereads the
 * record, so the icons are refreshed on the way in and not while the screen is up. ShowPopup and
 * HidePopup share one popup object, refilled and resized at each hover. Hide only asks for the
 * travel, while PreClose and Close stop the music and hand the scene back.
 */
#include "game/levels/menu/rm_achievements/achievements_room.h"

#include <algorithm>
#include <vector>

#include "game/levels/common/content/menu_actions.h"
#include "game/levels/common/services_records.h"
#include "game/levels/menu/focus_hover.h"
#include "game/levels/menu/popup_placement.h"
#include "game/shared/hubs/cmn_screen.h"
#include "game/shared/hubs/interface_widgets.h"
#include "game/shared/interface/object_handlers.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::achievements {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr std::string_view kClose = "obj_achievements_btn_close";
constexpr std::string_view kCloseFocus = "spr_achievements_btn_exit_focus";
constexpr std::string_view kPopup = "obj_achievements_window";
constexpr std::string_view kTitle = "txt_achievements_window_title";
constexpr std::string_view kDescription = "txt_achievements_window";
constexpr std::string_view kFrame = "achievements_window";
constexpr std::string_view kAnims = "obj_achievements_anims";
constexpr std::string_view kAnimTimer = "tmr_common_anm";
constexpr std::string_view kMusic = "audio/aud_ho_mus";
constexpr std::string_view kEnv = "audio/level2/aud_pharmacy_env";
constexpr std::string_view kPerformanceEvent = "update_performance_mode_achievements";
constexpr const char* kFallbackRoom = "rm_extra";
constexpr double kFrameCorner = 85, kFrameMiddle = 8, kPopupPadding = 50, kMinHeight = 100;
constexpr double kDescriptionMargin = 37;

// An achievement name is the stem of both sprites: "abc" gives "spr_achievements_abc" and
// "spr_achievements_abc_dark".
std::string Lit(const std::string& name) { return "spr_achievements_" + name; }
std::string Dark(const std::string& name) { return Lit(name) + "_dark"; }

}  // namespace

// Slots count from 1 to kCount inclusive. A slot without a name is skipped, so it gets neither
// handlers nor a dark alpha, and UpdateIcons skips it in the same way.
bool AchievementsRoom::Init() {
  for (int slot = 1; slot <= kCount; ++slot) {
    const std::optional<std::string> name = MenuActions(world()).AchievementName(slot);
    if (!name) continue;
    BindIcon(*name);
    world().platform().scene().SetNum(Dark(*name), Num::alp, kDarkAlpha);
  }
  BindClose();
  SubscribePerformance();
  return true;
}

// Only the lit sprite gets handlers, so a dark icon opens no popup. The name is captured by value
// because the caller's string is gone by the time the mouse event arrives.
void AchievementsRoom::BindIcon(const std::string& name) {
  SetObjectHandler(world(), Lit(name), InputEvent::MouseEnter, [this, name] { ShowPopup(name); });
  SetObjectHandler(world(), Lit(name), InputEvent::MouseLeave, [this] { HidePopup(); });
}

void AchievementsRoom::BindClose() {
  World* w = &world();
  SetObjectHandler(world(), kClose, InputEvent::MouseDown, [this] { Hide(); });
  SetObjectHandler(world(), kClose, InputEvent::MouseEnter,
                   [w] { FocusEnter(*w, std::string(kCloseFocus)); });
  SetObjectHandler(world(), kClose, InputEvent::MouseLeave,
                   [w] { FocusLeave(*w, std::string(kCloseFocus)); });
}

void AchievementsRoom::SubscribePerformance() {
  MenuActions(world()).SubscribePerformanceAnims(
      {.event = std::string(kPerformanceEvent), .objects = {std::string(kAnims)}});
}

// Every gap in the record reads as not earned: no achievements value, one that is not an object,
// no entry under the name, or an entry that is not an object with "done". An entry {"done": 1}
// counts as earned, while {"done": 2} does not, since the number must equal 1.
bool AchievementsRoom::Earned(const std::string& name) const {
  const std::optional<Value>& all = world().record().achievements;
  if (!all || !all->is_object() || !all->contains(name)) return false;
  const Value& entry = (*all)[name];
  return entry.is_object() && entry.contains("done") && platform::ToNumber(entry["done"]) == 1;
}

// Sets both sprites of a pair together, so exactly one of them is visible whichever way the record
// changed since the last visit.
void AchievementsRoom::UpdateIcons() {
  platform::SceneGraph& scene = world().platform().scene();
  for (int slot = 1; slot <= kCount; ++slot) {
    const std::optional<std::string> name = MenuActions(world()).AchievementName(slot);
    if (!name) continue;
    const bool earned = Earned(*name);
    scene.SetNum(Lit(*name), Num::visible, earned ? 1 : 0);
    scene.SetNum(Dark(*name), Num::visible, earned ? 0 : 1);
  }
}

bool AchievementsRoom::PreOpen() {
  const MenuActions act(world());
  if (act.CurrentRoom()) act.Lock(false);
  UpdateIcons();
  act.PlayLooped("mus", std::string(kMusic));
  act.SwitchWidget(InterfaceWidget_Inventory, {.shown = false, .fade = true});
  act.Ambience({std::string(kEnv)});
  return true;
}

// The order matters: both texts are set first, because the frame size and the description's
// position come from the bounds they are drawn with.
void AchievementsRoom::ShowPopup(const std::string& name) {
  World& w = world();
  platform::SceneGraph& scene = w.platform().scene();
  ShowCursor(w, "CURSOR_LOUPE");
  scene.SetParam(kTitle, "text", Value("str_achievements_name_" + name));
  scene.SetParam(kDescription, "text", Value("str_achievements_description_" + name));
  const std::optional<platform::Rect> title = scene.DrawnBounds(kTitle);
  const std::optional<platform::Rect> text = scene.DrawnBounds(kDescription);
  const double title_h = title ? title->h : 0, text_h = text ? text->h : 0;
  // Takes both positions as centres and puts the top of the description at the bottom of the
  // title. With a title 30 high at y -30 and a description 80 high, p is 15 - 30 + 40 = 25.
  const double p = title_h / 2 + scene.GetNum(kTitle, Num::pos_y) + text_h / 2;
  scene.SetNum(kDescription, Num::pos_y, p);
  // The wider text decides: widths of 200 and 320 give 320 + 50 = 370. A text without drawn bounds
  // counts as 0.
  const double width = std::max(title ? title->w : 0, text ? text->w : 0) + kPopupPadding;
  // The lower half, down to the margin under p, is doubled to keep the frame symmetric about its
  // centre. For p = 25 that is (25 + 37) * 2 = 124; for p = 10 it would be 94, so the minimum of
  // 100 applies.
  const double height = std::max((p + kDescriptionMargin) * 2, kMinHeight);
  MenuActions(w).SetFrameGrid(
      std::string(kFrame),
      GridParams{width, height, kFrameCorner, kFrameCorner, kFrameMiddle, kFrameMiddle});
  // Scene coordinates stand in while the top HUD layer is not there.
  const std::string_view layer =
      scene.Exists(InterfaceWidget_Top_Name) ? InterfaceWidget_Top_Name : std::string_view();
  const std::optional<platform::SceneGraph::Placement> icon = scene.PlacementIn(Lit(name), layer);
  const std::optional<platform::Rect> drawn = scene.DrawnBounds(Lit(name));
  // Without a placement there is nothing to anchor to, so the popup is neither moved nor faded in,
  // though its texts and frame are already set.
  if (!icon) return;
  const SizeRecord app = MenuActions(w).ScreenSize();
  const platform::Vec2 at = PlacePopup({.anchor_x = icon->x,
                                        .anchor_y = icon->y,
                                        .anchor_h = drawn ? drawn->h : 0,
                                        .w = width,
                                        .h = height,
                                        .app_w = static_cast<double>(app.w),
                                        .app_h = 768});
  scene.SetNum(kPopup, Num::pos_x, at.x);
  scene.SetNum(kPopup, Num::pos_y, at.y);
  // The fade starts after the move, so the popup does not appear at the previous icon and then
  // jump.
  MenuActions(w).TweenAlpha(kPopup, {.to = 1.0, .seconds = kPopupFade});
}

void AchievementsRoom::HidePopup() {
  World& w = world();
  platform::SceneGraph& scene = w.platform().scene();
  scene.SetParam(kTitle, "text", Value(""));
  scene.SetParam(kDescription, "text", Value(""));
  ShowCursor(w, "CURSOR_DEFAULT");
  MenuActions(w).TweenAlpha(kPopup, {.to = 0.0, .seconds = kPopupFade});
}

// With no current room, or with this screen itself as the current room, there is no game room to
// return to and the travel goes to kFallbackRoom.
void AchievementsRoom::Hide() {
  ClickSound(world());
  const std::optional<std::string> back = MenuActions(world()).CurrentRoom();
  const bool to_game = back && *back != Name();
  MenuActions(world()).Travel(to_game ? *back : std::string(kFallbackRoom));
}

// The track is stopped by its path, so this must name the same file that PreOpen started.
bool AchievementsRoom::PreClose() {
  MenuActions(world()).StopMusicTrack(std::string(kMusic), 1.0);
  return true;
}

// Uses the same test as Hide to tell whether a game room lies behind this screen, and leaves the
// bonus room only then. The animation timer is optional in the scene, hence the Exists check
// before it is switched on.
bool AchievementsRoom::Close() {
  const MenuActions act(world());
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(kAnimTimer)) scene.SetNum(kAnimTimer, Num::active, 1);
  const std::optional<std::string> back = act.CurrentRoom();
  if (back && *back != Name()) act.ExitBonusRoom();
  if (act.CurrentZone()) {
    scene.SetNum("subroom", Num::visible, 1);
    scene.SetNum("subroom", Num::active, 1);
    scene.SetNum("subroom", Num::input, 1);
  }
  return true;
}

// Built from constants alone, without the world or the profile. The names must follow the patterns
// used at run time: the frame is listed with its "grd_" prefix although SetFrameGrid is given the
// bare name, and the text keys match those ShowPopup builds.
ContentDeclaration AchievementsRoom::DeclaredContent() const {
  std::vector<std::string> objects = {std::string(kClose),       std::string(kCloseFocus),
                                      std::string(kPopup),       std::string(kTitle),
                                      std::string(kDescription), "grd_" + std::string(kFrame),
                                      std::string(kAnims)};
  std::vector<std::string> texts;
  for (std::string_view n : ServicesRecords::kAchievements) {
    const std::string name(n);
    objects.push_back(Lit(name));
    objects.push_back(Dark(name));
    texts.push_back("str_achievements_name_" + name);
    texts.push_back("str_achievements_description_" + name);
  }
  return {.objects = std::move(objects), .texts = std::move(texts)};
}

}  // namespace game::achievements
