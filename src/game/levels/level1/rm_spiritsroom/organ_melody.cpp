// The organ's melody, played inside the organ zone: five notes on nine
// keys, no demonstration. The counter is the position of the next note;
// it is saved as "cur_note" in the entry of win_mmgmusic after every
// correct note's press and at every reset. Keys take no input lock, so
// presses overlap; the win runs once per run of the puzzle.
#include <fmt/format.h>
#include <cmath>

#include "game/levels/common/room_pattern/alpha_keys.h"
#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"
#include "game/shared/world.h"

namespace game::level1 {

using platform::Num;

namespace {

constexpr const char* kGame = "mmgmusic";
constexpr const char* kZone = "zz_organ";
constexpr const char* kLayer = "obj_mmg_music";
constexpr const char* kWinAnim = "anm_organ_mmgmusic_win";
constexpr const char* kNotesReaction = "anm_organ_notes_hh";
constexpr const char* kWhiteKeyAnim = "anm_organ_use_whitekey";
constexpr const char* kField = "cur_note";
constexpr double kLightUp = 0.25;
constexpr double kFadeOut = 0.1;
// The note of key k is entry k - 2; there is no key 1.
constexpr const char* kNoteNames[] = {"c1", "d1", "e1", "f1", "g1", "a1", "b1", "c2", "d2"};

std::string Target(int n) { return "spr_mmg_music_targets_add" + std::to_string(n); }

void SetLayer(platform::SceneGraph& scene, const std::string& object, double on) {
  scene.SetNum(object, Num::alp, on);
  scene.SetNum(object, Num::input, on);
  scene.SetNum(object, Num::active, on);
}

}  // namespace

bool MelodyState::Load(const platform::Value& saved) {
  if (!saved.is_number()) return false;
  const double v = saved.get<double>();
  if (!std::isfinite(v) || v != std::floor(v) || v < 1 || v > kLength + 1) return false;
  cur_note = static_cast<int>(v);
  return true;
}

SpiritsRoom::SpiritsRoom()
    : RoomBase(kRoom),
      melody_puzzle_(PuzzleSpec{.name = kGame,
                                .room = kRoom,
                                .zone = kZone,
                                .layer = kLayer,
                                .saved_field = kField,
                                .skip = [this] { MusicWinAnim(); },
                                .reset = [this] { MusicReset(); },
                                .busy = [this] { return melody_.winning; }},
                     melody_) {
  RegisterHooks();
}

ZoneHooks SpiritsRoom::OrganHooks() { return melody_puzzle_.Hooks(*this); }

// The second of the two organ uses starts the melody; on a replay it has
// started or been won already.
void SpiritsRoom::OrganStart() {
  if (Act().Started(kMelodyWin)) return;
  world().platform().scene().Delete(kWhiteKeyAnim);
  MusicStart();
}

void SpiritsRoom::MusicInit() {
  melody_.cur_note = 1;
  melody_.winning = false;
}

void SpiritsRoom::MusicStart() {
  if (Done(kMelodyWin)) return;
  Act().ShowMiniGame(kGame);
  platform::SceneGraph& scene = world().platform().scene();
  SetLayer(scene, kLayer, 1.0);
  // The start in play has deleted the key's animation already.
  if (scene.Exists(kWhiteKeyAnim)) scene.SetNum(kWhiteKeyAnim, Num::alp, 0.0);
}

void SpiritsRoom::MusicKeyClick(int key) {
  if (key < 2 || key > 10) return;
  StepFn end;
  if (melody_.cur_note <= kMelodyLength && kMelody[melody_.cur_note - 1] == key) {
    Act().Sound("audio/level1/aud_sign_blue");
    PlayAlphaKeys(world(), Target(melody_.cur_note),
                  {{0.0, world().platform().scene().GetNum(Target(melody_.cur_note), Num::alp)},
                   {kLightUp, 1.0}});
    ++melody_.cur_note;
    // The test reads the counter as it stands when this press ends.
    end = [this] {
      if (MusicCheckWin()) MusicWinAnim();
      MusicSave();
    };
  } else {
    Act().Say("bbt_organ_mmg_wrongkey");
    MusicReset();
  }
  Act().Play("anm_organ_key" + std::to_string(key), std::move(end), std::nullopt);
  Act().Sound(std::string("audio/level1/aud_") + kNoteNames[key - 2]);
}

bool SpiritsRoom::MusicCheckWin() const { return melody_.cur_note > kMelodyLength; }

void SpiritsRoom::MusicWinAnim() {
  if (melody_.winning) return;
  melody_.winning = true;
  Act().Lock(true);
  platform::SceneGraph& scene = world().platform().scene();
  SetLayer(scene, kLayer, 0.0);
  SetLayer(scene, kWinAnim, 1.0);
  scene.SetNum(kNotesReaction, Num::alp, 0.0);
  Act().Play(
      kWinAnim,
      [this] {
        Act().Lock(false);
        MusicWin();
      },
      "aud_win_play_melody");
}

void SpiritsRoom::MusicWin() {
  const ContentActions act = Act();
  act.WinMiniGame(kGame);
  // Leaving acts only on a started event that is not done yet.
  act.HideMiniGame(kGame);
  act.SetDone(kMelodyWin);
  act.Call(kMelodyWin, kZone);
  act.Call(kMelodyWin, kRoom);
}

void SpiritsRoom::MusicSave() { melody_puzzle_.Save(world()); }

int SpiritsRoom::SavedNote() {
  const platform::Value* found = melody_puzzle_.Saved(world());
  if (!found) return 1;
  const platform::Value& saved = *found;
  if (MelodyState read; read.Load(saved)) return read.cur_note;
  world().log().Write(fmt::format(
      "rm_spiritsroom: saved cur_note {} is not 1 to 6; the melody starts over", saved.dump()));
  return 1;
}

void SpiritsRoom::MusicLoad() {
  melody_.cur_note = SavedNote();
  melody_.winning = false;
  platform::SceneGraph& scene = world().platform().scene();
  SetLayer(scene, kLayer, 1.0);
  if (scene.Exists(kWhiteKeyAnim)) scene.SetNum(kWhiteKeyAnim, Num::alp, 0.0);
  MusicShowTargets();
  MusicSave();
}

void SpiritsRoom::MusicShowTargets() const {
  platform::SceneGraph& scene = world().platform().scene();
  for (int n = 1; n < melody_.cur_note; ++n) scene.SetNum(Target(n), Num::alp, 1.0);
}

void SpiritsRoom::MusicReset() {
  melody_.cur_note = 1;
  melody_.winning = false;
  platform::SceneGraph& scene = world().platform().scene();
  for (int n = 1; n <= kMelodyLength; ++n)
    PlayAlphaKeys(world(), Target(n), {{0.0, scene.GetNum(Target(n), Num::alp)}, {kFadeOut, 0.0}});
  MusicSave();
}

std::vector<std::string> SpiritsRoom::OrganObjects() {
  std::vector<std::string> objects = {kLayer,
                                      kWinAnim,
                                      kNotesReaction,
                                      "spr_organ_crownpommel",
                                      "spr_spiritsroom_organ_crownpommel_1",
                                      "spr_spiritsroom_organ_crownpommel_2"};
  for (int key = 2; key <= 10; ++key) objects.push_back("anm_organ_key" + std::to_string(key));
  for (int n = 1; n <= kMelodyLength; ++n) objects.push_back(Target(n));
  return objects;
}

void SpiritsRoom::RegisterMelodyHandler() {
  Act().Hint(kMelodyWin, ClickHint(kRoom, kLayer, kZone));
  Act().Subscribe(
      kMelodyWin, [this] { MelodyRoomHandler(); }, std::string(kRoom));
}

// Runs live from the win and at every replay: the end picture once won,
// the saved counter while it runs.
void SpiritsRoom::MelodyRoomHandler() {
  if (!Done(kMelodyWin)) {
    if (Act().Started(kMelodyWin)) MusicLoad();
    return;
  }
  platform::SceneGraph& scene = world().platform().scene();
  SetLayer(scene, kLayer, 0.0);
  // A pommel already taken left the scene with its pick-up.
  ApplyEndState(world(), {Unless("get_crownpommel", {Enable("spr_organ_crownpommel")}),
                          AtFrame(kWinAnim, 300), Enable(kWinAnim),
                          Show("spr_spiritsroom_organ_crownpommel_2"), Delete(kNotesReaction),
                          Delete("spr_spiritsroom_organ_crownpommel_1")});
}

}  // namespace game::level1
