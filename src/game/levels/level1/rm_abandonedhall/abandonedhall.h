#pragma once
// The abandoned hall, chapter 1's second room: four zoom zones, the keys in
// the fresco door before the lock game, the magical sight and the ivy, the
// ritual that raises the skeleton and Martha, who leads into the spirits'
// victim scene. Its tables are in abandonedhall_data.cpp; its sequences in
// abandonedhall_scenes.cpp.
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/room_pattern/cut_scene.h"
#include "game/levels/common/room_pattern/dialogue_step.h"
#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/common/room_pattern/scene_video.h"

namespace game::level1 {

class AbandonedHall : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level1/rm_abandonedhall/mod_abandonedhall";
  static constexpr const char* kRoom = "rm_abandonedhall";

  AbandonedHall();

  bool Init() override;
  // The room's table and the texts of Martha's dialogue.
  ContentDeclaration DeclaredContent() const override;

 protected:
  RoomSpec Describe() override;

 private:
  // Data tables.
  std::vector<ZoneSpec> Zones();
  std::vector<GetSpec> PickUps();
  std::vector<UseSpec> ThicketsAndThronesUses();
  std::vector<UseSpec> FrescoUses();
  std::vector<UseSpec> SkeletonUses();
  std::vector<ReactionSpec> Reactions() const;
  std::vector<ClickSpec> Clicks();
  std::vector<HandlerSpec> StoryHandlers() const;
  std::vector<OpenCheck> OpenChecks();
  // The fragments' part pictures and counter, in the inventory handler.
  void RegisterFragmentParts();

  // Step pieces that need code.
  UseSpec Key(const std::string& event, const std::string& other);
  UseSpec Ritual(const std::string& event, const std::string& hidden, const std::string& room_pic);
  AnimateFn RitualStage(const std::string& event);
  bool RitualReady() const;
  // The chalk's and the coal's places answer differently once the tile lies there.
  void RitualReaction(const std::string& item);
  // The solution on the mirror that is still dirty: refused, kept.
  bool RefuseOnDirtyMirror();

  // The story.
  void Entrance();
  void SkeletonZoneOpened();
  void MagicalSight();
  void MagicalSightEnd();
  void ClickIvy();
  void RiseSkeleton();
  void Martha();
  void BuildSequences();
  void SetColour(double v) const;

  CutSceneRunner videos_;
  CutSceneSpec magical_sight_;
  SceneVideoSpec rats_;
  DialogueSpec martha_;
};

}  // namespace game::level1
