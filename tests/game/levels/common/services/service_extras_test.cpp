// The parallax, the typewriter text, the curve move and the walkthrough
// check of the services layer, on the injected clock, as one table of edge
// cases: each case plays on a fresh world and writes what it saw.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "support/platform/log_lines.h"
#include "support/framework/services_world.h"
#include "support/platform/temp_dir.h"

namespace game {
namespace {

using platform::Num;
using platform::ObjectKind;
using testing_support::ServicesWorld;
using Seen = std::vector<std::string>;

// A world with a text object and a string table holding a text of one-,
// two-, three- and four-byte characters and an empty one. The tables refuse
// text that is not UTF-8, so such a text comes as an unknown id, which
// stands for itself.
class HelperWorld {
 public:
  // The temporary stream closes at the end of its statement, so the file is complete before Load
  // reads it. The JSON surrogate pair d834 dd1e decodes to one character, U+1D11E, the four-byte
  // one.
  HelperWorld() {
    const auto table = dir_.path() / "strings.json";
    std::ofstream(table) << R"({"txt_greet": "H\u00e9\u20ac\ud834\udd1e!", "txt_empty": ""})";
    s.platform().strings().Load(table);
    s.platform().scene().Create(ObjectKind::Txt, "txt_note", platform::roots::kLevel);
    s.platform().scene().Create(ObjectKind::Spr, "spr_menu_back", platform::roots::kLevel);
    s.platform().scene().Create(ObjectKind::Spr, "spr_ghost", platform::roots::kLevel);
  }

  CommonImpl& impl() { return s.hubs().common_impl; }
  platform::SceneGraph& scene() { return s.platform().scene(); }
  ServiceEndFn Ender() {
    return [this] { seen.push_back(fmt::format("end @{:.2f}", s.platform().Now())); };
  }
  // The text object as the player sees it.
  void NoteText() {
    // With raw_text at 1 the parameter holds literal characters, as in a half-revealed text;
    // otherwise it holds a string id. The prefix tells the two states apart.
    const bool raw = scene().GetNum("txt_note", Num::raw_text) == 1.0;
    seen.push_back(fmt::format("{} '{}'", raw ? "raw" : "id",
                               scene().GetParam("txt_note", "text").get<std::string>()));
  }
  // The g format keeps six significant digits, so 511.0625 is written as 511.062.
  void NotePos(const std::string& obj) {
    seen.push_back(fmt::format("pos {:g},{:g}", scene().GetNum(obj, Num::pos_x),
                               scene().GetNum(obj, Num::pos_y)));
  }
  void Ticks(int n) { s.platform().Advance(n * platform::Platform::kTick); }
  int Logged(std::string_view part) {
    return test_support::CountLogLines(s.platform().log(), part);
  }

