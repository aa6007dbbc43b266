// A story chapter with one damaged file, started as a player starts it (the
// menu's play choice continues the saved run), as cases over the chapters
// of the catalogue: a deleted gate or exit, a renamed dialogue or zone, a
// walkthrough row whose place is no module of the chapter. Each refuses the
// chapter with one escaped trace line naming the file and the name, marks
// nothing done, and leaves the saved record and its backup byte for byte.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/menu/menu_modules.h"
#include "game/shared/profile/profile_record.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/damaged_assets.h"
#include "support/platform/folder_bytes.h"
#include "support/platform/temp_dir.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using platform::Value;
using testing_support::ChapterRig;
using testing_support::FolderBytes;
using testing_support::TempDir;

struct Damage {
  std::string text;
  // The one line the refusal writes, whole or its beginning.
  std::string trace;
};

// The damage is made when its case runs: every start of the test program
// lists the cases, and reading the game's files there cost each start more
// than most suites take.
struct DamagedChapterFile {
  std::string label;
  std::string chapter;
  // Relative to the assets root.
  std::string file;
  std::function<Damage()> damage;
};

void PrintTo(const DamagedChapterFile& damaged, std::ostream* out) { *out << damaged.label; }

std::string RoomFile(const std::string& chapter, const std::string& room) {
  return "levels/" + chapter + "/rm_" + room + "/scene.json";
}

std::string ModuleOf(const std::string& chapter, const std::string& room) {
  return "assets/levels/" + chapter + "/rm_" + room + "/mod_" + room;
}

// The object a room names is gone from its scene data.
DamagedChapterFile Missing(const std::string& chapter, const std::string& room,
                           const std::string& object) {
  return {.label = chapter + "_" + object + "_deleted",
          .chapter = chapter,
          .file = RoomFile(chapter, room),
          .damage = [=] {
            return Damage{testing_support::WithoutObject(RoomFile(chapter, room), object),
                          "common.LevelLoad: object '" + object + "' of " +
                              ModuleOf(chapter, room) + " is in no scene data its world loads"};
          }};
}

DamagedChapterFile Renamed(const std::string& chapter, const std::string& room,
                           const std::string& object, const std::string& name,
                           const std::string& label) {
  return {.label = chapter + "_" + label,
          .chapter = chapter,
          .file = RoomFile(chapter, room),
          .damage = [=] {
            return Damage{testing_support::RenamedObject(RoomFile(chapter, room), object, name),
                          "common.LevelLoad: object '" + object + "' of " +
                              ModuleOf(chapter, room) + " is in no scene data its world loads"};
          }};
}

// The object a step's hint record points at, and nothing else names, is
// gone from its room's scene data.
DamagedChapterFile HintTarget(const std::string& chapter, const std::string& room,
                              const std::string& object, const std::string& event,
                              const std::string& field) {
  return {.label = chapter + "_" + object + "_of_a_hint_deleted",
          .chapter = chapter,
          .file = RoomFile(chapter, room),
          .damage = [=] {
            return Damage{testing_support::WithoutObject(RoomFile(chapter, room), object),
                          "common.LevelLoad: the hint of '" + event + "' points at '" + object +
                              "' (" + field + "), which is in no scene data its world loads"};
          }};
}

// Row `row` (from 1) of the chapter's walkthrough names `place`.
DamagedChapterFile Place(const std::string& chapter, int row, const std::string& place,
                         const std::string& label) {
  const std::string file = "levels/" + chapter + "/walkthrough.json";
  return {.label = chapter + "_" + label,
          .chapter = chapter,
          .file = file,
          .damage = [=] {
            Value table = testing_support::ReadGameFile(file);
            Value& changed = table["rows"][static_cast<std::size_t>(row - 1)];
            changed["place"] = place;
            return Damage{table.dump(1),
                          "walkthrough " + file + " row " + std::to_string(row) + " '" +
                              changed["event"].get<std::string>() + "': place '" + place +
                              "' is neither a module of the chapter nor one of its composite "
                              "items"};
          }};
}

