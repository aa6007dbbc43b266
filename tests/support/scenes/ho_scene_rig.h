#pragma once
// A chapter's hidden-object scenes on the chapter's real scene data, started
// by the chapter's own table: the game's interface folders and the
// chapter's folder laid over the fixture chapter's assets, and the
// chapter's modules registered from its table. Or the chapter on the game's
// own assets, as the game ships them. Replays run through the real mystery
// room of the menu world (replay_rig.h).
#include <memory>
#include <string>
#include <vector>

#include "game/interface/int_lock/lock_widget.h"
#include "game/levels/common/chapter/register_chapter.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "support/chapter/chapter_rig.h"

namespace testing_support {

struct HoSceneRigSetup {
  // The chapter whose scenes the rig plays; it outlives the rig.
  const game::ChapterSpec& spec;
  // On the game's own assets, with its stand-ins.
  bool own_chapter = false;
};

class HoSceneRig : public ChapterRig {
 public:
  static constexpr const char* kBarClickArea = "obj_int_blackbartext_transpanent";

  explicit HoSceneRig(const HoSceneRigSetup& setup)
      : ChapterRig(setup.own_chapter ? GameAssetsSetup(setup.spec) : TableSetup(setup)) {}
  // A chapter on its own set-up (its real assets and stand-ins).
  explicit HoSceneRig(ChapterRigSetup setup) : ChapterRig(std::move(setup)) {}

  // Into the scene, the fade-in over.
  void Enter(const std::string& scene) {
    GotoRoom(scene);
    Wait(2.0);
  }
  // Through the gate as the player clicks it, the fade-in over.
  bool EnterThrough(const std::string& gate) {
    const bool clicked = platform().Click(gate);
    Wait(2.0);
    return clicked;
  }
  // A shown black-bar text clicked away, as the player reads it before the
  // search goes on.
  void ReadBar() {
    const platform::Object* bar = scene().Find(kBarClickArea);
    if (!bar || !platform::TakesInput(scene(), *bar)) return;
    platform().Click(kBarClickArea);
    Wait(0.5);
  }
  bool Click(const std::string& object) { return platform().Click(object); }
  double Alpha(const std::string& object) {
    return scene().GetNum(object, platform::Num::alp, -1.0);
  }

 private:
  static ChapterRigSetup TableSetup(const HoSceneRigSetup& setup) {
    return {.game_folders = {"interface", "shared/interface", "levels/" + setup.spec.name,
                             "strings.json"},
            .chapter = setup.spec};
  }
};

}  // namespace testing_support
