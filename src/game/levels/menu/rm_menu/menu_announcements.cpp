// The main menu's unlock announcements and what the room names.
#include <array>

#include "game/levels/menu/rm_menu/menu.h"
#include "game/shared/world.h"

namespace game::menu {

namespace {

// A won progress type announces its unlock once per profile.
struct Unlock {
  // Key into ProfileRecord::progress; a profile without that entry has not won the type.
  std::string_view progress;
  std::string_view box;
  // Points to the record's member that remembers the announcement; an unset value counts as not
  // yet announced.
  std::optional<bool> ProfileRecord::*flag;
};
// The order is the priority: AnnounceUnlock stops at the first row that applies, so std goes
// before ext.
constexpr std::array<Unlock, 2> kUnlocks = {{
    {"std", "bonusunlock", &ProfileRecord::bonusunlock},
    {"ext", "secretunlock", &ProfileRecord::secretunlock},
}};

// A missing entry is no win, and gamewin alone is not enough: gamestart has to be false as well.
bool Won(const ProfileRecord& record, std::string_view progress) {
  const auto it = record.progress.find(progress);
  return it != record.progress.end() && it->second.common.gamewin &&
         it->second.common.gamestart == false;
}

}  // namespace

// At most one per opening: a profile with both gets the second next time.
void MainMenuRoom::AnnounceUnlock() {
  World& w = world();
  ProfileRecord& record = w.record();
  for (const Unlock& u : kUnlocks) {
    // With both types won and neither flag set, the first opening shows bonusunlock and returns;
    // the next finds that flag true, passes over std and shows secretunlock; the third shows
    // nothing.
    if (!Won(record, u.progress) || (record.*u.flag).value_or(false)) continue;
    MenuActions(w).ShowMessage(std::string(u.box));
    // Set before SaveAll so that the saved profile holds it; otherwise the same box would come up
    // again after the profile is loaded anew.
    record.*u.flag = true;
    MenuActions(w).SaveAll();
    return;
  }
}

// Many of these names repeat literals used in the room's code and have to change together with
// them. The two dialog texts end in the box names of kUnlocks, so a new row there calls for its
// text here too. The room's timers are not in the list.
ContentDeclaration MainMenuRoom::DeclaredContent() const {
  return {
      .objects = DeclaredNames({"rm_menu",
                                "obj_menu_but_play",
                                "obj_menu_but_options",
                                "obj_menu_but_quit",
                                "obj_menu_but_strguide",
                                "menu_but_change",
                                "obj_menu_but_moregames",
                                "menu_button_moregames",
                                "menu_but_moregames",
                                "obj_menu_but_extra",
                                "menu_but_options",
                                "menu_but_my_profile",
                                "menu_but_credits",
                                "menu_but_personaldata",
                                "menu_but_support",
                                "menu_but_terms",
                                "menu_but_privacy",
                                "menu_but_gear",
                                "spr_menu_but_back_button",
                                "menu_button_fb",
                                "menu_ce_buttons_left",
                                "menu_ce_buttons_right",
                                "spr_menu_logo_ce",
                                "menu_but_quit",
                                "menu_but_strguide",
                                "menu_objects_left",
                                "menu_objects_right",
                                "spr_menu_but_gear",
                                kSubMenu,
                                "txt_menu_sub_menu_version_txt",
                                "txt_menu_sub_menu_info_txt",
                                "txt_menu_button_profile",
                                "vid_menu_bat",
                                "menu_but_sequel",
                                "spr_menu_back",
                                "obj_menu_anims",
                                "menu_objects_logo"}),
      .texts = DeclaredNames({"is_more_games_enabled", "txt_sub_menu_version",
                              "txt_sub_menu_info_1", "txt_sub_menu_info_2", "window_title_ce",
                              "str_dialog_common_bonusunlock", "str_dialog_common_secretunlock"}),
  };
}

}  // namespace game::menu
