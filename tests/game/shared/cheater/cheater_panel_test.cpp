/*
 * Checks the console's line reader on its own, then the debug panel through a CheaterRig, with
 * clicks and keys as a player would give them. ParseConsoleLine turns a text line into a command
 * or a reason for refusal, judged against the walkthrough's events, the chapter's modules and the
 * user asking. The panel tests share a fixture that starts the game and opens the panel, then read
 * the results back from the scene's parameters, the done events and the log. Actions that reload
 * the chapter or travel need RunUntilIdle before their result can be read.
 */
#ifdef HOG_CHEATS

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/cheater/cheat_panel.h"
#include "game/shared/cheater/checkbox_menu.h"
#include "game/shared/cheater/console_commands.h"
#include "game/shared/cheater/hot_keys.h"
#include "game/shared/cheater/onscreen_keyboard.h"
#include "game/shared/hubs.h"
#include "support/port/cheater_rig.h"

namespace game {
namespace {

using platform::Num;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::CheaterRig;
namespace keys = cheat_keys;

TEST(ConsoleCommandLine, OnlyTableCommandsWithCheckedArgumentsAreTaken) {
  // The reader checks arguments against these lists, so use_coin and mg_lock are taken while
  // use_nothing and rm_attic are refused. No user is named in the context here, and Step, a
  // console command that the phone panel refuses, is still taken.
  const std::vector<std::string> events = {"get_key", "use_coin", "win_lock"};
  const std::vector<std::string> modules = {"rm_hall", "mg_lock"};
  const CommandContext context{events, modules};
  struct Case {
    const char* line;
    bool taken;
  };
  // Blanks around and between words do not count, as the second case shows. Everything else must
  // fit exactly: the name with its case, the number of arguments and each argument's range.
  for (const Case& c : std::vector<Case>{
           {"Step", true},
           {"  ProgressExecute 1   3 ", true},
           {"InsertFastExecuterFunc use_coin", true},
           {"GotoRoom mg_lock", true},
           {"TimeWarp", true},
           {"", false},
           {"step", false},                                // names are exact
           {"Explode", false},                             // unknown name
           {"ProgressExecute 1", false},                   // wrong count
           {"Step now", false},                            // wrong count
           {"ProgressExecute 0 2", false},                 // position out of range
           {"ProgressExecute 1 99999999999", false},       // position out of range
           {"InsertFastExecuterFunc use_nothing", false},  // not in the walkthrough
           {"GotoRoom rm_attic", false},                   // not a module of the chapter
           {"Step;", false},                               // punctuation
           {"GotoRoom rm_hall; os.exit()", false},         // script text
           {"cheater.Step()", false},
           {"ProgressExecute -1 2", false},
       }) {
    const ParsedCommand parsed = ParseConsoleLine(c.line, context);
    EXPECT_EQ(parsed.command.has_value(), c.taken) << c.line << ": " << parsed.why;
    // A result holds either a command or a reason, never both and never neither: an accepted line
    // must leave why empty, and a refused one must fill it.
    EXPECT_EQ(parsed.why.empty(), c.taken) << c.line;
  }
  const ParsedCommand range = ParseConsoleLine("ProgressExecute 1 3", context);
  ASSERT_TRUE(range.command);
  EXPECT_EQ(range.command->name, "ProgressExecute");
  // Arguments come out as the strings that were typed, in their order, even for positions that
  // were checked as numbers.
  EXPECT_THAT(range.command->args, ElementsAre("1", "3"));
}

// The console and the phone panel read lines with the same reader; each
// takes its own commands and those they share.
TEST(ConsoleCommandLine, EachUserTakesOnlyItsOwnCommands) {
  const std::vector<std::string> events = {"get_key", "use_coin"};
  const std::vector<std::string> modules = {"rm_hall"};
  struct Case {
    const char* line;
    bool console, phone;
  };
  for (const Case& c : std::vector<Case>{
           {"ProgressStep", true, true},
           {"Step", true, false},
           {"UnlockBonus", true, false},
           {"ReviewToggle", true, false},
           {"ProgressExecute 1 2", true, false},
           {"FinishGame", false, true},
           {"ChapterJump 112", false, true},
           {"ChapterJump 1120", false, false},  // not a key code
           {"ChapterJump f1", false, false},
           {"NativeDrag 1", false, true},
           {"NativeDrag 2", false, false},  // not a flag
           {"TogglePanel now", false, false},
       }) {
    // Each line is read once for each user over the same events and modules, so a different answer
    // can only come from the user. FinishGame, for example, is refused for the console and taken
    // for the phone panel.
    for (const auto& [user, taken] :
         {std::pair{kConsoleUser, c.console}, std::pair{kPhonePanelUser, c.phone}}) {
      const ParsedCommand parsed = ParseConsoleLine(c.line, CommandContext{events, modules, user});
      EXPECT_EQ(parsed.command.has_value(), taken) << c.line << " " << user << ": " << parsed.why;
    }
  }
}

// Every test on this fixture begins with a started game and the panel already open. Start comes
// first because the key needs a running console, and a test that reloads the chapter has to open
// the panel again itself.
class CheaterPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.Start();
    rig.Key(platform::keys::kF1, true);
  }
  // Inside the class the plain name Num finds this method, so the parameter has to be written
  // platform::Num. Num::visible in the tests still finds the type, because lookup before ::
  // ignores functions.
  double Num(const std::string& object, platform::Num n) { return rig.scene().GetNum(object, n); }
  CheaterRig rig;
};

