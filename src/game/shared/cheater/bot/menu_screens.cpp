#include "game/shared/cheater/bot/menu_screens.h"

#include <algorithm>

namespace game::bot {

namespace {

// A screen is a window open on the hub or, when no window is, a room; the
// story's state picks between the main menu's two ways.
struct MenuScreenRow {
  const char* window = "";
  const char* room = "";
  std::optional<bool> story_won = std::nullopt;
  MenuAnswer clicks;
};

const std::vector<MenuScreenRow>& Rows() {
  static const std::vector<MenuScreenRow> rows = {
      {.window = "wnd_dialog_gdpr", .clicks = {"but_dialog_gdpr_button_accept"}},
      {.window = "wnd_dialog_addprofile", .clicks = {"dialog_addprofile_button_center"}},
      {.window = "wnd_dialog_gamemode",
       .clicks = {"dialog_gamemode_casual_check", "dialog_gamemode_button_center"}},
      {.window = "wnd_dialog_common", .clicks = {"dialog_common_button_center"}},
      {.room = "rm_credits", .clicks = {"obj_credits_btn_quit"}},
      {.room = "rm_menu", .story_won = false, .clicks = {"obj_menu_but_play"}},
      {.room = "rm_menu", .story_won = true, .clicks = {"obj_menu_but_extra"}},
      {.room = "rm_extra", .story_won = true, .clicks = {"btn_extra_bonus_chapter"}},
  };
  return rows;
}

bool Matches(const MenuScreenRow& row, const MenuView& view) {
  if (*row.window) return !view.windows.empty() && view.windows.back() == row.window;
  if (!view.windows.empty() || view.room != row.room) return false;
  return !row.story_won || *row.story_won == view.story_won;
}

}  // namespace

std::optional<MenuAnswer> AnswerMenuScreen(const MenuView& view) {
  const std::vector<MenuScreenRow>& rows = Rows();
  auto it = std::find_if(rows.begin(), rows.end(),
                         [&](const MenuScreenRow& row) { return Matches(row, view); });
  if (it == rows.end()) return std::nullopt;
  return it->clicks;
}

}  // namespace game::bot
