// The information box of the start-up room and what the room names.
#include <algorithm>

#include <fmt/format.h>

#include "game/levels/menu/rm_intro/intro.h"
#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/hubs/interface_widgets.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::menu {

namespace {

constexpr std::string_view kInfoBox = "obj_intro_dbg_info";
constexpr std::string_view kInfoGrid = "grd_menu_dbg_info_back";
constexpr std::string_view kInfoFrame = "menu_dbg_info_back";
constexpr std::string_view kServerText = "txt_menu_version_server";
constexpr std::string_view kClientText = "txt_menu_version_game_client";
constexpr std::string_view kContentText = "txt_menu_version_game_content";
constexpr std::string_view kUserText = "txt_menu_user_id";

// A missing object is skipped, so callers need not check the scene first.
void SetText(World& world, std::string_view object, const std::string& text) {
  platform::SceneGraph& scene = world.platform().scene();
  if (!scene.Exists(object)) return;
  scene.SetNum(object, platform::Num::raw_text, 1);
  scene.SetParam(object, "text", text);
}

// Gives 0 for a missing object, which therefore can never win the maximum that sizes the box.
double TextWidth(World& world, std::string_view object) {
  const platform::Object* o = world.platform().scene().Find(object);
  return o ? world.platform().scene().DrawnSize(*o).x : 0.0;
}

}  // namespace

// Runs when the connection is restored, not when the room opens. Texts and box size are worked out
// anew on each run, while the log line is written once per room object. Close sets the box's alpha
// back to 0.
void IntroRoom::UpdateInfoGame() {
  using Of = MenuActions::VersionOf;
  const MenuActions act(world());
  if (!info_logged_) {
    info_logged_ = true;
    world().log().Write(fmt::format(
        "[Info] client: {} | content: {} | host_content: {} | server: {} | host_server: {} | ",
        act.Version(Of::Game), act.Version(Of::Content), act.Version(Of::ContentUrl),
        act.Version(Of::Server), act.Version(Of::ServerUrl)));
  }
  // The user id stays out of the box outside editor and cheat builds.
  const platform::DeviceInfo& device = world().platform().device();
  const bool developer = device.CheatBuild() || device.EditorBuild();
  SetText(world(), kServerText, "server:   " + act.Version(Of::ServerType));
  SetText(world(), kClientText, "client:  " + act.Version(Of::Game));
  SetText(world(), kContentText, "");
  SetText(world(), kUserText, developer ? "user ID: " + act.Version(Of::UserId) : std::string());
  MenuActions(world()).SetNum(kInfoBox, platform::Num::alp, 1);
  // Measured after the texts are set, because the box follows the widest of them. Widths of 120
  // and 180 give a grid of 180 + 30 = 210; when every text is narrower than 50 the floor holds and
  // the grid is 80 wide. The height does not depend on the texts.
  double width = 50.0;
  for (std::string_view text : {kServerText, kClientText, kContentText, kUserText})
    width = std::max(width, TextWidth(world(), text));
  MenuActions(world()).SetNum(kInfoGrid, platform::Num::alp, 0.45);
  act.SetFrameGrid(std::string(kInfoFrame), {.grid_w = width + 30,
                                             .grid_h = 100,
                                             .corner_w = 24,
                                             .corner_h = 24,
                                             .mid_w = 25,
                                             .mid_h = 25});
}

ContentDeclaration IntroRoom::DeclaredContent() const {
  // The literals repeat constants that are local to intro.cpp, so a renamed object has to change
  // in both places. The two backdrops and the poll timer are not listed; Init creates them when
  // the scene lacks them.
  return {.objects = DeclaredNames(
              {"rm_intro", "obj_intro_logo", "spr_intro_logo_back", "spr_intro_logo",
               "obj_intro_sound", "vid_intro_sound_figurines", "vid_intro_sound_handle",
               "anm_intro_sound_back", "anm_intro_sound_over", "obj_intro_video", "vid_intro_video",
               "spr_intro_ce", "tmr_intro_videoend", kInfoBox, kServerText, kClientText,
               kContentText, kUserText, kInfoGrid})};
}

}  // namespace game::menu
