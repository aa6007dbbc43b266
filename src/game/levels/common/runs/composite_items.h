#pragma once
// Composite items ("inv_ip" + x): their steps collected from the
// walkthrough, the plus markers that light up when a next step is possible,
// the window that opens on a click and the grant of its result.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

class RunContext;
class RunHud;
class MgRuns;

class CompositeItems {
 public:
  struct Step {
    std::string event;
    std::vector<std::string> prerequisites;
  };
  using Steps = std::map<std::string, std::vector<Step>, std::less<>>;

  static constexpr const char* kPlusImage = "assets/interface/int_inventory/plus";
  static constexpr const char* kPlusIdleImage = "assets/interface/int_inventory/plus_noact";
  static constexpr const char* kPlusAddImage = "assets/interface/int_inventory/plus_add";
  static constexpr const char* kSlotPrefix = "itm_int_inventory_";
  static constexpr const char* kWindowBack = "obj_int_deploy_inv_back";

  CompositeItems(RunContext& context, RunHud& hud, MgRuns& mini_games)
      : context_(context), hud_(hud), mini_games_(mini_games) {}

  void InventoryPlusSetActive(const std::string& item, bool active);
  void DeployInvCreatePlus(const std::string& chapter);
  void DeployInvRelationsCreate();
  void CheckDeployInvPlus(const std::optional<std::string>& item);
  void CheckDeployInvClose();
  bool ShowDeployInv(const std::string& item);
  void HideDeployInv();
  bool DeployInvIntersect(const std::string& dragged, const std::string& target,
                          const std::optional<std::string>& window);

  const std::optional<Steps>& deploy_events() const { return deploy_events_; }
  void Reset() { deploy_events_.reset(); }

 private:
  // Finished (done or running) steps; sets `active` when a next step can be done.
  std::size_t Walk(const std::vector<Step>& steps, bool init, bool& active) const;
  bool Running(const std::string& event, bool init) const;
  void CheckItem(const std::string& item, const std::vector<Step>& steps, bool init);
  void LeavePuzzles(const std::string& key);
  void GrantResult(const std::string& key);

  RunContext& context_;
  RunHud& hud_;
  MgRuns& mini_games_;
  std::optional<Steps> deploy_events_;
  // Items whose removal is under way: the bar's remove asks about them again.
  std::set<std::string, std::less<>> removing_;
};

}  // namespace game
