#pragma once
// The rules layer on a bare world for the scene runs and progress services:
// the framework's timer group made, Init run, a story set in play, and the
// HUD calls of the runs answered by a small stand-in that records them (the
// skip button's charge, the composite window on screen, the inventory).
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "support/framework/rules_world.h"

namespace testing_support {

class RunsWorld {
 public:
  RunsWorld() {
    platform().scene().Create(platform::ObjectKind::Obj, "cmn_timers", platform::roots::kLevel);
    StandInHud();
    rules_.impl().Init();
    platform().sound().ClearJournal();
  }

  game::World& world() { return rules_.world(); }
  platform::Platform& platform() { return rules_.platform(); }
  platform::SceneGraph& scene() { return platform().scene(); }
  game::Hubs& hubs() { return rules_.hubs(); }
  game::ProfileRecord& record() { return rules_.record(); }
  void Play(std::initializer_list<const char*> events, const std::string& type = "std") {
    rules_.Play(type, events);
  }
  game::ProgressEntry& Entry(const std::string& event) {
    return record().progress[*hubs().prg.current].events[event];
  }
  void Done(std::initializer_list<const char*> events) {
    for (const char* e : events) Entry(e).done = 1;
  }
  bool Sounded(const std::string& part) {
    const auto& lines = rules_.platform().sound().Journal();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  bool Has(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }

  // What the stand-in HUD was asked, in order.
  std::vector<std::string> calls;
  // The skip button's remaining share, as its recharge timer would tell.
  double skip_share = 0.0;
  // The composite window's content while it is on screen.
  std::string window;
  std::vector<std::string> fired;

 private:
  void StandInHud() {
    game::Interface& hud = hubs().interface;
    hud.ButtonSkipReload = [this](double share, std::optional<double> mult) {
      calls.push_back(fmt::format("ButtonSkipReload {} {}", share, mult.value_or(1.0)));
    };
    hud.ButtonSkipGetTime = [this] { return skip_share; };
    using Entry = game::HubFn<void()> game::Interface::*;
    const std::pair<const char*, Entry> plain[] = {
        {"ButtonHintShow", &game::Interface::ButtonHintShow},
        {"ButtonHintHide", &game::Interface::ButtonHintHide},
        {"ButtonSkipShow", &game::Interface::ButtonSkipShow},
        {"ButtonSkipHide", &game::Interface::ButtonSkipHide},
        {"InfoPanelShow", &game::Interface::InfoPanelShow},
        {"InfoPanelHide", &game::Interface::InfoPanelHide}};
    for (const auto& [name, entry] : plain)
      hud.*entry = [this, n = std::string(name)] { calls.push_back(n); };
    hud.GetCurrentInv = [this] { return window; };
    hud.DeployInvShow = [this](const std::string& item) {
      calls.push_back("DeployInvShow " + item);
      window = "deploy_" + item;
    };
    hud.DeployInvHide = [this] {
      calls.push_back("DeployInvHide");
      window.clear();
    };
    hud.InventoryItemRemove = [this](const std::string& item) {
      calls.push_back("InventoryItemRemove " + item);
      hubs().common_impl.CheckDeployInvPlus(item);
    };
    hubs().cmn.CallEventHandler = [this](const std::string& event, const game::EventCallOptions&) {
      fired.push_back(event);
    };
  }

  RulesWorld rules_;
};

}  // namespace testing_support
