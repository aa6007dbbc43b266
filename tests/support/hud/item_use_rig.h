#pragma once
// The fixture chapter with the real inventory bar, hint records of type
// "use", a room module and a mini-game module that own use steps, and the
// chapter's inventory module with its extra reactions. Every use operation
// journals "module.event item". Items are bound to the toolkit's UseItem.
#include <memory>
#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "game/shared/hubs/common_impl_hints.h"
#include "game/shared/protocols.h"
#include "game/toolkit/ld_impl.h"
#include "platform/hit_test.h"
#include "support/hud/inventory_rig.h"
#include "support/play/hand_drag.h"

namespace testing_support {

// A module whose named operations journal their item.
class UseOwner : public game::SceneModule {
 public:
  UseOwner(std::string name, const std::vector<std::string>& events,
           std::vector<std::string>& journal)
      : SceneModule(std::move(name)) {
    for (const std::string& event : events)
      DefineOperation(event, [this, event, &journal](const platform::Value& args) {
        journal.push_back(Name() + "." + event + " " + args.at(0).get<std::string>());
      });
  }
};

class UseInventory : public game::LevelInventoryModule {
 public:
  UseInventory(const std::vector<std::string>& events, std::vector<std::string>& journal)
      : LevelInventoryModule("level1_inv") {
    for (const std::string& event : events)
      DefineOperation(event, [this, event, &journal](const platform::Value& args) {
        journal.push_back(Name() + "." + event + " " + args.at(0).get<std::string>());
      });
  }
};

class ItemUseRig {
 public:
  static constexpr const char* kOwner = "rm_uses";
  static constexpr const char* kMiniGame = "mg_uses";

  ItemUseRig() {
    const std::vector<std::string> events = {"use_letter", "use_coin", "use_gear"};
    std::vector<std::string>* j = &uses;
    auto& registry = rig.platform().modules();
    registry.Register("tests/item_use/rm_uses",
                      [events, j] { return std::make_unique<UseOwner>(kOwner, events, *j); });
    registry.Register("tests/item_use/mg_uses",
                      [events, j] { return std::make_unique<UseOwner>(kMiniGame, events, *j); });
    registry.Register("tests/item_use/level1_inv",
                      [events, j] { return std::make_unique<UseInventory>(events, *j); });
    rig.Run([&] {
      for (const char* path :
           {"tests/item_use/rm_uses", "tests/item_use/mg_uses", "tests/item_use/level1_inv"})
        rig.world().LoadModule(path);
      game::Interface& hud = rig.world().hubs().interface;
      hud.BBTShow = [this](const std::string& id, const std::optional<platform::Value>&) {
        texts.push_back(id);
      };
    });
  }

  game::LdImpl& toolkit() { return *rig.world().FindAs<game::LdImpl>(game::LdImpl::kName); }
  UseInventory& inventory() { return *rig.world().FindAs<UseInventory>("level1_inv"); }
  void Record(const std::string& event, game::HintRecord record) {
    record.type = "use";
    rig.Run([&] { rig.world().hubs().common_impl.AddHintRecord(event, record); });
  }
  // The item in the bar, its drop bound to UseItem.
  void Give(const std::string& item) {
    game::World* w = &rig.world();
    rig.scene().SetHandler(
        item, platform::InputEvent::Drop,
        platform::Handler{rig.platform().lifetime().Current(), [w, item](const platform::Value&) {
                            if (auto* ld = w->FindAs<game::LdImpl>(game::LdImpl::kName))
                              ld->UseItem(item);
                          }});
    rig.Add(item);
    rig.Wait(0.5);
  }
  // As a player drags: the item follows the pointer over a few frames
  // before it is released on the middle of the target.
  bool Drop(const std::string& item, const std::string& target) {
    return InjectorDrag(rig, item, target, {.hold = 0.5, .settle = 0.1});
  }
  void OpenZone(const std::string& zone) {
    rig.Run([&] { rig.world().hubs().common.GotoSubRoom(zone, std::nullopt); });
    rig.Wait(1.5);
  }
  std::vector<std::string> OpenZones() {
    const auto& zones = rig.world().hubs().cmn.list_zz;
    return zones ? *zones : std::vector<std::string>{};
  }
  int WrongSounds() { return rig.Sounds("aud_wrong_apply"); }

  InventoryRig rig;
  std::vector<std::string> uses;
  std::vector<std::string> texts;
};

}  // namespace testing_support