// A gate's click moved onto an input event its action does not run on.
DamagedChapterFile HandlerEventMoved(const std::string& chapter, const std::string& room,
                                     const std::string& gate) {
  const std::string file = RoomFile(chapter, room);
  return {.label = chapter + "_" + gate + "_on_mouse_up",
          .chapter = chapter,
          .file = file,
          .damage = [=] {
            return Damage{testing_support::EditedObject(file, gate,
                                                        [](Value& o, Value&) {
                                                          Value handler =
                                                              o["handlers"]["mouse_down"];
                                                          o["handlers"].erase("mouse_down");
                                                          o["handlers"]["mouse_up"] = handler;
                                                        }),
                          "common.LevelLoad: '" + gate + "' in " + file +
                              " runs 'GotoZz' on handler event 'mouse_up', which it does not "
                              "run on"};
          }};
}

std::vector<DamagedChapterFile> DamagedFiles() {
  return {
      Missing("level1", "mediumsstudy", "gzz_mediumsstudy_toolstand"),
      Missing("level1", "castlekitchen", "gzz_castlekitchen_fireplace"),
      Missing("level1", "torturechamber", "gzz_torturechamber_rack"),
      Missing("level1", "abandonedhall", "gho_abandonedhall_hospiritsvictim"),
      Renamed("level1", "mediumsstudy", "dlg_mediumsstudy_ethan1", "dlg_mediumsstudy_ethan9",
              "dialogue_renamed"),
      Renamed("level1", "spiritsroom", "zz_organ", "zz_organ\nFORGED",
              "forged_zone_name"),
      Place("level1", 3, "rm_villagesquare", "place_of_another_chapter"),
      Place("level1", 4, "rm_nosuchroom", "place_of_no_room"),
      Place("level1", 13, "inv_ipnosuchitem", "place_of_no_composite_item"),
      Missing("level2", "forest2", "gzz_forest2_houseentrance2"),
      Missing("level2", "theresasroom", "gzz_theresasroom_map2"),
      Missing("level2", "villagesquare", "gzz_villagesquare_headmanswindow"),
      Missing("level2", "crypt2", "gzz_crypt2_stoneguards"),
      Missing("level2", "villagesquare", "gho_villagesquare_hoancientinscription"),
      Missing("level2", "treehouse", "gho_treehouse_honest"),
      Missing("level2", "theresasroom", "gho_theresasroom_hosubmission"),
      Missing("level2", "crypt2", "gmg_crypt2_mgmovement"),
      Renamed("level2", "pharmacy", "dlg_pharmacy_pharmacist1", "dlg_pharmacy_pharmacist9",
              "dialogue_renamed"),
      Renamed("level2", "theresasroom", "zz_underfloorboard", "zz_underfloorboard\nFORGED",
              "forged_zone_name"),
      HandlerEventMoved("level2", "pharmacy", "gzz_pharmacy_desk2"),
      Place("level2", 3, "rm_mediumsstudy", "place_of_another_chapter"),
      Place("level2", 4, "rm_nosuchroom", "place_of_no_room"),
      // Exits and zone backs that only the rows name, and a piece's picture.
      Missing("level1", "castlekitchen", "grm_castlekitchen_abandonedhall"),
      Missing("level2", "pharmacy", "grm_pharmacy_villagesquare"),
      Missing("level3", "rheasroom", "grm_rheasroom_plunderershall"),
      Missing("level3", "mediumsroom3", "grm_mediumsroom3_plunderershall"),
      Missing("levelext", "privateroom", "spr_undercarpet_back"),
      Renamed("levelext", "hideout", "spr_hideout_oven_collect2", "spr_hideout_oven_collect9",
              "piece_picture_renamed"),
      HintTarget("levelext", "astralground", "obj_astralground_robert3_talk", "dlg_robert3",
                 "clk_place"),
  };
}

