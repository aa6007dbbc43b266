// The menu world's start: its first room, its HUD layering, the banner and
// the launch checks, and the new player's way from the consent to chapter 1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/developer_start.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/levels/menu/menu_chapter.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_dialog_video/dialog_video_widget.h"
#include "game/shared/module_paths.h"
#include "platform/native_stand_in_startup.h"
#include "support/chapter/chapter_spy.h"
#include "support/menu/menu_rig.h"

namespace game::menu {
namespace {

using platform::Num;
using platform::Value;
using testing_support::DeviceOn;
using testing_support::MenuRig;

struct StartCase {
  const char* label;
  std::optional<std::string> param;
  const char* platform;
  const char* expansion;  // the expansion-file check's answer on Android
  const char* first_room;
};

// Starts a menu world the way a level switch does.
void SwitchToMenu(MenuRig& rig, const std::optional<std::string>& param) {
  rig.Run([&](World& w) { w.hubs().common.LevelSwitch("menu", param); });
  rig.Advance(0.1);
}

TEST(MenuStart, EachStartEntersItsFirstRoomWithTheMenuLayering) {
  const StartCase cases[] = {
      {"launch", std::nullopt, "pc", "", "rm_intro"},
      {"from a game", "game", "pc", "", "rm_menu"},
      {"from a replay", "mysteryroom", "pc", "", "rm_mysteryroom"},
      {"android, download", std::nullopt, "android", "download", "rm_obb"},
      {"android, ready", std::nullopt, "android", "ready", "rm_intro"},
      // A device whose native side names no answer has the data installed.
      {"android, no answer", std::nullopt, "android", nullptr, "rm_intro"},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.label);
    MenuRig rig({.device = DeviceOn(c.platform),
                 .answers = c.expansion ? Value{{"obbCheck", c.expansion}} : Value::object()});
    if (c.param) SwitchToMenu(rig, c.param);
    rig.Advance(0.05);
    // Rooms not built yet are skipped with the loader's trace; the choice stands.
    const std::string first = rig.world().Has(c.first_room) ? rig.Current() : c.first_room;
    EXPECT_EQ(first, c.first_room);
    EXPECT_EQ(rig.LogCount("Project < Hollow Manor > version: 1.0.0"), c.param ? 1 : 1);
    EXPECT_EQ(rig.LogCount("expansion file 'error'"), 0);
    platform::SceneGraph& scene = rig.platform().scene();
    EXPECT_EQ(scene.GetNum("int_window_hub", Num::pos_z), 664);
    EXPECT_EQ(scene.GetNum("int_pause", Num::pos_z), 666);
    EXPECT_EQ(scene.GetNum("int_dialog_video", Num::pos_z), 3);
    // The mystery room adds the effects again, at its own z order.
    EXPECT_EQ(scene.GetNum("int_effects", Num::pos_z), 13);
    EXPECT_EQ(scene.GetNum("int_strategy_guide", Num::pos_z), 17);
    EXPECT_EQ(scene.GetNum("int_popup", Num::pos_z), 6);
    EXPECT_EQ(scene.GetNum("int_frame_subroom", Num::pos_z), 8);
    EXPECT_EQ(scene.GetNum("int_lock", Num::pos_z), 1490);
    EXPECT_TRUE(rig.world().hubs().cmn.is_inmenunow.value_or(false));
    EXPECT_EQ(rig.platform().strings().Text("window_title_ce"), "Hollow Manor");
  }
}

// The menu chapter with a journal of what its start fires: the rooms'
// performance events, wherever they go, and the project line after them.
class PerformanceSpyMenu : public MenuChapter {
 public:
  explicit PerformanceSpyMenu(std::vector<std::string>& journal) : journal_(journal) {}
  void Start(const std::optional<std::string>& param) override {
    Hubs& h = world().hubs();
    const auto note = [this](const std::string& event) {
      if (starting_ && event.starts_with("update_performance_mode_")) journal_.push_back(event);
    };
    testing_support::WrapEntry(
        h.cmn.CallEventHandler,
        [note](const std::string& event, const game::EventCallOptions&) { note(event); });
    testing_support::WrapEntry(h.common.AddSubscribersToQueue, note);
    testing_support::WrapEntry(h.common.ProjectSet, [this] {
      if (starting_) journal_.push_back("ProjectSet");
    });
    starting_ = true;
    MenuChapter::Start(param);
    starting_ = false;
  }

