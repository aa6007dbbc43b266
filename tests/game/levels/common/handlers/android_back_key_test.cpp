// The back key of chapter worlds, case by case, pressed as Escape on the
// android profile: windows, cut-scenes, zoom zones, menu rooms and scenes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <memory>
#include <string>
#include <vector>

#include "game/levels/common/handlers/android_back_key.h"
#include "game/levels/common/handlers/main_menu_query.h"
#include "game/shared/common/message_ids.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "support/chapter/chapter_rig.h"
#include "support/menu/fixture_menu_chapter.h"
#include "support/window/window_layers.h"

namespace game {
namespace {

using platform::Num;
using testing_support::ChapterJournal;
using testing_support::ChapterRig;
using testing_support::AddWindowLayers;
using testing_support::DeviceOn;
using testing_support::OpenWindow;

constexpr int kEscape = 27;

// Registered in Boot but loaded only by MainMenuModule. Entering rm_menu without that load gives
// the case in which the room has no module and the back key goes straight to the quit box.
constexpr std::string_view kMainMenuPath = "tests/fixture/rm_menu";

// Lends its windows to the window layer.
// The main menu room with its gear submenu, open when the room loads.
class FixtureMainMenu : public SceneModule, public MainMenuQuery {
 public:
  explicit FixtureMainMenu(ChapterJournal& journal) : SceneModule("rm_menu"), journal_(journal) {}
  bool Init() override { return true; }
  // True until closeGearSubMenu has run, so a first back press finds the submenu open and a second
  // one does not.
  bool SubMenuActive() const override { return open_; }

 protected:
  void Loaded() override {
    // The operation is called by name, so the string has to match the one the back key uses. It
    // notes the call and closes the submenu in one step.
    DefineOperation("closeGearSubMenu", [this](const platform::Value&) {
      journal_.Add("closeGearSubMenu", 0.0);
      open_ = false;
    });
  }

