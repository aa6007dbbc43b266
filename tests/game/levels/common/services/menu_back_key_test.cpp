// The menu's back key, rule by rule, in the fixture chapter's world and in a
// fixture menu world; and a routed press under android reaching one handler.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "support/chapter/chapter_rig.h"
#include "support/menu/fixture_menu_chapter.h"
#include "support/framework/routing_rig.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing_support::ChapterJournal;
using testing_support::ChapterRig;
using testing_support::DeviceOn;
using testing_support::RoutingRig;

constexpr int kEscape = 27;

// The map stand-in: a modal widget that the back key closes by its Hide.
class ModalMap : public HudWidget {
 public:
  explicit ModalMap(ChapterJournal& journal) : HudWidget("int_map"), journal_(journal) {}
  void Init(int) override {}
  bool Hide() override {
    journal_.Add("int_map.Hide", 0.0);
    world().hubs().interface.RemoveIntFromList();
    return true;
  }

 private:
  ChapterJournal& journal_;
};

enum class Where { Chapter, Menu };

// Puts a room on screen, making a placeholder for a room the world lacks.
void Enter(ChapterRig& rig, const std::string& room) {
  if (!rig.scene().Exists(room))
    rig.scene().Create(platform::ObjectKind::Obj, room, RoomModule::kHub);
  rig.GotoRoom(room);
  rig.Wait(2.0);
}

// What stands on screen before the press, besides the room entered.
void NothingMore(ChapterRig&) {}
void ModalOpen(ChapterRig& r) {
  r.Run([&] {
    // Resolves to the factory that Boot registers under this path, so this setup works only on a
    // rig that came from Boot.
    r.world().LoadModule("tests/fixture/int_map");
    r.hubs().interface.AddIntToList(std::string("int_map"));
  });
}
void ZoneOpen(ChapterRig& r) {
  r.GotoSubRoom("zz_cabinet");
  r.Wait(2.0);
}
void AchievementsFromTheGame(ChapterRig& r) {
  r.scene().Create(platform::ObjectKind::Obj, "rm_achievements", RoomModule::kHub);
  // Goes in through EnterBonusRm, not Enter, so there is a game room to come back to: the table
  // expects rm_hall here, and rm_extra for the same screen in the menu world.
  r.Run([&] { r.hubs().common_impl.EnterBonusRm("rm_achievements"); });
  r.Wait(2.0);
}
void EarlierChapterDescribed(ChapterRig& r) {
  // Leaves the game data listing a chapter's rooms although the menu world is running. The main
  // menu must still quit, not take rm_menu for a chapter room and start the menu again.
  r.world().game().room_names = testing_support::kFixtureRooms;
}
void FlagOff(ChapterRig& r) {
  r.Run([&] { r.hubs().cmn.EnableAndroidBackButton(false); });
}
void FlagOffByThePortLayer(ChapterRig& r) {
  r.Run([&] { r.hubs().common_impl.EnableAndroidBackButton(false); });
}

// One press and all it should cause. An empty string does not mean the same everywhere: in
// `traces` and `switched` it asserts that nothing was written or started, while in `room_after` it
// turns the check off.
struct BackCase {
  const char* name;
  Where world;
  const char* enter;           // the room put on screen first, or ""
  void (*setup)(ChapterRig&);  // then this
  bool credits;                // the credits room module exists
  const char* room_after;      // the room on screen once it has settled ("": not checked)
  const char* traces;          // the press's own trace lines, in order
  const char* switched;        // the next world's start, or ""
  bool quit;
};

const std::vector<BackCase>& BackCases() {
  constexpr Where C = Where::Chapter;
  constexpr Where M = Where::Menu;
  // Some rows are best read in pairs: credits with and without its module, or ho_desk with rm_hall
  // before it and with no room before it, where the press must leave the scene on screen.
  static const std::vector<BackCase> cases = {
      {"modal window open", C, "", ModalOpen, true, "rm_hall", "rm_hall", "", false},
      {"zone open", C, "", ZoneOpen, true, "rm_hall", "rm_hall", "", false},
      {"achievements from a game room", C, "", AchievementsFromTheGame, true, "rm_hall",
       "rm_achievements", "", false},
      {"achievements in the menu", M, "rm_achievements", NothingMore, true, "rm_extra",
       "rm_achievements", "", false},
      {"collectibles in the menu", M, "rm_collectibles", NothingMore, true, "rm_extra",
       "rm_collectibles", "", false},
      {"puzzle screen in the menu", M, "rm_collectibles2", NothingMore, true, "rm_extra",
       "rm_collectibles2", "", false},
      {"credits", M, "rm_credits", NothingMore, true, "rm_credits", "rm_credits", "", false},
      {"credits without its module", M, "rm_credits", NothingMore, false, "rm_credits", "", "",
       false},
      {"more games", M, "rm_moregames", NothingMore, true, "rm_menu", "rm_moregames", "", false},
      {"extras", M, "rm_extra", NothingMore, true, "rm_menu", "rm_extra", "", false},
      {"a chapter room", C, "rm_study", NothingMore, true, "", "rm_study", "menu.Start game",
       false},
      {"main menu with an earlier chapter described", M, "rm_menu", EarlierChapterDescribed, true,
       "rm_menu", "EXIT GAME ROOM, rm_menu", "", true},
      {"any other room", M, "rm_sequel", NothingMore, true, "rm_sequel",
       "EXIT GAME ROOM, rm_sequel", "", true},
      {"flag off", C, "", FlagOff, true, "rm_hall", "", "", false},
      {"flag off by the port layer", C, "", FlagOffByThePortLayer, true, "rm_hall", "", "", false},
      {"scene after a room", C, "ho_desk", NothingMore, true, "rm_hall", "ho_desk", "", false},
      {"mini-game after a room", C, "mg_lock", NothingMore, true, "rm_hall", "mg_lock", "", false},
      {"scene with no room before", M, "ho_desk", NothingMore, true, "ho_desk", "", "", false},
      {"mini-game with no room before", M, "mg_lock", NothingMore, true, "mg_lock", "", "", false},
  };
  return cases;
}

