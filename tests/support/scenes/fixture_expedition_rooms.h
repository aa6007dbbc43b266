#pragma once
// The fixture chapter's two rooms as the expedition revisits them: the
// fixture's journaling rooms taught the story rooms' agreement under "exp"
// (PreOpen calls LoadHandlers of the expedition and returns, Open returns
// at once), with their gates in "obj_<room>_gates", a puzzle piece and, in
// the study, a collectible item, each a sprite of its own picked up by a
// click.
#include <memory>
#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "game/shared/interface/object_handlers.h"
#include "support/chapter/fixture_chapter.h"

namespace testing_support {

struct FixtureCollectible {
  std::string event;   // "get_collect2_obj_1" or "get_collect_item_1_1"
  std::string sprite;  // hidden by the room's handler
  int piece = 0;       // the piece number; 0 for the collectible item
};

class FixtureExpeditionRoom : public FixtureScene {
 public:
  FixtureExpeditionRoom(std::string name, std::vector<std::string> zones,
                        std::vector<FixtureCollectible> collectibles, ChapterJournal& journal)
      : FixtureScene(name, std::move(zones), journal),
        bare_(name.substr(3)),
        collectibles_(std::move(collectibles)) {}

  bool Init() override {
    FixtureScene::Init();
    GroupGates();
    for (const FixtureCollectible& c : collectibles_) Subscribe(c);
    return true;
  }
  bool PreOpen() override {
    FixtureScene::PreOpen();
    if (!InExpedition()) return true;
    if (const game::GameModule* expedition = world().Find("rm_expedition"))
      expedition->CallOperation("LoadHandlers");
    return true;
  }
  bool Open() override { return InExpedition() ? true : FixtureScene::Open(); }

 private:
  bool InExpedition() { return world().hubs().prg.current == std::optional<std::string>("exp"); }
  // The story rooms keep their exits in one group.
  void GroupGates() {
    platform::SceneGraph& scene = world().platform().scene();
    const std::string gates = "obj_" + bare_ + "_gates";
    if (scene.Exists(gates)) return;
    scene.Create(platform::ObjectKind::Obj, gates, Name());
    for (const std::string& child : scene.ChildNames(Name()))
      if (child.starts_with("grm_") || child.starts_with("gzz_")) scene.Attach(child, gates);
  }
  void Subscribe(const FixtureCollectible& c) {
    game::World& w = world();
    platform::SceneGraph& scene = w.platform().scene();
    if (!scene.Exists(c.sprite)) {
      scene.Create(platform::ObjectKind::Spr, c.sprite, Name());
      scene.SetParams(c.sprite, platform::Value{{"pos_x", 100.0 + 80.0 * c.piece},
                                                {"pos_y", 600.0},
                                                {"width", 40.0},
                                                {"height", 40.0},
                                                {"drawoff_x", -20.0},
                                                {"drawoff_y", -20.0},
                                                {"input", 1.0}});
    }
    game::World* pw = &w;
    const std::string sprite = c.sprite;
    w.hubs().cmn.AddSubscriber(
        c.event,
        [pw, sprite] { pw->platform().scene().SetNum(sprite, platform::Num::visible, 0.0); },
        Name());
    const std::string event = c.event;
    const int piece = c.piece;
    game::SetObjectHandler(w, sprite, platform::InputEvent::MouseDown, [pw, event, piece] {
      if (piece > 0)
        pw->hubs().common_impl.GetCollect2(piece, {});
      else
        pw->hubs().common_impl.GetCollectItem(event);
    });
  }

  std::string bare_;
  std::vector<FixtureCollectible> collectibles_;
};

inline void RegisterFixtureExpeditionRooms(platform::ModuleRegistry& registry,
                                           ChapterJournal& journal) {
  ChapterJournal* j = &journal;
  registry.Register("assets/levels/level1/rm_hall/mod_hall", [j] {
    return std::make_unique<FixtureExpeditionRoom>(
        "rm_hall", std::vector<std::string>{"zz_cabinet", "zz_drawer"},
        std::vector<FixtureCollectible>{{"get_collect2_obj_1", "spr_hall_piece", 1}}, *j);
  });
  registry.Register("assets/levels/level1/rm_study/mod_study", [j] {
    return std::make_unique<FixtureExpeditionRoom>(
        "rm_study", std::vector<std::string>{},
        std::vector<FixtureCollectible>{{"get_collect2_obj_2", "spr_study_piece", 2},
                                        {"get_collect_item_1_1", "spr_study_item", 0}},
        *j);
  });
}

}  // namespace testing_support