TEST_F(CheaterPanel, TheSectionsOpenOneAtATime) {
  ASSERT_TRUE(rig.Click("spr_cheater_progress_back"));
  EXPECT_EQ(Num("cheater_progress_list", Num::visible), 1);
  ASSERT_TRUE(rig.Click("spr_cheater_execute_back"));
  EXPECT_EQ(Num("cheater_progress_list", Num::visible), 0);
  EXPECT_EQ(Num("cheater_execute_list", Num::visible), 1);
  // The header's blue channel tells the state: 0 while its section is open, 1 once it is closed.
  // Opening the execute section has therefore also reset the progress header.
  EXPECT_EQ(Num("spr_cheater_execute_back", Num::color_b), 0);
  EXPECT_EQ(Num("spr_cheater_progress_back", Num::color_b), 1);
  ASSERT_TRUE(rig.Click("spr_cheater_execute_back"));
  EXPECT_EQ(Num("cheater_execute_list", Num::visible), 0);
  // The step button executes the first open event.
  ASSERT_TRUE(rig.Click("spr_cheater_progress_back"));
  // The step button belongs to the progress section, which the line above has to open again since
  // the execute section had closed it.
  ASSERT_TRUE(rig.Click("spr_cheater_progress_step"));
  EXPECT_THAT(rig.DoneEvents(), ElementsAre("get_key"));
}

TEST(CheaterPanelVersion, ThePlatformsVersionStandsBeforeTheProjects) {
  for (const auto& [platform_version, line] : std::vector<std::pair<std::string, std::string>>{
           {"2.4.1", "ver: 2.4.1 / 1.0.0"}, {"", "ver: unknown / 1.0.0"}}) {
    // The version is fixed when the rig is built, so each case needs a rig of its own. An empty
    // version is shown as the word unknown, not as a gap before the slash.
    CheaterRig rig({.version = platform_version});
    rig.Start();
    rig.Key(platform::keys::kF1, true);
    EXPECT_EQ(rig.scene().GetParam("txt_cheater_current_version", "text").get<std::string>(), line);
  }
}