  testing_support::TempDir dir_;
  ServicesWorld s;
  Seen seen;
};

// After the name come the rest position, the travel for an offset of 1 and the shift in the narrow
// layout. The negative travel moves the layer against the cursor.
const std::vector<ParallaxLayer> kMenuBackLayer = {{"spr_menu_back", 512, 384, -30, 0}};
// Collinear, evenly spaced points: the curve is x = 300 t.
const CurvePoints kLine = {{{0, 0}, {100, 0}, {200, 0}, {300, 0}}};

// A case passes when the lines its play function appended equal the wanted ones in number and
// order, so the moment of an end call is checked too.
struct HelperCase {
  const char* name;
  std::function<void(HelperWorld&)> play;
  Seen want;
};

const HelperCase kCases[] = {
    {"parallax moves a sixteenth of the way to the cursor",
     [](HelperWorld& w) {
       // The cursor is 683 right of and 384 below the centre, which gives a target of 0.5. A
       // sixteenth of that is 0.03125, and -30 times 0.03125 moves the layer from 512 to 511.0625.
       w.s.platform().MouseMove(512 + 683, 384 + 384);
       const ParallaxOffset o = w.impl().AnimForCur(kMenuBackLayer, 0, 0, 1);
       w.seen.push_back(fmt::format("offset {:g},{:g}", o.x, o.y));
       w.NotePos("spr_menu_back");
       // The returned offset has to be fed back in for the easing to go on: 0.03125 + (0.5 -
       // 0.03125) / 16 = 0.0605469.
       const ParallaxOffset next = w.impl().AnimForCur(kMenuBackLayer, o.x, o.y, 1);
       w.seen.push_back(fmt::format("offset {:g}", next.x));
     },
     {"offset 0.03125,0.03125", "pos 511.062,383.062", "offset 0.0605469"}},
    {"parallax in the narrow layout shifts by the wide factor",
     [](HelperWorld& w) {
       w.s.platform().device().SetWidescreen(false);
       w.s.platform().MouseMove(512, 384);
       w.impl().AnimForCur({{"spr_menu_back", 512, 384, -30, 171}}, 0, 0, 1);
       w.NotePos("spr_menu_back");
     },
     {"pos 683,384"}},
    {"parallax reads the cursor in the game field, which the wide layout shifts",
     [](HelperWorld& w) {
       // With the root moved right by 171, a mouse at 683 is at 512 inside the field, the centre,
       // so the offset stays 0.
       w.scene().SetNum(platform::roots::kApp, Num::pos_x, 171);
       w.s.platform().MouseMove(512 + 171, 384);
       const ParallaxOffset o = w.impl().AnimForCur(kMenuBackLayer, 0, 0, 1);
       w.seen.push_back(fmt::format("offset {:g},{:g}", o.x, o.y));
     },
     {"offset 0,0"}},
    {"parallax over a missing layer still answers",
     [](HelperWorld& w) {
       w.s.platform().MouseMove(512, 384);
       const ParallaxOffset o = w.impl().AnimForCur({{"spr_none", 0, 0, 1, 0}}, 0.5, 0, 1);
       w.seen.push_back(fmt::format("offset {:g}", o.x));
     },
     {"offset 0.46875"}},
    {"typewriter reveals whole characters of a multi-byte text",
     [](HelperWorld& w) {
       w.impl().PrintText("txt_note", "txt_greet", 0.5, w.Ender());
       // The first character stands before any tick, and each further one takes 0.1 s, or six
       // ticks. The end comes one step after the last character, so the sixth pass notes the id
       // that has replaced the raw text.
       for (int step = 0; step < 6; ++step) {
         w.NoteText();
         w.Ticks(6);  // 0.5 s over five characters
       }
       w.seen.push_back(w.scene().Exists("tmr_txt_note") ? "timer" : "no timer");
     },
     {"raw 'H'", "raw 'H\u00e9'", "raw 'H\u00e9\u20ac'", "raw 'H\u00e9\u20ac\U0001D11E'",
      "raw 'H\u00e9\u20ac\U0001D11E!'", "end @0.50", "id 'txt_greet'", "no timer"}},
    {"typewriter shows a text that is not UTF-8 whole at once",
     [](HelperWorld& w) {
       // The byte C3 opens a two-byte character, but a bracket cannot continue one. The end is
       // therefore called inside PrintText, before any tick.
       w.impl().PrintText("txt_note", "txt_bad\xC3(", std::nullopt, w.Ender());
       w.NoteText();
     },
     {"end @0.00", "id 'txt_bad\xC3('"}},
    {"typewriter of an empty text ends at once",
     [](HelperWorld& w) {
       w.impl().PrintText("txt_note", "txt_empty", std::nullopt, w.Ender());
       w.NoteText();
     },
     {"end @0.00", "id 'txt_empty'"}},
    {"ShowText mid-way stands the text whole and ends it once",
     [](HelperWorld& w) {
       w.impl().PrintText("txt_note", "txt_greet", std::nullopt, w.Ender());
       w.Ticks(40);
       w.NoteText();
       // ShowText calls the end function itself, at 40 ticks or 0.67 s. The long wait and the
       // second call after it would expose a timer left running or an end called twice.
       w.impl().ShowText("txt_note");
       w.NoteText();
       w.Ticks(600);
       w.impl().ShowText("txt_note");
     },
     {"raw 'H\u00e9'", "end @0.67", "id 'txt_greet'"}},
    {"ShowText without a running text changes nothing",
     [](HelperWorld& w) {
       w.scene().SetParam("txt_note", "text", "txt_greet");
       w.impl().ShowText("txt_note");
       w.NoteText();
     },
     {"id 'txt_greet'"}},
    {"curve step 0.3 sets 0, 0.3, 0.6, 0.9 one tick apart and ends",
     [](HelperWorld& w) {
       // The start value is placed during the call and each tick adds 0.3. After 0.9 the next
       // value would pass 1, so the end is called in that same third tick and the object stays at
       // 270, not 300.
       w.impl().CubicInterpolation("spr_ghost", 0.0, 0.3, kLine, w.Ender());
       for (int i = 0; i < 4; ++i) {
         w.NotePos("spr_ghost");
         w.Ticks(1);
       }
       w.seen.push_back(w.scene().Exists("spr_ghost_timer") ? "timer" : "no timer");
     },
     {"pos 0,0", "pos 90,0", "pos 180,0", "end @0.05", "pos 270,0", "no timer"}},
    {"curve steps that land on 1 reach the last point",
     [](HelperWorld& w) {
       // The values are 0.5, 0.75 and 1. Exactly 1 is still placed, so the object reaches 300 on
       // the second tick.
       w.impl().CubicInterpolation("spr_ghost", 0.5, 0.25, kLine, w.Ender());
       w.Ticks(2);
       w.NotePos("spr_ghost");
     },
     {"end @0.03", "pos 300,0"}},
    {"curve with a step that never moves on is placed and ends at once",
     [](HelperWorld& w) {
       w.impl().CubicInterpolation("spr_ghost", 0.5, 0.0, kLine, w.Ender());
       // Comparisons such as step <= 0 are false for NaN, so it needs its own case beside the zero
       // step. Both calls place the object at 300 * 0.5 = 150 and log one line each.
       w.impl().CubicInterpolation("spr_ghost", 0.5, std::numeric_limits<double>::quiet_NaN(),
                                   kLine, w.Ender());
       w.NotePos("spr_ghost");
       w.seen.push_back(fmt::format("traced {}", w.Logged("never ends")));
     },
     {"end @0.00", "end @0.00", "pos 150,0", "traced 2"}},
    {"walkthrough check names each unknown prerequisite",
     [](HelperWorld& w) {
       ChapterDescription& game = w.s.world().game();
       game.progress_names = {"get_key", "opn_door"};
       // Both unknown names sit in one row, so the check must go on after the first. The known
       // get_key must not be reported.
       game.progress_names_room = {{"get_key", "rm_hall", {""}},
                                   {"opn_door", "rm_hall", {"get_key", "get_ghost", "get_moon"}}};
       w.impl().CheckPrgRules();
       for (const char* name : {"get_ghost", "get_moon", "get_key"})
         w.seen.push_back(fmt::format(
             "{} {}", name, w.Logged(fmt::format("Error: rule {} does not exist", name))));
       w.seen.push_back(fmt::format("empty {}", w.Logged("Error: rule  does not exist")));
     },
     {"get_ghost 1", "get_moon 1", "get_key 0", "empty 0"}},
};

TEST(ServiceExtrasTest, EdgeCasesOfTheParallaxTypewriterCurveAndWalkthroughCheck) {
  for (const HelperCase& c : kCases) {
    SCOPED_TRACE(c.name);
    HelperWorld w;
    c.play(w);
    EXPECT_EQ(w.seen, c.want);
  }
}

}  // namespace
}  // namespace game
