// The framework's dialogs driven by injected clicks: message boxes, launch
// checks, profiles, play choice, difficulty and options.
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "platform/engine_version.h"
#include "platform/hit_test.h"
#include "support/framework/dialogs_rig.h"
#include "support/platform/temp_dir.h"
#include "support/platform/unsafe_text.h"

namespace {

using platform::Num;
using platform::Value;
using testing_support::DialogsRig;

// The "quit" row asks a question and shows left and right; the "noaudio" row only informs and
// shows the centre button. Showing the second while the first is open has to hide the buttons of
// the first as well.
TEST(DialogWindowsTest, MessageBoxFrameAndButtonsFollowTheRow) {
  DialogsRig rig;
  rig.AddProfiles({"anna"});
  rig.LaunchToMenu();
  rig.Show("common", std::string("quit"));
  EXPECT_TRUE(rig.Open("common"));
  EXPECT_EQ(rig.Text("txt_dialog_common"), "str_dialog_common_quit");
  EXPECT_TRUE(rig.Visible("dialog_common_button_left"));
  EXPECT_FALSE(rig.Visible("dialog_common_button_center"));
  EXPECT_TRUE(rig.Visible("dialog_common_button_right"));
  EXPECT_EQ(rig.Text("txt_dialog_common_button_left"), "str_common_yes");
  EXPECT_EQ(rig.scene().GetNum("grd_dialog_common", Num::inputrect_w), 500);
  // The width is fixed by the row, but the height is only held between 200 and 500, so the test
  // does not hang on an exact layout of the text.
  const double h = rig.scene().GetNum("grd_dialog_common", Num::inputrect_h);
  EXPECT_GE(h, 200);
  EXPECT_LE(h, 500);
  // The same window replaces its text and buttons in place.
  rig.Show("common", std::string("noaudio"));
  EXPECT_TRUE(rig.Visible("dialog_common_button_center"));
  EXPECT_FALSE(rig.Visible("dialog_common_button_left"));
  EXPECT_TRUE(rig.Click("dialog_common_button_center"));
  EXPECT_FALSE(rig.Open("common"));
}

TEST(DialogWindowsTest, NoSoundDeviceShowsNoAudioAndConfirmingSetsTheProfile) {
  DialogsRig rig;
  rig.AddProfiles({"anna"});
  // Must come before the launch, because the sound check is one of the launch checks.
  rig.platform().sound().SetHasDevice(false);
  rig.LaunchToMenu();
  EXPECT_TRUE(rig.Open("common"));
  EXPECT_EQ(rig.Text("txt_dialog_common"), "str_dialog_common_noaudio");
  // A mark left in the world's record alone and never saved. If confirming did not load the
  // profile again, the 2 would still be there.
  rig.record().gamemode = 2;
  EXPECT_TRUE(rig.Click("dialog_common_button_center"));
  EXPECT_EQ(rig.record().gamemode, 0);  // loaded again from the store
}

// A data folder under a regular file cannot be made by anyone, root included.
TEST(DialogWindowsTest, AnUnwritableDataFolderIsToldFirstAndConfirmingGoesOnWithTheChecks) {
  testing_support::TempDir dir;
  // The temporary stream is closed at the end of this statement, so the regular file is in place
  // before the rig tries to make a folder beneath it.
  std::ofstream(dir.path() / "file") << "not a folder";
  DialogsRig rig(testing_support::DialogsRigSetup{.data_dir = dir.path() / "file" / "data"});
  rig.LaunchToMenu();
  ASSERT_TRUE(rig.Open("common"));
  EXPECT_EQ(rig.Text("txt_dialog_common"), "str_dialog_common_nosave");
  // The check above compares only the string's key; this one makes sure that the string table has
  // words for it.
  EXPECT_TRUE(rig.platform().strings().Has("str_dialog_common_nosave"));
  // The checks wait for the notice: there is no profile, yet the add-profile dialog may open only
  // once the box has been confirmed.
  EXPECT_FALSE(rig.Open("addprofile"));
  EXPECT_FALSE(rig.Visible("dialog_common_button_left"));
  EXPECT_TRUE(rig.Click("dialog_common_button_center"));
  EXPECT_FALSE(rig.Open("common"));
  EXPECT_TRUE(rig.Open("addprofile"));  // no profile yet
}

// No profile can be written there: the add-profile dialog says so, not that
// the name exists, and stays open.
TEST(ProfileDialogsTest, AProfileThatCannotBeWrittenIsToldWhyAndTheDialogStays) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "file") << "not a folder";
  DialogsRig rig(testing_support::DialogsRigSetup{.data_dir = dir.path() / "file" / "data"});
  rig.LaunchToMenu();
  ASSERT_TRUE(rig.Click("dialog_common_button_center"));  // the folder's own notice
  ASSERT_TRUE(rig.Open("addprofile"));
  // The name is left as the dialog proposes it, so neither an empty field nor a clash can be the
  // reason for the refusal.
  EXPECT_TRUE(rig.Click("dialog_addprofile_button_center"));
  ASSERT_TRUE(rig.Open("common"));
  EXPECT_EQ(rig.Text("txt_dialog_common"), "str_dialog_common_profilenotsaved");
  ASSERT_TRUE(rig.platform().strings().Has("str_dialog_common_profilenotsaved"));
  // Looks at the words themselves, since a valid key could still carry a text that gives the
  // player another reason.
  const std::string why = rig.platform().strings().Text("str_dialog_common_profilenotsaved");
  EXPECT_NE(why.find("cannot be written"), std::string::npos) << why;
  // The failed attempt must not leave a name in the store, or a second try would be refused as an
  // existing profile.
  EXPECT_TRUE(rig.store().Names().empty());
  EXPECT_TRUE(rig.Click("dialog_common_button_center"));
  EXPECT_FALSE(rig.Open("common"));
  EXPECT_TRUE(rig.Open("addprofile"));
}

