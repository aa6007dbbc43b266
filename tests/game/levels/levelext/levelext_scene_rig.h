#pragma once
// The bonus chapter's scenes on the game's real data and the chapter's
// table (stand-ins for the modules not built yet); a bonus run standing in
// the scene's exit room with the scene's saved finds and fields, if any;
// and the black-bar texts the scenes show, noted as they are shown.
#include <optional>
#include <string>
#include <vector>

#include "game/levels/levelext/levelext_table.h"
#include "game/shared/hubs.h"
#include "game/shared/profile/profile_record.h"
#include "support/chapter/rig_chapter.h"
#include "support/scenes/ho_scene_rig.h"

namespace testing_support {

struct BonusSave {
  std::string room;
  std::string win = {};
  std::optional<platform::Value> found = std::nullopt;
  // The scene's own saved fields beside its finds.
  platform::Value fields = platform::Value::object();
  // Further events done, beside the room's first entry.
  std::vector<std::string> done = {};
};

inline game::ProfileRecord InTheBonusChapter(const BonusSave& save) {
  game::ProfileRecord record;
  record.currentprogress = "ext";
  game::ProgressSet& set = record.progress["ext"];
  set.common.chapter = "levelext";
  set.common.gamestart = true;
  set.common.currentroom = save.room;
  // The room's first entry is behind the player: its key task is not shown over the scene.
  if (save.room.starts_with("rm_")) set.events["opn_" + save.room.substr(3)].done = 1;
  for (const std::string& event : save.done) set.events[event].done = 1;
  if (save.found) {
    game::ProgressEntry& entry = set.events[save.win];
    entry.start = 1;
    entry.found = *save.found;
    entry.extra = save.fields;
  }
  return record;
}

class LevelextSceneRig : public HoSceneRig {
 public:
  LevelextSceneRig() : HoSceneRig({.spec = game::levelext::LevelextSpec(), .own_chapter = true}) {}

  // A new profile saved as `save`, launched, and the scene entered.
  void EnterWith(const BonusSave& save, const std::string& scene) {
    NewProfile();
    Save(InTheBonusChapter(save));
    Launch();
    Enter(scene);
  }
  // The dialog's click after a win: the reward flies, the exit room comes.
  void CloseWinDialog() {
    Wait(2.0);
    platform().Click("obj_int_dialog_ho_button");
    Wait(3.0);
  }
  int Finds(const std::string& win) {
    const game::ProgressEntry& entry = Entry(win);
    return entry.found && entry.found->is_array() ? static_cast<int>(entry.found->size()) : 0;
  }
  // What the scene's own hint names now.
  std::vector<std::string> Hint(const std::string& scene) {
    std::vector<std::string> out;
    if (auto* module = world().FindAs<game::SceneModule>(scene))
      if (auto hint = module->CustomHint()) out = *hint;
    return out;
  }
};

// The texts the black bar was asked to show, in order, noted instead of
// shown; again after every start of a world.
class ShownTexts {
 public:
  void Watch(HoSceneRig& rig) {
    rig.hubs().interface.BBTShow = [this](const std::string& id,
                                          const std::optional<platform::Value>&) {
      texts_.push_back(id);
    };
  }
  int Count(const std::string& id) const {
    int n = 0;
    for (const std::string& t : texts_) n += t == id ? 1 : 0;
    return n;
  }
  bool Shown(const std::string& id) const { return Count(id) > 0; }
  void Clear() { texts_.clear(); }

 private:
  std::vector<std::string> texts_;
};

}  // namespace testing_support
