// Black-bar texts with their numbered variants, wrong-use reactions and the
// input lock of the rules layer.
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/hud/interaction_rig.h"

namespace {

using testing_support::InteractionRig;

// Each test starts from a rig that SetUp has begun. What the rules layer shows, locks or plays is
// read back from the rig's journals, and texts() is a live reference into rig_.calls, so replacing
// calls empties it too.
class InteractionTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { rig_.Begin(); }
  void Show(const std::string& id, const std::optional<platform::Value>& count,
            std::optional<bool> random = std::nullopt) {
    rig_.Run([&] { rig_.hubs().cmn.ShowBbt(id, {.variants = count, .at_random = random}); });
  }
  std::vector<std::string>& texts() { return rig_.calls.texts; }

  InteractionRig rig_;
};

TEST_F(InteractionTextsTest, ShowBbtVariantsRunInTurnAcrossASaveAndRestart) {
  // Four shows of three variants give 1, 2, 3 and then 1 again: the suffix counts from one and
  // wraps after the count.
  for (int i = 0; i < 4; ++i) Show("bbt_door", 3);
  EXPECT_EQ(texts(), (std::vector<std::string>{"bbt_door_1", "bbt_door_2", "bbt_door_3",
                                               "bbt_door_1"}));
  // The save falls after the second bbt_door_1, so the turn it has to keep is the one leading to
  // bbt_door_2. A turn lost in the restart would show bbt_door_1 again.
  rig_.Run([&] { rig_.hubs().common.SaveAll(); });

  rig_.Restart();
  rig_.calls = {};
  rig_.StartRecorded();
  Show("bbt_door", 3);
  EXPECT_EQ(texts(), std::vector<std::string>{"bbt_door_2"});
  ASSERT_TRUE(rig_.Stored().bbt.has_value());
}

TEST_F(InteractionTextsTest, ShowBbtAtRandomNeverRepeatsAndNeverStartsWithTheFirst) {
  Show("bbt_lamp", 3, true);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_NE(texts()[0], "bbt_lamp_1");
  // With the first show this makes 41 texts and 40 neighbouring pairs. Independent picks from
  // three would repeat in about a third of the pairs, so a lost no-repeat rule can hardly pass by
  // luck.
  for (int i = 0; i < 40; ++i) Show("bbt_lamp", 3, true);
  for (std::size_t i = 1; i < texts().size(); ++i) EXPECT_NE(texts()[i], texts()[i - 1]);
}

TEST_F(InteractionTextsTest, ShowBbtWithOneVariantShowsTheIdItself) {
  Show("bbt_a", 1);
  // A count may come as text: "1" acts like the number 1, "2" gives numbered variants, and "many"
  // falls back to the bare id just as a missing count does.
  Show("bbt_b", platform::Value("1"));
  Show("bbt_c", std::nullopt);
  Show("bbt_d", platform::Value("many"));
  EXPECT_EQ(texts(), (std::vector<std::string>{"bbt_a", "bbt_b", "bbt_c", "bbt_d"}));
  Show("bbt_e", platform::Value("2"));
  EXPECT_EQ(texts().back(), "bbt_e_1");
}

TEST_F(InteractionTextsTest, ADamagedTurnNumberStartsTheTurnAgain) {
  rig_.world().record().bbt.emplace();
  (*rig_.world().record().bbt)["bbt_door"] = 17;
  // 17 is no turn of three variants. Wrapping it by remainder, 17 % 3 + 1, would show bbt_door_3;
  // the expected text is the first one.
  Show("bbt_door", 3);
  EXPECT_EQ(texts(), std::vector<std::string>{"bbt_door_1"});
}

TEST_F(InteractionTextsTest, ModesWithoutTextsShowNothingButWrongUseStillSounds) {
  struct Case {
    int mode;
    bool text_flag;
  };
  // Mode 2 is silent although the flag is on, while mode 3 is silent because its flag is off.
  for (const Case c : {Case{2, true}, Case{3, false}}) {
    game::ProfileRecord& record = rig_.world().record();
    record.gamemode = c.mode;
    record.gamemode_custom.text = c.text_flag;
    record.bbt.reset();
    rig_.platform().sound().ClearJournal();
    Show("bbt_door", 3);
    rig_.Run([&] { rig_.hubs().common_impl.WrongApply(); });
    EXPECT_TRUE(texts().empty()) << c.mode;
    // A text that is not shown must not use up a turn either, so no entry for its id may appear.
    EXPECT_FALSE(record.bbt && record.bbt->contains("bbt_door")) << c.mode;
    EXPECT_TRUE(record.wrongapply && record.wrongapply->contains("bbt_wrongapply")) << c.mode;
    EXPECT_TRUE(rig_.Played("aud_wrongapply3")) << c.mode;
  }
}

TEST_F(InteractionTextsTest, WrongUseNeverShowsTheSameTextTwiceInARow) {
  for (int i = 0; i < 20; ++i) rig_.Run([&] { rig_.hubs().common_impl.WrongApply(); });
  ASSERT_EQ(texts().size(), 20u);
  for (std::size_t i = 0; i < texts().size(); ++i) {
    EXPECT_EQ(texts()[i].rfind("bbt_wrongapply_", 0), 0u);
    // The prefix is 15 characters long, so "bbt_wrongapply_3" leaves "3" for stoi.
    const int n = std::stoi(texts()[i].substr(15));
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 4);
    if (i > 0) {
      EXPECT_NE(texts()[i], texts()[i - 1]);
    }
  }
  EXPECT_TRUE(rig_.Played("aud_wrongapply3"));
}

TEST_F(InteractionTextsTest, LockIsASwitchAndNamedLocksAreTheirOwn) {
  rig_.Run([&] {
    rig_.hubs().cmn.Lock(true);
    rig_.hubs().cmn.Lock(true);
    // One release undoes two locks: the plain lock keeps no nesting count.
    rig_.hubs().cmn.Lock(false);
  });
  EXPECT_FALSE(rig_.calls.locked);
  // The toolkit and the services reach it by name.
  auto* rules = rig_.world().Find("common_impl");
  ASSERT_NE(rules, nullptr);
  rig_.Run([&] { rules->CallOperation("Lock", platform::Value::array({true})); });
  EXPECT_TRUE(rig_.calls.locked);
  // Called by name without arguments, Lock releases.
  rig_.Run([&] { rules->CallOperation("Lock", platform::Value::array()); });
  EXPECT_FALSE(rig_.calls.locked);
  rig_.Run([&] {
    rig_.hubs().cmn.CustomLock(true, "subroom");
    rig_.hubs().cmn.CustomLock(false, "subroom");
  });
  // The second Lock(true) is passed on as another "show" and is not swallowed. Named locks carry
  // their name after a colon.
  EXPECT_EQ(rig_.calls.locks, (std::vector<std::string>{"show", "show", "hide", "show", "hide",
                                                         "show:subroom", "hide:subroom"}));
}

}  // namespace
