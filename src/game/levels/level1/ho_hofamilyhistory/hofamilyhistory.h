#pragma once
// The portrait wall `ho_hofamilyhistory`: an item phase in which three
// portraits must hang in their frames, then a find phase led by a strip of
// silhouettes on the panel, two objects inside close-up portraits, and a
// thirteenth object after twelve finds. A thorns piece lies on the wall.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/ho_scene/ho_scene.h"
#include "game/levels/level1/ho_hofamilyhistory/portrait_views.h"
#include "game/levels/level1/ho_hofamilyhistory/silhouette_strip.h"

namespace game::level1 {

// One portrait of the item phase.
struct PortraitRow {
  const char* item;        // the inventory item
  const char* use;         // its use event
  const char* frame;       // the frame's use place in the scene
  const char* place_anim;  // hangs it in the frame
  const char* place_sound;
  const char* empty_anim;  // a click on the empty frame
  const char* empty_sound;
  const char* empty_bbt;
};

class HoHofamilyhistory : public HoScene {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level1/ho_hofamilyhistory/mod_hofamilyhistory";
  static constexpr const char* kLayer = "obj_hofamilyhistory_ho";
  static constexpr const char* kThorns = "spr_hofamilyhistory_thorns34";
  static constexpr const char* kThornsEvent = "get_thorns34";
  static constexpr const char* kCorridor = "rm_basementcorridor";

  HoHofamilyhistory();
  bool PreOpen() override;
  ContentDeclaration DeclaredContent() const override;

  // The thirteenth object comes out once twelve are found; immediate: as a
  // load shows it.
  void TryOpen13Task(bool immediate = false);
  bool UseEventsDone() const;
  const SilhouetteStrip& strip() const { return strip_; }

 private:
  void BindClicks() override;
  void RegisterSteps() override;
  void Restore(const std::vector<HoFind>& finds) override;
  void Rewarded() override;

  void TaskComplete(int number);
  bool UsePortrait(const PortraitRow& row);
  void Placed(const PortraitRow& row);
  void EmptyFrame(const PortraitRow& row);
  void StartHO();
  void ShowLayer();
  void HangAll();
  void GetThorns();
  void ThornsTaken();
  void RegisterPortraitSteps(const PortraitRow& row);
  void SetUseObject();
  bool Won() const;

  SilhouetteStrip strip_;
  PortraitViews views_;
};

}  // namespace game::level1
