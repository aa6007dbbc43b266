#pragma once
// How the composite tests of every chapter play an item's window: parts
// dropped in an order and each played out, the lock sampled over each
// step, and what a reload has to give back; the texts shown gathered.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/chapter/gathered_texts.h"
#include "support/hud/chapter_inv_rig.h"
#include "support/hud/composite_looks.h"

namespace testing_support {

// "a, b, c", for a trace.
inline std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out;
}

// The chapter begun with the item and its parts in the bar, its window open.
inline void OpenWith(ChapterInvRig& rig, const ChapterComposite& item) {
  rig.Begin();
  rig.GetAll(item);
  ASSERT_TRUE(rig.Open(item.composite));
  ASSERT_EQ(rig.Window(), item.Window());
}

// Drops the parts in order, each played for `settle` seconds.
inline void PutIn(ChapterInvRig& rig, const ChapterComposite& item,
                  const std::vector<std::string>& parts, double settle) {
  for (const std::string& part : parts)
    ASSERT_TRUE(rig.Drop("inv_" + part, item.Place(part), settle)) << part;
}

// Opened with every part put in, in table order.
inline void OpenWithEveryPartIn(ChapterInvRig& rig, const ChapterComposite& item, double settle) {
  OpenWith(rig, item);
  PutIn(rig, item, item.PartNames(), settle);
}

// Drops the case's parts in its order, each played for `settle` seconds:
// after each its step is done, the part gone from the bar and its place from
// the window, input free, and the window shows what the case expects.
inline void PlayParts(ChapterInvRig& rig, const ChapterComposite& item,
                      const composite_looks::PlayCase& c, double settle) {
  for (std::size_t i = 0; i < c.order.size(); ++i) {
    const std::string& part = c.order[i];
    SCOPED_TRACE(part);
    ASSERT_TRUE(rig.Drop("inv_" + part, item.Place(part), settle));
    EXPECT_TRUE(rig.IsDone("use_" + part));
    EXPECT_FALSE(rig.Has("inv_" + part));
    EXPECT_FALSE(rig.Exists(item.Place(part)));
    EXPECT_FALSE(rig.Locked());
    if (i < c.after.size())
      for (const composite_looks::Look& l : c.after[i]) composite_looks::Expect(rig, l);
  }
}

// What a case leaves to its chapter's test once its parts are in.
using AfterThePlay =
    std::function<void(ChapterInvRig&, const ChapterComposite&, const composite_looks::PlayCase&)>;

// Each case on a fresh start of the chapter: its parts played in its order
// with the pictures after each, then what its test does after.
inline void PlayEveryCase(const ChapterInvRigSetup& setup,
                          const std::vector<composite_looks::PlayCase>& plays, double settle,
                          const AfterThePlay& after) {
  for (const composite_looks::PlayCase& c : plays) {
    SCOPED_TRACE(c.composite + ": " + Joined(c.order));
    const ChapterComposite& item = CompositeOf(*setup.spec, c.composite);
    ChapterInvRig rig(setup);
    OpenWith(rig, item);
    PlayParts(rig, item, c, settle);
    after(rig, item, c);
  }
}

// A click on the window's result takes it: its get done, the result in the
// bar and the item gone from it, the window closed, the pick-up sound once.
inline void ExpectTheClickTakesTheResult(ChapterInvRig& rig, const ChapterComposite& item,
                                         const std::string& result_object) {
  const std::string result = "get_" + item.Result();
  EXPECT_FALSE(rig.IsDone(result));
  ASSERT_TRUE(rig.platform().Click(result_object));
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone(result));
  EXPECT_TRUE(rig.Has("inv_" + item.Result()));
  EXPECT_FALSE(rig.Has(item.Item()));
  EXPECT_EQ(rig.Window(), "");
  EXPECT_EQ(rig.Sounds("aud_get_inv_sfx"), 1);
}

// How a part's place answers a click, as a chapter's own test has it.
struct PlaceAnswer {
  std::string composite;
  std::string part;
  std::string sound;  // "" for none
  // Put in before the click.
  std::vector<std::string> before = {};
};