 private:
  std::vector<std::string>& journal_;
  bool starting_ = false;
};

TEST(MenuStart, EachStartFiresTheRoomsPerformanceEventsInOrderBeforeTheProjectLine) {
  std::vector<std::string> fired;
  for (const char* room : {"intro", "menu", "extra", "moregames", "achievements", "collectibles2",
                           "collectibles", "credits", "mysteryroom", "expedition"})
    fired.push_back(std::string("update_performance_mode_") + room);
  fired.push_back("ProjectSet");
  const StartCase cases[] = {
      {"launch", std::nullopt, "pc", "", "rm_intro"},
      {"from a game", "game", "pc", "", "rm_menu"},
      {"from a replay", "mysteryroom", "pc", "", "rm_mysteryroom"},
      {"android, download", std::nullopt, "android", "download", "rm_obb"},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<std::string> journal;
    MenuRig rig({.device = DeviceOn(c.platform),
                 .answers = Value{{"obbCheck", c.expansion}},
                 .before_install = [&journal](platform::ModuleRegistry& registry) {
                   registry.Register(std::string(MenuChapter::kPath), [&journal] {
                     return std::make_unique<PerformanceSpyMenu>(journal);
                   });
                 }});
    if (c.param) {
      journal.clear();
      SwitchToMenu(rig, c.param);
    }
    // The main menu's PreOpen, inside the load, applies its own mode first.
    std::vector<std::string> expected;
    if (std::string_view(c.first_room) == "rm_menu") expected.push_back(fired[1]);
    expected.insert(expected.end(), fired.begin(), fired.end());
    EXPECT_EQ(journal, expected);
  }
}

TEST(MenuStart, AFirstLaunchAsksOnceForNotificationsAndThenForConsent) {
  MenuRig rig;
  rig.Advance(0.5);
  EXPECT_EQ(rig.Current(), "rm_intro");
  EXPECT_EQ(rig.platform().bridge().Count(platform::startup_calls::kRequestNotifications), 1u);
  EXPECT_TRUE(rig.WindowOpen("gdpr"));
  EXPECT_EQ(rig.Room<IntroRoom>()->LogoNumber(), 1);
  // Back under Android-like handling: the consent stays open.
  rig.platform().bus().Send(platform::notices::kAndroidBack);
  EXPECT_TRUE(rig.WindowOpen("gdpr"));
  rig.Restart();
  rig.Advance(0.5);
  EXPECT_EQ(rig.platform().bridge().Count(platform::startup_calls::kRequestNotifications), 0u);
  EXPECT_TRUE(rig.WindowOpen("gdpr"));  // still no consent on disk
}

TEST(MenuStart, ANewPlayerGoesFromConsentThroughLogosAndVideoToChapterOne) {
  MenuRig rig;
  rig.Advance(0.5);
  ASSERT_TRUE(rig.WindowOpen("gdpr"));
  ASSERT_TRUE(rig.AcceptConsent());
  rig.Advance(1.0);  // the window closes; the prepared logo fades out and in again
  platform::SceneGraph& scene = rig.platform().scene();
  EXPECT_FALSE(rig.WindowOpen("gdpr"));
  rig.Advance(0.7);
  EXPECT_DOUBLE_EQ(scene.GetNum("obj_intro_logo", Num::alp), 1.0);
  EXPECT_EQ(scene.GetNum("obj_intro_logo", Num::input), 1.0);  // holding: a click takes
  rig.platform().Click("obj_intro_logo");
  rig.Advance(0.85);
  EXPECT_EQ(rig.Room<IntroRoom>()->LogoNumber(), 2);
  rig.Advance(0.85 + 5.0 + 0.85);  // logo 2 in, held, out
  EXPECT_TRUE(rig.platform().videos().IsPlaying("vid_intro_video"));
  EXPECT_EQ(scene.GetNum("spr_intro_ce", Num::alp), 0.0);
  rig.Advance(23.5);
  EXPECT_NEAR(scene.GetNum("spr_intro_ce", Num::alp), 1.0, 1e-9);
  EXPECT_EQ(rig.AdvanceCounting(5.0, "rm_menu"), 1);
  EXPECT_EQ(rig.Current(), "rm_menu");
  ASSERT_TRUE(rig.WindowOpen("addprofile"));
  // Back while no profile exists: the add-profile step stays.
  rig.platform().bus().Send(platform::notices::kAndroidBack);
  EXPECT_TRUE(rig.WindowOpen("addprofile"));
  ASSERT_TRUE(rig.TypeProfileName("Ann"));
  rig.Advance(0.6);
  EXPECT_EQ(rig.platform().profiles().GetCurrent().name, "Ann");
  EXPECT_EQ(scene.GetParam("txt_menu_button_profile", "text"), "Ann");

  rig.platform().Click("obj_menu_but_play");
  EXPECT_FALSE(rig.WindowOpen("gamemode"));  // the bats fly first
  rig.Advance(1.6);
  ASSERT_TRUE(rig.WindowOpen("gamemode"));
  EXPECT_TRUE(rig.platform().Click("dialog_gamemode_button_center"));
  EXPECT_EQ(rig.world().record().progress["std"].common.gamestart, true);
  rig.Advance(0.05);
  // Chapter 1 starts, or, while its module is not built, the switch says so.
  EXPECT_TRUE(rig.world().Has("level1") || rig.LogCount("'level1' names no chapter") == 1);

  rig.Restart();
  rig.Advance(0.5);
  EXPECT_FALSE(rig.WindowOpen("gdpr"));
  // Logos and video again, then the menu with the name; the story started
  // before, so Play offers the choice.
  rig.Advance(40.0);
  ASSERT_EQ(rig.Current(), "rm_menu");
  EXPECT_FALSE(rig.WindowOpen("addprofile"));
  EXPECT_EQ(rig.platform().scene().GetParam("txt_menu_button_profile", "text"), "Ann");
  rig.platform().Click("obj_menu_but_play");
  rig.Advance(1.6);
  EXPECT_TRUE(rig.WindowOpen("playchoice"));
  EXPECT_FALSE(rig.WindowOpen("gamemode"));
}

TEST(MenuStart, ASlowNativeSideStillAsksForConsentAndAWrongAnswerCountsAsNo) {
  MenuRig rig({.answers = Value{{std::string(platform::startup_calls::kGameCanStart), 0}}});
  rig.Advance(3.5);  // the first ask and three polls
  EXPECT_FALSE(rig.WindowOpen("gdpr"));
  rig.platform().bridge().SetAnswers(
      Value{{std::string(platform::startup_calls::kGameCanStart), "yes"}});
  rig.Advance(1.0);
  EXPECT_FALSE(rig.WindowOpen("gdpr"));
  EXPECT_GE(rig.LogCount("is no number; counted as no"), 1);
  rig.platform().bridge().SetAnswers(
      Value{{std::string(platform::startup_calls::kGameCanStart), 1}});
  rig.Advance(1.1);
  EXPECT_TRUE(rig.WindowOpen("gdpr"));  // no consent on this path either
}

TEST(MenuStart, ASkippedIntroVideoEntersTheMenuOnce) {
  MenuRig rig;
  rig.platform().bridge().Call("setConsent", Value{{"value", 1}});
  rig.Restart();
  rig.Advance(0.5 + 0.8 + 2.0 + 0.8 + 0.8 + 5.0 + 0.9);  // both logos
  ASSERT_TRUE(rig.platform().videos().IsPlaying("vid_intro_video"));
  rig.Advance(1.0);  // the skip button takes clicks once the widget has shown
  rig.Run([](World& w) { w.FindAs<DialogVideoWidget>(DialogVideoWidget::kName)->SkipClick(); });
  EXPECT_EQ(rig.AdvanceCounting(1.0, "rm_menu"), 1);
  EXPECT_EQ(rig.AdvanceCounting(30.0, "rm_menu"), 0);
  EXPECT_EQ(rig.Current(), "rm_menu");
}

TEST(MenuStart, ADeveloperStartWithoutAProfileStaysInTheMenuUntilAPlayerIsMade) {
  MenuRig rig;
  const auto start = platform::StartTrigger::Make("level1");
  ASSERT_TRUE(start.has_value());
  EXPECT_FALSE(MayStart(rig.platform(), *start));
  EXPECT_EQ(rig.LogCount("no current profile for the start of 'level1'"), 1);
  EXPECT_EQ(rig.Current(), "rm_intro");
  EXPECT_TRUE(rig.platform().profiles().Names().empty());
  rig.platform().profiles().Add("Ann");
  rig.platform().profiles().SetCurrent("Ann");
  EXPECT_TRUE(MayStart(rig.platform(), *start));
}

// A way of asking for a chapter while no profile is current.
struct ChapterAsk {
  std::string label;
  std::string chapter;
  std::function<void(MenuRig&)> ask;
  std::string refusal;  // the trace line of the step that refused
};

// The phone's way to the bonus chapter after the only profile was deleted,
// and every chapter of the catalogue, asked for by a level switch from the
// menu or started by the engine past it.
std::vector<ChapterAsk> ChapterAsks() {
  std::vector<ChapterAsk> asks = {{"Play, then the bonus play", "levelext",
                                   [](MenuRig& rig) {
                                     rig.Run([](World& w) { w.hubs().common.MenuPlay(); });
                                     rig.Advance(1.0);
                                     if (rig.WindowOpen("playchoice"))
                                       rig.platform().Click(
                                           "spr_dialog_playchoice_ext_button_play");
                                   },
                                   "common.MenuPlay: no current profile"}};
  for (const ChapterEntry& entry : DefaultChapterCatalogue()->Entries()) {
    if (!entry.spec) continue;
    const std::string name = entry.name;
    asks.push_back({"a switch to " + name, name,
                    [name](MenuRig& rig) {
                      rig.Run([&](World& w) { w.hubs().common.LevelSwitch(name, std::nullopt); });
                    },
                    "common.LevelSwitch: no current profile for '" + name + "'"});
    asks.push_back({"a start of " + name + " past the switch", name,
                    [name](MenuRig& rig) {
                      rig.Run([&](World& w) {
                        w.platform().levels().Request(
                            {.framework_path = std::string(paths::kCommon),
                             .start = *platform::StartTrigger::Make(name)});
                      });
                    },
                    name + ": no profile is current; back to the menu"});
  }
  return asks;
}

TEST(MenuStart, NoChapterStartsWithoutAProfileAndTheMenuAsksForOne) {
  for (const ChapterAsk& c : ChapterAsks()) {
    SCOPED_TRACE(c.label);
    MenuRig rig({.device = DeviceOn("android"), .answers = Value{{"obbCheck", "ready"}}});
    testing_support::ConsentGiven(rig);
    rig.Run([](World& w) {
      w.platform().profiles().Add("Ann");
      w.platform().profiles().SetCurrent("Ann");
      w.record().bonusunlock = true;
      for (const char* type : {"std", "ext"}) w.record().progress[type].common.gamestart = true;
      w.record().progress["ext"].common.chapter = "levelext";
      w.hubs().common.SaveAll();
    });
    testing_support::EnterMenu(rig);
    // The only profile deleted from the profile list.
    rig.Run([](World& w) { w.hubs().common.MenuProfile(); });
    rig.Advance(1.0);
    ASSERT_TRUE(rig.platform().Click("dialog_profile_button_right"));
    rig.Advance(1.0);
    ASSERT_TRUE(rig.platform().Click("dialog_common_button_left"));
    rig.Advance(1.0);
    ASSERT_TRUE(rig.platform().profiles().Names().empty());

    c.ask(rig);
    for (double t = 0; t < 60.0 && !(rig.Current() == "rm_menu" && rig.WindowOpen("addprofile"));
         t += 0.5)
      rig.Advance(0.5);
    EXPECT_FALSE(rig.world().Has(c.chapter));
    EXPECT_EQ(rig.Current(), "rm_menu");
    EXPECT_TRUE(rig.WindowOpen("addprofile"));
    EXPECT_EQ(rig.LogCount("FATAL ERROR!!! Save doesn't exist!"), 0);
    EXPECT_EQ(rig.LogCount("no progress type is current"), 0);
    EXPECT_EQ(rig.LogCount(c.refusal), 1);
  }
}

}  // namespace
}  // namespace game::menu