TEST_F(CheaterPanel, EnterInTheCommandFieldRunsOnlyAcceptedLines) {
  ASSERT_TRUE(rig.Click("spr_cheater_execute_back"));
  // The text is put straight into the field, and the click then gives the field the keyboard so
  // that Enter reaches it. ASSERT_TRUE leaves only the lambda: a failed click marks the test as
  // failed, but the lines after the call still run.
  auto enter = [&](const std::string& line) {
    rig.scene().SetParam("ted_cheater_execute", "text", line);
    ASSERT_TRUE(rig.Click("ted_cheater_execute"));
    rig.Key(platform::keys::kEnter);
  };
  // Positions count from 1 and both ends are included, so 1 to 3 covers the first three
  // walkthrough events.
  enter("ProgressExecute 1 3");
  EXPECT_THAT(rig.DoneEvents(), ElementsAre("get_key", "opn_cabinet", "get_letter"));
  enter("ProgressExecute 4 4; Step");
  enter("InsertFastExecuterFunc use_nothing");
  // A refused line has no partial effect: neither position 4, get_coin, nor the Step after the
  // semicolon was executed.
  EXPECT_THAT(rig.DoneEvents(), ElementsAre("get_key", "opn_cabinet", "get_letter"));
  EXPECT_EQ(rig.rig().LogCount("ERROR console can't execute 'ProgressExecute 4 4; Step'"), 1);
  EXPECT_EQ(rig.rig().LogCount("'use_nothing' is not a walkthrough event"), 1);
  // A position before the first open one reverts and reloads the chapter.
  enter("ProgressExecute 4 1");
  // The revert goes through a chapter reload, which takes game time. Position 1 itself stays done,
  // so get_key is what remains of the three events.
  rig.platform().RunUntilIdle(10.0);
  EXPECT_THAT(rig.DoneEvents(), ElementsAre("get_key"));
}

// A hostile line leaves exactly one refusal line: escaped, so it forges no
// other line, and cut, so a huge line cannot fill the log.
TEST_F(CheaterPanel, AHostileLineIsRefusedWithOneEscapedBoundedLine) {
  ASSERT_TRUE(rig.Click("spr_cheater_execute_back"));
  // The length has to be given: 4 letters, the zero byte and 12 more characters make 17. Without
  // it the string would end at the zero byte and hold just Step, a valid command.
  const std::string nul("Step\0ERROR forged", 17);
  // Each line tries another way out of the log line: a line feed, a carriage return, a terminal
  // escape, a zero byte, sheer size, and a run of bytes that is not valid UTF-8.
  const std::vector<std::string> lines = {"Step\nERROR forged line",
                                          "Step\r\nERROR forged",
                                          "Step\x1b[2J",
                                          nul,
                                          std::string(1 << 20, 'A') + "\nERROR forged",
                                          "\xc3\xa9" + std::string(300, '\xc3')};
  for (const std::string& line : lines) {
    // The log keeps growing over the loop, so the size before each input marks where the lines it
    // caused begin.
    const std::size_t before = rig.platform().log().Lines().size();
    rig.scene().SetParam("ted_cheater_execute", "text", line);
    ASSERT_TRUE(rig.Click("ted_cheater_execute"));
    rig.Key(platform::keys::kEnter);
    const std::vector<std::string>& log = rig.platform().log().Lines();
    std::vector<std::string> added(log.begin() + static_cast<std::ptrdiff_t>(before), log.end());
    const auto refusal = std::find_if(added.begin(), added.end(), [](const std::string& l) {
      return l.find("ERROR console can't execute") != std::string::npos;
    });
    ASSERT_NE(refusal, added.end()) << line.substr(0, 40);
    // This counts lines, not occurrences: the forged word ERROR may appear inside the refusal as
    // escaped text, but it must not start a log line of its own.
    EXPECT_EQ(
        std::count_if(added.begin(), added.end(),
                      [](const std::string& l) { return l.find("ERROR") != std::string::npos; }),
        1);
    EXPECT_LT(refusal->size(), 400u);
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would fail
    // the comparison as if they were control characters.
    for (char c : *refusal) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << *refusal;
  }
  // The refusal states the full length although the text is cut: 1048576 letters, one line feed
  // and the 12 characters of the forged text make 1048589.
  EXPECT_EQ(rig.rig().LogCount("(1048589 bytes)"), 1);
  EXPECT_EQ(rig.rig().LogCount("Step\\nERROR forged line"), 1);
}

