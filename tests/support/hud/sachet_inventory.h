#pragma once
// A composite item for the runs tests: the sachet "inv_ipsachet" in an
// inventory slot, its window content under "level1_inv_deploy", the
// chapter's inventory module with its record, and the walkthrough rows of
// its steps (two herbs applied, then the result taken).
#include <memory>
#include <string>

#include "game/shared/protocols.h"
#include "support/chapter/fixture_chapter.h"
#include "support/framework/runs_world.h"

namespace testing_support {

class SachetInventory : public game::LevelInventoryModule {
 public:
  static constexpr const char* kPath = "tests/runs/level1_inv";
  SachetInventory() : LevelInventoryModule("level1_inv") {
    deploy_inventory["ipsachet"] = {{"use_chamomile", "use_lavender"}, "get_sedative"};
  }
  // Makes the result's own grant, which replaces the default one.
  void OwnGrant(std::string* seen) {
    DefineOperation("get_sedative", [seen](const platform::Value&) { *seen = "own grant"; });
  }
};

inline SachetInventory& SetUpSachet(RunsWorld& w) {
  w.Play({"get_ipsachet", "get_chamomile", "get_lavender", "use_chamomile", "use_lavender",
          "get_sedative"});
  w.Entry("get_ipsachet").done = 1;
  game::ChapterDescription& game = w.world().game();
  game.progress_names = {"get_ipsachet", "get_chamomile", "get_lavender",
                         "use_chamomile", "use_lavender",  "get_sedative"};
  game.progress_names_room = {
      {"get_ipsachet", "rm_hall", {""}},
      {"get_chamomile", "rm_hall", {""}},
      {"get_lavender", "rm_study", {""}},
      {"use_chamomile", "inv_ipsachet", {"get_ipsachet", "get_chamomile"}},
      {"use_lavender", "inv_ipsachet", {"get_ipsachet", "get_lavender"}},
      {"get_sedative", "inv_ipsachet", {"use_chamomile", "use_lavender"}},
  };
  w.record().progress["std"].common.chapter = FixtureChapterTable()->name;
  platform::SceneGraph& scene = w.scene();
  const std::string level(platform::roots::kLevel);
  scene.Create(platform::ObjectKind::Obj, "level1_inv_deploy", level);
  scene.Create(platform::ObjectKind::Obj, "deploy_inv_ipsachet", "level1_inv_deploy");
  scene.Create(platform::ObjectKind::Obj, "itm_int_inventory_0", level);
  scene.Create(platform::ObjectKind::Spr, "inv_ipsachet", "itm_int_inventory_0");
  scene.SetNum("inv_ipsachet", platform::Num::drag, 1.0);
  w.platform().modules().Register(SachetInventory::kPath,
                                  [] { return std::make_unique<SachetInventory>(); });
  return *dynamic_cast<SachetInventory*>(w.world().LoadModule(SachetInventory::kPath));
}

}  // namespace testing_support
