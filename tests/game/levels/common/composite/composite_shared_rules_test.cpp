// What every chapter's composite items do alike, driven from each chapter's
// own composite tables and walkthrough: the grant on closing and its
// refusals, the back key, refused drops, the place reactions, the lock over
// each step and the rebuild after a reload.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/hud/chapters_with_composites.h"
#include "support/hud/composite_plays.h"

namespace {

using testing_support::CatalogueChapter;
using testing_support::ChapterComposite;
using testing_support::ChapterInvRig;
using testing_support::OpenWith;
using testing_support::SortedBar;

constexpr double kPartPlay = 6.0;  // longer than any part with its follow-ups
constexpr double kClickPlay = 2.0;

class CompositeSharedRules : public ::testing::TestWithParam<CatalogueChapter> {
 protected:
  const game::ChapterSpec& Spec() const { return *GetParam().spec; }
  const std::vector<ChapterComposite>& Composites() const {
    return testing_support::CompositesOf(Spec());
  }
  static void PutIn(ChapterInvRig& rig, const ChapterComposite& item,
                    const std::vector<std::string>& parts) {
    testing_support::PutIn(rig, item, parts, kPartPlay);
  }
  // Every part in, then the click steps in their order.
  static void Complete(ChapterInvRig& rig, const ChapterComposite& item) {
    PutIn(rig, item, item.walk_order);
    for (const std::string& click : item.clicks) {
      ASSERT_TRUE(rig.platform().Click(click)) << click;
      rig.Wait(kClickPlay);
    }
  }
};

TEST_P(CompositeSharedRules, ClosingAfterTheLastStepGrantsTheResults) {
  for (const ChapterComposite& item : Composites()) {
    SCOPED_TRACE(item.composite);
    ChapterInvRig rig({.spec = &Spec()});
    OpenWith(rig, item);
    Complete(rig, item);
    // The last step closed the window itself, its result granted.
    if (item.result_on_last_step) {
      EXPECT_EQ(rig.Window(), "");
    }
    rig.Close();
    EXPECT_EQ(rig.Window(), "");
    const bool granted = item.listed;
    for (const std::string& result : item.results) {
      EXPECT_EQ(rig.IsDone("get_" + result), granted) << result;
      EXPECT_EQ(rig.Has("inv_" + result), granted) << result;
    }
    EXPECT_EQ(rig.Has(item.Item()), !granted);
    EXPECT_EQ(rig.Sounds("aud_get_inv_sfx"), granted ? 1 : 0);
  }
}

TEST_P(CompositeSharedRules, ClosingWithAStepMissingGrantsNothing) {
  for (const ChapterComposite& item : Composites()) {
    if (item.walk_order.size() < 2) continue;
    SCOPED_TRACE(item.composite);
    ChapterInvRig rig({.spec = &Spec()});
    OpenWith(rig, item);
    PutIn(rig, item, {item.walk_order.begin(), item.walk_order.end() - 1});
    rig.Close();
    EXPECT_EQ(rig.Window(), "");
    for (const std::string& result : item.results) {
      EXPECT_FALSE(rig.IsDone("get_" + result)) << result;
      EXPECT_FALSE(rig.Has("inv_" + result)) << result;
    }
    EXPECT_TRUE(rig.Has(item.Item()));
    EXPECT_TRUE(rig.Has("inv_" + item.walk_order.back()));
    EXPECT_EQ(rig.Sounds("aud_get_inv_sfx"), 0);
  }
}

// The back key closes the window without the grant: the results wait in it.
TEST_P(CompositeSharedRules, TheBackKeyClosesWithoutTheGrant) {
  for (const ChapterComposite& item : Composites()) {
    if (!item.GrantedOnClose()) continue;
    SCOPED_TRACE(item.composite);
    ChapterInvRig rig({.spec = &Spec()});
    OpenWith(rig, item);
    Complete(rig, item);
    rig.PressBack();
    EXPECT_EQ(rig.Window(), "");
    for (const std::string& result : item.results) EXPECT_FALSE(rig.IsDone("get_" + result));
    EXPECT_TRUE(rig.Has(item.Item()));
    EXPECT_EQ(rig.Sounds("aud_get_inv_sfx"), 0);
    ASSERT_TRUE(rig.Open(item.composite));
    EXPECT_EQ(rig.Num(item.result_sprite, platform::Num::input), 1.0);
  }
}

// A part dropped with no window open, in another item's window, or before
// the parts its step waits for is refused: nothing is done, the part stays
// in the bar and its place in the window.
TEST_P(CompositeSharedRules, DropsInAForeignWindowWithNoneOpenOrTooEarlyAreRefused) {
  const std::vector<ChapterComposite>& all = Composites();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const ChapterComposite& item = all[i];
    const ChapterComposite& other = all[(i + 1) % all.size()];
    SCOPED_TRACE(item.composite);
    ChapterInvRig rig({.spec = &Spec()});
    rig.Begin();
    rig.GetAll(item);
    const auto unchanged = [&](const std::string& part) {
      EXPECT_FALSE(rig.IsDone("use_" + part)) << part;
      EXPECT_TRUE(rig.Has("inv_" + part)) << part;
      EXPECT_TRUE(rig.Exists(item.Place(part))) << part;
      EXPECT_FALSE(rig.Locked()) << part;
    };
    const std::string first = item.walk_order.front();
    rig.Drop("inv_" + first, item.Place(first), kPartPlay);
    unchanged(first);
    ASSERT_TRUE(rig.Open(item.composite));
    for (const std::string& part : item.walk_order) {
      if (!item.waits_for.contains(part)) continue;
      // Even with its place taking input, the part is refused.
      rig.Run([&] { rig.scene().SetNum(item.Place(part), platform::Num::input, 1.0); });
      rig.Drop("inv_" + part, item.Place(part), kPartPlay);
      unchanged(part);
    }
    rig.Close();
    if (&other == &item) continue;
    rig.GetAll(other);
    ASSERT_TRUE(rig.Open(other.composite));
    rig.Drop("inv_" + first, other.Place(other.walk_order.front()), kPartPlay);
    unchanged(first);
  }
}