const ChapterSpec* SpecOf(const std::string& chapter) {
  for (const ChapterEntry& entry : DefaultChapterCatalogue()->Entries())
    if (entry.spec && entry.spec->name == chapter) return entry.spec;
  return nullptr;
}

// The saved run the player continues in the chapter's start room, with a
// backup of the save before.
ProfileRecord SavedRun(const ChapterSpec& spec) {
  ProfileRecord saved;
  saved.gamemode = 2;
  ProgressCommon& run = saved.progress[spec.progress_type].common;
  run.chapter = spec.name;
  run.gamestart = true;
  run.currentroom = spec.start_room;
  return saved;
}

bool HasControlCharacter(const std::string& line) {
  return std::any_of(line.begin(), line.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

class ChapterRefusedStartTest : public ::testing::TestWithParam<DamagedChapterFile> {};

TEST_P(ChapterRefusedStartTest, TheChapterIsRefusedAndTheSaveStaysAsItWas) {
  const DamagedChapterFile& damaged = GetParam();
  const ChapterSpec* spec = SpecOf(damaged.chapter);
  ASSERT_NE(spec, nullptr) << damaged.chapter << " is not in the catalogue";
  const Damage damage = damaged.damage();
  TempDir assets;
  testing_support::LayAssets(HOG_SOURCE_ASSETS, assets.path(), damaged.file, damage.text);
  ChapterRig rig({.assets_root = assets.path(),
                  .content =
                      [spec](platform::ModuleRegistry& registry, testing_support::ChapterJournal&) {
                        RegisterMenuModules(registry);
                        RegisterChapterModules(registry, *spec);
                      },
                  .chapter = *spec});
  rig.NewProfile();
  ProfileRecord saved = SavedRun(*spec);
  rig.Save(saved);
  saved.progress[spec->progress_type].events["opn_" + spec->start_room.substr(3)].done = 1;
  rig.Save(saved);
  const fs::path profiles = rig.DataDir() / "profiles";
  const auto before = FolderBytes(profiles);

  // The story run continues from the play choice; the bonus run is started
  // as the choice's bonus door starts it, by the switch into its chapter.
  if (spec->progress_type == "std")
    ASSERT_TRUE(rig.PlayFromChoice()) << ::testing::PrintToString(rig.platform().log().Lines());
  else
    rig.Start();
  rig.Wait(2.0);

  EXPECT_EQ(rig.LogCount(damage.trace), 1)
      << ::testing::PrintToString(rig.platform().log().Lines());
  EXPECT_EQ(rig.LogCount(spec->name + ": "), 1);
  EXPECT_EQ(rig.LogCount("; back to the menu"), 1);
  for (const std::string& line : rig.platform().log().Lines())
    EXPECT_FALSE(HasControlCharacter(line)) << line;
  EXPECT_TRUE(rig.world().Has("menu"));
  EXPECT_FALSE(rig.world().Has(spec->name));
  // Nothing marked done, nor kept in memory for a later save.
  const Value memory = ProfileRecordToValue(rig.world().record());
  const Value stored = ProfileRecordToValue(rig.Stored());
  EXPECT_EQ(memory["progress"], stored["progress"]);
  const auto set = rig.world().record().progress.find(spec->progress_type);
  ASSERT_NE(set, rig.world().record().progress.end());
  EXPECT_FALSE(set->second.events.contains("beg_" + spec->name));
  EXPECT_EQ(FolderBytes(profiles), before);
  rig.platform().Close();
  EXPECT_EQ(FolderBytes(profiles), before);
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, ChapterRefusedStartTest, ::testing::ValuesIn(DamagedFiles()),
                         [](const ::testing::TestParamInfo<DamagedChapterFile>& info) {
                           return info.param.label;
                         });

}  // namespace
}  // namespace game
