#pragma once
// The fixture chapter with hint records and the HUD calls of the hint rules
// journalled: the chapter rig, started in the hall, with the interface
// entries the hint button reaches wrapped so that each call is noted.
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/levels/common/common_impl_module.h"
#include "game/shared/hubs.h"
#include "game/shared/hubs/common_impl_hints.h"
#include "support/chapter/chapter_rig.h"

namespace testing_support {

class HintsRig {
 public:
  explicit HintsRig(int gamemode = 0) {
    rig.NewProfile();
    game::ProfileRecord record;
    record.gamemode = gamemode;
    rig.Save(record);
    rig.Start();
    rig.Wait(1.0);
    Wrap();
  }

  // Notes every call of the HUD entries the hint rules use.
  void Wrap() {
    game::Interface& hud = rig.hubs().interface;
    hud.DialogShow = [this](const std::string& id, const game::DialogShowOptions&) {
      calls.push_back("DialogShow " + id);
    };
    hud.ButtonHintReload = [this](double f) {
      calls.push_back(fmt::format("ButtonHintReload {}", f));
    };
    hud.InventoryOpen = [this] { calls.push_back("InventoryOpen"); };
    hud.InventoryShowObject = [this](const std::string& item) {
      calls.push_back("InventoryShowObject " + item);
    };
    hud.DeployInvHide = [this] { calls.push_back("DeployInvHide"); };
    hud.GetCurrentInv = [this] { return window; };
    rig.hubs().common.LogTrace = [this](const platform::Value& text,
                                        const std::optional<std::string>&) {
      calls.push_back("LogTrace " + (text.is_string() ? text.get<std::string>() : text.dump()));
    };
    rig.hubs().common_impl.PlayAudio = [this](const std::string& type, const std::string& path,
                                              const game::AudioPlayOptions&) {
      calls.push_back("PlayAudio " + type + " " + path);
    };
  }

  game::CommonImplModule& rules() {
    return *rig.world().FindAs<game::CommonImplModule>("common_impl");
  }
  void Add(const std::string& event, game::HintRecord record) {
    rig.Run([&] { rig.hubs().common_impl.AddHintRecord(event, record); });
  }
  void Click(bool charged = true) {
    rig.Run([&] { rig.hubs().common_impl.ButtonHint_Click(charged); });
  }
  void DeleteHintFx() {
    rig.Run([&] { rig.hubs().common_impl.DeleteHintFx(); });
  }
  bool Marked(const std::string& key) { return rules().state().show_hint.contains(key); }
  std::vector<std::string> Live() { return rules().hint().target; }
  bool Exists(const std::string& name) { return rig.scene().Exists(name); }
  double Alpha(const std::string& name) { return rig.scene().GetNum(name, platform::Num::alp); }
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }
  bool Discharged() const { return Count("ButtonHintReload 1") > 0; }
  // An object of the test under a parent of the fixture.
  void MakeObject(const std::string& name, const std::string& parent, double x, double y) {
    rig.scene().Create(platform::ObjectKind::Obj, name, parent);
    rig.scene().SetNum(name, platform::Num::pos_x, x);
    rig.scene().SetNum(name, platform::Num::pos_y, y);
  }

  ChapterRig rig{testing_support::FixtureChapterSetup()};
  std::vector<std::string> calls;
  std::string window;  // the composite window the HUD reports open
};

}  // namespace testing_support
