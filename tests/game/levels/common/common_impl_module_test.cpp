/*
 * Runs the common layer's Init in small rules worlds and checks what it leaves in the layer's
 * state, the player record, the hubs, the cheat keys and the dialog objects. Each test builds its
 * own world, often for a chosen device, and sets the record or scene before Init, because Init
 * rewrites part of the first and adapts the second. The last group runs Init in its fixture's
 * constructor and then calls the progress check through the cmn hub. That check gathers finished
 * parts in the record and sends its report over the platform bridge, where the tests count it.
 */
#include "game/levels/common/common_impl_module.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/platform/log_lines.h"
#include "support/framework/rules_world.h"

namespace game {
namespace {

using platform::Value;

// Every platform name but "pc" gives a tablet, android included. The name is wrapped in a
// std::string because == on two char pointers would compare addresses.
platform::DeviceProfile Device(const char* platform_name, bool cheat = false) {
  platform::DeviceProfile d;
  d.platform = platform_name;
  d.device = std::string(platform_name) == "pc" ? "desktop" : "tablet";
  d.cheat_build = cheat;
  return d;
}

TEST(CommonImplTest, SubscribersIncludedOnlyOnceInitHasRun) {
  testing_support::RulesWorld rules;
  // Read before Init as well, so a flag that was simply fixed at true would fail.
  EXPECT_FALSE(rules.hubs().common_impl.IsSubscribersIncluded());
  rules.impl().Init();
  EXPECT_TRUE(rules.hubs().common_impl.IsSubscribersIncluded());
}

TEST(CommonImplTest, InitPreparesTheLayersState) {
  testing_support::RulesWorld rules;
  // The seeds differ from what Init should leave, so the checks can tell rewriting from keeping:
  // investigation goes from 5 to 1 and the achievement's done from 1 to 0, while the collected
  // "001" stays.
  rules.record().investigation = 5;
  rules.record().achievements = Value{{"ho_one_min", {{"done", 1}}}};
  rules.record().collect = Value{{"objects_name", {"001"}}};
  rules.impl().Init();
  CommonImplModule& impl = rules.impl();

  EXPECT_EQ(impl.state().is_in_map, 0);
  EXPECT_DOUBLE_EQ(impl.state().animtime, 0.3);
  EXPECT_TRUE(impl.state().show_hint.empty());
  EXPECT_EQ(impl.hint().settings.res, "assets/interface/resources/fx/hint/anm_hint");
  EXPECT_EQ(impl.hint().settings.res_inv, "assets/interface/resources/fx/hint/anm_hint_inventory");
  EXPECT_DOUBLE_EQ(impl.hint().settings.time_fly_zz, 0.8);
  EXPECT_DOUBLE_EQ(impl.hint().settings.circle_cnt, 0.5);
  EXPECT_TRUE(impl.hint().target.empty());
  EXPECT_TRUE(impl.hint().records.empty());
  EXPECT_EQ(impl.audio().channels.size(), 5u);
  EXPECT_FALSE(impl.audio().volume_fade);
  // Only the two ends of the chapter's list are pinned, so events may be added between them
  // without touching this test.
  EXPECT_EQ(impl.port().Of("level1").front(), "opn_mediumsstudy");
  EXPECT_EQ(impl.port().Of("level1").back(), "win_crackinthewall");

  // The record: investigation set, achievements rebuilt, collectibles kept.
  EXPECT_EQ(rules.record().investigation, 1);
  EXPECT_EQ((*rules.record().achievements)["ho_one_min"]["done"], 0);
  EXPECT_EQ((*rules.record().collect)["objects_name"], Value({"001"}));
  EXPECT_EQ((*rules.record().collectibles2)["count"], 0);
}

TEST(CommonImplTest, ChapterJumpKeysOnlyInCheatBuilds) {
  testing_support::RulesWorld plain(Device("pc", false));
  plain.impl().Init();
  EXPECT_TRUE(plain.cheater_keys.empty());

  testing_support::RulesWorld cheat(Device("pc", true));
  cheat.impl().Init();
#ifdef HOG_CHEATS
  // The keys need both the HOG_CHEATS build and a device profile marked as a cheat build. Either
  // one alone leaves the list empty.
  EXPECT_EQ(cheat.cheater_keys,
            (std::vector<std::string>{"F1 level1", "F2 level2", "F3 level3", "F4 levelext"}));
#else
  EXPECT_TRUE(cheat.cheater_keys.empty());
#endif
}

TEST(CommonImplTest, DialogsAdaptToPhonesAndTabletsOnly) {
  struct Case {
    const char* platform;
    double visible;
    double sprite_y;
  };
  // On pc the dialogs stay on and the sprite stays at 10. On android and ios they go off and the
  // sprite moves to -120 or -200. `visible` serves for the active flag too, because both change
  // together.
  for (const Case& c :
       {Case{"pc", 1.0, 10.0}, Case{"android", 0.0, -120.0}, Case{"ios", 0.0, -200.0}}) {
    testing_support::RulesWorld rules(Device(c.platform));
    platform::SceneGraph& scene = rules.platform().scene();
    for (const char* name :
         {"dialog_options_fullscreen", "dialog_options_widescreen", "dialog_options_cursor"}) {
      // The objects must be in the scene before Init, which adapts what it finds there.
      scene.Create(platform::ObjectKind::Obj, name, platform::roots::kLevel);
      scene.SetNum(name, platform::Num::visible, 1.0);
      scene.SetNum(name, platform::Num::active, 1.0);
    }
    scene.Create(platform::ObjectKind::Spr, "spr_dialog_addprofile", platform::roots::kLevel);
    scene.SetNum("spr_dialog_addprofile", platform::Num::pos_y, 10.0);
    rules.impl().Init();
    EXPECT_EQ(scene.GetNum("dialog_options_cursor", platform::Num::visible), c.visible)
        << c.platform;
    EXPECT_EQ(scene.GetNum("dialog_options_widescreen", platform::Num::active), c.visible)
        << c.platform;
    EXPECT_EQ(scene.GetNum("spr_dialog_addprofile", platform::Num::pos_y), c.sprite_y)
        << c.platform;
  }
}

TEST(CommonImplTest, APhoneWorldWithoutTheDialogsAdaptsNothingAndTracesNoMissingObject) {
  testing_support::RulesWorld rules(Device("android"));
  rules.impl().Init();
  // Counts the log's "no object" lines, which would show up if Init wrote to dialogs that this
  // scene lacks.
  EXPECT_EQ(test_support::CountLogLines(rules.platform().log(), "no object"), 0);
}

TEST(CommonImplTest, InitPublishesThePortHubAndTheAliases) {
  testing_support::RulesWorld pc(Device("pc"));
  pc.impl().Init();
  // isPortable answers 1 even on a pc, so it does not tell devices apart. inDevices does: 0 here
  // and 1 for the ios world below.
  EXPECT_EQ(pc.hubs().port.isPortable(), 1);
  EXPECT_EQ(pc.hubs().port.inDevices(), 0);
  EXPECT_EQ(pc.hubs().port.ios_lang(), "en");
  EXPECT_FALSE(pc.hubs().port.skip_mg);
  // Tests only that the hub's entries are bound, without calling them.
  EXPECT_TRUE(pc.hubs().cmn.SetCursor);
  EXPECT_TRUE(pc.hubs().cmn.LogEvents_IsAllProgressDone);

  testing_support::RulesWorld tablet(Device("ios"));
  tablet.impl().Init();
  EXPECT_EQ(tablet.hubs().port.inDevices(), 1);
}

class CommonImplAllProgressTest : public ::testing::Test {
 protected:
  // Init has to come first: it rebuilds the achievements, so any earned before it would be reset.
  CommonImplAllProgressTest() { rules.impl().Init(); }
  void EarnListed() {
    for (std::string_view name : PortHelpers::kListedAchievements)
      (*rules.record().achievements)[name]["done"] = 1;
  }
  // Counts the content-complete events among all the bridge's calls, so other traffic does not
  // disturb the number.
  std::size_t Reports() {
    std::size_t n = 0;
    for (const Value& call : rules.platform().bridge().Journal())
      if (call["fields"]["event"] == PortHelpers::kContentComplete) ++n;
    return n;
  }
  bool Call(std::optional<std::string> part) {
    return rules.hubs().cmn.LogEvents_IsAllProgressDone(part);
  }

