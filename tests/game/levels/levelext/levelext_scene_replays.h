/*
 * Drives each scene from its opening state to its last find, waiting between inputs so that one
 * has played out before the next is sent. The scene must already be open in the rig's replay,
 * because nothing here starts it. All five functions take just the rig, so the test tables can
 * hold them as callbacks. A failed ASSERT ends only the function or lambda it stands in, so a
 * caller asks HasFatalFailure before it judges the end.
 */
#pragma once
// The bonus chapter's five scenes played to their wins by clicks and drops
// in a mystery-room replay, as a player does.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/levels/levelext/ho_hodeathfunnel/hodeathfunnel.h"
#include "game/levels/levelext/ho_hohappened/hohappened.h"
#include "game/levels/levelext/ho_hoknowledge/hoknowledge.h"
#include "game/levels/levelext/ho_hosearch/hosearch.h"
#include "game/levels/levelext/ho_hovillagehistory/hovillagehistory.h"
#include "support/scenes/replay_rig.h"

namespace testing_support {

inline void PlayTheVillageHistory(ReplayRig& rig) {
  using Village = game::levelext::HoHovillagehistory;
  // The notes' captions would wait for a click each.
  auto& bar = rig.menu().hubs().interface.BBTShow;
  // Taken before the handler is replaced: the hub belongs to the rig and is still in use after
  // this play, so PutBack needs the old one.
  const auto kept = bar.Keep();
  bar = [](const std::string&, const std::optional<platform::Value>&) {};
  for (int n = 1; n <= Village::kNotes; ++n) {
    ASSERT_TRUE(rig.Click(Village::Note(n))) << n;
    rig.Wait(0.5);
    for (const std::string& task : Village::NoteTasks(n)) {
      ASSERT_TRUE(rig.Click(Village::Object(task))) << task;
      rig.Wait(0.1);
    }
    rig.Wait(2.0);
  }
  ASSERT_TRUE(rig.Click(Village::kSecondObject));
  rig.Wait(3.0);
  bar.PutBack(kept);
}

inline void PlayWhatHappened(ReplayRig& rig) {
  using Happened = game::levelext::HoHohappened;
  rig.Wait(2.2);
  const auto* scene = rig.menu().world().FindAs<Happened>("ho_hohappened");
  ASSERT_NE(scene, nullptr);
  // The order is read from the running scene, not written out here, so the clicks follow the order
  // the scene itself holds.
  for (const std::string& item : scene->ItemOrder()) {
    ASSERT_TRUE(rig.Click("spr_hohappened_" + item)) << item;
    rig.Wait(0.1);
  }
  rig.Wait(4.0);
  ASSERT_TRUE(rig.Click(Happened::Object(25)));
  rig.Wait(3.0);
}

inline void PlayTheKeyOfFinds(ReplayRig& rig) {
  using Search = game::levelext::HoHosearch;
  using Pieces = game::levelext::SearchPieces;
  using Parts = game::levelext::SearchKeyParts;
  // Built from the scene's own timings plus a 0.1 margin, so the waits follow when those constants
  // change.
  constexpr double kPartLanded = Parts::kWait + Parts::kFlight + 0.1;
  auto& chapter = rig.menu().rig();
  auto find = [&](const std::string& task) {
    ASSERT_TRUE(rig.Click(Search::Object(task))) << task;
    rig.Wait(kPartLanded + 2.0);
  };
  for (const char* task : {"obj1", "obj2", "obj3", "obj5"}) find(task);
  chapter.Drop(Pieces::kKey, Pieces::kKeyTarget, 2.0);
  find("obj4");
  for (const char* task : {"obj7", "obj8"}) {
    const Pieces::Piece& piece = Pieces::PieceOf(task);
    // A dropped piece needs its placing time before its part travels, so the wait comes to
    // kPlacing + kWait + kFlight + 0.3.
    chapter.Drop(piece.drag, piece.area, Pieces::kPlacing + kPartLanded + 0.2);
  }
  for (const char* click : {Pieces::kBagClick, Pieces::kCoverClick}) {
    ASSERT_TRUE(rig.Click(click)) << click;
    rig.Wait(2.0);
  }
  for (const char* task : {"obj6", "obj9", "obj10", "obj11", "obj12"}) find(task);
  ASSERT_TRUE(rig.Click(Search::Object("obj13")));
  rig.Wait(3.0);
}

inline void PlayTheDeathFunnel(ReplayRig& rig) {
  using Funnel = game::levelext::HoHodeathfunnel;
  using Stages = game::levelext::FunnelStages;
  for (int n = 1; n <= 11; ++n) {
    ASSERT_TRUE(rig.Click(Funnel::Object(n))) << n;
    // Finds 6 and 7 get 1.5 each and the other nine 0.1, so the loop waits 3.9 in all.
    rig.Wait(n == 6 || n == 7 ? 1.5 : 0.1);
  }
  rig.Wait(1.5);
  ASSERT_TRUE(rig.menu().rig().Drop(Stages::kKey, Stages::kKeyPlace, 1.2));
  ASSERT_TRUE(rig.Click(Stages::kLightning));
  rig.Wait(2.5);
  ASSERT_TRUE(rig.Click(Funnel::Object(12)));
  rig.Wait(3.0);
}

inline void PlayTheBookOfKnowledge(ReplayRig& rig) {
  using game::levelext::HoHoknowledge;
  using game::levelext::KnowledgePages;
  for (int page = 1; page <= game::levelext::kBookPages; ++page) {
    // The book opens on page 1, so the arrow is clicked kBookPages - 1 times, each time before
    // that page's objects.
    if (page > 1) {
      ASSERT_TRUE(rig.Click(KnowledgePages::Arrow(KnowledgePages::kNext))) << page;
      rig.Wait(0.8);
    }
    for (const std::string& name : game::levelext::PageObjects(page)) {
      ASSERT_TRUE(rig.Click(HoHoknowledge::Object(name))) << name;
      rig.Wait(0.1);
    }
  }
  rig.Wait(3.0);
}

}  // namespace testing_support