 private:
  ChapterJournal& journal_;
  bool open_ = true;
};

// Creates the room's object under the hub if the fixture has none, then waits so that the room
// change is over before a key is pressed.
void Enter(ChapterRig& r, const std::string& room) {
  if (!r.scene().Exists(room)) r.scene().Create(platform::ObjectKind::Obj, room, RoomModule::kHub);
  r.GotoRoom(room);
  r.Wait(2.0);
}

// For the cases where entering the room is all the set-up there is.
void Nothing(ChapterRig&) {}
void NoProfile(ChapterRig& r) {
  r.Run([&] { r.platform().profiles().Delete("player"); });
}
void NoProfileFlagOff(ChapterRig& r) {
  NoProfile(r);
  r.Run([&] { r.hubs().cmn.EnableAndroidBackButton(false); });
}
// The flag is off here as well, yet the window is expected to close. With a profile present, as in
// FlagOffWindow, the same flag keeps it open.
void NoProfileWindow(ChapterRig& r) {
  OpenWindow(r, "wnd_test_notes");
  NoProfileFlagOff(r);
}
void NoProfileAddProfile(ChapterRig& r) {
  OpenWindow(r, "wnd_dialog_addprofile");
  NoProfile(r);
}
void ZoneOpen(ChapterRig& r) {
  r.GotoSubRoom("zz_cabinet");
  r.Wait(2.0);
}
// The zone lies open beneath the dialog to show that the press is used up by the dialog: neither
// of the two closes.
void ConsentOverZone(ChapterRig& r) {
  ZoneOpen(r);
  OpenWindow(r, "wnd_dialog_gdpr");
}
void WindowOverZone(ChapterRig& r) {
  ZoneOpen(r);
  OpenWindow(r, "wnd_test_notes");
}
void FlagOffWindow(ChapterRig& r) {
  OpenWindow(r, "wnd_test_notes");
  r.Run([&] { r.hubs().common_impl.EnableAndroidBackButton(false); });
}
void VideoOverZone(ChapterRig& r) {
  ZoneOpen(r);
  r.scene().Create(platform::ObjectKind::Vid, "vid_hall_cut", "rm_hall");
  // Far longer than the waits around the key press (0.5 s and 2 s), so the clip cannot run out by
  // itself and be taken for a skipped one.
  r.scene().Find("vid_hall_cut")->video_duration = 30.0;
  // The skip callback runs after this function has returned, so it copies pointers to the rig and
  // its journal and holds no reference to a local.
  ChapterJournal* journal = &r.journal();
  ChapterRig* rig = &r;
  r.Run([=] {
    rig->hubs().interface.DialogVideoShow("vid_hall_cut",
                                          {.input_block = 1,
                                           .on_skip =
                                               [journal, rig] {
                                                 journal->Add("video skipped", 0.0);
                                                 rig->hubs().interface.DialogVideoHide();
                                               },
                                           .skip_delay = 0.0});
    // The end callback is empty, so "video skipped" can get into the journal only through on_skip.
    rig->platform().videos().Play("vid_hall_cut", [] {});
  });
  r.Wait(0.5);
}
void LockInScene(ChapterRig& r) {
  Enter(r, "ho_desk");
  if (!r.scene().Exists(AndroidBackKey::kLock))
    r.scene().Create(platform::ObjectKind::Obj, std::string(AndroidBackKey::kLock),
                     platform::roots::kLevel);
  // Makes the lock take input whether it was just created or already there. One press then has to
  // do two things: set this back to 0 and still ask for the options.
  r.scene().SetNum(AndroidBackKey::kLock, Num::input, 1.0);
}
// Goes in through EnterBonusRm from the hall, unlike Enter, because the cases expect the back key
// to return to the room the player came from.
void BonusFromTheGame(ChapterRig& r, const std::string& bonus) {
  r.scene().Create(platform::ObjectKind::Obj, bonus, RoomModule::kHub);
  r.Run([&] { r.hubs().common_impl.EnterBonusRm(bonus); });
  r.Wait(2.0);
}
void CollectiblesFromTheGame(ChapterRig& r) { BonusFromTheGame(r, "rm_collectibles"); }
void AchievementsFromTheGame(ChapterRig& r) { BonusFromTheGame(r, "rm_achievements"); }
void MainMenuModule(ChapterRig& r) {
  r.Run([&] { r.world().LoadModule(std::string(kMainMenuPath)); });
  Enter(r, "rm_menu");
}
// Clears the names only after the room is on screen. The plain rm_study case differs from this one
// in nothing else, and there the options are asked for.
void NoChapterDescription(ChapterRig& r) {
  Enter(r, "rm_study");
  r.world().game().room_names.clear();
}

// One back press and the state expected after it. The enter room comes first, then setup. Empty
// strings in windows and happened mean that no window is open and nothing was journalled.
struct BackCase {
  const char* name;
  const char* enter;  // the room put on screen first, or ""
  void (*setup)(ChapterRig&);
  const char* room_after;
  bool zone_after;        // a zoom zone is still open
  const char* windows;    // the open windows afterwards
  const char* happened;   // journalled calls and messages, in order
  bool lock_input_after;  // "obj_int_lock" still takes input (when it exists)
};

// Each row is played in a world of its own, so rows can be added or moved without touching the
// others.
const std::vector<BackCase>& BackCases() {
  static const std::vector<BackCase> cases = {
      {"no profile: the top window closes, flag or not", "", NoProfileWindow, "rm_hall", false, "",
       "", false},
      {"no profile: the add-profile dialog stays", "", NoProfileAddProfile, "rm_hall", false,
       "wnd_dialog_addprofile", "", false},
      {"consent dialog on top stays, the zone too", "", ConsentOverZone, "rm_hall", true,
       "wnd_dialog_gdpr", "", false},
      {"a window closes, the zone stays", "", WindowOverZone, "rm_hall", true, "", "", false},
      {"flag off: nothing", "", FlagOffWindow, "rm_hall", false, "wnd_test_notes", "", false},
      {"a cut-scene is skipped, the zone stays", "", VideoOverZone, "rm_hall", true, "",
       "video skipped", false},
      {"a zone closes, the room stays", "", ZoneOpen, "rm_hall", false, "", "", false},
      {"the lock is released, then the scene asks for the options", "", LockInScene, "ho_desk",
       false, "", "Event_ButtonMenu_Click", false},
      {"mini-game: the options", "mg_lock", Nothing, "mg_lock", false, "", "Event_ButtonMenu_Click",
       false},
      {"chapter room: the options", "rm_study", Nothing, "rm_study", false, "",
       "Event_ButtonMenu_Click", false},
      {"room without a chapter description: nothing", "", NoChapterDescription, "rm_study", false,
       "", "", false},
      {"collectibles from the game: back to its room", "", CollectiblesFromTheGame, "rm_hall",
       false, "", "", false},
      {"achievements from the game: back to its room", "", AchievementsFromTheGame, "rm_hall",
       false, "", "", false},
      {"credits: its own quit", "rm_credits", Nothing, "rm_credits", false, "",
       "rm_credits.QuitClk", false},
      {"more games: the main menu", "rm_moregames", Nothing, "rm_menu", false, "", "", false},
      {"extras: the main menu", "rm_extra", Nothing, "rm_menu", false, "", "", false},
      {"sequel: the main menu", "rm_sequel", Nothing, "rm_menu", false, "", "", false},
      {"main menu, gear submenu open: it closes", "", MainMenuModule, "rm_menu", false, "",
       "closeGearSubMenu", false},
      {"main menu without its room module: the quit box", "rm_menu", Nothing, "rm_menu", false, "",
       "MenuQuit", false},
  };
  return cases;
}

class AndroidBackKeyTest : public testing::Test {
 protected:
  // Builds a started chapter in the hall on the android profile. With credits false, rm_credits
  // comes without its QuitClk operation.
  static std::unique_ptr<ChapterRig> Boot(bool credits = true) {
    auto rig =
        std::make_unique<ChapterRig>(testing_support::FixtureChapterSetup(DeviceOn("android")));
    // The fixture modules are registered before Start, so that the world can find them once it
    // loads.
    platform::ModuleRegistry& modules = rig->platform().modules();
    testing_support::RegisterFixtureMenu(modules, rig->journal(), credits);
    testing_support::RegisterWindowOwner(*rig);
    modules.Register(std::string(kMainMenuPath),
                     [j = &rig->journal()] { return std::make_unique<FixtureMainMenu>(*j); });
    rig->NewProfile();
    rig->Start();
    rig->Wait(2.0);
    AddWindowLayers(*rig);
    ChapterJournal* journal = &rig->journal();
    // The quit box itself belongs to the menu dialogs.
    rig->hubs().common.MenuQuit = [journal] { journal->Add("MenuQuit", 0.0); };
    // The options request is seen as a bus message, so the cases can check it without any options
    // window opening.
    rig->platform().bus().Subscribe(std::string(Event_ButtonMenu_Click),
                                    [journal](const platform::Value&) {
                                      journal->Add(std::string(Event_ButtonMenu_Click), 0.0);
                                    });
    return rig;
  }

