#pragma once
// Chapter 3's scenes on their real data and the chapter's table; a chapter-3
// run standing in the scene's exit room, with the scene's saved finds if
// any; and the black-bar texts the scenes show, noted as they are shown.
#include <optional>
#include <string>
#include <vector>

#include "game/levels/level3/level3_table.h"
#include "game/shared/hubs.h"
#include "game/shared/profile/profile_record.h"
#include "support/chapter/rig_chapter.h"
#include "support/scenes/ho_scene_rig.h"

namespace testing_support {

// The game's assets as the chapter ships them.
class Level3SceneRig : public HoSceneRig {
 public:
  Level3SceneRig()
      : HoSceneRig(ChapterRigSetup{.assets_root = HOG_SOURCE_ASSETS,
                                   .stand_ins = StandInsOf(game::level3::Level3Spec()),
                                   .chapter = game::level3::Level3Spec()}) {}
};

struct Level3Save {
  std::string room;
  std::string win;
  std::optional<platform::Value> found = std::nullopt;
  std::vector<std::string> done = {};
};

inline game::ProfileRecord InChapter3(const Level3Save& save) {
  game::ProfileRecord record;
  record.currentprogress = "std";
  game::ProgressCommon& run = record.progress["std"].common;
  run.chapter = "level3";
  run.gamestart = true;
  run.currentroom = save.room;
  for (const std::string& event : save.done) record.progress["std"].events[event].done = 1;
  if (save.found) {
    game::ProgressEntry& entry = record.progress["std"].events[save.win];
    entry.start = 1;
    entry.found = *save.found;
  }
  return record;
}

// The texts the black bar was asked to show, in order, noted instead of
// shown; again after every start of a world.
class BarTexts {
 public:
  void Watch(HoSceneRig& rig) {
    rig.hubs().interface.BBTShow = [this](const std::string& id,
                                          const std::optional<platform::Value>&) {
      texts_.push_back(id);
    };
  }
  bool Shown(const std::string& id) const {
    for (const std::string& t : texts_)
      if (t == id) return true;
    return false;
  }
  void Clear() { texts_.clear(); }
  const std::vector<std::string>& All() const { return texts_; }

 private:
  std::vector<std::string> texts_;
};

// The scene objects the item or task panel's hint would show now.
inline std::vector<std::string> HintedObjects(const std::optional<platform::Value>& table) {
  std::vector<std::string> out;
  if (!table || !table->contains("hint")) return out;
  for (const platform::Value& row : (*table)["hint"])
    if (row.is_object()) out.push_back(row.value("obj_name", std::string()));
  return out;
}

}  // namespace testing_support