TEST_F(CheaterPanel, CheckboxEntriesRunByClickAndByAltDigit) {
  // Two sprites with different name prefixes tell the entries apart: the clicked entry hides the
  // gzz_ one and leaves the fx_ one, which Alt then 4 hides afterwards.
  rig.scene().Create(platform::ObjectKind::Spr, "gzz_hall_cabinet_test", platform::roots::kLevel);
  rig.scene().Create(platform::ObjectKind::Spr, "fx_hall_dust", platform::roots::kLevel);
  ASSERT_TRUE(rig.Click("spr_cheater_but"));
  const std::string gfx = std::string(CheckboxMenu::kEntryPrefix) + "DisableFX_GFX_ONLY";
  EXPECT_EQ(Num(gfx, Num::visible), 1);
  ASSERT_TRUE(rig.Click(gfx));
  EXPECT_EQ(Num("gzz_hall_cabinet_test", Num::visible), 0);
  EXPECT_EQ(Num("fx_hall_dust", Num::visible), 1);
  rig.Key(keys::kAlt);
  rig.Key(keys::kDigitZero + 4);
  EXPECT_EQ(Num("fx_hall_dust", Num::visible), 0);
  EXPECT_EQ(rig.scene().GetParam("txt_" + gfx, "text"), "5. Скрыть все GFX");
  ASSERT_TRUE(rig.Click("spr_cheater_but"));
  // The button that opened the menu also closes it, and the entries are hidden with it.
  EXPECT_EQ(Num(gfx, Num::visible), 0);
}

TEST_F(CheaterPanel, TheGrabsCollectOnlyWhatIsNotCollectedYet) {
  auto& events = rig.world().record().progress["std"].events;
  events["get_collect_item_1_1"].done = 1;
  // Naming a missing key in the map creates its record, so these two lines make events that exist
  // but are not done.
  events["get_collect_item_1_2"];
  events["get_collect2_obj_3"];
  std::vector<std::string> fired;
  for (const char* event : {"get_collect_item_1_1", "get_collect_item_1_2", "get_collect2_obj_3"})
    rig.rig().Run([&, event] {
      // The inner lambda runs long after this loop step, so it keeps its own copy of the event
      // pointer, while fired is shared by reference to gather the names from all three handlers.
      rig.world().hubs().cmn.AddSubscriber(
          event, [&fired, event] { fired.push_back(event); }, std::nullopt);
    });
  rig.Key(keys::kAlt);
  rig.Key(keys::kDigitZero + 7);
  rig.Key(keys::kAlt);
  rig.Key(keys::kDigitZero + 8);
  EXPECT_EQ(events["get_collect_item_1_2"].done, 1);
  // An event that was already done must not fire again, or its handlers would give the item a
  // second time.
  EXPECT_EQ(std::count(fired.begin(), fired.end(), "get_collect_item_1_1"), 0);
  EXPECT_GE(std::count(fired.begin(), fired.end(), "get_collect_item_1_2"), 1);
  EXPECT_GE(std::count(fired.begin(), fired.end(), "get_collect2_obj_3"), 1);
  // The grabs add no record for an item the progress does not list. The check uses contains
  // because the index operator would itself create the record.
  EXPECT_FALSE(events.contains("get_collect2_obj_25"));
}

