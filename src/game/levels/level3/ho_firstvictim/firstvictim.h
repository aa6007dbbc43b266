#pragma once
// The first victim `ho_firstvictim` in the medium's room: thirteen floating
// objects, one silhouette at a time; the matching object dragged onto it is
// the find. Neil speaks before the first play, and only then do the objects
// fade in and the task panel open.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/ho_scene/ho_scene.h"
#include "game/levels/common/room_pattern/dialogue_step.h"
#include "game/levels/level3/ho_firstvictim/firstvictim_swing.h"
#include "platform/geometry.h"

namespace game::level3 {

class HoFirstvictim : public HoScene {
 public:
  static constexpr std::string_view kPath = "assets/levels/level3/ho_firstvictim/mod_firstvictim";
  static constexpr const char* kNeilEvent = "dlg_neil1";
  static constexpr const char* kObjects = "obj_firstvictim_objects";
  static constexpr const char* kItems = "obj_firstvictim_items";
  static constexpr const char* kLastAnim = "anm_firstvictim_mmm";
  static constexpr const char* kNextTimer = "tmr_firstvictim_next";
  static constexpr double kNextWait = 0.4;

  HoFirstvictim();
  bool PreOpen() override;
  ContentDeclaration DeclaredContent() const override;

  static const std::vector<std::string>& Tasks();
  static std::string Floating(const std::string& task) { return "obj_firstvictim_" + task; }
  static std::string Place(const std::string& task) { return "obj_firstvictim_use_" + task; }
  static std::string Silhouette(const std::string& task) {
    return "spr_firstvictim_back_" + task;
  }
  static std::string Placed(const std::string& task) { return "spr_firstvictim_used_" + task; }

 private:
  void BindClicks() override;
  void FirstLooks() override;
  void RegisterSteps() override;
  void Restore(const std::vector<HoFind>& finds) override;
  bool FitsAt(const HoFind& find, std::size_t index) const override;
  void OpenAfterTutorial() override;
  void LeaveNow() override;

  bool PanelOpens() const;
  void DragStart(const std::string& task);
  void DropItem(const std::string& task);
  void Placing(const std::string& task);
  void TaskFound(const std::string& task);
  void UpdateState(bool is_fast);
  void dlg_neil1();
  void NeilDone();
  void ShowGroups() const;

  FirstVictimSwing swing_;
  std::map<std::string, platform::Vec2> drag_from_;
  DialogueSpec neil_;
};

}  // namespace game::level3
