// Timed subtitles with voices, micro-click particles and tagged deletes, on
// the toolkit module with the injected clock and pointer.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/framework/toolkit_world.h"

namespace {

using platform::Num;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::ToolkitWorld;

class ToolkitExtras : public ::testing::Test {
 protected:
  ToolkitExtras() {
    game::Hubs& hubs = w.world->hubs();
    hubs.interface.DialogVideoSubtitleShow = [this](const std::string& id) {
      shown.push_back(Stamp("show " + id));
    };
    hubs.interface.DialogVideoSubtitleHide = [this] { shown.push_back(Stamp("hide")); };
    // Room and zone are read at the time of the call, so a test can change either one midway and
    // the next click follows it.
    hubs.common.GetCurrentRoom = [this] { return std::optional<std::string>(room); };
    hubs.common.GetCurrentSubRoom = [this] { return zone; };
    w.Make(platform::ObjectKind::Obj, "rm_hall");
    w.scene().SetParams("rm_hall", {{"pos_x", 100}, {"pos_y", 50}});
    // Emptied last, so that sounds from the set-up stay out of the counts below.
    w.platform->sound().ClearJournal();
  }
  // Stamps an event with the clock in tenths of a second. Adding 0.5 before the cast rounds to the
  // nearest tenth, so an event a little late, at 1.02 s, gives 10.7 and still reads "@10".
  std::string Stamp(const std::string& what) {
    return what + " @" + std::to_string(static_cast<int>(w.platform->Now() * 10 + 0.5));
  }
  // The extra half tick carries the clock past the asked moment, so a cue due exactly then does
  // not hang on rounding in the sum of ticks.
  void Wait(double s) { w.platform->Advance(s + platform::Platform::kTick / 2); }
  std::vector<std::string> Voices() {
    std::vector<std::string> out;
    for (const std::string& line : w.platform->sound().Journal())
      if (line.starts_with("play voice")) {
        // "play voice " is 11 characters long, so the path starts at 11 and ends at the next
        // space. What lies between its last slash and ".ogg" is the voice's name.
        const std::string path = line.substr(11, line.find(' ', 11) - 11);
        const std::size_t from = path.rfind('/') + 1;
        out.push_back(path.substr(from, path.rfind(".ogg") - from));
      }
    return out;
  }
  int Sounds(std::string_view fragment) {
    int n = 0;
    for (const std::string& line : w.platform->sound().Journal())
      n += line.find(fragment) != std::string::npos ? 1 : 0;
    return n;
  }
  // Counts the owner's children by name prefix. The underscore after the kind keeps a kind such as
  // "k" from also counting one whose name merely begins with k.
  int Effects(const std::string& owner, const std::string& kind) {
    int n = 0;
    for (const std::string& child : w.scene().ChildNames(owner))
      n += child.starts_with("fx_" + owner + "_micro_click_" + kind + "_") ? 1 : 0;
    return n;
  }
  void Click(const game::MicroClickParams& params) { w.ld().MicroClick(params); }
  // Clicks before it advances, so the first click falls on the current moment and the last is
  // followed by one tick.
  void ClickTicks(const game::MicroClickParams& params, int ticks) {
    for (int i = 0; i < ticks; ++i) {
      Click(params);
      w.platform->Advance(platform::Platform::kTick);
    }
  }