TEST_F(CheaterPanel, FontNamesReplaceTheTextsUntilPressedAgain) {
  rig.scene().Create(platform::ObjectKind::Txt, "txt_hall_sign", platform::roots::kLevel);
  rig.scene().SetParam("txt_hall_sign", "res", std::string("assets/fonts/georgia_20"));
  rig.scene().SetParam("txt_hall_sign", "text", std::string("str_hall_sign"));
  rig.Key(keys::kAlt);
  rig.Key(keys::kDigitZero + 3);
  // The shown name is the last part of the resource path in capitals and brackets:
  // assets/fonts/georgia_20 gives [GEORGIA_20]. The raw_text flag goes on with it and has to go
  // off again when the original string id returns.
  EXPECT_EQ(rig.scene().GetParam("txt_hall_sign", "text"), "[GEORGIA_20]");
  EXPECT_EQ(Num("txt_hall_sign", Num::raw_text), 1);
  rig.Key(keys::kAlt);
  rig.Key(keys::kDigitZero + 3);
  EXPECT_EQ(rig.scene().GetParam("txt_hall_sign", "text"), "str_hall_sign");
  EXPECT_EQ(Num("txt_hall_sign", Num::raw_text), 0);
}

TEST_F(CheaterPanel, TheSoundOptionMutesWithoutTouchingThePlayersVolumes) {
  platform::SoundSystem& sound = rig.platform().sound();
  sound.SetVolume("sfx", 0.3);
  ASSERT_TRUE(rig.Click("spr_cheater_sound_back"));
  EXPECT_TRUE(sound.DebugMuted());
  // Muting is a switch apart from the volume, so the player's 0.3 is unchanged both while muted
  // and after.
  EXPECT_DOUBLE_EQ(sound.Volume("sfx"), 0.3);
  ASSERT_TRUE(rig.Click("spr_cheater_sound_back"));
  EXPECT_FALSE(sound.DebugMuted());
  EXPECT_DOUBLE_EQ(sound.Volume("sfx"), 0.3);
  // The first press after a reload mutes again.
  ASSERT_TRUE(rig.Click("spr_cheater_sound_back"));
  rig.Key(keys::kEnd);
  rig.platform().RunUntilIdle(10.0);
  // The new console starts with its panel hidden, so it has to be opened before the option can be
  // clicked. If the option remembered its pressed state over the reload, this press would unmute
  // instead.
  rig.Key(platform::keys::kF1, true);
  ASSERT_TRUE(rig.Click("spr_cheater_sound_back"));
  EXPECT_TRUE(sound.DebugMuted());
}

TEST_F(CheaterPanel, TheHeightOptionTogglesTheTallButtons) {
  EXPECT_EQ(Num("spr_cheater_room_back", Num::scale_y), CheatPanel::kCompactHeight);
  ASSERT_TRUE(rig.Click("spr_cheater_mode_back"));
  EXPECT_EQ(Num("spr_cheater_room_back", Num::scale_y), CheatPanel::kTallHeight);
}

TEST_F(CheaterPanel, TheProgressListHidesDoneEventsAndAPressBringsTheWalkthroughThere) {
  rig.SetDone("get_key");
  ASSERT_TRUE(rig.Click("spr_cheater_progress_back"));
  // Rows are numbered over what is listed, not over the walkthrough: with get_key hidden,
  // opn_cabinet takes row 1 and get_coin row 3. Once done events are listed too, each moves down
  // by one.
  EXPECT_EQ(rig.scene().GetParam("txt_cheater_progress_1", "text"), "opn_cabinet");
  EXPECT_EQ(Num("txt_cheater_progress_1", Num::font_color_r), 1);  // white on black "opn_"
  EXPECT_EQ(Num("spr_cheater_progress_1", Num::color_r), 0);
  EXPECT_EQ(rig.scene().GetParam("txt_cheater_progress_3", "text"), "get_coin");
  // The filter lists done events too, darker.
  ASSERT_TRUE(rig.Click("spr_cheater_progress_check_back"));
  EXPECT_EQ(rig.scene().GetParam("txt_cheater_progress_1", "text"), "get_key");
  EXPECT_NEAR(Num("spr_cheater_progress_1", Num::color_r), 0.4, 1e-9);
  EXPECT_EQ(rig.scene().GetParam("txt_cheater_progress_check", "text"), "hide done");
  // Hovering row 3 shades rows 1 to 3; leaving gives each its own colour back.
  const double row2 = Num("spr_cheater_progress_2", Num::color_g);
  // The pointer is moved to the corner first, so that the move to the middle of row 3 enters the
  // row from outside.
  rig.platform().MouseMove(0, 0);
  const auto bounds = rig.scene().DrawnBounds("spr_cheater_progress_3");
  ASSERT_TRUE(bounds);
  rig.platform().MouseMove(bounds->x + bounds->w / 2, bounds->y + bounds->h / 2);
  EXPECT_NEAR(Num("spr_cheater_progress_1", Num::color_r), 0.2, 1e-9);
  rig.platform().MouseMove(0, 700);
  EXPECT_NEAR(Num("spr_cheater_progress_1", Num::color_r), 0.4, 1e-9);
  EXPECT_NEAR(Num("spr_cheater_progress_2", Num::color_g), row2, 1e-9);
  // A press on row 4 (get_coin) executes the open events up to it and closes the list.
  ASSERT_TRUE(rig.Click("spr_cheater_progress_4"));
  EXPECT_THAT(rig.DoneEvents(), ElementsAre("get_key", "opn_cabinet", "get_letter", "get_coin"));
  EXPECT_EQ(Num("cheater_progress_list", Num::visible), 0);
}

