// The study's step forms that chain more than one animation: the jar's
// burner, the monster on the tool stand, the half road description, the
// animated road-description pick-up and the caps of the box.
#include <string>

#include "game/levels/level1/rm_mediumsstudy/mediumsstudy.h"
#include "game/levels/level1/rm_mediumsstudy/mediumsstudy_names.h"
#include "game/shared/world.h"

namespace game::level1 {

namespace {

std::string UseSound(const std::string& event) { return "aud_" + event + "_mediumsstudy"; }

}  // namespace

// The second of the jar's two uses lights the burner; the first ends alone.
AnimateFn MediumsStudy::Jar(std::string event, std::string other) {
  return [this, event, other](StepFn done) {
    const bool second = Done(other);
    PlayStep(
        "anm_laboratory_" + event,
        [this, second, done] {
          if (!second) return done();
          world().platform().scene().SetNum(study::kJar, platform::Num::alp, 0.0);
          PlayStep(study::kBurner, done, "aud_zz_laboratory_anim_fire");
        },
        UseSound(event));
  };
}

void MediumsStudy::Flash() const {
  PlayAlphaKeys(world(), study::kOverMonster, {{0.0, 0.0}, {0.01, 1.0}, {0.49, 1.0}, {0.5, 0.0}});
}

AnimateFn MediumsStudy::Monster(std::string event, bool arrival) {
  return [this, event, arrival](StepFn done) {
    const std::string anim = "anm_toolstand_" + event;
    PlayStep(
        anim,
        [this, anim, arrival, done] {
          Flash();
          if (arrival) {
            PlayAlphaKeys(world(), anim, {{0.0, 1.0}, {0.25, 0.0}}, done);
            PlayAlphaKeys(world(), "anm_toolstand_monster_anim", {{0.0, 0.0}, {0.25, 1.0}});
            return;
          }
          PlayAlphaKeys(world(), "anm_toolstand_monster_anim", {{0.0, 1.0}, {0.5, 0.0}}, done);
          PlayAlphaKeys(world(), "anm_toolstand_monster_anim_good", {{0.0, 0.0}, {0.5, 1.0}});
        },
        UseSound(event));
  };
}

// The text and Agatha's voice come before the lock is released.
AnimateFn MediumsStudy::HalfRoad() {
  return [this](StepFn done) {
    PlayStep(
        "anm_toolstand_use_halfroaddescription",
        [this, done] {
          const StepFn end = [this, done] {
            Bbt("bbt_toolstand_get_halfroaddescription");
            hubs().cmn.PlayAudio("voc", study::kAgathaVoice, std::nullopt, std::nullopt);
            done();
          };
          PlayStep("anm_toolstand_use_halfroaddescription_part1", end, std::nullopt);
          for (const char* object : {"spr_toolstand_sunkey", "spr_toolstand_sunkey_part1",
                                     "spr_toolstand_sunkey_part2", study::kRoadPickup})
            PlayAlphaKeys(world(), object, {{0.5, 0.0}, {1.0, 1.0}});
        },
        UseSound("use_halfroaddescription"));
  };
}

// The sun key comes first when it still lies there.
void MediumsStudy::TakeRoadDescription() {
  if (!Done(study::kGetSunkey)) RunGet(study::kGetSunkey);
  Lock(true);
  world().platform().scene().Delete(study::kRoadPickup);
  PlayStep(
      study::kRoadAnim,
      [this] {
        Lock(false);
        RunGet(study::kGetRoad);
      },
      "aud_get_roaddescription");
}

void MediumsStudy::Cap(int i) {
  Lock(true);
  PlayStep(
      "anm_filecabinet_cap" + std::to_string(i) + "_hh", [this] { Lock(false); }, "aud_xx_cabinet");
}

}  // namespace game::level1