TEST(DialogWindowsTest, ForcedFullScreenOpensToggleScreenWhoseCloseRunsTheSoundCheck) {
  DialogsRig rig;
  // The answer is given before the launch, which is when the game asks the bridge about it.
  rig.platform().bridge().SetAnswers(Value{{"isForcedFullScreen", true}});
  rig.LaunchToMenu();
  EXPECT_TRUE(rig.Open("togglescreen"));
  // The launch checks stop at the first dialog. Closing it resumes them, and as sound is fine and
  // no profile exists, the next one to open is add-profile.
  EXPECT_FALSE(rig.Open("addprofile"));
  EXPECT_EQ(rig.scene().GetNum("grd_dialog_togglescreen", Num::inputrect_w), 400);
  EXPECT_GE(rig.scene().GetNum("grd_dialog_togglescreen", Num::inputrect_h), 184);
  EXPECT_TRUE(rig.Click("dialog_togglescreen_button_center"));
  EXPECT_TRUE(rig.Open("addprofile"));  // no profile yet
}

TEST(ProfileDialogsTest, DefaultNameMakesPlayerAndNamesRulesHold) {
  DialogsRig rig;
  rig.LaunchToMenu();
  ASSERT_TRUE(rig.Open("addprofile"));
  // With no profile to go back to, the dialog shows its single centre button. Opened from the
  // profile list later on, it confirms with the left button instead.
  EXPECT_FALSE(rig.Visible("dialog_addprofile_button_left"));
  EXPECT_TRUE(rig.Visible("dialog_addprofile_button_center"));
  EXPECT_EQ(rig.Text("ted_dialog_addprofile"), "PLAYER");
  EXPECT_TRUE(rig.Click("dialog_addprofile_button_center"));
  EXPECT_EQ(rig.store().Names(), std::vector<std::string>{"PLAYER"});
  EXPECT_FALSE(rig.Open("addprofile"));

  // Through the profile list: New, a clash in case, eleven keys, backspace.
  rig.Show("profile", std::nullopt);
  EXPECT_TRUE(rig.Click("dialog_profile_button_center"));
  ASSERT_TRUE(rig.Open("addprofile"));
  EXPECT_TRUE(rig.Visible("dialog_addprofile_button_left"));
  // One tap empties the whole proposed name, PLAYER, so the next confirmation meets an empty
  // field.
  EXPECT_TRUE(rig.Click("wnd_dialog_addprofile_backspace"));
  EXPECT_EQ(rig.Text("ted_dialog_addprofile"), "");
  EXPECT_TRUE(rig.Click("dialog_addprofile_button_left"));
  EXPECT_EQ(rig.Text("txt_dialog_common"), "str_dialog_common_emptyfield");
  EXPECT_TRUE(rig.Click("dialog_common_button_center"));
  for (const char* k : {"P", "L", "A", "Y", "E", "R"})
    rig.Action("DialogKeyTap", Value::array({k}));
  // PLAYER was stored at the start of the test, so the name is refused and the text stays in the
  // field for the six backspaces below.
  EXPECT_TRUE(rig.Click("dialog_addprofile_button_left"));
  EXPECT_EQ(rig.Text("txt_dialog_common"), "str_dialog_common_existprofile");
  EXPECT_TRUE(rig.Click("dialog_common_button_center"));
  for (int i = 0; i < 6; ++i) rig.Action("DialogBackspaceTap", Value::array());
  // Eleven keys give ten letters: the first is raised to a capital, the rest stay small, and the
  // eleventh is dropped.
  for (int i = 0; i < 11; ++i) rig.Action("DialogKeyTap", Value::array({"b"}));
  EXPECT_EQ(rig.Text("ted_dialog_addprofile"), "Bbbbbbbbbb");
  EXPECT_TRUE(rig.Click("dialog_addprofile_button_left"));
  EXPECT_EQ(rig.store().Names(), (std::vector<std::string>{"PLAYER", "Bbbbbbbbbb"}));
  // A profile just added becomes the current one and takes the second row of the list, which is
  // still open beneath. The third row has no name and takes no input.
  EXPECT_EQ(rig.store().GetCurrent().name, "Bbbbbbbbbb");
  EXPECT_EQ(rig.Text("txt_dialog_profile_names_2"), "Bbbbbbbbbb");
  EXPECT_FALSE(rig.Input("txt_dialog_profile_names_3"));
}

