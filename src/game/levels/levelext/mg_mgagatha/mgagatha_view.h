#pragma once
// The point groups on screen: the groups at their rows, the target lights
// and lines switched from the connection test (with their sounds or
// silently), the button lights, and the glides of a skip and a reset.
#include <functional>
#include <string>

#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/levelext/mg_mgagatha/mgagatha_model.h"
#include "game/shared/content_declaration.h"

namespace game::levelext {

class GroupsView {
 public:
  using EndFn = std::function<void()>;
  static constexpr const char* kRoot = "obj_mgagatha_mg_root";
  static constexpr double kGlideTime = 0.5;

  explicit GroupsView(MiniGameStage& stage) : stage_(stage) {}

  static std::string Group(int g);
  static std::string Button(int g, GroupSide side);
  static std::string ButtonLight(int g, GroupSide side);
  static std::string Item(int i);
  static std::string Target(int t);
  static std::string TargetLight(int t);
  static std::string Line(int k);
  static ContentDeclaration Content();

  void PlaceGroup(int g, const GroupRow& row);
  // Every group at its row, lights and lines from the test, silently.
  void Lay(const GroupsModel& model);
  // The connection test on the scene as it stands.
  GroupsModel::Lit Connect() const;
  // Target lights and lines to `lit`; with `sounds`, each that comes on
  // plays its sound.
  void Refresh(const GroupsModel::Lit& lit, bool sounds);
  void LightButton(int g, GroupSide side, bool on);
  // Each group glides to its row; with `wobble`, a group already there
  // wobbles. `end` after the glide.
  void GlideTo(const GroupsModel& model, bool wobble, EndFn end);

 private:
  platform::Vec2 InRoot(const std::string& object) const;

  MiniGameStage& stage_;
};

}  // namespace game::levelext
