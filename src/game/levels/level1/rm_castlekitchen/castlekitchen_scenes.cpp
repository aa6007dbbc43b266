// The kitchen's sequences: the first stone's three clicks, the falling
// video that leaves the room for the spirits room, and the skeleton fall.
// Each step starts one action and names the next step as its end.
#include <fmt/format.h>

#include "game/levels/common/room_pattern/alpha_keys.h"
#include "game/levels/level1/rm_castlekitchen/castlekitchen.h"
#include "game/shared/world.h"

namespace game::level1 {

using platform::Num;

namespace {

constexpr const char* kClickPlace = "obj_firststone_clk";
constexpr const char* kTurnStone = "anm_firststone_turn_stone";
constexpr const char* kNote = "spr_firststone_note_big";
constexpr const char* kMonsterVideo = "vid_firststone_monster_show";
constexpr const char* kMonster = "anm_castlekitchen_monster";
constexpr const char* kSpiritsRoom = "rm_spiritsroom";
constexpr double kNoteFade = 0.25;
constexpr int kEaseKind = 3;

// The enlarged click area over the whole large note.
constexpr double kNoteZ = 50.0;
// In the order x, y, width, height: a 500 by 700 rectangle centred on the origin, from -250 to 250
// across and from -350 to 350 down.
constexpr double kNoteArea[] = {-250.0, -350.0, 500.0, 700.0};

}  // namespace

void CastleKitchen::BuildSequences() {
  falling_ = {.event = "see_falling",
              .video = "vid_castlekitchen_falling",
              .tracks = {{"sfx", "audio/level1/aud_castlekitchen_vidfall"},
                         {"voc", "audio/level1/aud_evil_gloamveil_spirit_voc"}},
              .fire = true,
              .ambience = {"audio/level1/aud_rm_fireplace_env"},
              .music = "audio/aud_danger_moment1_mus",
              .then = [this] {
                // A switch to a room this build lacks would save it as the room to enter.
                if (!world().Find(kSpiritsRoom)) {
                  world().log().Write(
                      fmt::format("{}: no room '{}' to fall into yet", Name(), kSpiritsRoom));
                  return;
                }
                hubs().cmn.GotoRoom(kSpiritsRoom, std::nullopt, std::nullopt);
              }};
}

void CastleKitchen::SetColour(double v) const {
  platform::SceneGraph& scene = world().platform().scene();
  for (Num n : {Num::color_r, Num::color_g, Num::color_b}) scene.SetNum(kRoom, n, v);
}

// Writes the count back before acting, so from the first click on the field exists and
// PreOpenSteps will call the stone's handler. The count rises only at the end of a step, in
// FinishClick; a count of 3 starts nothing.
void CastleKitchen::ClickStone() {
  const int count = SavedClicks().value_or(0);
  StoreClicks(count);
  switch (count) {
    case 0:
      TurnStone();
      break;
    case 1:
      ShowNote();
      break;
    case 2:
      HideNoteAndShowMonster();
      break;
    default:
      break;
  }
}

void CastleKitchen::TurnStone() {
  Lock(true);
  PlayStep(
      kTurnStone,
      [this] {
        Bbt("bbt_firststone_click_1");
        FinishClick(0);
      },
      std::string("aud_clk_stone"));
}

// The fade-in runs from 0 to 1 by time 0.25. Its end stores 2, which makes StoneZoneHandler lay
// the click place over the note for the third click.
void CastleKitchen::ShowNote() {
  Lock(true);
  Bbt("bbt_firststone_picture");
  hubs().cmn.PlayAudio("voc", "audio/level1/aud_agatha_4_voc", std::nullopt, std::nullopt);
  PlayAlphaKeys(world(), kNote, {{0.0, 0.0}, {kNoteFade, 1.0}}, [this] { FinishClick(1); });
  Sfx("audio/aud_paperzoom");
}

void CastleKitchen::HideNoteAndShowMonster() {
  Lock(true);
  // Runs once the note has faded out. The stored count stays 2 until the video is over, so a
  // restore before that shows the note again.
  PlayAlphaKeys(world(), kNote, {{0.0, 1.0}, {kNoteFade, 0.0}}, [this] {
    world().platform().scene().SetNum(kMonsterVideo, Num::alp, 1.0);
    const StepFn end = [this] {
      Bbt("bbt_firststone_click_2");
      // Marked done before FinishClick, whose call of the handler drops the count: after that only
      // Done leads StoneZoneHandler to its finished branch.
      hubs().cmn.SetEventDone(kStoneEvent);
      FinishClick(2);
      ApplyEndState(world(), {Show(kMonster), Activate(kMonster)});
    };
    // If Play returns false the end runs here; otherwise input would stay locked and the third
    // click would not be counted.
    if (!world().platform().videos().Play(kMonsterVideo, end)) end();
    Sfx("audio/level1/aud_see_monster_appear");
  });
  Sfx("audio/aud_paperzoom_out");
}

// The argument is the number of clicks before this one. The new count is stored before the handler
// is called, because StoneZoneHandler reads it back: FinishClick(1) stores 2 and the handler opens
// the note's click area.
void CastleKitchen::FinishClick(int count) {
  Lock(false);
  StoreClicks(count + 1);
  hubs().cmn.CallEventHandler(kStoneEvent, std::nullopt, std::nullopt);
}

// Restores the stone by the stored count; once the three clicks are done
// the puzzle takes the zone and the count is dropped.
void CastleKitchen::StoneZoneHandler() {
  const std::optional<int> count = SavedClicks();
  if (Done(kStoneEvent) || count.value_or(0) >= 3) {
    // The stone stays turned, as the first click left it.
    ApplyEndState(world(), {Delete(kMonsterVideo), Delete("anm_firststone_anim_spirit"),
                            Delete(kClickPlace), AtFrame(kTurnStone, 999),
                            AtFrame("anm_firststone_static", 900)});
    // A later call of the handler comes through this branch again, so the puzzle is started only
    // if its event has not started yet.
    if (!IsExpedition() && !hubs().cmn.IsEventStart(AgathaPower::kWinEvent)) agatha_.Start();
    StoreClicks(std::nullopt);
    return;
  }
  if (count.value_or(0) >= 1) ApplyEndState(world(), {AtFrame(kTurnStone, 999)});
  // Counts 0 and 1 need no more; only after the second click is the large note open.
  if (count.value_or(0) != 2) return;
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kNote, Num::alp, 1.0);
  scene.SetNum(kNote, Num::input, 0.0);
  scene.SetNum(kClickPlace, Num::pos_x, 0.0);
  scene.SetNum(kClickPlace, Num::pos_y, 0.0);
  scene.SetNum(kClickPlace, Num::pos_z, kNoteZ);
  scene.SetNum(kClickPlace, Num::inputrect_init, 1.0);
  scene.SetNum(kClickPlace, Num::inputrect_x, kNoteArea[0]);
  scene.SetNum(kClickPlace, Num::inputrect_y, kNoteArea[1]);
  scene.SetNum(kClickPlace, Num::inputrect_w, kNoteArea[2]);
  scene.SetNum(kClickPlace, Num::inputrect_h, kNoteArea[3]);
}