  ToolkitWorld w;
  std::vector<std::string> shown;
  std::string room = "rm_hall";
  std::optional<std::string> zone;
};

TEST_F(ToolkitExtras, SubtitlesAndVoicesComeAtTheirTimes) {
  // A cue holds text, voice, start and end. The second has neither voice nor end, hence one voice
  // in the journal and no second "hide".
  w.ld_impl->VideoSubtitleVocStart(
      {{"str_cue_1", "voc_cue_1", 1.0, 3.0}, {"str_cue_2", std::nullopt, 4.0, std::nullopt}});
  Wait(0.9);
  EXPECT_THAT(shown, IsEmpty());
  Wait(5.0);
  EXPECT_THAT(shown, ElementsAre("show str_cue_1 @10", "hide @30", "show str_cue_2 @40"));
  EXPECT_EQ(Voices(), std::vector<std::string>{"voc_cue_1"});
}

TEST_F(ToolkitExtras, ASecondStartOrAStopCancelsThePendingCues) {
  w.ld_impl->VideoSubtitleVocStart({{"str_a", "voc_a", 1.0, 2.0}, {"str_b", "voc_b", 3.0, {}}});
  Wait(1.5);
  // At 1.5 s the first cue is showing, with its hide due at 2.0 and str_b at 3.0. The new start
  // drops both, and voc_c plays 1.0 s after this call.
  w.ld_impl->VideoSubtitleVocStart({{std::nullopt, "voc_c", 1.0, std::nullopt}});
  Wait(3.0);
  // The shown text stays shown; only the new cue's voice follows.
  EXPECT_THAT(shown, ElementsAre("show str_a @10"));
  EXPECT_EQ(Voices(), (std::vector<std::string>{"voc_a", "voc_c"}));
  w.ld_impl->VideoSubtitleVocStart({{"str_d", {}, 1.0, {}}});
  w.ld_impl->VideoSubtitleVocStop();
  // The second stop finds nothing pending and must change nothing.
  w.ld_impl->VideoSubtitleVocStop();
  Wait(2.0);
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ToolkitExtras, MicroClickIsLimitedInRateAndCount) {
  w.platform->input().MouseMove({300, 250});
  // Clicking at every tick: one effect per 0.2 s.
  ClickTicks({.fx_type = "click_fx"}, 57);
  // The first click takes effect at once, so five effects span four gaps of 0.2 s. A refused click
  // makes no sound either, which keeps the two counts equal.
  EXPECT_EQ(Effects("rm_hall", "click_fx"), 5);
  EXPECT_EQ(Sounds("aud_xx_dust"), 5);
  // The cursor less the owner's position, at z 39, with the kind's resource.
  const std::string first = "fx_rm_hall_micro_click_click_fx_0";
  // 300 - 100 and 250 - 50 both give 200, since the effect is a child of the room and needs local
  // coordinates.
  EXPECT_EQ(w.scene().GetNum(first, Num::pos_x), 200);
  EXPECT_EQ(w.scene().GetNum(first, Num::pos_y), 200);
  EXPECT_EQ(w.scene().GetNum(first, Num::pos_z), 39);
  EXPECT_EQ(w.scene().GetParam(first, "res"), "assets/levels/common/fx/fx_micro_click_click_fx");
  // Each lives 2 s, and at most 10 of a kind live in one place.
  ClickTicks({.fx_type = "click_fx"}, 180);
  EXPECT_FALSE(w.scene().Exists(first));
  // A life of 2 s at one effect per 0.2 s settles near ten. Nine is accepted because one may have
  // just ended before its successor starts.
  EXPECT_LE(Effects("rm_hall", "click_fx"), 10);
  EXPECT_GE(Effects("rm_hall", "click_fx"), 9);

  // In a zone, a lower count limit holds while the rate would allow more.
  zone = "zz_cabinet";
  w.Make(platform::ObjectKind::Obj, "zz_cabinet");
  // Longer than an effect's 2 s life, so the earlier clicks no longer weigh on the zone's test.
  Wait(2.5);
  ClickTicks({.fx_type = "dust_small_wall", .pos_z = 5, .count_max = 3}, 60);
  EXPECT_EQ(Effects("zz_cabinet", "dust_small_wall"), 3);
  EXPECT_EQ(Sounds("reserved/aud_xx_stones"), 3);
  Wait(2.0);
  EXPECT_EQ(Effects("zz_cabinet", "dust_small_wall"), 0);
  ClickTicks({.fx_type = "other", .t_delay = 0.0}, 1);
  EXPECT_EQ(Effects("zz_cabinet", "other"), 1);
  EXPECT_EQ(Effects("rm_hall", "other"), 0);
}

TEST_F(ToolkitExtras, MicroClickNamesWrapAfterAThousandAndAnEffectInUseBlocks) {
  w.platform->input().MouseMove({300, 250});
  // No delay, a high count limit and a long life keep both limits out of the way, so the running
  // number alone decides.
  const game::MicroClickParams lasting = {
      .fx_type = "k", .t_delay = 0.0, .count_max = 2000, .life_time = 1000.0};
  // 1001 clicks use the numbers 0 to 1000, after which the number wraps.
  ClickTicks(lasting, 1001);
  EXPECT_TRUE(w.scene().Exists("fx_rm_hall_micro_click_k_1000"));
  EXPECT_EQ(Effects("rm_hall", "k"), 1001);
  // The running number is back at 0, whose effect is still alive.
  ClickTicks(lasting, 3);
  // The three further clicks add nothing: number 0 is taken, and they neither replace that effect
  // nor skip ahead to a free name.
  EXPECT_EQ(Effects("rm_hall", "k"), 1001);
}

TEST_F(ToolkitExtras, MicroClickWithoutAPlaceDoesNothing) {
  room = "";
  Click({.fx_type = "click_fx"});
  room = "rm_absent";
  Click({.fx_type = "click_fx"});
  // An empty room name and a room without an object are both refused before the timer is created
  // or a sound is played.
  EXPECT_FALSE(w.scene().Exists("tmr_common_impl_micro_click"));
  EXPECT_EQ(Sounds("aud_xx_dust"), 0);
}

TEST_F(ToolkitExtras, TaggedDeleteLeavesAPlaceholderWithTheTag) {
  w.Make(platform::ObjectKind::Spr, "spr_hall_lamp", "rm_hall");
  w.scene().SetParam("spr_hall_lamp", "anim_tag", "lamp");
  w.Make(platform::ObjectKind::Spr, "spr_hall_rug", "rm_hall");
  w.ld_impl->TagedObjDel("spr_hall_lamp");
  w.ld_impl->TagedObjDel("spr_hall_rug");
  // Deleting an absent object is accepted and has no effect on the checks below.
  w.ld_impl->TagedObjDel("spr_absent");
  EXPECT_FALSE(w.scene().Exists("spr_hall_lamp"));
  EXPECT_EQ(w.scene().ParentName("taged_spr_hall_lamp"), "rm_hall");
  EXPECT_EQ(w.scene().GetParam("taged_spr_hall_lamp", "anim_tag"), "lamp");
  // An empty tag leaves the object where it is.
  EXPECT_TRUE(w.scene().Exists("spr_hall_rug"));
  EXPECT_FALSE(w.scene().Exists("taged_spr_hall_rug"));
}

}  // namespace
