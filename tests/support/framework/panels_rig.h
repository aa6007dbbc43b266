#pragma once
// A headless engine with the framework, the HUD facade, the hidden-object
// panel widgets over the game's own layouts and a small hidden-object
// scene "ho_shelf" made in code.
#include <memory>
#include <string>
#include <vector>

#include "game/interface/int_dialog_ho_impl/dialog_ho_look.h"
#include "game/interface/int_effects_impl/effects_look.h"
#include "game/interface/int_itempanel_impl/itempanel_look.h"
#include "game/interface/int_taskminipanel/taskminipanel_widget.h"
#include "game/interface/int_taskpanel_impl/taskpanel_look.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widgets/int_dialog_ho/dialog_ho_widget.h"
#include "game/shared/interface/widgets/int_effects/effects_widget.h"
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"
#include "game/shared/interface/widgets/int_taskpanel/taskpanel_widget.h"
#include "support/framework/widgets_rig.h"

namespace testing_support {

class ShelfScene : public game::SceneModule {
 public:
  ShelfScene() : SceneModule("ho_shelf") {}
  bool HoComplete() override {
    ++completes;
    return true;
  }
  int completes = 0;
};

// A zoom zone holding a mini search.
class FakewallZone : public game::SceneModule {
 public:
  FakewallZone() : SceneModule("zz_fakewall") {}
  bool MiniHoComplete() override {
    ++completes;
    return true;
  }
  int completes = 0;
};

class PanelsRig : public WidgetsRig {
 public:
  PanelsRig() {
    Register<game::ItemPanelWidget>(game::ItemPanelWidget::kPath);
    Register<game::ItemPanelLook>(game::ItemPanelLook::kPath);
    Register<game::TaskPanelWidget>(game::TaskPanelWidget::kPath);
    Register<game::TaskPanelLook>(game::TaskPanelLook::kPath);
    Register<game::EffectsWidget>(game::EffectsWidget::kPath);
    Register<game::EffectsLook>(game::EffectsLook::kPath);
    Register<game::DialogHoWidget>(game::DialogHoWidget::kPath);
    Register<game::DialogHoLook>(game::DialogHoLook::kPath);
    Register<game::TaskMiniPanelWidget>(game::TaskMiniPanelWidget::kPath);
    Register<ShelfScene>("tests/panels/ho_shelf");
    Register<FakewallZone>("tests/panels/zz_fakewall");
  }

  // Starts the world, adds the widgets as a chapter does, and puts the
  // scene on screen with the given objects (each taking input).
  void StartScene(const std::vector<std::string>& objects) {
    ASSERT_TRUE(Launch());
    platform().Dispatch([&] {
      game::Interface& h = hud();
      h.WidgetAdd(game::InterfaceWidget_Effects, {.z = 15});
      h.WidgetAdd(game::InterfaceWidget_DialogHo, {.z = 16});
      h.WidgetAdd(game::InterfaceWidget_TaskPanel, {.z = 12});
      h.WidgetAdd(game::InterfaceWidget_ItemPanel, {.z = 11});
      world().LoadModule("tests/panels/ho_shelf");
      platform::SceneGraph& s = scene();
      s.Create(platform::ObjectKind::Obj, "ho_shelf", platform::roots::kLevel);
      s.Create(platform::ObjectKind::Obj, "obj_shelf_items", "ho_shelf");
      for (const std::string& name : objects) {
        s.Create(platform::ObjectKind::Spr, name, "obj_shelf_items");
        s.SetNum(name, platform::Num::input, 1);
      }
      s.Create(platform::ObjectKind::Spr, "spr_shelf_win", "ho_shelf");
      if (auto* room = world().FindAs<game::RoomModule>(game::RoomModule::kName))
        room->Switch("ho_shelf");
    });
    platform().Advance(2.0);
  }

  ShelfScene* Scene() { return world().FindAs<ShelfScene>("ho_shelf"); }
  game::ProgressEntry& Entry() {
    game::ProfileRecord& r = world().record();
    return r.progress[r.currentprogress].events["win_shelf"];
  }
  // As the rules layer does at a completion: the panel goes, the dialog comes.
  void ActAsRulesOnCompletion() {
    platform().bus().Subscribe("Event_DialogHo_Show", [this](const platform::Value& p) {
      game::Interface& h = hud();
      const std::string name =
          p.is_object() && p.contains("ho_name") ? p["ho_name"].get<std::string>() : "ho_shelf";
      if (name.find("zz") != std::string::npos) h.TaskMiniPanelHide(name);
      if (h.ItemPanelShown()) h.ItemPanelHide();
      if (h.TaskPanelShown()) h.TaskPanelHide();
      h.DialogHoShow(name);
    });
  }
  // Counts of the messages the panels sent.
  void Listen(const std::string& message) {
    platform().bus().Subscribe(message, [this, message](const platform::Value& p) {
      sent.push_back({message, p});
    });
  }
  std::vector<std::pair<std::string, platform::Value>> sent;
};

}  // namespace testing_support