// A click on each answering place that takes input from the opening (the
// others wait for their turn: the chapters' own tests click them) locks
// input for its reaction, plays its sound and then shows its text.
TEST_P(CompositeSharedRules, AClickOnEachPlacePlaysItsReactionAndShowsItsText) {
  int answered = 0;
  for (const ChapterComposite& item : Composites()) {
    for (const std::string& part : item.answering_parts) {
      const game::CompositeReaction& reaction = item.reactions.at(part);
      SCOPED_TRACE(item.composite + " " + part);
      ChapterInvRig rig({.spec = &Spec()});
      std::vector<std::string> texts;
      rig.Begin();
      testing_support::GatherTexts(rig, texts);
      rig.GetAll(item);
      ASSERT_TRUE(rig.Open(item.composite));
      if (rig.Num(item.Place(part), platform::Num::input) == 0.0) continue;
      ++answered;
      const int sounds = reaction.sound ? rig.Sounds(*reaction.sound) : 0;
      ASSERT_TRUE(rig.platform().Click(item.Place(part)));
      EXPECT_TRUE(rig.Locked());
      EXPECT_TRUE(texts.empty());
      rig.Wait(1.5);
      EXPECT_FALSE(rig.Locked());
      if (reaction.sound) {
        EXPECT_EQ(rig.Sounds(*reaction.sound), sounds + 1);
      }
      EXPECT_THAT(texts, ::testing::ElementsAre(reaction.text));
    }
  }
  EXPECT_GT(answered, 0);
}

// From the drop to the step's done flag input stays locked, follow-ups
// and builds included; then it is free again.
TEST_P(CompositeSharedRules, InputStaysLockedOverEachStepAndItsFollowUps) {
  constexpr double kLockSample = 0.05;
  for (const ChapterComposite& item : Composites()) {
    SCOPED_TRACE(item.composite);
    ChapterInvRig rig({.spec = &Spec()});
    OpenWith(rig, item);
    testing_support::ExpectLockedOverEachStep(rig, item, item.walk_order, kLockSample);
  }
}

// The bar's marker of an item: its plus and the plus's highlight.
std::map<std::string, std::string> Marker(ChapterInvRig& rig, const ChapterComposite& item) {
  std::map<std::string, std::string> look = rig.Look(item);
  std::erase_if(look, [](const auto& entry) {
    return !entry.first.ends_with("_plus") && !entry.first.ends_with("_plus_add");
  });
  return look;
}

// A reload rebuilds what a player left after each part of the walkthrough's
// order, window closed (with the grant once complete): the bar, every
// place still to take a part, and the item's marker with its highlight.
// The chapters' own tests compare the whole window.
TEST_P(CompositeSharedRules, AReloadRebuildsTheBarThePlacesAndTheMarkerAsPlayed) {
  for (const ChapterComposite& item : Composites()) {
    for (std::size_t n = 1; n <= item.walk_order.size(); ++n) {
      SCOPED_TRACE(item.composite + " with " + std::to_string(n) + " parts");
      ChapterInvRig rig({.spec = &Spec()});
      OpenWith(rig, item);
      if (n == item.walk_order.size())
        Complete(rig, item);
      else
        PutIn(rig, item, {item.walk_order.begin(), item.walk_order.begin() + long(n)});
      rig.Close();
      const auto places = [&] {
        std::vector<bool> out;
        for (const std::string& part : item.walk_order) out.push_back(rig.Exists(item.Place(part)));
        return out;
      };
      const auto played = Marker(rig, item);
      const std::vector<bool> played_places = places();
      const std::vector<std::string> played_bar = SortedBar(rig);
      ASSERT_EQ(played.size(), 2u);
      rig.Reload();
      EXPECT_EQ(Marker(rig, item), played);
      EXPECT_EQ(places(), played_places);
      EXPECT_EQ(SortedBar(rig), played_bar);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CompositeSharedRules,
                         ::testing::ValuesIn(testing_support::ChaptersWithComposites()),
                         [](const ::testing::TestParamInfo<CatalogueChapter>& info) {
                           return testing_support::CatalogueChapterName(info.param);
                         });

}  // namespace