TEST(ProfileDialogsTest, ANameThatCannotBeShownCountsAsNoName) {
  DialogsRig rig;
  rig.AddProfiles({"a1"});
  rig.LaunchToMenu();
  rig.Show("profile", std::nullopt);
  EXPECT_TRUE(rig.Click("dialog_profile_button_center"));
  ASSERT_TRUE(rig.Open("addprofile"));
  // Clears the proposed name first, so that the tab is all the field could hold.
  for (int i = 0; i < 6; ++i) rig.Action("DialogBackspaceTap", Value::array());
  rig.Action("DialogKeyTap", Value::array({"\t"}));
  EXPECT_TRUE(rig.Click("dialog_addprofile_button_left"));
  // The tab gets the same answer as an empty field, and the store keeps only the profile it had.
  EXPECT_EQ(rig.Text("txt_dialog_common"), "str_dialog_common_emptyfield");
  EXPECT_EQ(rig.store().Names(), std::vector<std::string>{"a1"});
}

// Five profiles fill the list, so New takes no input and is drawn at half colour. Deleting c3 in
// row 3 frees a place and leaves a1 current; deleting a1 itself hands the selection to b2, then
// the first in the list.
TEST(ProfileDialogsTest, FiveProfilesGreyNewAndDeletingKeepsOrMovesTheSelection) {
  DialogsRig rig;
  rig.AddProfiles({"a1", "b2", "c3", "d4", "e5"});
  rig.LaunchToMenu();
  rig.Run([&] { rig.hubs().common.MenuProfile(); });
  rig.Settle();
  ASSERT_TRUE(rig.Open("profile"));
  EXPECT_FALSE(rig.Input("dialog_profile_button_center"));
  EXPECT_EQ(rig.scene().GetNum("dialog_profile_button_center", Num::color_r), 0.5);
  // Another row chosen and deleted: the current profile stays.
  EXPECT_TRUE(rig.Click("txt_dialog_profile_names_3"));
  EXPECT_TRUE(rig.Click("dialog_profile_button_right"));
  // The left button of the box is its Yes; the deletion happens only after it.
  EXPECT_TRUE(rig.Click("dialog_common_button_left"));
  EXPECT_EQ(rig.store().Names(), (std::vector<std::string>{"a1", "b2", "d4", "e5"}));
  EXPECT_EQ(rig.store().GetCurrent().name, "a1");
  EXPECT_TRUE(rig.Input("dialog_profile_button_center"));
  // The current one deleted: the first listed becomes current.
  EXPECT_TRUE(rig.Click("txt_dialog_profile_names_1"));
  EXPECT_TRUE(rig.Click("dialog_profile_button_right"));
  EXPECT_TRUE(rig.Click("dialog_common_button_left"));
  EXPECT_EQ(rig.store().GetCurrent().name, "b2");
}

