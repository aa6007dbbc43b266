// The points of no return of every chapter of the catalogue: a room that
// closes behind the player is one its rows declare, and it waits for every
// step left in it that a later step needs. Each rule is proven by copies it
// refuses: rows that shut a room they do not declare, and each chapter's
// walkthrough with a closing's old prerequisites.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/level1/level1_table.h"
#include "game/levels/level2/level2_table.h"
#include "game/levels/level3/level3_table.h"
#include "game/levels/levelext/levelext_table.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/closing_faults.h"
#include "support/platform/walkthrough_reader.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::CatalogueChapter;
using testing_support::ChapterClosings;
using testing_support::LeftBehindFaults;
using testing_support::UndeclaredClosingFaults;

// The chapter's walkthrough rows, read where its data lies.
std::vector<ProgressRow> RowsOf(const ChapterSpec& spec, const std::filesystem::path& own = {}) {
  // A fixture chapter passes its own asset folder. An empty path, also the default, falls back to
  // the source assets, which is how the rules tests below read the catalogue's chapters.
  const std::filesystem::path assets = own.empty() ? HOG_SOURCE_ASSETS : own;
  return testing_support::WalkthroughReader().Read(assets, WalkthroughFileOf(spec.name)).rows;
}

class ChapterClosingsTest : public ::testing::TestWithParam<CatalogueChapter> {};

TEST_P(ChapterClosingsTest, EveryRoomShutBehindThePlayerIsOneTheRowsDeclare) {
  const ChapterSpec& spec = *GetParam().spec;
  // Both sides come from the same spec: the closings its rows bring about, and the rooms it has at
  // all. A closing can therefore fail in two ways, by shutting an undeclared room or by declaring
  // one the chapter does not have.
  EXPECT_THAT(UndeclaredClosingFaults(ChapterClosings(spec), testing_support::RoomsOf(spec)),
              IsEmpty());
}

