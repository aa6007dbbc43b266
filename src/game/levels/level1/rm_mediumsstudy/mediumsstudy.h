#pragma once
// The medium's study, chapter 1's start room: four zoom zones, the sedative
// for Ethan, the box over the book scene's gate, the monster on the tool
// stand and the road description. Its tables are in mediumsstudy_data.cpp;
// the intro, Ethan's visit and the castle road are its only hand-written
// sequences (mediumsstudy_story.cpp).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/levels/common/room_pattern/alpha_keys.h"
#include "game/levels/common/room_pattern/cut_scene.h"
#include "game/levels/common/room_pattern/dialogue_step.h"
#include "game/levels/common/room_pattern/room_base.h"

namespace game::level1 {

class MediumsStudy : public RoomBase {
 public:
  static constexpr std::string_view kPath = "assets/levels/level1/rm_mediumsstudy/mod_mediumsstudy";
  static constexpr const char* kRoom = "rm_mediumsstudy";

  MediumsStudy();

  bool Close() override;
  // The room's table and the texts of Ethan's three dialogues.
  ContentDeclaration DeclaredContent() const override;
  // Ethan's entrance, also started by the sedative's composite window.
  void see_ethan_start();

 protected:
  RoomSpec Describe() override;

 private:
  // Data tables, by zone.
  std::vector<ZoneSpec> Zones();
  std::vector<GetSpec> ToolStandGets();
  std::vector<GetSpec> OtherGets();
  std::vector<UseSpec> ToolStandUses();
  std::vector<UseSpec> OtherUses();
  std::vector<ReactionSpec> Reactions() const;
  std::vector<ClickSpec> Clicks();
  std::vector<HandlerSpec> StoryHandlers() const;
  std::vector<BindSpec> Binds();
  std::vector<OpenCheck> OpenChecks();

  // Step pieces that need code.
  void TakeRoadDescription();
  void Cap(int i);
  AnimateFn Jar(std::string event, std::string other);
  // The monster arrives (the solution) or turns good (the treat).
  AnimateFn Monster(std::string event, bool arrival);
  AnimateFn HalfRoad();
  void Flash() const;

  // The story.
  void StartIntroOrAmbience();
  void see_intro();
  void clk_tutorialcheck();
  void dlg_ethan1();
  void dlg_ethan2();
  void SedativeHook(PhraseContinuation next);
  void dlg_ethan3();
  void see_castleroad();
  // Ethan's entrance and exit, a step each.
  void EntranceWalk();
  void EntranceZoomOut();
  void EntranceEnd();
  void ExitZoomIn();
  void ExitWalk();
  void ExitZoomOut();
  void ExitPicture();
  void ExitEnd();
  void BuildSequences();
  void Zoom(bool in, StepFn end) const;
  void SetColour(double v) const;
  void Report(std::string_view what) const;

  CutSceneRunner videos_;
  CutSceneSpec intro_;
  CutSceneSpec castle_road_;
  DialogueSpec ethan1_;
  DialogueSpec ethan2_;
  DialogueSpec ethan3_;
};

}  // namespace game::level1
