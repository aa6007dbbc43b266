// The hall's sequences: the entrance, the rats, the magical sight and the
// ivy, the ritual's last stage and the rising skeleton, Martha. Each step
// starts one action and names the next step as its end.
#include "game/levels/common/room_pattern/alpha_keys.h"
#include "game/levels/common/room_pattern/dialogue_texts.h"
#include "game/levels/level1/rm_abandonedhall/abandonedhall.h"
#include "game/shared/world.h"

namespace game::level1 {

using platform::Num;

namespace {

// Plays the room's story as chains of callbacks: a step starts an animation, a video or a
// dialogue, and its end callback fires the event, shows a text or starts the next step. The rats,
// the sight and the dialogue are descriptions filled in at construction and played later; the
// other sequences are put together when they are called. A sequence that takes the lock gives it
// back in an end callback, before firing its event. The ritual has no fixed order, so its stages
// read their progress from the events already done.
constexpr const char* kAmbience = "audio/level1/aud_abandonedhall_env";
constexpr const char* kSightSound = "audio/level1/aud_abandonedhall_vidmagicalvision";
constexpr const char* kLightIvy = "anm_abandonedhall_light_ivy";
constexpr double kIvyFade = 1.25;
constexpr int kIvyCurve = 2;  // ease-out: the light dims fast, then lingers

}  // namespace

// The descriptions are filled here and not in Init, so DeclaredContent can read martha_ on a room
// that has not been initialised.
AbandonedHall::AbandonedHall() : RoomBase(kRoom) {
  BuildSequences();
  AddTest("dirty_mirror", [this] { return RefuseOnDirtyMirror(); });
}

ContentDeclaration AbandonedHall::DeclaredContent() const {
  ContentDeclaration declared = RoomBase::DeclaredContent();
  for (std::string& text : DialogueTexts(martha_, kRoom)) declared.texts.push_back(std::move(text));
  return declared;
}

bool AbandonedHall::Init() {
  const bool ok = RoomBase::Init();
  RegisterFragmentParts();
  return ok;
}

// Each fragment shows its part in the one slot and counts one more.
void AbandonedHall::RegisterFragmentParts() {
  // Each part shows its own picture, but all three count under one name: get_thronefragment13
  // shows spr_thronefragment13 and still adds to thronefragment33. The picture name is captured by
  // value because the callback runs after the loop has ended.
  for (const char* part : {"thronefragment13", "thronefragment23", "thronefragment33"}) {
    const std::string picture = std::string("spr_") + part;
    hubs().cmn.AddSubscriber(
        std::string("get_") + part,
        [this, picture] {
          world().platform().scene().SetNum(picture, Num::alp, 1.0);
          hubs().common_impl.CountInv("thronefragment33");
        },
        std::nullopt);
  }
}

// The callbacks keep a plain this pointer, so the room must stay alive and at the same address for
// as long as a sequence can still end.
void AbandonedHall::BuildSequences() {
  magical_sight_ = {.event = "see_magicalsight",
                    .video = "vid_skeleton_magicalsight",
                    .tracks = {{"sfx", kSightSound}},
                    .own_end = true,
                    .after_done = [this] { SetColour(1.0); },
                    .ambience = {kAmbience},
                    .then = [this] { MagicalSightEnd(); }};
  rats_ = {.event = "see_skeletonrats",
           .video = "vid_skeleton_rats",
           .sound = "audio/level1/aud_see_rats",
           .music = "audio/aud_danger_moment1_mus",
           .then = [this] { Bbt("bbt_skeleton_rats"); }};
  martha_ = {
      .event = "dlg_martha",
      .name = "martha",
      .speaker = "martha",
      .phrases = {{.pose = "martha"}},
      .then = [this] { hubs().cmn.GotoRoom("ho_hospiritsvictim", std::nullopt, std::nullopt); }};
}

void AbandonedHall::SetColour(double v) const {
  platform::SceneGraph& scene = world().platform().scene();
  for (Num n : {Num::color_r, Num::color_g, Num::color_b}) scene.SetNum(kRoom, n, v);
}

void AbandonedHall::Entrance() {
  Lock(true);
  PlayStep(
      "anm_abandonedhall_enter",
      [this] {
        Lock(false);
        SetAndFire("see_enter");
        Bbt("bbt_abandonedhall_open");
        hubs().cmn.PlayAudio("voc", "audio/level1/aud_agatha_2_voc", std::nullopt, std::nullopt);
      },
      "aud_see_enter");
}

// The rats come once: after see_skeletonrats is done, opening the zone again plays nothing.
void AbandonedHall::SkeletonZoneOpened() {
  if (IsExpedition() || Done("see_skeletonrats")) return;
  PlaySceneVideo(world(), rats_);
}

void AbandonedHall::MagicalSight() { videos_.Play(world(), magical_sight_); }

// The arm follows the video, watched or skipped; the event waits for it.
void AbandonedHall::MagicalSightEnd() {
  Lock(true);
  // ClickIvy starts its fade of this object at 1.0, so the light has to stand at full alpha here
  // or it would jump when the ivy is clicked.
  world().platform().scene().SetNum(kLightIvy, Num::alp, 1.0);
  PlayStep(
      "anm_abandonedhall_anim_arm",
      [this] {
        Lock(false);
        SetAndFire("see_magicalsight");
        Bbt("bbt_skeleton_allseeingsolution_after");
        hubs().cmn.PlayMusEnv(std::string("audio/aud_danger_1_mus"), std::nullopt);
      },
      "aud_see_arm");
}

void AbandonedHall::ClickIvy() {
  Lock(true);
  // The animation and the fade run side by side. This step's end is empty because the fade's end
  // does the unlocking and fires the event, when the fade reaches its 1.25 key.
  PlayStep("anm_abandonedhall_clk_ivy", {}, "aud_clk_ivy");
  PlayAlphaFade(world(), {.object = kLightIvy,
                          .keys = {{0.0, 1.0}, {kIvyFade, 0.0}},
                          .kind = kIvyCurve,
                          .end = [this] {
                            Lock(false);
                            SetAndFire("clk_ivy");
                            KeyTask("task1_8");
                            Bbt("bbt_abandonedhall_ivy");
                          }});
}

bool AbandonedHall::RitualReady() const {
  return Done("use_tilelivingdeath") && Done("use_chalk") && Done("use_livecoal");
}

// The last of the three ritual uses lights the fire before its end step.
AnimateFn AbandonedHall::RitualStage(const std::string& event) {
  return [this, event](StepFn done) {
    PlayStep(
        "anm_skeleton_" + event,
        [this, event, done] {
          // The stage's own event is left out of the count, so the result is the same whether or
          // not it is already marked. With the tile and the coal done, the chalk finds 2 others
          // and plays the fire; as the first use it finds 0 and goes straight to done.
          int others = 0;
          for (const char* e : {"use_tilelivingdeath", "use_chalk", "use_livecoal"})
            if (e != event && Done(e)) ++others;
          if (others == 2) {
            // The fire takes done as its own end, and the return keeps done from running twice. It
            // also skips the tile's text, which therefore shows only when the tile is not the last
            // of the three.
            PlayStep("anm_skeleton_fire_livecoal", done, std::nullopt);
            return;
          }
          done();
          if (event == "use_tilelivingdeath") Bbt("bbt_skeleton_tilelivingdeath_after");
        },
        "aud_" + event + "_abandonedhall");
  };
}

void AbandonedHall::RitualReaction(const std::string& item) {
  Lock(true);
  PlayStep(
      "anm_skeleton_" + item + "_hh",
      [this, item] {
        Lock(false);
        // The suffix is chosen when the animation ends, not at the click. For the item "chalk" the
        // text is bbt_skeleton_use_chalk_1 before the tile is laid and bbt_skeleton_use_chalk_2
        // after.
        Bbt("bbt_skeleton_use_" + item + (Done("use_tilelivingdeath") ? "_2" : "_1"));
      },
      "aud_" + item + "_hh");
}

bool AbandonedHall::RefuseOnDirtyMirror() {
  if (!hubs().common.ApplyObj("inv_allseeingsolution", "obj_skeleton_use_pieceoffabric", true,
                              std::nullopt))
    return false;
  Bbt("bbt_skeleton_use_allseeingsolution");
  return true;
}

// The skeleton rises in the room view: a zone left open would hold its
// animation, and the lock with it.
void AbandonedHall::RiseSkeleton() {
  if (hubs().common.GetCurrentSubRoom()) hubs().common.CloseSubRoom();
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum("anm_abandonedhall_sceleton", Num::alp, 0.0);
  Lock(true);
  PlayStep(
      "anm_abandonedhall_get_up",
      [this] {
        // The lock is released before Martha starts, so the dialogue does not begin under this
        // sequence's lock.
        Lock(false);
        SetAndFire("see_riseskeleton");
        Bbt("bbt_skeleton_riseskeleton");
        Martha();
      },
      "aud_skeleton_up");
}

void AbandonedHall::Martha() { PlayDialogue(world(), martha_); }

}  // namespace game::level1