TEST_P(ChapterClosingsTest, NoClosingLeavesAStepBehindThatALaterStepNeeds) {
  const ChapterSpec& spec = *GetParam().spec;
  const std::vector<ProgressRow> rows = RowsOf(spec, GetParam().own_assets);
  // Without rows there would be no step to leave behind, and the next check would pass without
  // having looked at anything.
  ASSERT_FALSE(rows.empty());
  EXPECT_THAT(LeftBehindFaults(rows, ChapterClosings(spec)), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChapterClosingsTest,
                         ::testing::ValuesIn(testing_support::CatalogueChapters()),
                         [](const ::testing::TestParamInfo<CatalogueChapter>& info) {
                           // The name becomes part of the test's name, so it has to be unique in
                           // the suite and hold only characters gtest accepts.
                           return testing_support::CatalogueChapterName(info.param);
                         });

// A gatehouse whose rows are given: its first entry and one story handler.
class GatehouseRoom : public RoomBase {
 public:
  GatehouseRoom(FirstVisitSpec visit, EndState handler)
      : RoomBase("rm_gatehouse"), visit_(std::move(visit)), handler_(std::move(handler)) {}

 protected:
  RoomSpec Describe() override {
    // The visit is passed on without an event name of its own; the closings report it as
    // opn_gatehouse, after the room. The handler's event see_portcullis is what a fault names when
    // the handler does the shutting.
    return {.room = "rm_gatehouse",
            .first_visit = visit_,
            .handlers = {{.event = "see_portcullis", .end = handler_}}};
  }

 private:
  FirstVisitSpec visit_;
  EndState handler_;
};

// Only the gatehouse has a factory, so it alone supplies rows. The yard and the keep are listed to
// make rm_yard and rm_keep rooms of the chapter; rm_moat is left out, which is what the case of a
// room of no chapter relies on. The lambda copies both arguments because it runs after this
// function has returned, when the references may be gone.
ChapterSpec GatehouseChapter(const FirstVisitSpec& visit, const EndState& handler) {
  return {.name = "level9",
          .scenes = {{SceneKind::Room, "gatehouse",
                      [visit, handler] { return std::make_unique<GatehouseRoom>(visit, handler); }},
                     {SceneKind::Room, "yard"},
                     {SceneKind::Room, "keep"}}};
}

TEST(ChapterClosingsRulesTest, RowsThatShutARoomTheyDoNotDeclareAreRefused) {
  struct Case {
    const char* name;
    FirstVisitSpec visit;
    EndState handler;
    // The full list of faults expected, in order; empty means the rows are accepted.
    std::vector<std::string> faults;
  };
  // The first two cases differ only in the declaration: deleting grm_gatehouse_yard shuts rm_yard,
  // which passes with rm_yard in closes and is a fault without it. The third declares rm_yard but
  // locks keep from the handler, so only rm_keep is reported, and the condition around the lock
  // does not hide it.
  const std::vector<Case> cases = {
      {"declared: the exit deleted, the map locked",
       {.end = {Delete("grm_gatehouse_yard")}, .closes = {"rm_yard"}},
       {},
       {}},
      {"an exit deleted",
       {.end = {Delete("grm_gatehouse_yard")}},
       {},
       {"rm_gatehouse: opn_gatehouse shuts rm_yard, which its rows do not declare"}},
      {"a map room locked by hand, under a condition",
       {
           .closes = {"rm_yard"},
       },
       {When("opn_gatehouse", {MapLock("keep")})},
       {"rm_gatehouse: see_portcullis shuts rm_keep, which its rows do not declare"}},
      {"a room of no chapter",
       {.closes = {"rm_moat"}},
       {},
       {"rm_gatehouse: opn_gatehouse closes rm_moat, no room of the chapter"}},
      // The glow of an exit is no way out.
      {"an exit's glow deleted", {}, {Delete("grm_gatehouse_keep_focus")}, {}},
  };
  for (const Case& c : cases) {
    const ChapterSpec spec = GatehouseChapter(c.visit, c.handler);
    // Whole lists are compared, so a fault too many fails a case just as a missing one does.
    EXPECT_EQ(UndeclaredClosingFaults(ChapterClosings(spec), testing_support::RoomsOf(spec)),
              c.faults)
        << c.name;
  }
}

// The closing's map locks come from the rows' declaration, after the
// exit's deletion.
TEST(ChapterClosingsRulesTest, TheDeclaredRoomsAreTheOnesTheFirstEntryLocksOnTheMap) {
  const ChapterSpec spec = GatehouseChapter(
      {.end = {Delete("grm_gatehouse_yard")}, .closes = {"rm_yard", "rm_keep"}}, {});
  const std::vector<testing_support::ChapterClosing> closings = ChapterClosings(spec);
  ASSERT_EQ(closings.size(), 1u);
  EXPECT_EQ(closings[0].closing.event, "opn_gatehouse");
  // The yard is shut twice over, by its deleted exit and by its declaration, yet it is listed
  // once; the keep has only the declaration to put it here.
  EXPECT_THAT(closings[0].closing.shut, ElementsAre("rm_yard", "rm_keep"));
}

// A closing's prerequisites as they stood before its chapter waited for
// what the closed rooms hold: each copy is refused, naming what is left.
struct OldRow {
  const char* event;
  std::vector<std::string> prerequisites;
};
// One chapter with some rows set back, and the faults that must follow. The spec is held by
// address, so it has to outlive the case list; the chapters' spec functions return references,
// which makes taking the address possible.
struct OldPrerequisites {
  const ChapterSpec* spec;
  std::vector<OldRow> rows;
  std::vector<std::string> faults;
};

TEST(ChapterClosingsRulesTest, EachChaptersTableWithItsOldPrerequisitesIsRefused) {
  // In the first case use_magicturn waits for get_magicturn alone, so opn_spiritsroom can close
  // rm_castlekitchen while get_monocle is still undone there, and use_monocle can then never be
  // reached. A chapter with several closings comes up once for each, so that every fault is tied
  // to the rows that cause it. The first case of level3 sets back two rows together.
  const std::vector<OldPrerequisites> cases = {
      {&level1::Level1Spec(),
       {{"use_magicturn", {"get_magicturn"}}},
       {"opn_spiritsroom closes rm_castlekitchen before get_monocle, which use_monocle needs"}},
      {&level2::Level2Spec(),
       {{"use_mapcoordinates", {"get_mapcoordinates"}}},
       {"opn_forest2 closes rm_theresasroom before get_bolts, which use_bolts needs",
        "opn_forest2 closes rm_theresasroom before get_ipsecateurshandle, which use_bolts needs"}},
      {&level3::Level3Spec(),
       {{"use_picklock", {"get_picklock"}}, {"see_collapse", {"use_picklock"}}},
       {"opn_plunderershall closes rm_castlewall before get_pedal, which use_pedal needs",
        "opn_plunderershall closes rm_castlewall before get_rheasmedallion, which "
        "use_rheasmedallion needs"}},
      {&level3::Level3Spec(),
       {{"use_alpinistsgloves", {"get_alpinistsgloves"}}},
       {"opn_tower closes rm_rheasroom before get_clotofmagic, which use_clotofmagic needs",
        "opn_tower closes rm_mediumsroom3 before get_skull, which use_skull needs"}},
      {&levelext::LevelextSpec(),
       {{"use_tranquilityrune", {"get_tranquilityrune"}}},
       {"opn_stashofancestors closes rm_privateroom before get_scroll4, which use_scroll4 needs"}},
      {&levelext::LevelextSpec(),
       {{"see_tower", {"get_rulersspirit", "get_ipritualweapon"}}},
       {"opn_astralground closes rm_armory before get_magicsand, which use_magicsand needs"}},
      {&levelext::LevelextSpec(),
       {{"use_ritualweapon", {"get_ritualweapon", "see_spiritangry"}}},
       {"opn_timelessness closes rm_astralground before get_flute4, which use_flute4 needs"}},
  };
  for (const OldPrerequisites& c : cases) {
    // The rows are read afresh for each case, so a change made for one case does not leak into the
    // next one on the same chapter.
    std::vector<ProgressRow> rows = RowsOf(*c.spec);
    for (const OldRow& old : c.rows) {
      const auto row = std::find_if(rows.begin(), rows.end(),
                                    [&old](const ProgressRow& r) { return r.event == old.event; });
      // An event that was renamed in the walkthrough stops the test here, before the end iterator
      // would be dereferenced.
      ASSERT_NE(row, rows.end()) << old.event;
      // The old list replaces the present one entirely; adding to it would keep the newer
      // prerequisites and the fault would not appear.
      row->prerequisites = old.prerequisites;
    }
    // The closings come from the unchanged spec and only the walkthrough rows differ, so the
    // faults are due to the prerequisites alone. The first changed event stands in for a case name
    // in the message.
    EXPECT_EQ(LeftBehindFaults(rows, ChapterClosings(*c.spec)), c.faults) << c.rows.front().event;
  }
}

}  // namespace
}  // namespace game