class MenuBackKeyTest : public testing::Test {
 protected:
  // Builds a fresh world on each call, so no case sees the flag, log or journal of another.
  // Modules are registered before the launch, since the launch may already ask for them.
  std::unique_ptr<ChapterRig> Boot(Where where, bool credits) {
    auto rig =
        std::make_unique<ChapterRig>(testing_support::FixtureChapterSetup(DeviceOn("android")));
    testing_support::RegisterFixtureMenu(rig->platform().modules(), rig->journal(), credits);
    // The factory keeps a bare pointer to the journal. It stays valid when the rig is handed back,
    // because the unique_ptr moves and the rig itself does not.
    rig->platform().modules().Register(
        "tests/fixture/int_map", [j = &rig->journal()] { return std::make_unique<ModalMap>(*j); });
    rig->NewProfile();
    if (where == Where::Chapter)
      rig->Start();
    else
      rig->platform().Launch(paths::kCommon);
    rig->Wait(2.0);
    return rig;
  }

  // Calls the back handler straight through the hub, so these tests judge the rules alone; the way
  // from a key to a handler is left to BackKeyRoutingTest.
  static void Press(ChapterRig& rig) {
    rig.Run([&] { rig.hubs().cmn.AndroidBackPressed(); });
  }

  // The stamped trace lines since `from` that name a room or the exit.
  static std::vector<std::string> PressTraces(ChapterRig& rig, std::size_t from) {
    // regex_match needs the whole line, so a line without a stamp is dropped, and a stamped one
    // counts only if all the text after the stamp equals a name.
    static const std::regex stamped(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d (.+)$)");
    std::set<std::string> names(testing_support::kFixtureMenuRooms.begin(),
                                testing_support::kFixtureMenuRooms.end());
    names.insert(testing_support::kFixtureRooms.begin(), testing_support::kFixtureRooms.end());
    names.insert("EXIT GAME ROOM");
    std::vector<std::string> out;
    const std::vector<std::string>& lines = rig.platform().log().Lines();
    std::smatch m;
    for (std::size_t i = from; i < lines.size(); ++i)
      if (std::regex_match(lines[i], m, stamped) && names.contains(m[1].str()))
        out.push_back(m[1].str());
    return out;
  }
};

TEST_F(MenuBackKeyTest, EveryRuleTakesItsOwnStep) {
  for (const BackCase& c : BackCases()) {
    std::unique_ptr<ChapterRig> rig = Boot(c.world, c.credits);
    if (*c.enter) Enter(*rig, c.enter);
    c.setup(*rig);
    // Boot has already written a menu start, even for a chapter, so without this the check on
    // `switched` would count it.
    rig->journal().Clear();
    const std::size_t from = rig->platform().log().Lines().size();
    Press(*rig);
    // Compared before the wait, so only what the press logs by itself counts, and not what follows
    // as the next room settles.
    EXPECT_EQ(fmt::format("{}", fmt::join(PressTraces(*rig, from), ", ")), c.traces) << c.name;
    rig->Wait(2.0);
    EXPECT_EQ(rig->platform().device().QuitRequested(), c.quit) << c.name;
    // An empty `switched` becomes an empty list, which asserts that the menu did not start, not
    // that it started with an empty name.
    const std::vector<std::string> switched =
        *c.switched ? std::vector<std::string>{c.switched} : std::vector<std::string>{};
    EXPECT_EQ(rig->journal().With({"menu.Start"}), switched) << c.name;
    if (*c.room_after) {
      EXPECT_EQ(rig->room().GetCurrent(), c.room_after) << c.name;
    }
  }
}

