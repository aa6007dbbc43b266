#pragma once
// What the tests over the whole catalogue need of one chapter, declared once
// in the chapter's own test folder (`<chapter>_test_row.cpp`): its
// play-through script, how the main menu leads into it when no chapter
// before switches into it, its steps that read the screen at a window, what
// its screen-reading steps noted, the screens its play shows, its in-room
// puzzles and mini-games as a window plays them, its map screen and its rows
// in the menu rooms. The whole-game tests take the chapters in the
// catalogue's order and read each one's row, so a new chapter joins them by
// its row and edits no common test.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/hud/chapter_map_row.h"
#include "support/menu/chapter_menu_row.h"
#include "support/play/play_script.h"
#include "support/window/window_script_runner.h"

namespace testing_support {

// An in-room puzzle won at a window from a saved game standing just before
// `before` in `room`: its steps lead into it, then its solver, which reads
// only what the screen draws, plays it until `won` is done.
struct WindowPuzzle {
  std::string before;
  std::string room;
  std::string won;
  std::function<std::vector<PlayStep>()> steps = {};
  std::function<std::string(WindowHand&)> solve = {};
};

// A mini-game won at a window by its solver, which reads only what the
// screen draws. The game's owner room, gate and win event are its own
// record's. With no steps, a saved game just before its win stands in the
// owner room and the gate leads in; with steps, the save stands just before
// `before` there and the steps lead in.
struct WindowGame {
  std::string game;  // its module, "mg_mgfight3"
  std::function<std::string(WindowHand&)> solve = {};
  std::string before = {};
  std::function<std::vector<PlayStep>()> steps = {};
  // The seed of the game's random draws, for a game that draws its moves.
  std::optional<std::uint64_t> seed = {};
};

struct ChapterTestRow {
  // The chapter's play-through, as its own run plays it from its start.
  std::function<std::vector<PlayStep>()> script = {};
  // From the main menu into the chapter, for a chapter the menu opens (a
  // run of its own kind); none when the chapter before switches into it.
  std::function<std::vector<PlayStep>()> from_the_menu = {};
  // A step of the script that reads the screen, played at a window; nothing
  // when the step is not this chapter's.
  std::function<std::optional<std::string>(const PlayStep&, WindowScriptRunner&)> window_act = {};
  // What the chapter's own looks noted during the run (hints a scene's steps
  // missed), cleared before it; none when it notes nothing.
  std::function<void()> clear_notes = {};
  std::function<std::vector<std::string>()> notes = {};
  // Rooms, close-ups and composite windows the bot's play of the chapter
  // shows, at the least: the looks for covered objects must have seen them.
  std::vector<std::string> screens_in_play = {};
  // The chapter's in-room puzzles, each won at a window from the screen.
  std::function<std::vector<WindowPuzzle>()> window_puzzles = {};
  // The chapter's mini-games, each won at a window from the screen.
  std::function<std::vector<WindowGame>()> window_games = {};
  // Its screen of the map, as the map's tests set it up.
  ChapterMapRow map = {};
  // Its rows in the menu rooms: mystery room replays, expedition cards.
  ChapterMenuRow menu = {};
  // In-room puzzles a person cannot win from the screen yet ("room: win
  // event"), each with why: the window-case check lets them stand and says so.
  std::map<std::string, std::string> puzzles_unread = {};
  // Mini-games a person cannot win from the screen yet (their modules), each
  // with why, as `puzzles_unread` for the in-room puzzles.
  std::map<std::string, std::string> games_unread = {};
};

inline std::map<std::string, ChapterTestRow, std::less<>>& ChapterTestRows() {
  static std::map<std::string, ChapterTestRow, std::less<>> rows;
  return rows;
}

// The row of a catalogue chapter, or none when its tests declared none.
inline const ChapterTestRow* FindChapterTestRow(std::string_view chapter) {
  const auto& rows = ChapterTestRows();
  const auto it = rows.find(chapter);
  return it == rows.end() ? nullptr : &it->second;
}

// A chapter's test folder declares its row with one of these at namespace
// scope; the test program holds every row before its first test runs.
struct ChapterTestRowEntry {
  ChapterTestRowEntry(std::string chapter, ChapterTestRow row) {
    ChapterTestRows()[std::move(chapter)] = std::move(row);
  }
};

}  // namespace testing_support
