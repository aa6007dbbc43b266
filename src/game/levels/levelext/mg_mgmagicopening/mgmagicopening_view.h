#pragma once
// The chalk figure on screen: one line cloned per edge along its segment
// (red for a chord), one button cloned per vertex with its hover and
// availability lights, the chalk, and the animations of a select, a stroke,
// a skip and a reset.
#include <array>
#include <functional>
#include <string>

#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening_model.h"
#include "game/shared/content_declaration.h"
#include "platform/geometry.h"

namespace game::levelext {

class ChalkView {
 public:
  using EndFn = std::function<void()>;
  static constexpr const char* kRoot = "obj_mgmagicopening_mg_root";
  static constexpr const char* kLineTemplate = "obj_mgmagicopening_line";
  static constexpr const char* kButtonTemplate = "obj_mgmagicopening_button";
  static constexpr const char* kChalk = "obj_mgmagicopening_chalk";
  static constexpr const char* kWinAnim = "anm_mgmagicopening_win";
  // The stroke sprite's length at scale 1.
  static constexpr double kStrokeLength = 290.0;
  static constexpr double kSelectTime = 0.3;
  static constexpr double kStrokeTime = 0.4;
  static constexpr double kSkipTime = 0.4;
  static constexpr double kResetTime = 0.5;
  static constexpr double kLit = 0.75;
  static constexpr double kDim = 0.1;

  explicit ChalkView(MiniGameStage& stage) : stage_(stage) {}

  static std::string Point(int v);
  static std::string Line(int k);
  static std::string Stroke(int k);
  static std::string Red(int k, int which);
  static std::string Button(int v);
  static std::string HoverLight(int v);
  static std::string Availability(int v);
  static ContentDeclaration Content();

  // The lines and buttons cloned from their templates, once per world.
  void Build();
  bool Built() const { return built_; }
  // Lines, chalk, input and lights at once from the model.
  void Lay(const ChalkModel& model);
  // Which buttons take input for the model.
  void UpdateInput(const ChalkModel& model);
  // The availability lights to their levels over `seconds` (0: at once).
  void UpdateLights(const ChalkModel& model, double seconds);
  // The chalk to the vertex; `end` at its arrival.
  void MoveChalk(int v, EndFn end);
  // The stroke of edge k grows out of vertex `from` with the chalk on it.
  void Stroke(int k, int from, EndFn end);
  void Hover(int v, bool entered);
  // The drawn lines fade in at full length and the buttons fade out.
  void Skip(const ChalkModel& model, EndFn end);
  // Lines and lights fade out, the lights come back, the chalk goes home.
  void Reset(EndFn end);
  void FadeChalk();
  // The cycle drawn, the buttons gone and deaf.
  void ShowSolved();

 private:
  platform::Vec2 Middle(int k) const;
  double Length(int k) const;
  void PlaceLine(int k, bool shown);

  MiniGameStage& stage_;
  std::array<platform::Vec2, ChalkModel::kVertices> points_{};
  platform::Vec2 chalk_home_{};
  bool built_ = false;
};

}  // namespace game::levelext