TEST_F(MenuBackKeyTest, EachRuleCallsWhatItNames) {
  std::unique_ptr<ChapterRig> modal = Boot(Where::Chapter, true);
  ModalOpen(*modal);
  modal->journal().Clear();
  Press(*modal);
  EXPECT_THAT(modal->journal().With({"int_map"}), ElementsAre("int_map.Hide"));
  EXPECT_EQ(modal->hubs().interface.GetIntShown(), std::nullopt);
  // Only the window closed; the second press acts on the room.
  Press(*modal);
  modal->Wait(2.0);
  // The window is gone, so the same key now falls to the chapter-room rule and starts the menu
  // world.
  EXPECT_THAT(modal->journal().With({"menu.Start"}), ElementsAre("menu.Start game"));

  std::unique_ptr<ChapterRig> zone = Boot(Where::Chapter, true);
  ZoneOpen(*zone);
  Press(*zone);
  zone->Wait(2.0);
  EXPECT_FALSE(zone->hubs().common.IsInSubRoom());

  for (const bool credits : {true, false}) {
    std::unique_ptr<ChapterRig> menu = Boot(Where::Menu, credits);
    Enter(*menu, "rm_credits");
    Press(*menu);
    EXPECT_EQ(menu->journal().With({"rm_credits.QuitClk"}).size(), credits ? 1u : 0u);
    // Without the module the press still takes the credits rule, but finds nothing to call and
    // logs one line instead.
    EXPECT_EQ(menu->LogCount("rm_credits has no QuitClk"), credits ? 0 : 1);
  }
}

TEST_F(MenuBackKeyTest, TheFlagIsSharedAndOnAgainAtEveryStart) {
  std::unique_ptr<ChapterRig> rig = Boot(Where::Chapter, true);
  rig->Run([&] { rig->hubs().common_impl.EnableAndroidBackButton(false); });
  // Off through one hub, on through the other: the press below works only if both write the same
  // flag.
  rig->Run([&] { rig->hubs().cmn.EnableAndroidBackButton(true); });
  Press(*rig);
  rig->Wait(2.0);  // back in the menu world
  ASSERT_THAT(rig->journal().With({"menu.Start"}), ElementsAre("menu.Start -", "menu.Start game"));
  Enter(*rig, "rm_extra");
  rig->Run([&] { rig->hubs().cmn.EnableAndroidBackButton(false); });
  Press(*rig);
  rig->Wait(2.0);
  EXPECT_EQ(rig->room().GetCurrent(), "rm_extra");
  // The flag is still off here. The chapter's start has to turn it on again, and the third menu
  // start shows that it did: one from Boot, one from the first press, one from the last. A flag
  // left off would leave two.
  rig->Run([&] { rig->hubs().common.LevelSwitch("level1", std::nullopt); });
  rig->Wait(2.0);
  Press(*rig);
  rig->Wait(2.0);
  EXPECT_EQ(rig->journal().With({"menu.Start"}).size(), 3u);
}

// A routed press under android: the port layer's handler in a chapter world,
// the menu chapter's own in the menu world, never both.
TEST(BackKeyRoutingTest, APressReachesOneHandler) {
  struct Case {
    const char* name;
    int chapter_entries;  // switches into the chapter after the launch
    bool back_to_menu;
    bool story_room_in_menu;  // `is_inmenunow` cleared, as during an expedition visit
    int port_calls;
    std::size_t menu_calls;
  };
  // In each row the two counts add up to one, so a press that reached both handlers, or neither,
  // fails.
  for (const Case& c :
       {Case{"chapter", 1, false, false, 1, 0u}, Case{"menu at launch", 0, false, false, 0, 1u},
        Case{"menu with a story room", 0, false, true, 0, 1u},
        Case{"menu after a chapter", 1, true, false, 0, 1u}}) {
    RoutingRig rig(true, "android");
    testing_support::RegisterFixtureMenu(rig.platform().modules(), rig.journal, false);
    rig.Start(c.chapter_entries);
    if (c.back_to_menu)
      rig.Run([&] { rig.hubs().common.LevelSwitch("menu", std::string("game")); });
    // The flag no longer says menu though the menu world is running, and the menu's handler must
    // still get the press, so routing cannot rest on this flag.
    if (c.story_room_in_menu) rig.Run([&] { rig.hubs().cmn.is_inmenunow = false; });
    rig.journal.Clear();
    // Unlike Press above, this enters at the platform's key input and lets the routing pick the
    // handler.
    rig.platform().Key(kEscape);
    EXPECT_EQ(rig.Calls("AndroidBackPressed"), c.port_calls) << c.name;
    EXPECT_EQ(rig.journal.With({"menu.AndroidBack"}).size(), c.menu_calls) << c.name;
  }
}

}  // namespace
}  // namespace game
