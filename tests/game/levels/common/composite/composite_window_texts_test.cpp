// Every text of every chapter's composite windows reads, in the wide and the
// narrow layout, at every step a player takes there: no solid shape is drawn over it and no other
// text stands on it, as the frame's words and shapes were drawn. Each window is opened from the
// bar, the places that answer a click are clicked, and its steps are done in walkthrough order.
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "presenter/screenshot.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/saved_game.h"
#include "support/hud/chapter_inv_rig.h"
#include "support/window/covered_texts.h"

namespace {

using testing_support::CatalogueChapter;
using testing_support::ChapterInvRig;

constexpr const char* kWindowContentPrefix = "deploy_inv_";
constexpr double kStepWait = 2.0;    // longer than any step's fades
constexpr double kAnswerWait = 1.5;  // the words of a place's answer in

// The chapter's composite windows, as its scene data holds them while
// they are closed.
std::vector<std::string> CompositeWindowsOf(ChapterInvRig& rig) {
  std::vector<std::string> out;
  const platform::Object* hub = rig.scene().Find(rig.Table().name + "_inv_deploy");
  if (!hub) return out;
  for (const platform::Object* child : hub->Children())
    if (child && child->Name().starts_with(kWindowContentPrefix)) out.push_back(child->Name());
  return out;
}

// A chapter on the game's assets in one layout: the wide one a desktop
// starts in, or the narrow one, where the HUD stands over the field's edges.
struct WindowTextsCase {
  CatalogueChapter chapter;
  bool widescreen = true;

  std::string Name() const { return chapter.Name() + (widescreen ? "_wide" : "_narrow"); }
};

void PrintTo(const WindowTextsCase& c, std::ostream* out) { *out << c.Name(); }

std::vector<WindowTextsCase> ChaptersWithWindowsOnGameAssets() {
  std::vector<WindowTextsCase> out;
  for (const CatalogueChapter& chapter : testing_support::CatalogueChapters())
    if (chapter.own_assets.empty())
      for (bool wide : {true, false}) out.push_back({chapter, wide});
  return out;
}

class CompositeWindowTexts : public ::testing::TestWithParam<WindowTextsCase> {};

TEST_P(CompositeWindowTexts, EveryTextReadsAtEveryStepOfEveryWindow) {
  const game::ChapterSpec& spec = *GetParam().chapter.spec;
  ChapterInvRig rig({.spec = &spec});
  rig.Begin();
  rig.platform().SetWidescreen(GetParam().widescreen);
  rig.Wait(1.0);
  const std::vector<game::ProgressRow> rows = testing_support::ChapterRows(rig);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  std::set<std::string> unread;
  const auto look = [&](const std::string& window, const std::string& after) {
    const platform::Object* root = rig.scene().Find(window);
    if (!root || !view.Render()) return;
    for (const testing_support::UnreadText& u :
         testing_support::UnreadTextsUnder(*view.Scene(), rig.scene(), *root))
      unread.insert(window + " after " + after + ": " + testing_support::Describe(u));
  };
  const std::vector<std::string> windows = CompositeWindowsOf(rig);
  EXPECT_FALSE(windows.empty());
  for (const std::string& window : windows) {
    const std::string composite = window.substr(std::string(kWindowContentPrefix).size());
    rig.Run([&] { rig.hubs().interface.InventoryItemAdd("inv_" + composite, {}); });
    rig.Wait(1.0);
    if (!rig.Open(composite) || rig.Window() != window) {
      ADD_FAILURE() << window << " does not open from the bar";
      continue;
    }
    look(window, "opening");
    // A place that answers a click with words shows them over the window.
    for (const std::string& part : testing_support::CompositeOf(spec, composite).answering_parts) {
      const std::string place = "obj_" + composite + "_use_" + part;
      if (!rig.platform().Click(place)) continue;
      rig.Wait(kAnswerWait);
      look(window, "a click on " + place);
    }
    for (const game::ProgressRow& row : rows) {
      if (row.place != "inv_" + composite) continue;
      rig.Fire(row.event);
      rig.Wait(kStepWait);
      if (rig.Window() != window) break;
      look(window, row.event);
    }
    if (rig.Window() == window) rig.Close();
  }
  EXPECT_THAT(unread, ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CompositeWindowTexts,
                         ::testing::ValuesIn(ChaptersWithWindowsOnGameAssets()),
                         [](const ::testing::TestParamInfo<WindowTextsCase>& info) {
                           return info.param.Name();
                         });

}  // namespace