  static std::string Windows(ChapterRig& rig) {
    // A missing widget gives a text of its own; an empty string would look just like "no window
    // open" and let cases pass wrongly.
    const auto* window = rig.world().FindAs<WindowWidget>(WindowWidget::kName);
    return window ? fmt::format("{}", fmt::join(window->Stack(), ", ")) : "no int_window";
  }
};

TEST_F(AndroidBackKeyTest, EveryCaseTakesItsOwnStep) {
  for (const BackCase& c : BackCases()) {
    std::unique_ptr<ChapterRig> rig = Boot();
    if (*c.enter) Enter(*rig, c.enter);
    c.setup(*rig);
    // Cleared after the set-up, so that what is compared below comes from the key press alone.
    rig->journal().Clear();
    rig->platform().Key(kEscape);
    rig->Wait(2.0);
    // Keeps just the entries the cases name; other journal lines, such as those of room changes,
    // do not disturb the comparison.
    const std::vector<std::string> happened =
        rig->journal().With({"video skipped", "Event_ButtonMenu_Click", "rm_credits.QuitClk",
                             "closeGearSubMenu", "MenuQuit"});
    EXPECT_EQ(fmt::format("{}", fmt::join(happened, ", ")), c.happened) << c.name;
    EXPECT_EQ(rig->room().GetCurrent(), c.room_after) << c.name;
    EXPECT_EQ(rig->hubs().common.IsInSubRoom(), c.zone_after) << c.name;
    EXPECT_EQ(Windows(*rig), c.windows) << c.name;
    // Most cases never create the lock, so its input is compared only where the object exists.
    if (rig->scene().Exists(AndroidBackKey::kLock)) {
      EXPECT_EQ(rig->scene().GetNum(AndroidBackKey::kLock, Num::input) != 0.0, c.lock_input_after)
          << c.name;
    }
  }
}

TEST_F(AndroidBackKeyTest, TheMainMenuClosesItsSubmenuThenAsksToQuit) {
  std::unique_ptr<ChapterRig> rig = Boot();
  MainMenuModule(*rig);
  rig->platform().Key(kEscape);
  rig->Wait(2.0);
  // The first press has set the submenu to closed, so the same key now falls through to the quit
  // box.
  rig->platform().Key(kEscape);
  rig->Wait(2.0);
  EXPECT_THAT(rig->journal().With({"closeGearSubMenu", "MenuQuit"}),
              testing::ElementsAre("closeGearSubMenu", "MenuQuit"));
}

TEST_F(AndroidBackKeyTest, AMissingMenuRoomOperationIsTracedAndSkipped) {
  std::unique_ptr<ChapterRig> rig = Boot(false);
  Enter(*rig, "rm_credits");
  rig->platform().Key(kEscape);
  rig->Wait(2.0);
  // Exactly one line in the log and no change of room: the press ends there and does not fall back
  // to the main menu.
  EXPECT_EQ(rig->LogCount("rm_credits has no QuitClk"), 1);
  EXPECT_EQ(rig->room().GetCurrent(), "rm_credits");
}

TEST_F(AndroidBackKeyTest, TheNamedSwitchTakesAnyTrueValue) {
  std::unique_ptr<ChapterRig> rig = Boot();
  // Found by name and called with a value array, the way data would call it, where the other tests
  // use the typed hub entry.
  const GameModule* rules = rig->world().Find("common_impl");
  ASSERT_NE(rules, nullptr);
  OpenWindow(*rig, "wnd_test_notes");
  rig->Run(
      [&] { rules->CallOperation("EnableAndroidBackButton", platform::Value::array({false})); });
  rig->platform().Key(kEscape);
  rig->Wait(1.0);
  EXPECT_EQ(Windows(*rig), "wnd_test_notes");
  // The number 1 has to switch the key on just as true would, and the window left open by the
  // first press now closes.
  rig->Run([&] { rules->CallOperation("EnableAndroidBackButton", platform::Value::array({1})); });
  rig->platform().Key(kEscape);
  rig->Wait(1.0);
  EXPECT_EQ(Windows(*rig), "");
}

TEST(FindIndexAndroidTest, FirstPositionFromOneOrZero) {
  using platform::Value;
  // Positions count from one, so "b" at index 1 gives 2, and 0 is left free to mean that the value
  // is not there.
  EXPECT_EQ(AndroidBackKey::FindIndexAndroid(Value::array({"a", "b"}), Value("b")), 2);
  EXPECT_EQ(AndroidBackKey::FindIndexAndroid(Value::array({"a"}), Value("c")), 0);
}

}  // namespace
}  // namespace game
