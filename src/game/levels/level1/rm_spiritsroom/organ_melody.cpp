/*
 * Runs the organ's note puzzle from its start through key presses to the win, and restores it on a
 * replay. A press is checked against the model: a right key lights a target and moves the counter
 * on, a wrong one resets both. When a press ends with the counter past the last note, the win
 * animation plays, and its end marks the event done and calls the handlers. The counter is stored
 * through the puzzle object, and the room handler later chooses between the saved position and the
 * end picture.
 */
#include "game/levels/level1/rm_spiritsroom/organ_melody.h"

#include <fmt/format.h>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/common/room_pattern/alpha_keys.h"
#include "game/levels/common/room_pattern/end_state.h"
#include "game/shared/world.h"

namespace game::level1 {

using platform::Num;

namespace {

constexpr const char* kWinAnim = "anm_organ_mmgmusic_win";
constexpr const char* kNotesReaction = "anm_organ_notes_hh";
constexpr const char* kWhiteKeyAnim = "anm_organ_use_whitekey";
constexpr double kLightUp = 0.25;
constexpr double kFadeOut = 0.1;
// The note of key k is entry k - 2; there is no key 1.
constexpr const char* kNoteNames[] = {"c1", "d1", "e1", "f1", "g1", "a1", "b1", "c2", "d2"};

std::string Target(int n) { return "spr_mmg_music_targets_add" + std::to_string(n); }

// Alpha, input and active change together, so a hidden layer cannot go on taking clicks.
void SetLayer(platform::SceneGraph& scene, const std::string& object, double on) {
  scene.SetNum(object, Num::alp, on);
  scene.SetNum(object, Num::input, on);
  scene.SetNum(object, Num::active, on);
}

// The organ acts in its room's name.
ContentActions OrganActs(const GameModule& room) {
  return ContentActions(room.world(), room.Name());
}

}  // namespace

// The puzzle object keeps a reference chain to `state_` and `model_`, so the header must declare
// it after both. Skipping enters by WinAnim, the same way as a played win, and `busy` holds from
// that moment.
OrganMelody::OrganMelody(const GameModule& owner)
    : owner_(owner),
      puzzle_(PuzzleSpec{.name = kName,
                         .room = owner.Name(),
                         .zone = kZone,
                         .layer = kLayer,
                         .saved_field = kSavedField,
                         .skip = [this] { WinAnim(); },
                         .reset = [this] { Reset(); },
                         .busy = [this] { return model_.winning; }},
              state_) {}

World& OrganMelody::world() const { return owner_.world(); }

bool OrganMelody::Done() const { return OrganActs(owner_).Done(kWinEvent); }

// On a replay the melody has started or been won already.
void OrganMelody::Start() {
  if (OrganActs(owner_).Started(kWinEvent)) return;
  world().platform().scene().Delete(kWhiteKeyAnim);
  ShowLayer();
}

void OrganMelody::ShowLayer() {
  // A finished puzzle is not opened again.
  if (Done()) return;
  OrganActs(owner_).ShowMiniGame(kName);
  platform::SceneGraph& scene = world().platform().scene();
  SetLayer(scene, kLayer, 1.0);
  // The start in play has deleted the key's animation already.
  if (scene.Exists(kWhiteKeyAnim)) scene.SetNum(kWhiteKeyAnim, Num::alp, 0.0);
}

void OrganMelody::KeyClick(int key) {
  // Also guards the name table below, which has no entry for a key outside 2 to 10.
  if (!OrganMelodyModel::IsKey(key)) return;
  const ContentActions act = OrganActs(owner_);
  StepFn end;
  if (model_.IsNext(key)) {
    act.Sound("audio/level1/aud_sign_blue");
    // The fade starts from the target's current alpha, so a target still fading out after a reset
    // does not jump. It must come before the increment, which moves the counter to the next
    // target.
    PlayAlphaKeys(world(), Target(model_.cur_note),
                  {{0.0, world().platform().scene().GetNum(Target(model_.cur_note), Num::alp)},
                   {kLightUp, 1.0}});
    ++model_.cur_note;
    // The test reads the counter as it stands when this press ends.
    end = [this] {
      // After the fifth right note the counter is 6, which is past the length of 5.
      if (model_.Complete()) WinAnim();
      Save();
    };
  } else {
    act.Say("bbt_organ_mmg_wrongkey");
    // The counter returns to 1 at once; `end` stays empty, so nothing more happens when this key's
    // animation is over.
    Reset();
  }
  act.Play("anm_organ_key" + std::to_string(key), std::move(end), std::nullopt);
  // Key 6 gives index 6 - 2 = 4, the note "g1".
  act.Sound(std::string("audio/level1/aud_") + kNoteNames[key - OrganMelodyModel::kFirstKey]);
}

void OrganMelody::WinAnim() {
  // Several presses can end after the melody is complete, and a skip comes here too; only the
  // first call passes. Reset and Load clear the flag.
  if (model_.winning) return;
  model_.winning = true;
  OrganActs(owner_).Lock(true);
  platform::SceneGraph& scene = world().platform().scene();
  SetLayer(scene, kLayer, 0.0);
  SetLayer(scene, kWinAnim, 1.0);
  scene.SetNum(kNotesReaction, Num::alp, 0.0);
  OrganActs(owner_).Play(
      kWinAnim,
      [this] {
        OrganActs(owner_).Lock(false);
        Win();
      },
      "aud_win_play_melody");
}

void OrganMelody::Win() {
  const ContentActions act = OrganActs(owner_);
  act.WinMiniGame(kName);
  // Leaving acts only on a started event that is not done yet.
  act.HideMiniGame(kName);
  // Done must be set before the calls: RoomHandler is subscribed under the room's name and tests
  // it, and would otherwise reload the counter instead of showing the end picture.
  act.SetDone(kWinEvent);
  act.Call(kWinEvent, kZone);
  act.Call(kWinEvent, owner_.Name());
}

void OrganMelody::Save() { puzzle_.Save(world()); }

int OrganMelody::SavedNote() {
  const platform::Value* found = puzzle_.Saved(world());
  if (!found) return 1;
  const platform::Value& saved = *found;
  // Read into a scratch model, so a refused value leaves the live one untouched. An absent value
  // gives 1 without a log line; a refused one is logged.
  if (OrganMelodyModel read; OrganMelodyState(read).Load(saved)) return read.cur_note;
  world().log().Write(
      fmt::format("rm_spiritsroom: saved cur_note {} is not 1 to 6; the melody starts over",
                  platform::ForTrace(saved)));
  return 1;
}

void OrganMelody::Load() {
  model_.cur_note = SavedNote();
  model_.winning = false;
  platform::SceneGraph& scene = world().platform().scene();
  SetLayer(scene, kLayer, 1.0);
  if (scene.Exists(kWhiteKeyAnim)) scene.SetNum(kWhiteKeyAnim, Num::alp, 0.0);
  ShowTargets();
  // Writes back the counter in use, so a refused value is replaced by 1.
  Save();
}

void OrganMelody::ShowTargets() const {
  platform::SceneGraph& scene = world().platform().scene();
  // The counter names the next note, so with 3 the targets 1 and 2 are lit.
  for (int n = 1; n < model_.cur_note; ++n) scene.SetNum(Target(n), Num::alp, 1.0);
}

void OrganMelody::Reset() {
  model_.Reset();
  platform::SceneGraph& scene = world().platform().scene();
  // Goes over all five targets, lit or not; one already at 0 simply fades from 0 to 0.
  for (int n = 1; n <= OrganMelodyModel::kLength; ++n)
    PlayAlphaKeys(world(), Target(n), {{0.0, scene.GetNum(Target(n), Num::alp)}, {kFadeOut, 0.0}});
  Save();
}

std::vector<std::string> OrganMelody::Objects() {
  std::vector<std::string> objects = {kLayer,
                                      kWinAnim,
                                      kNotesReaction,
                                      "spr_organ_crownpommel",
                                      "spr_spiritsroom_organ_crownpommel_1",
                                      "spr_spiritsroom_organ_crownpommel_2"};
  for (int key = OrganMelodyModel::kFirstKey; key <= OrganMelodyModel::kLastKey; ++key)
    objects.push_back("anm_organ_key" + std::to_string(key));
  for (int n = 1; n <= OrganMelodyModel::kLength; ++n) objects.push_back(Target(n));
  return objects;
}

void OrganMelody::RegisterHandler() {
  const ContentActions act = OrganActs(owner_);
  act.Hint(kWinEvent, ClickHint(owner_.Name(), kLayer, kZone));
  act.Subscribe(
      kWinEvent, [this] { RoomHandler(); }, owner_.Name());
}

// Runs live from the win and at every replay: the end picture once won,
// the saved counter while it runs.
void OrganMelody::RoomHandler() {
  if (!Done()) {
    // A melody neither started nor won needs nothing here.
    if (OrganActs(owner_).Started(kWinEvent)) Load();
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