// With the parts before in, a click on the place locks input for its
// reaction, plays its sound once more and then shows its text.
inline void ExpectThePlaceAnswers(ChapterInvRig& rig, const ChapterComposite& item,
                                  const PlaceAnswer& answer, double settle) {
  std::vector<std::string> texts;
  rig.Begin();
  GatherTexts(rig, texts);
  rig.GetAll(item);
  ASSERT_TRUE(rig.Open(item.composite));
  PutIn(rig, item, answer.before, settle);
  const int sounds = answer.sound.empty() ? 0 : rig.Sounds(answer.sound);
  ASSERT_TRUE(rig.platform().Click(item.Place(answer.part)));
  EXPECT_TRUE(rig.Locked());
  EXPECT_TRUE(texts.empty());
  rig.Wait(1.5);
  EXPECT_FALSE(rig.Locked());
  if (!answer.sound.empty()) {
    EXPECT_EQ(rig.Sounds(answer.sound), sounds + 1);
  }
  EXPECT_THAT(texts, ::testing::ElementsAre("bbt_" + item.composite + "_use_" + answer.part));
}

// Each answer on a fresh start of the chapter.
inline void ExpectEveryPlaceAnswers(const ChapterInvRigSetup& setup,
                                    const std::vector<PlaceAnswer>& answers, double settle) {
  for (const PlaceAnswer& answer : answers) {
    SCOPED_TRACE(answer.composite + " " + answer.part);
    ChapterInvRig rig(setup);
    ExpectThePlaceAnswers(rig, CompositeOf(*setup.spec, answer.composite), answer, settle);
  }
}

// Drops the parts in order and samples the lock from each drop to its
// step's done flag: locked all along and for over half a second, then free
// `free_after` seconds on (a last step that grants the result closes the
// window, under its fade, first).
inline void ExpectLockedOverEachStep(ChapterInvRig& rig, const ChapterComposite& item,
                                     const std::vector<std::string>& order,
                                     double free_after = 0.0) {
  constexpr double kSample = 0.05;
  for (const std::string& part : order) {
    ASSERT_TRUE(rig.Drop("inv_" + part, item.Place(part))) << part;
    int samples = 0;
    while (!rig.IsDone("use_" + part) && samples < 200) {
      ASSERT_TRUE(rig.Locked()) << part << " after " << samples * kSample << " s";
      ++samples;
      rig.Wait(kSample);
    }
    EXPECT_TRUE(rig.IsDone("use_" + part)) << part;
    const bool closes =
        item.result_on_last_step && part == order.back() && order.size() == item.parts.size();
    if (closes || free_after > 0.0) rig.Wait(closes ? 1.0 : free_after);
    EXPECT_FALSE(rig.Locked()) << part;
    EXPECT_GT(samples * kSample, 0.5) << part;
  }
}

// Each case on a fresh start of the chapter: the lock over each of its
// steps.
inline void ExpectLockedOverEveryPlay(const ChapterInvRigSetup& setup,
                                      const std::vector<composite_looks::PlayCase>& plays) {
  for (const composite_looks::PlayCase& c : plays) {
    SCOPED_TRACE(c.composite + ": " + Joined(c.order));
    const ChapterComposite& item = CompositeOf(*setup.spec, c.composite);
    ChapterInvRig rig(setup);
    OpenWith(rig, item);
    ExpectLockedOverEachStep(rig, item, c.order);
  }
}

// The bar's items sorted: a replay gives them back in walkthrough order.
inline std::vector<std::string> SortedBar(ChapterInvRig& rig) {
  std::vector<std::string> items = rig.Items();
  std::sort(items.begin(), items.end());
  return items;
}

// What a reload has to rebuild of the item: its window and picture, object
// by object, and the bar.
struct PlayedItem {
  std::map<std::string, std::string> look;
  std::vector<std::string> bar;
};

inline PlayedItem PlayedOf(ChapterInvRig& rig, const ChapterComposite& item) {
  return {rig.Look(item), SortedBar(rig)};
}

// Saves, runs the game again and expects the item as it was played.
inline void ExpectReloadRebuilds(ChapterInvRig& rig, const ChapterComposite& item) {
  const PlayedItem played = PlayedOf(rig, item);
  rig.Reload();
  EXPECT_EQ(rig.Look(item), played.look);
  EXPECT_EQ(SortedBar(rig), played.bar);
}

// Parts of an item put in, in this order.
struct PartsIn {
  std::string composite;
  std::vector<std::string> in;
};

// Each on a fresh start with the window closed after: a reload rebuilds the
// item as it was played.
inline void ExpectEveryReloadRebuilds(const ChapterInvRigSetup& setup,
                                      const std::vector<PartsIn>& cases, double settle) {
  for (const PartsIn& c : cases) {
    SCOPED_TRACE(c.composite + ": " + Joined(c.in));
    const ChapterComposite& item = CompositeOf(*setup.spec, c.composite);
    ChapterInvRig rig(setup);
    OpenWith(rig, item);
    PutIn(rig, item, c.in, settle);
    rig.Close();
    ExpectReloadRebuilds(rig, item);
  }
}

}  // namespace testing_support
