#pragma once
// The sphere game on screen: the five symbol buttons made for the stage,
// Robert, the wand, the sphere's flight, its end in the wand's effect, the
// indicator bar over the stages and the destroy video.
#include <functional>
#include <string>

#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/levelext/mg_mgrobertssphere/mgrobertssphere_model.h"
#include "game/shared/content_declaration.h"

namespace game::levelext {

class SphereView {
 public:
  using EndFn = std::function<void()>;
  static constexpr const char* kRoot = "obj_mgrobertssphere_mg_root";
  static constexpr const char* kButtons = "obj_mgrobertssphere_buttons";
  static constexpr const char* kSphere = "obj_mgrobertssphere_sphere";
  static constexpr const char* kIndicator = "obj_mgrobertssphere_indicator";
  static constexpr const char* kBar = "spr_mgrobertssphere_indicator_bar";
  static constexpr const char* kRobert = "anm_mgrobertssphere_robert";
  static constexpr const char* kWand = "anm_mgrobertssphere_defensedestroyer";
  static constexpr const char* kEffect = "anm_mgrobertssphere_func_fx";
  static constexpr const char* kSphereAnim = "anm_mgrobertssphere_func_sphere";
  static constexpr const char* kVideo = "vid_mgrobertssphere_sphere_destroy";
  static constexpr double kFlightTime = 10.0;
  static constexpr double kTurnTime = 0.1;
  // The bar's scale over the five stages.
  static constexpr double kBarFull = 2.85;
  static constexpr double kBarStep = kBarFull / SphereModel::kStages;
  static constexpr double kCountedAlpha = 0.15;

  explicit SphereView(MiniGameStage& stage) : stage_(stage) {}

  static std::string Back(int n);
  static std::string Symbol(int n);
  // The mark of the symbol's top, turned with it.
  static std::string TopMark(int n);
  static std::string Rotate(int n);
  static std::string SphereSymbols(int stage);
  static std::string Picture(int stage, int n);
  static ContentDeclaration Content();

  // The indicator at the stage and the five buttons made afresh for it
  // (any of the same name deleted first); `rotate(n)` is a control's press.
  void MakeButtons(const SphereModel& model, const std::function<void(int)>& rotate,
                   const std::function<void(bool)>& hover);
  void DeleteButtons();
  void ShowBar(int stage);
  void GrowBar(double to, double seconds);
  // Every symbol at its position, every back lit, every control live.
  void LayButtons(const SphereModel& model);
  void Counted(int n);
  void TurnSymbol(int n, int from, int to, EndFn end);
  void StaticWand();
  void StaticRobert();
  void Throw(EndFn end);
  // The sphere of the stage fades in and flies for ten seconds.
  void Fly(int stage);
  void StopFlight();
  // The wand's effect where the sphere is; the sphere gone.
  void Destroy();
  // The cleared sphere shrinks and fades away.
  void Shrink();
  void FadeButtons(double from, double to, double seconds, EndFn end = {});
  // The button group at full alpha at once.
  void ShowButtons();
  void NextStagePictures(int old_stage, const SphereModel& model);
  // The sphere-destroy video, then Robert opens his eyes; `end` then.
  void WinVideo(EndFn end);
  void HideSphere();
  void ShowSolved();

 private:
  MiniGameStage& stage_;
};

}  // namespace game::levelext