TEST_F(CheaterPanel, ALongWalkthroughPagesByColumns) {
  // The list is a reference into the game's own data, changed before the section is opened so that
  // the rows show the new names.
  std::vector<std::string>& names = rig.world().game().progress_names;
  names.clear();
  for (int i = 1; i <= 180; ++i) names.push_back("see_step_" + std::to_string(i));
  ASSERT_TRUE(rig.Click("spr_cheater_progress_back"));
  // One page holds 175 rows, so of 180 names the last 5 have no objects until the right arrow is
  // pressed. That press moves the names 160 to the left.
  EXPECT_EQ(rig.scene().GetParam("txt_cheater_progress_175", "text"), "see_step_175");
  EXPECT_FALSE(rig.scene().Exists("txt_cheater_progress_176"));
  EXPECT_EQ(Num("obj_cheater_progress_arrow_right", Num::visible), 1);
  EXPECT_EQ(Num("obj_cheater_progress_arrow_left", Num::visible), 0);
  ASSERT_TRUE(rig.Click("obj_cheater_progress_arrow_right"));
  EXPECT_EQ(rig.scene().GetParam("txt_cheater_progress_180", "text"), "see_step_180");
  EXPECT_EQ(Num("obj_cheater_progress_arrow_left", Num::visible), 1);
  EXPECT_EQ(Num("cheater_progress_names", Num::pos_x), -160);
  ASSERT_TRUE(rig.Click("obj_cheater_progress_arrow_left"));
  EXPECT_EQ(Num("obj_cheater_progress_arrow_left", Num::visible), 0);
}

