#pragma once
// What the hint button would show before a script step, read as the button
// reads it (the same records, progress and screen), and whether that is a
// step the player can take right now. Answers "" when it is, or why not.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/interface/int_map_impl/map_look.h"
#include "game/levels/common/common_impl_module.h"
#include "game/levels/common/hint_table.h"
#include "game/levels/common/hints/hint_dispatch.h"
#include "game/levels/common/hints/hint_rules.h"
#include "game/levels/common/hints/hint_screen.h"
#include "game/levels/common/hints/hint_search.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"
#include "game/shared/interface/widgets/int_taskpanel/taskpanel_widget.h"
#include "support/play/play_rig.h"
#include "support/play/play_script.h"

namespace testing_support {

class PlayHintCheck {
 public:
  static constexpr const char* kDeployRoom = "int_deploy_inv";
  static constexpr const char* kHintButton = "obj_int_button_hint_button";

  explicit PlayHintCheck(PlayRig& rig) : rig_(rig) {}

  std::string Check(HintExpect expect) {
    switch (expect) {
      case HintExpect::None:
        return "";
      case HintExpect::Step:
        return StepFault();
      case HintExpect::SceneOwn:
        return SceneOwnFault();
      case HintExpect::MiniGame:
        return rig_.TakesClick(kHintButton) ? "the hint button takes input in a mini-game" : "";
      case HintExpect::MiniPanel: {
        const std::optional<platform::Value> hint = rig_.hubs().interface.TaskMiniPanelGetHoHint();
        return hint && !hint->is_null() ? "" : "the mini task panel has no hint";
      }
    }
    return "";
  }

  // The event the button would hint now, or none.
  std::optional<std::string> Hinted() {
    game::HintRules* rules = Rules();
    const game::HintTable* table = rules ? rules->records().Table() : nullptr;
    if (!table) return std::nullopt;
    const game::HintScreen screen(rig_.world());
    return game::HintSearch::Find(
        rig_.world().game(), table->records,
        [&](const std::string& event) { return screen.IsEventDone(event); }, screen.Scene());
  }

 private:
  game::HintRules* Rules() {
    auto* impl = rig_.world().FindAs<game::CommonImplModule>("common_impl");
    return impl ? &impl->hints() : nullptr;
  }
  const game::ProgressRow* Row(const std::string& event) {
    for (const game::ProgressRow& row : rig_.world().game().progress_names_room)
      if (row.event == event) return &row;
    return nullptr;
  }

  std::string StepFault() { return HintFault(Hinted()); }

  std::string HintFault(const std::optional<std::string>& event) {
    if (!event) return "no hint at all";
    const std::string head = "hint '" + *event + "': ";
    if (rig_.IsDone(*event)) return head + "already done";
    const game::ProgressRow* row = Row(*event);
    if (!row) return head + "not in the rest of the script";
    for (const std::string& p : row->prerequisites)
      if (!p.empty() && !rig_.IsDone(p)) return head + "prerequisite " + p + " not done";
    const std::optional<game::HintRecord> record = Rules()->records().Find(*event);
    if (!record) return head + "no hint record";
    const std::string fault = TargetFault(*record);
    return fault.empty() ? "" : head + "target does not take input: " + fault;
  }

  std::string Needs(const std::optional<std::string>& object) {
    if (!object || rig_.TakesClick(*object)) return "";
    return *object;
  }
  std::string Held(const std::optional<std::string>& item) {
    if (!item || rig_.Has(*item)) return "";
    return *item + " (not in the bar)";
  }
  std::string AnyOf(const std::vector<std::string>& objects) {
    for (const std::string& o : objects)
      if (rig_.TakesClick(o)) return "";
    std::string all;
    for (const std::string& o : objects) all += (all.empty() ? "" : " / ") + o;
    return all.empty() ? "no target" : all;
  }

  // What the step's own targets need, once its place is on screen.
  std::string TypeFault(const game::HintRecord& r) {
    if (r.type == "use") {
      const std::string held = Held(r.inv_obj);
      return held.empty() ? Needs(r.use_place) : held;
    }
    if (r.type == "get") return Needs(r.get_obj);
    if (r.type == "click") {
      std::vector<std::string> any;
      for (const auto& o : {r.clk_place, r.clk_obj})
        if (o) any.push_back(*o);
      return AnyOf(any);
    }
    if (r.type == "custom_hint" && r.custom_hint_func) return AnyOf(r.custom_hint_func());
    return "";
  }

  std::string TargetFault(const game::HintRecord& r) {
    const game::HintScene at = game::HintScreen(rig_.world()).Scene();
    if (r.room == kDeployRoom) {
      if (r.zz && at.window == *r.zz) return TypeFault(r);
      return Held(r.zz_gate);
    }
    if (r.zz && at.room == *r.zz) return TypeFault(r);
    if (at.room != r.room) return TravelFault(r.room);
    if (r.zz && at.zone == r.zz) return TypeFault(r);
    if (at.zone) return Needs(game::HintDispatch::CloseButtonOf(*at.zone));
    if (r.zz) return Needs(r.zz_gate);
    return TypeFault(r);
  }

  std::string TravelFault(const std::string& room) {
    auto* map = rig_.world().FindAs<game::MapLook>(game::MapLook::kName);
    if (!map) return "no map to reach " + room;
    const std::size_t cut = room.find('_');
    const game::MapRoomState* state =
        map->Room(cut == std::string::npos ? room : room.substr(cut + 1));
    if (!state) return room + " (not on the map)";
    return state->lock ? room + " (locked on the map)" : "";
  }

  // A hidden-object scene's own hint: an object of a task still open, or
  // for a scene of entries on the item panel, what its hint shows.
  std::string SceneOwnFault() {
    auto* panel = rig_.world().FindAs<game::TaskPanelWidget>(game::TaskPanelWidget::kName);
    if (!panel || !panel->Tasks()) return ItemPanelFault();
    for (const game::TaskPanelTask& task : *panel->Tasks()) {
      if (task.collected >= task.count) continue;
      for (const game::HoHintAlternative& alt : task.hint)
        for (const std::string& o : alt.objects)
          if (rig_.TakesClick(o)) return "";
    }
    return "no open task's object takes input";
  }

  // Read without asking the panel for its hint: that draws the item at
  // random and scrolls the panel to it, so the check itself would steer
  // the run (the next drag would grab an entry on the move).
  std::string ItemPanelFault() {
    auto* items = rig_.world().FindAs<game::ItemPanelWidget>(game::ItemPanelWidget::kName);
    if (!items) return "no task or item panel in the scene";
    if (!items->IsShown()) return "the item panel has no hint";
    std::vector<std::string> shown;
    for (const game::ItemPanelItem& item : items->Items())
      for (const game::HoHintAlternative& alt : item.hint)
        if (Findable(alt.objects)) {
          shown.insert(shown.end(), alt.objects.begin(), alt.objects.end());
          break;
        }
    if (shown.empty()) return "the item panel has no hint";
    const std::string fault = AnyOf(shown);
    return fault.empty() ? "" : "no hinted object takes input: " + fault;
  }

  // The hint's own test of an alternative: each object there and taking input.
  bool Findable(const std::vector<std::string>& objects) {
    return std::all_of(objects.begin(), objects.end(), [this](const std::string& o) {
      return rig_.scene().Exists(o) && rig_.scene().GetNum(o, platform::Num::input) != 0.0;
    });
  }

  PlayRig& rig_;
};

}  // namespace testing_support
