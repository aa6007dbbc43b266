// A note opened big is read whole: in every chapter of the catalogue, each
// zoomable note ("spr_..." beside its "spr_..._big") opens above every other
// object of the close-up, room, scene or combined item's window that holds
// it, whatever depth its data gave it, so nothing drawn there covers its
// words.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "platform/platform.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/chapter_rig.h"
#include "support/hud/chapter_inv_rig.h"

namespace zoomed_notes_test {
namespace {

using platform::Num;
using platform::Object;
using testing_support::CatalogueChapter;
using testing_support::ChapterRig;
using testing_support::ChapterRigSetup;

constexpr std::string_view kBig = "_big";

ChapterRigSetup ChapterSetup(const CatalogueChapter& chapter) {
  std::vector<std::filesystem::path> own;
  if (!chapter.own_assets.empty()) own.push_back(chapter.own_assets);
  return {.assets_root = HOG_SOURCE_ASSETS,
          .laid_over = own,
          .content = [chapter](platform::ModuleRegistry& registry,
                               testing_support::ChapterJournal&) { chapter.Register(registry); },
          .stand_ins = testing_support::StandInsOf(*chapter.spec),
          .chapters = testing_support::StoryOf(chapter),
          .chapter = *chapter.spec};
}

void CollectNotes(const platform::SceneGraph& scene, const Object& o,
                  std::vector<std::string>& notes) {
  const std::string& name = o.Name();
  if (name.starts_with("spr_") && name.ends_with(kBig)) {
    const std::string small = name.substr(0, name.size() - kBig.size());
    if (scene.Exists(small)) notes.push_back(small);
  }
  for (const Object* child : o.Children()) CollectNotes(scene, *child, notes);
}

// The small pictures of the notes the chapter's world holds, shown or stored.
std::vector<std::string> Notes(ChapterRig& rig) {
  std::vector<std::string> notes;
  for (std::string_view root : {platform::roots::kLevel, platform::roots::kStorage})
    if (const Object* o = rig.scene().Find(root)) CollectNotes(rig.scene(), *o, notes);
  return notes;
}

// The objects beside the big picture that are drawn after it.
std::vector<std::string> DrawnOver(ChapterRig& rig, const std::string& big) {
  const Object* o = rig.scene().Find(big);
  std::vector<std::string> over;
  if (!o || !o->Parent()) return over;
  const std::vector<Object*>& order = rig.scene().SortedChildren(*o->Parent());
  bool after = false;
  for (const Object* sibling : order) {
    if (after) over.push_back(sibling->Name());
    after = after || sibling == o;
  }
  return over;
}

// Opens each note whose window runs now and checks that nothing beside its
// big picture is drawn over it; how many it opened.
int OpenEachOnTop(ChapterRig& rig, const std::vector<std::string>& notes) {
  int opened = 0;
  for (const std::string& small : notes) {
    SCOPED_TRACE(small);
    const std::string big = small + std::string(kBig);
    const Object* holder = rig.scene().Find(big)->Parent();
    if (!holder || !rig.scene().Advances(*holder)) continue;
    ++opened;
    rig.Run([&] {
      rig.hubs().common_impl.NoteScale({.event = "open", .source_name = small, .need_bbt = false});
    });
    rig.Wait(0.5);
    EXPECT_GT(rig.scene().GetNum(big, Num::alp), 0.0) << big << " did not open";
    const std::vector<std::string> over = DrawnOver(rig, big);
    EXPECT_TRUE(over.empty()) << big << " lies under " << fmt::format("{}", fmt::join(over, ", "));
    rig.Run([&] { rig.hubs().common_impl.NoteScaleClose(small); });
    rig.Wait(0.1);
  }
  return opened;
}

class ZoomedNotes : public ::testing::TestWithParam<CatalogueChapter> {};

// A combined item's note opens in its item's window only: those are opened
// by the next case.
TEST_P(ZoomedNotes, EveryNoteOpensAboveEverythingBesideIt) {
  ChapterRig rig(ChapterSetup(GetParam()));
  rig.NewProfile();
  rig.Start();
  rig.Wait(1.0);
  const int opened = OpenEachOnTop(rig, Notes(rig));
  if (GetParam().own_assets.empty()) {
    EXPECT_GT(opened, 0);
  }
}

// Each combined item's window open, as a player opens it with its parts at
// hand: its notes open above everything in it.
TEST_P(ZoomedNotes, EveryNoteOfACombinedItemsWindowOpensAboveIt) {
  const game::ChapterSpec& spec = *GetParam().spec;
  for (const testing_support::ChapterComposite& item : testing_support::CompositesOf(spec)) {
    SCOPED_TRACE(item.composite);
    testing_support::ChapterInvRig rig({.spec = &spec});
    rig.Begin();
    std::vector<std::string> notes;
    if (const Object* window = rig.scene().Find(item.Window()))
      CollectNotes(rig.scene(), *window, notes);
    if (notes.empty()) continue;
    rig.GetAll(item);
    ASSERT_TRUE(rig.Open(item.composite));
    rig.Wait(1.0);
    EXPECT_EQ(OpenEachOnTop(rig, notes), static_cast<int>(notes.size()));
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ZoomedNotes,
                         ::testing::ValuesIn(testing_support::CatalogueChapters()),
                         [](const auto& info) {
                           return testing_support::CatalogueChapterName(info.param);
                         });

}  // namespace
}  // namespace zoomed_notes_test
