// The study's hand-written sequences: the intro, the tutorial question,
// Ethan's entrance, his three dialogues and exit, and the castle road. Each
// step starts one action and names the next step as its end.
#include <fmt/format.h>

#include "game/levels/common/room_pattern/dialogue_texts.h"
#include "game/levels/level1/rm_mediumsstudy/mediumsstudy.h"
#include "game/levels/level1/rm_mediumsstudy/mediumsstudy_names.h"
#include "game/shared/world.h"

namespace game::level1 {

using platform::Num;

MediumsStudy::MediumsStudy() : RoomBase(kRoom) {
  DefineOperation("see_ethan_start", [this](const platform::Value&) { see_ethan_start(); });
  BuildSequences();
}

// Runs once, from the constructor. The lambdas capture `this` and are called much later, so they
// act on the room as it stands when a step ends, not as it is now.
void MediumsStudy::BuildSequences() {
  intro_ = {.event = study::kBegin,
            .video = study::kIntroVideo,
            .tracks = {{"sfx", study::kIntroSfx}, {"voc", study::kIntroVoc}},
            .wait_a_tick = true,
            .after_done =
                [this] {
                  Bbt(study::kOpenText);
                  // StartIntroOrAmbience sets the colour to 0 before the video starts; without
                  // this call the study would stay dark once the intro is over.
                  SetColour(1.0);
                },
            .skipped = [this] { Report("intro_skipped"); },
            .ambience = {study::kAmbience},
            .music = study::kDanger1,
            .then = [this] { KeyTask("task1_1"); }};
  // Unlike the intro this one ends with the colour at 0, because `then` sends the player on to
  // another room instead of back into the study.
  castle_road_ = {
      .event = study::kSeeCastleRoad,
      .video = study::kCastleRoadVideo,
      .tracks = {{"sfx", study::kCastleRoadSfx}},
      .after_done = [this] { SetColour(0.0); },
      .ambience = {study::kAmbience},
      .then = [this] { hubs().cmn.GotoRoom(study::kAbandonedHall, std::nullopt, std::nullopt); }};
  ethan1_ = {.event = study::kDlgEthan1,
             .name = "ethan1",
             .speaker = "ethan",
             .phrases = {{.pose = "talk"}, {.pose = "talk"}},
             .location = study::kEthanStatic,
             .then = [this] {
               Bbt(study::kDlg1Text);
               KeyTask("task1_2");
             }};
  // Phrase 1 hands its continuation to SedativeHook, and phrase 2 with the "get" pose follows when
  // the hook calls it.
  ethan2_ = {.event = study::kDlgEthan2,
             .name = "ethan2",
             .speaker = "ethan",
             .phrases = {{.pose = "talk",
                          .func_fin = [this](PhraseContinuation next) { SedativeHook(next); }},
                         {.pose = "get"}},
             .location = study::kEthanStatic,
             .then = [this] {
               RunGet(study::kGetEnvelope);
               Bbt(study::kDlg2Text);
               Tutorial("tutorial_hint");
             }};
  // With `set_event` off the dialogue does not mark its own event. `then` starts the exit, and
  // ExitEnd sets the event after the last step of that chain.
  ethan3_ = {.event = study::kDlgEthan3,
             .name = "ethan3",
             .speaker = "ethan",
             .phrases = {{.pose = "talk"},
                         {.pose = "get", .func_start = [this] { Sfx(study::kPaperSound); }}},
             .location = study::kEthanStatic,
             .set_event = false,
             .then = [this] { ExitZoomIn(); }};
}

// The texts are derived from the same specs that are played, so a phrase added to one of them is
// picked up here. A fourth dialogue has to be added to this list by hand.
ContentDeclaration MediumsStudy::DeclaredContent() const {
  ContentDeclaration declared = RoomBase::DeclaredContent();
  for (const DialogueSpec* dialogue : {&ethan1_, &ethan2_, &ethan3_})
    for (std::string& text : DialogueTexts(*dialogue, kRoom))
      declared.texts.push_back(std::move(text));
  return declared;
}

bool MediumsStudy::Close() {
  Report("study_left");
  return true;
}

void MediumsStudy::Report(std::string_view what) const {
  world().platform().bridge().Call("reportGameEvent",
                                   platform::Value{{"room", kRoom}, {"event", std::string(what)}});
}

// One value goes to all three channels, so the room's tint stays neutral: 0.0 is black, 1.0 the
// full picture.
void MediumsStudy::SetColour(double v) const {
  platform::SceneGraph& scene = world().platform().scene();
  for (Num n : {Num::color_r, Num::color_g, Num::color_b}) scene.SetNum(study::kRoomObject, n, v);
}

// Zooming in and out share target, scale and duration, so the second undoes the first. `end`
// carries the next step of the calling sequence.
void MediumsStudy::Zoom(bool in, StepFn end) const {
  hubs().cmn.RoomZoom(study::kRoomObject, study::kZoomTarget,
                      {.zoom_in = in,
                       .func_end = std::move(end),
                       .scale = study::kZoomScale,
                       .seconds = study::kZoomSeconds});
}

// The intro is due until its end; otherwise the lit study's ambience.
void MediumsStudy::StartIntroOrAmbience() {
  if (!Done(study::kBegin)) {
    // Darkened before the video is started, so that the lit room is not seen ahead of the intro.
    SetColour(0.0);
    see_intro();
    return;
  }
  hubs().common_impl.EnvPlay({study::kAmbience}, 1.0, std::nullopt);
}

void MediumsStudy::see_intro() {
  videos_.Play(world(), intro_);
  Report("intro_started");
}

void MediumsStudy::clk_tutorialcheck() { Tutorial("tutorial_start"); }

// First link of a chain: zoom in, EntranceWalk, EntranceZoomOut, EntranceEnd. The lock taken here
// is released only in the last link, so every link has to pass on its end callback or input stays
// locked.
void MediumsStudy::see_ethan_start() {
  Lock(true);
  Zoom(true, [this] { EntranceWalk(); });
  Sfx(study::kDoorSound);
}
void MediumsStudy::EntranceWalk() {
  hubs().cmn.AnimPlay(
      study::kEthanEnter, [this] { EntranceZoomOut(); }, std::nullopt);
}
void MediumsStudy::EntranceZoomOut() {
  Zoom(false, [this] { EntranceEnd(); });
}
void MediumsStudy::EntranceEnd() {
  Lock(false);
  // The event is fired after the unlock, when Ethan has arrived and the view is back at its normal
  // size.
  SetAndFire(study::kSeeEthan);
  Tutorial("tutorial_dlg");
}

// No test of the event: the dialogue starts on every click on Ethan.
void MediumsStudy::dlg_ethan1() { PlayDialogue(world(), ethan1_); }

void MediumsStudy::dlg_ethan2() { PlayDialogue(world(), ethan2_); }

// Ethan drinks before phrase 2; a dialogue skipped in phrase 1 never comes here.
void MediumsStudy::SedativeHook(PhraseContinuation next) {
  Lock(true);
  // The voice of phrase 1 may still be sounding when the hook is entered, so it is stopped before
  // the drinking animation.
  hubs().cmn.StopAudio("voc", study::kEthan2Voice, std::nullopt);
  platform::SceneGraph& scene = world().platform().scene();
  // The two animations trade places by alpha, and the callback below trades them back; both halves
  // must stay in step or Ethan is drawn twice or not at all.
  scene.SetNum(study::kSedativeAnim, Num::alp, 1.0);
  scene.SetNum(study::kTalkAnim, Num::alp, 0.0);
  hubs().cmn.AnimPlay(
      study::kSedativeAnim,
      [this, next] {
        platform::SceneGraph& s = world().platform().scene();
        s.SetNum(study::kSedativeAnim, Num::alp, 0.0);
        s.SetNum(study::kTalkAnim, Num::alp, 1.0);
        Sfx(study::kPaperSound);
        Lock(false);
        // An empty continuation is allowed: the picture and the lock are restored all the same.
        if (next) next();
      },
      std::nullopt);
}

void MediumsStudy::dlg_ethan3() { PlayDialogue(world(), ethan3_); }

// Follows dialogue 3 and mirrors the entrance: zoom in, walk, zoom out, then the picture fades in.
// The lock is held until ExitEnd.
void MediumsStudy::ExitZoomIn() {
  Lock(true);
  Sfx(study::kLeaveSound);
  Zoom(true, [this] { ExitWalk(); });
}
void MediumsStudy::ExitWalk() {
  // The still figure is hidden first, otherwise it would stand beside the walking one.
  world().platform().scene().SetNum(study::kEthanStatic, Num::alp, 0.0);
  hubs().cmn.AnimPlay(
      study::kEthanExit, [this] { ExitZoomOut(); }, std::nullopt);
}
void MediumsStudy::ExitZoomOut() {
  Zoom(false, [this] { ExitPicture(); });
}
void MediumsStudy::ExitPicture() {
  PlayAlphaKeys(world(), study::kCastleRoadPicture, {{0.0, 0.0}, {study::kPictureFade, 1.0}},
                [this] { ExitEnd(); });
}
void MediumsStudy::ExitEnd() {
  Lock(false);
  // The picture takes clicks only from here, after its fade has reached alpha 1.
  world().platform().scene().SetNum(study::kCastleRoadPicture, Num::input, 1.0);
  SetAndFire(study::kDlgEthan3);
  Bbt(study::kDlg3Text);
  hubs().cmn.PlayMusEnv(std::string(study::kDanger2), std::nullopt);
}

void MediumsStudy::see_castleroad() { videos_.Play(world(), castle_road_); }

}  // namespace game::level1