TEST_F(CheaterPanel, ARoomListPressTravelsAndAHoverShowsThePreview) {
  ASSERT_TRUE(rig.Click("spr_cheater_room_back"));
  EXPECT_EQ(rig.scene().GetParam("txt_cheater_room_4", "text"), "mg_lock");
  EXPECT_EQ(Num("spr_cheater_room_4", Num::color_b), 1.0);
  EXPECT_EQ(Num("spr_cheater_room_4", Num::color_g), 0.85);
  EXPECT_EQ(Num("obj_cheater_room_arrow_right", Num::visible), 0);
  // The bounds are taken once and used for both hovers of this row.
  const auto bounds = rig.scene().DrawnBounds("spr_cheater_room_2");
  ASSERT_TRUE(bounds);
  rig.platform().MouseMove(bounds->x + bounds->w / 2, bounds->y + bounds->h / 2);
  EXPECT_EQ(Num("cheater_preview", Num::alp), 1);
  // The preview's path is put together from the saved chapter and the row's room, here level1 and
  // rm_study. That is why a chapter name unknown to the game must give no picture.
  EXPECT_EQ(rig.scene().GetParam("spr_cheater_preview_room", "res"),
            "assets/levels/level1/rm_study/back");
  EXPECT_EQ(rig.scene().GetParam("txt_cheater_preview_room_pop", "text"), "pop_study");
  // A chapter name from the save that is no chapter of the game gives no preview.
  rig.world().record().progress["std"].common.chapter = "../../etc";
  // The pointer has to leave the row and come back, as the preview is worked out when a hover
  // begins.
  rig.platform().MouseMove(0, 700);
  rig.platform().MouseMove(bounds->x + bounds->w / 2, bounds->y + bounds->h / 2);
  EXPECT_EQ(Num("cheater_preview", Num::alp), 0);
  // The real chapter is put back before the press, so that the travel runs with valid progress.
  rig.world().record().progress["std"].common.chapter = "level1";
  ASSERT_TRUE(rig.Click("spr_cheater_room_2"));
  rig.platform().RunUntilIdle(10.0);
  EXPECT_EQ(rig.world().hubs().common.GetCurrentRoom(), "rm_study");
  EXPECT_EQ(Num("cheater_room_list", Num::visible), 0);
}

TEST_F(CheaterPanel, TheKeyboardTypesWithAOneShotShiftAndTwoLayouts) {
  using K = OnscreenKeyboard;
  ASSERT_TRUE(rig.Click("spr_cheater_execute_back"));
  ASSERT_TRUE(rig.Click(std::string(K::kButton)));
  EXPECT_EQ(Num(std::string(K::kGroup), Num::visible), 1);
  auto field = [&] { return rig.scene().GetParam("ted_cheater_execute", "text"); };
  ASSERT_TRUE(rig.Click(K::KeySprite(1, 11)));  // backspace on an empty field
  EXPECT_EQ(field(), "");
  // Keys are addressed by row and column. Here q, shift, w and e are pressed, and only the letter
  // right after shift becomes a capital.
  for (auto [r, c] : std::vector<std::pair<int, int>>{{1, 1}, {3, 1}, {1, 2}, {1, 3}})
    ASSERT_TRUE(rig.Click(K::KeySprite(r, c)));
  EXPECT_EQ(field(), "qWe");
  ASSERT_TRUE(rig.Click(K::KeySprite(4, 1)));  // to "123"
  // The switch key's label names the layout it leads to, not the one on show: abc while the digits
  // are up, 123 while the letters are.
  EXPECT_EQ(rig.scene().GetParam(K::KeyLabel(4, 1), "text"), "abc");
  ASSERT_TRUE(rig.Click(K::KeySprite(3, 1)));
  EXPECT_EQ(rig.scene().GetParam(K::KeyLabel(1, 1), "text"), "1");  // kept under shift
  // The backspace at (1, 11) takes back what (4, 3) typed, so of these presses a backslash from
  // (2, 2) and a double quote from (2, 9) remain.
  ASSERT_TRUE(rig.Click(K::KeySprite(2, 2)));
  ASSERT_TRUE(rig.Click(K::KeySprite(4, 3)));
  ASSERT_TRUE(rig.Click(K::KeySprite(1, 11)));
  ASSERT_TRUE(rig.Click(K::KeySprite(2, 9)));
  EXPECT_EQ(field(), "qWe\\\"");
  ASSERT_TRUE(rig.Click(K::KeySprite(4, 1)));
  EXPECT_EQ(rig.scene().GetParam(K::KeyLabel(4, 1), "text"), "123");
  // Its enter logs the line and closes the keyboard; nothing runs.
  ASSERT_TRUE(rig.Click(K::KeySprite(3, 9)));
  EXPECT_EQ(Num(std::string(K::kGroup), Num::visible), 0);
  EXPECT_EQ(rig.rig().LogCount("ConsoleDown"), 1);
  EXPECT_THAT(rig.DoneEvents(), IsEmpty());
}

}  // namespace
}  // namespace game

#endif  // HOG_CHEATS
