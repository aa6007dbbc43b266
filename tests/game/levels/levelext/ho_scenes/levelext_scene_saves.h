#pragma once
// The bonus chapter's scenes on their real data: the chapter's table (stand-
// ins for the modules not built yet), a bonus run standing in the scene's
// exit room with the scene's saved finds and fields if any, the black-bar
// texts the scenes show, and the task panel's lines.
#include <optional>
#include <string>
#include <vector>

#include "game/levels/levelext/levelext_table.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"
#include "game/shared/interface/widgets/int_taskpanel/taskpanel_widget.h"
#include "game/shared/profile/profile_record.h"
#include "support/chapter/rig_chapter.h"
#include "support/scenes/ho_scene_rig.h"

namespace game::levelext {

class LevelextSceneRig : public testing_support::HoSceneRig {
 public:
  LevelextSceneRig()
      : HoSceneRig(testing_support::ChapterRigSetup{
            .assets_root = HOG_SOURCE_ASSETS,
            .stand_ins = testing_support::StandInsOf(LevelextSpec()),
            .chapter = LevelextSpec()}) {}

  // The task panel's line of the task, or none.
  std::optional<TaskLine> Line(const std::string& task) {
    auto* panel = world().FindAs<TaskPanelWidget>(TaskPanelWidget::kName);
    if (!panel) return std::nullopt;
    for (const auto& [n, line] : panel->Lines())
      if (line.name == task || line.name.ends_with("_" + task)) return line;
    return std::nullopt;
  }
  std::vector<std::string> ItemPanelNames() {
    std::vector<std::string> names;
    if (auto* panel = world().FindAs<ItemPanelWidget>(ItemPanelWidget::kName))
      for (const ItemPanelItem& item : panel->Items()) names.push_back(item.name);
    return names;
  }
  // What the scene's own hint names now.
  std::vector<std::string> Hint(const std::string& scene) {
    std::vector<std::string> out;
    if (auto* module = world().FindAs<SceneModule>(scene))
      if (auto hint = module->CustomHint()) out = *hint;
    return out;
  }
  int Finds(const std::string& win) {
    const ProgressEntry& entry = Entry(win);
    return entry.found && entry.found->is_array() ? static_cast<int>(entry.found->size()) : 0;
  }
  // The dialog's click after a win: the reward flies, the exit room comes.
  void CloseWinDialog() {
    Wait(2.0);
    platform().Click("obj_int_dialog_ho_button");
    Wait(3.0);
  }
};

struct BonusSave {
  std::string room;
  std::string win;
  std::optional<platform::Value> found = std::nullopt;
  std::vector<std::string> done = {};
  // The scene's own saved fields.
  platform::Value fields = platform::Value::object();
};

inline ProfileRecord InTheBonusChapter(const BonusSave& save) {
  ProfileRecord record;
  record.currentprogress = "ext";
  ProgressSet& set = record.progress["ext"];
  set.common.chapter = "levelext";
  set.common.gamestart = true;
  set.common.currentroom = save.room;
  for (const std::string& event : save.done) set.events[event].done = 1;
  if (save.found) {
    ProgressEntry& entry = set.events[save.win];
    entry.start = 1;
    entry.found = *save.found;
    entry.extra = save.fields;
  }
  return record;
}

// Saved rows of a task panel's finds.
inline platform::Value TaskRows(const std::vector<std::pair<std::string, std::string>>& rows) {
  platform::Value out = platform::Value::array();
  for (const auto& [task, object] : rows) out.push_back({{"task", task}, {"object", object}});
  return out;
}

// The texts the black bar was asked to show, in order; again after every
// start of a world.
class ShownTexts {
 public:
  void Watch(testing_support::HoSceneRig& rig) {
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

}  // namespace game::levelext