  testing_support::RulesWorld rules;
};

TEST_F(CommonImplAllProgressTest, ReportsOnceWhenBothPartsAndTheListedAchievementsAreDone) {
  EarnListed();
  // The first part is recorded although the answer is false. The log names the part still lacking.
  EXPECT_FALSE(Call("main_game"));
  EXPECT_EQ(rules.record().complete_all_progress->count("main_game"), 1u);
  EXPECT_TRUE(rules.platform().log().Contains("not prg type complete bonus_game"));
  EXPECT_EQ(Reports(), 0u);

  EXPECT_TRUE(Call("bonus_game"));
  EXPECT_EQ(Reports(), 1u);
  EXPECT_EQ(rules.record().complete_all_progress_send_event, true);
  // The answer stays true once everything is done, but the count must not move: the sent flag in
  // the record goes with a single report.
  EXPECT_TRUE(Call(std::nullopt));
  EXPECT_EQ(Reports(), 1u);
}

TEST_F(CommonImplAllProgressTest, OneMissingAchievementHoldsTheReport) {
  EarnListed();
  (*rules.record().achievements)["get_collect_2"]["done"] = 0;
  EXPECT_FALSE(Call("main_game"));
  EXPECT_FALSE(Call("bonus_game"));
  EXPECT_EQ(Reports(), 0u);
  (*rules.record().achievements)["get_collect_2"]["done"] = 1;
  // Both parts were recorded while the answer was still false, so a call naming no part is enough
  // once the achievement is there.
  EXPECT_TRUE(Call(std::nullopt));
  EXPECT_EQ(Reports(), 1u);
}

TEST_F(CommonImplAllProgressTest, WithoutAchievementsTheAnswerIsFalseAndThePartIsRecorded) {
  rules.record().achievements.reset();
  EXPECT_FALSE(Call("main_game"));
  EXPECT_FALSE(Call("main_game"));
  // The same part named twice is held once.
  EXPECT_EQ(rules.record().complete_all_progress->size(), 1u);
}

}  // namespace
}  // namespace game