void CastleKitchen::Falling() {
  videos_.Play(world(), falling_);
  SetColour(0.0);
}

// The basket falls with a skeleton: the room view zooms onto it and back.
void CastleKitchen::SkeletonFall() {
  Lock(true);
  using Key = platform::TrackPlayer::Key;
  // Both tracks share their times, so zoom and shift move together: in by 0.3, held to 0.9 by two
  // equal keys, back by 1.5.
  const std::vector<Key> scale = {{.time = 0.0, .kind = kEaseKind, .v = {1.0, 1.0}},
                                  {.time = 0.3, .kind = kEaseKind, .v = {1.5, 1.5}},
                                  {.time = 0.9, .kind = kEaseKind, .v = {1.5, 1.5}},
                                  {.time = 1.5, .kind = kEaseKind, .v = {1.0, 1.0}}};
  const std::vector<Key> position = {{.time = 0.0, .kind = kEaseKind, .v = {0.0, 0.0}},
                                     {.time = 0.3, .kind = kEaseKind, .v = {-400.0, -380.0}},
                                     {.time = 0.9, .kind = kEaseKind, .v = {-400.0, -380.0}},
                                     {.time = 1.5, .kind = kEaseKind, .v = {0.0, 0.0}}};
  platform::TrackPlayer& tracks = world().platform().tracks();
  tracks.Play(kRoom, platform::TrackTarget::ScalePair(), scale, false);
  // Only the position track gets this end. The scale track stops at the same time, 1.5, and a
  // second end would show the text twice.
  const StepFn end = [this] {
    Bbt("bbt_castlekitchen_skeleton_fall");
    Lock(false);
  };
  // When the track does not start there is no end to wait for, so it runs at once and releases the
  // lock.
  if (!tracks.Play(kRoom, platform::TrackTarget::Pos(), position, false, end)) end();
}

}  // namespace game::level1
