#pragma once
// The torture chamber, chapter 1's last room: the rack, the guillotine, the
// interrogation chair with the way into the turning mechanism, and the crack
// in the wall, whose puzzle breaks the wall and ends the chapter with the
// outro. Its tables are in torturechamber_data.cpp; the entrance and the
// valve in torturechamber_scenes.cpp; the puzzle in crackinthewall.cpp and
// the chapter's end in outro.cpp.
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/room_pattern/cut_scene.h"
#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/level1/rm_torturechamber/crackinthewall.h"

namespace game::level1 {

class TortureChamber : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level1/rm_torturechamber/mod_torturechamber";
  static constexpr const char* kRoom = "rm_torturechamber";
  static constexpr const char* kNextChapter = "level2";
  static constexpr const char* kNextRoom = "rm_villagesquare";

  TortureChamber();

  bool Init() override;
  bool Open() override;

 protected:
  RoomSpec Describe() override;

 private:
  // Data tables.
  std::vector<ZoneSpec> Zones();
  std::vector<GetSpec> PickUps() const;
  std::vector<UseSpec> RackAndCrackUses();
  std::vector<UseSpec> GuillotineUses();
  std::vector<UseSpec> ChairUses();
  std::vector<ReactionSpec> Reactions() const;
  std::vector<HandlerSpec> StoryHandlers() const;
  std::vector<OpenCheck> OpenChecks();
  void RegisterCrackSteps();

  // The story.
  void Entrance();
  AnimateFn ValveStage();
  void BuildOutro();
  void Outro();
  void SwitchToNextChapter();
  void SetColour(double v) const;

  CrackInTheWall crack_;
  CutSceneRunner videos_;
  CutSceneSpec outro_;
};

}  // namespace game::level1