// The profile list stays open, shaded, beneath the add-profile dialog that
// the deletion of the only profile opens; where the dialog above leaves a
// gap (its hidden Cancel and Back, a strip above its OK) the list's own
// buttons lie bare.
TEST(ProfileDialogsTest, NoWayThroughTheProfileScreenLeavesNeitherAProfileNorADialog) {
  struct Way {
    // Names the way in the failure trace.
    std::string label;
    std::function<void(DialogsRig&)> steps;
  };
  // Clicks a button of the lower dialog at a point where nothing covers it. The point is the
  // centre of the button's input area, moved up by the given distance, and the hit test must name
  // that very button, or the click would land on the dialog above and prove nothing. A failed
  // ASSERT leaves only this lambda, not the test.
  const auto press_beneath = [](DialogsRig& rig, const std::string& button, double up) {
    const platform::Object* o = rig.scene().Find(button);
    ASSERT_NE(o, nullptr);
    platform::Vec2 p = platform::InputAreaCentre(rig.scene(), *o);
    p.y -= up;
    const platform::Object* hit = rig.platform().input().HitAt(p);
    ASSERT_TRUE(hit && hit->Name() == button) << button << " is not bare";
    // Goes in as a raw click at a position rather than through the rig's Click by name, so it
    // takes the same path as a player's touch.
    rig.platform().injector().Click(p.x, p.y);
    rig.Settle();
  };
  const Way ways[] = {
      {"the list's Delete, then the box's No",
       [&](DialogsRig& rig) {
         press_beneath(rig, "dialog_profile_button_right", 0);
         rig.Click("dialog_common_button_right");
       }},
      {"the list's Delete, then the box's Yes",
       [&](DialogsRig& rig) {
         press_beneath(rig, "dialog_profile_button_right", 0);
         rig.Click("dialog_common_button_left");
       }},
      {"the list's New, then Cancel, then the list's OK",
       [&](DialogsRig& rig) {
         // The centre of New lies under the OK of the dialog above, so the click goes 22 units
         // higher, into the bare strip.
         press_beneath(rig, "dialog_profile_button_center", 22);
         rig.Click("dialog_addprofile_button_right");
         press_beneath(rig, "dialog_profile_button_left", 0);
       }},
      {"the dialog's Close, as the back step calls it",
       [](DialogsRig& rig) {
         // Calls the close directly, without any button, so the dialog itself has to cope with
         // being closed while no profile exists.
         rig.Run([&] { rig.hubs().interface.WindowDialogClose("addprofile"); });
         rig.Settle();
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.label);
    DialogsRig rig("android");
    rig.AddProfiles({"anna"});
    rig.LaunchToMenu();
    // Set while anna still exists; once she is deleted, Play at the end must not offer this run.
    rig.record().progress["std"].common.gamestart = true;
    rig.Run([&] { rig.hubs().common.MenuProfile(); });
    rig.Settle();
    // Deletes the only profile through the list, which brings up the add-profile dialog that each
    // way then tries to get past.
    ASSERT_TRUE(rig.Click("dialog_profile_button_right"));
    ASSERT_TRUE(rig.Click("dialog_common_button_left"));
    ASSERT_TRUE(rig.store().Names().empty());
    ASSERT_TRUE(rig.Open("addprofile"));
    way.steps(rig);
    // Whatever the steps pressed, the result is the same: no box on top, the add-profile dialog
    // open, and no Cancel in it.
    EXPECT_FALSE(rig.Open("common")) << "a box over the add-profile dialog";
    EXPECT_TRUE(rig.Open("addprofile"));
    EXPECT_FALSE(rig.Visible("dialog_addprofile_button_right")) << "a way to cancel";
    // Play asks for a player too, and nothing starts.
    rig.Run([&] { rig.hubs().common.MenuPlay(); });
    rig.Settle();
    EXPECT_FALSE(rig.Open("playchoice"));
    EXPECT_TRUE(rig.Open("addprofile"));
    EXPECT_FALSE(rig.platform().levels().Pending());
    // The list of starts holds its one entry and no more, so Play has started nothing.
    EXPECT_EQ(rig.starts, std::vector<std::string>{"-"});
  }
}

TEST(PlayChoiceTest, PanelsPicturesAndPlay) {
  DialogsRig rig;
  rig.AddProfiles({"anna"});
  rig.LaunchToMenu();
  // Only the story run is given a state; the bonus run stays blank, which is why its button reads
  // play, not continue, and its reset takes no input.
  game::ProgressCommon& std_run = rig.record().progress["std"].common;
  std_run.gamewin = true;
  std_run.chapter = "level1";
  rig.Run([&] { rig.hubs().common.MenuPlay(); });
  rig.Settle();
  ASSERT_TRUE(rig.Open("playchoice"));
  EXPECT_EQ(rig.scene().GetNum("spr_dialog_playchoice_std", Num::pos_x), 0);
  EXPECT_FALSE(rig.Visible("spr_dialog_playchoice_ext"));
  EXPECT_EQ(rig.Text("txt_dialog_playchoice_std_button_play"), "str_dialog_playchoice_continue");
  EXPECT_TRUE(rig.Input("spr_dialog_playchoice_std_button_reset"));
  // level3 is no chapter of this build: the common picture stands in.
  EXPECT_EQ(rig.scene().GetParam("spr_dialog_playchoice_std_miniback", "res"),
            Value("assets/levels/common/playchoice/playchoice_std_miniback"));
  EXPECT_EQ(rig.Text("txt_dialog_playchoice_ext_button_play"), "str_dialog_playchoice_play");
  EXPECT_FALSE(rig.Input("spr_dialog_playchoice_ext_button_reset"));
  // A finished run asks first; yes resets it keeping its win and opens the new game.
  EXPECT_TRUE(rig.Click("spr_dialog_playchoice_std_button_play"));
  EXPECT_EQ(rig.Text("txt_dialog_common"), "str_dialog_common_finishstd");
  EXPECT_TRUE(rig.Click("dialog_common_button_left"));
  // Read from the record after the reset: the run starts over, but the win has to remain.
  EXPECT_TRUE(rig.record().progress["std"].common.gamewin);
  EXPECT_TRUE(rig.Open("gamemode"));
  // As a new game is being opened, the mode dialog shows its centre button and not the left one.
  EXPECT_TRUE(rig.Visible("dialog_gamemode_button_center"));
  EXPECT_FALSE(rig.Visible("dialog_gamemode_button_left"));
}

// A damaged run's room is quoted escaped: it cannot write a line of its own.
TEST(PlayChoiceTest, ADamagedRunsRoomIsQuotedEscaped) {
  DialogsRig rig;
  rig.AddProfiles({"anna"});
  rig.LaunchToMenu();
  // The bonus run is offered once the story is won.
  game::ProgressCommon& std_run = rig.record().progress["std"].common;
  std_run.gamewin = true;
  std_run.chapter = "level1";
  game::ProgressCommon& ext_run = rig.record().progress["ext"].common;
  ext_run.gamestart = true;
  ext_run.chapter = "levelext";
  // Holds a line break and an escape sequence. The \x1b ends at the bracket, which is no hex
  // digit, so the string carries a single control byte there.
  ext_run.currentroom = "rm_x\nFORGED line\x1b[2J";
  // Leaves only the lines that opening the play choice writes, so both checks below speak of this
  // room name.
  rig.platform().log().Clear();
  rig.Run([&] { rig.hubs().common.MenuPlay(); });
  rig.Settle();
  ASSERT_TRUE(rig.Open("playchoice"));
  // The doubled backslashes stand for visible text: the log must show a backslash and an n, not a
  // line break, and the escape byte as four plain characters.
  EXPECT_TRUE(rig.platform().log().Contains(
      "dialog.playchoice: 'levelext/rm_x\\nFORGED line\\x1b[2J' is no room of the game"));
  for (const std::string& line : rig.platform().log().Lines())
    EXPECT_TRUE(testing_support::NoControlByte(line)) << line;
}

// The tutorial-funnel steps the bridge was given, in order.
std::vector<Value> FunnelSteps(DialogsRig& rig) {
  // Keeps only analyticsEvent calls whose event is "tutorial" and rebuilds each from its step and
  // number, so that other fields in the report cannot upset the comparison. Calls without an event
  // count as an empty name and are passed over.
  std::vector<Value> steps;
  for (const Value& call : rig.platform().bridge().Journal()) {
    const Value& fields = call["fields"];
    if (call["name"] == "analyticsEvent" && fields.value("event", "") == "tutorial")
      steps.push_back(Value{{"step", fields["step"]}, {"step_number", fields["step_number"]}});
  }
  return steps;
}

// Phones and tablets hear of the dialog's closing and of the main story's
// reset; what the dialog does stays the same everywhere.
TEST(PlayChoiceTest, PhonesReportClosingAndTheStoryResetAsFunnelSteps) {
  // The names and numbers are compared literally with what the bridge received, so they have to
  // change together with the code that reports them.
  const Value close = {{"step", "main_game_clouse"}, {"step_number", 12}};
  const Value reset = {{"step", "main_game_reset"}, {"step_number", 10}};
  struct Case {
    std::string platform;
    std::string button;
    std::vector<Value> steps;
    // The dialog expected after the click; empty means that the play choice itself has closed and
    // nothing follows.
    std::string open_after;
  };
  const Case cases[] = {
      {"android", "dialog_playchoice_button_center", {close}, ""},
      {"ios", "dialog_playchoice_button_center", {close}, ""},
      {"pc", "dialog_playchoice_button_center", {}, ""},
      {"android", "spr_dialog_playchoice_std_button_reset", {reset}, "common"},
      {"ios", "spr_dialog_playchoice_std_button_reset", {reset}, "common"},
      {"pc", "spr_dialog_playchoice_std_button_reset", {}, "common"},
      {"android", "spr_dialog_playchoice_ext_button_reset", {}, "common"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform + " " + c.button);
    DialogsRig rig(c.platform);
    rig.AddProfiles({"anna"});
    rig.LaunchToMenu();
    game::ProfileRecord& record = rig.record();
    // Unlocks the bonus run without winning the story. Both runs are then marked as started, since
    // a reset button takes no input for a run that has not begun.
    record.bonusunlock = true;
    for (const char* type : {"std", "ext"}) {
      record.progress[type].common.gamestart = true;
      record.progress[type].common.chapter = "level1";
    }
    rig.Run([&] { rig.hubs().common.MenuPlay(); });
    rig.Settle();
    ASSERT_TRUE(rig.Open("playchoice"));
    // Steps reported during the launch or on opening the dialog must not count; only those of the
    // click below may.
    rig.platform().bridge().ClearJournal();
    EXPECT_TRUE(rig.Click(c.button));
    // Resetting the bonus run reports nothing even on a phone, and a desktop reports nothing for
    // either button.
    EXPECT_EQ(FunnelSteps(rig), c.steps);
    // Closing shuts the play choice, but a reset only asks first, so the dialog stays open beneath
    // the box.
    EXPECT_EQ(rig.Open("playchoice"), !c.open_after.empty());
    if (!c.open_after.empty()) {
      EXPECT_TRUE(rig.Open(c.open_after));
      EXPECT_EQ(rig.Text("txt_dialog_common"), "str_dialog_common_reset");
    }
  }
}

TEST(DifficultyDialogsTest, ModeLightsAndCustomSliders) {
  DialogsRig rig;
  rig.AddProfiles({"anna"});
  rig.LaunchToMenu();
  rig.record().gamemode = 2;
  rig.Show("gamemode", std::string("options"));
  EXPECT_EQ(rig.scene().GetNum("spr_dialog_gamemode_hardcore_check_light", Num::alp), 1);
  // Choosing the custom mode opens its own dialog over this one.
  EXPECT_TRUE(rig.Click("dialog_gamemode_custom_check"));
  ASSERT_TRUE(rig.Open("gamemode_custom"));
  struct Case {
    double x, seconds;
  };
  // The slider's 225 units cover 15 to 90 seconds evenly: at 135 that is 15 + 135 / 225 * 75 = 60.
  for (const Case c : {Case{0, 15}, Case{135, 60}, Case{225, 90}}) {
    // Moves the slider directly and then reports the drop, which is the step that turns the
    // position into seconds.
    rig.scene().SetNum("spr_dialog_gamemode_custom_hint_scroll_slider", Num::pos_x, c.x);
    rig.Action("DialogScrollDrop", Value::array({"gamemode_custom", "hint"}));
    EXPECT_DOUBLE_EQ(rig.record().gamemode_custom.hint_value, c.seconds) << c.x;
  }
  EXPECT_TRUE(rig.Click("dialog_gamemode_custom_tasks_check"));
  // The first click turns tasks off, so the custom settings begin with them on. The value is in
  // the record at once, before the dialog is confirmed.
  EXPECT_FALSE(rig.record().gamemode_custom.tasks);
  EXPECT_TRUE(rig.Click("dialog_gamemode_custom_button_center"));
  // Cancel keeps the mode but not the custom changes undone.
  EXPECT_TRUE(rig.Click("dialog_gamemode_button_right"));
  EXPECT_EQ(rig.record().gamemode, 2);
  EXPECT_FALSE(rig.record().gamemode_custom.tasks);
}

// A dialog that serves several callers, opened by none, shows a set of its
// buttons each with its own words (never the scene data's three, two of
// them "OK"); opened by a caller it does not know, after a known one, the
// same set, not the last caller's.
std::vector<std::string> ShownButtons(DialogsRig& rig, const std::string& dialog,
                                      const std::optional<std::string>& caller) {
  // Opens the dialog, collects the words of its visible buttons from left to right and closes it
  // again, so that the next call opens it afresh. Hidden buttons are skipped, whatever text they
  // still carry.
  rig.Show(dialog, caller);
  std::vector<std::string> words;
  for (const char* slot : {"left", "center", "right"}) {
    const std::string button = "dialog_" + dialog + "_button_" + slot;
    if (rig.Visible(button)) words.push_back(rig.Text("txt_" + button));
  }
  rig.Run([&] { rig.hubs().common.DialogWindowHide(dialog); });
  rig.Settle();
  return words;
}

TEST(DialogButtonsTest, ACallerWithoutItsOwnButtonsGetsTheDialogsDefaultSet) {
  DialogsRig rig;
  rig.AddProfiles({"anna"});
  rig.LaunchToMenu();
  struct Case {
    std::string dialog;
    std::string known;
  };
  for (const Case& c :
       {Case{"gamemode", "newgame"}, Case{"addprofile", "add"}, Case{"options", "menu"}}) {
    SCOPED_TRACE(c.dialog);
    const std::vector<std::string> plain = ShownButtons(rig, c.dialog, std::nullopt);
    EXPECT_FALSE(plain.empty());
    // A set drops repeated words, so equal sizes mean that each button has words of its own.
    EXPECT_EQ(std::set<std::string>(plain.begin(), plain.end()).size(), plain.size())
        << "two buttons read alike";
    // The result is not needed: this opening leaves the known caller's buttons behind, which the
    // unknown caller on the next line must not inherit.
    ShownButtons(rig, c.dialog, c.known);
    EXPECT_EQ(ShownButtons(rig, c.dialog, std::string("nosuchcaller")), plain);
  }
}

// On a desktop the version line names the engine's version before the game's.
TEST(OptionsDialogTest, TheVersionLineReadsTheEngineAndTheProjectVersion) {
  DialogsRig rig;
  rig.AddProfiles({"anna"});
  rig.LaunchToMenu();
  rig.Run([&] { rig.hubs().common.MenuOptions(); });
  rig.Settle();
  ASSERT_TRUE(rig.Open("options"));
  const std::optional<game::ProjectRecord>& project = rig.world().record().project;
  // Without a project record the line is expected to end right after the slash.
  EXPECT_EQ(rig.Text("txt_dialog_options_info"),
            std::string(platform::kEngineVersionText) + "/" + (project ? project->version : ""));
}

TEST(OptionsDialogTest, SlidersPercentGammaAndRefusedScreenChange) {
  DialogsRig rig;
  rig.AddProfiles({"anna"});
  rig.LaunchToMenu();
  rig.Run([&] { rig.hubs().common.MenuOptions(); });
  rig.Settle();
  ASSERT_TRUE(rig.Open("options"));
  struct Case {
    const char* slider;
    double x;
    const char* percent;
  };
  // The percentage is cut, not rounded: 224 of 225 is 99.6 and reads 99%, and only the very end of
  // the track gives 100%.
  for (const Case c : {Case{"sfx", 224, "99%"}, Case{"sfx", 225, "100%"}, Case{"gamma", 0, "0%"}}) {
    rig.scene().SetNum(std::string("spr_dialog_options_") + c.slider + "_scroll_slider", Num::pos_x,
                       c.x);
    rig.Action("DialogScrollDrop", Value::array({"options", c.slider}));
    EXPECT_EQ(rig.Text(std::string("txt_dialog_options_") + c.slider + "_percent"), c.percent);
  }
  // Zero percent on the gamma slider is a gamma of 0.5, not 0, so the lowest setting does not mean
  // no gamma at all.
  EXPECT_DOUBLE_EQ(rig.platform().settings().Gamma(), 0.5);
  // The volume follows the last drop, at 225, and not the earlier one at 224.
  EXPECT_DOUBLE_EQ(rig.platform().settings().Volume("sfx"), 1.0);
  // A refused full-screen change leaves the light and shows the notice.
  rig.platform().settings().SetRefuseScreenMode(true);
  // Read before the click because the test does not set the starting state; what matters is that
  // the refusal leaves it as it was.
  const double light = rig.scene().GetNum("spr_dialog_options_fullscreen_check_light", Num::alp);
  EXPECT_TRUE(rig.Click("dialog_options_fullscreen_check"));
  EXPECT_EQ(rig.scene().GetNum("spr_dialog_options_fullscreen_check_light", Num::alp), light);
  // The same window that reports a forced full screen at launch serves here, with the text for a
  // refused change.
  EXPECT_TRUE(rig.Open("togglescreen"));
  EXPECT_EQ(rig.Text("txt_dialog_togglescreen"), "str_dialog_fullscreen");
}

}  // namespace
