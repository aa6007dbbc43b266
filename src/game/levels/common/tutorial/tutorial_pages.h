#pragma once
// The tutorial's page table: where each page's box stands, which pages also
// show after the player declined the tutorial, and the arrows of each page.
// One table for the whole game, as data (levels/common/tutorial_pages.json):
//
//   {"pages": [{"id": "tutorial_start", "noskip": true, "posx": 512, "posy": 350,
//               "input": true},
//              {"id": "tutorial_hint", "noskip": false, "posx": 512, "posy": 350,
//               "arrows": [{"pos_x": -70, "pos_y": -50, "ang": -2.5,
//                           "target": "obj_int_button_hint_impl"}]}, ...]}
//
// "input" and "arrows" may be left out, and a page may carry a "note" for
// whoever edits the file. The whole table is refused on an unknown or
// missing field, a value of the wrong kind, a name outside [a-z0-9_], more
// than three arrows or a page id given twice; each fault writes one trace
// line "tutorial pages <file> page <n> '<id>': <fault>" (page 0 for the file).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/scene_loader.h"
#include "platform/value.h"

namespace game {

struct TutorialArrow {
  double pos_x = 0.0;  // offset from the target, pixels
  double pos_y = 0.0;
  double ang = 0.0;  // radians
  // An object; "inv_" + item means that item's inventory slot.
  std::string target;
};

struct TutorialPage {
  bool noskip = false;
  double posx = 512.0;
  double posy = 350.0;
  // The first page blocks all other input until it is answered.
  bool input = false;
  std::vector<TutorialArrow> arrows;
};

using TutorialPages = std::map<std::string, TutorialPage, std::less<>>;

inline constexpr const char* kTutorialStart = "tutorial_start";
// Relative to the assets root.
inline constexpr std::string_view kTutorialPagesFile = "levels/common/tutorial_pages.json";

// Reads the table through the scene loader's guarded reader, then checks it;
// none when the file does not load or is refused.
std::optional<TutorialPages> LoadTutorialPages(platform::SceneLoader& loader, platform::Log& log,
                                               const std::filesystem::path& assets_root);
// The checks over an already parsed value; `file` labels the trace lines.
std::optional<TutorialPages> ReadTutorialPages(const platform::Value& table, std::string_view file,
                                               platform::Log& log);

// The text id of a page: "str_" + its id.
std::string TutorialText(const std::string& page);
// The arrows as the HUD takes them: a list of {pos_x, pos_y, ang, target}.
platform::Value ArrowsValue(const TutorialPage& page);

}  // namespace game
