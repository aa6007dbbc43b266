#pragma once
// The menu's screens the bot answers between chapters, as a player who
// plays the whole game does: the consent, a new player under the name the
// dialog offers, Play in casual mode, the credits' quit, and after the won
// story the extras' door into the bonus chapter. Everything else on the
// menu's way (the logos, the intro film) runs by itself.
#include <optional>
#include <string>
#include <vector>

namespace game::bot {

// What the bot reads off the screen.
struct MenuView {
  // The windows open on the window hub, the topmost last.
  std::vector<std::string> windows;
  std::string room;
  bool story_won = false;
};

// The objects clicked in turn to answer one screen.
using MenuAnswer = std::vector<std::string>;

// The answer to the topmost screen the table knows; none where the screen
// waits for nobody.
std::optional<MenuAnswer> AnswerMenuScreen(const MenuView& view);

}  // namespace game::bot
