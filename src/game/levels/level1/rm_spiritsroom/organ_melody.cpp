// The organ's melody: five notes on nine keys, counted at each click and
// judged when a correct key's press animation ends. The counter is saved in
// the win event's entry; a wrong key starts the count again.
#include <array>
#include <string>

#include <fmt/format.h>

#include "game/levels/common/room_pattern/alpha_keys.h"
#include "game/levels/common/room_pattern/end_state.h"
#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"
#include "game/shared/world.h"

namespace game::level1 {

namespace {

constexpr const char* kLayer = "obj_mmg_music";
constexpr const char* kWinAnim = "anm_organ_mmgmusic_win";
constexpr const char* kNotesReaction = "anm_organ_notes_hh";
constexpr const char* kWhiteKeyAnim = "anm_organ_use_whitekey";
constexpr int kFirstKey = 2;
constexpr std::array<int, MelodyState::kNotes> kWinNotes = {2, 6, 7, 9, 3};
// The note of each key, from key 2 up.
constexpr std::array<const char*, 9> kNoteNames = {"c1", "d1", "e1", "f1", "g1",
                                                   "a1", "b1", "c2", "d2"};

std::string Target(int position) { return "spr_mmg_music_targets_add" + std::to_string(position); }

}  // namespace

void MelodyState::Reset() {
  cur_note_ = 1;
  fade_out_ = true;
}

platform::Value MelodyState::Save() const {
  platform::Value saved = platform::Value::object();
  saved[kField] = cur_note_;
  return saved;
}

bool MelodyState::Load(const platform::Value& saved) {
  fade_out_ = false;
  if (!saved.is_object() || !saved.contains(kField) || !saved.at(kField).is_number()) return false;
  const double n = saved.at(kField).get<double>();
  if (n < 1 || n > kNotes + 1 || n != static_cast<int>(n)) return false;
  cur_note_ = static_cast<int>(n);
  return true;
}

void MelodyState::Show() {
  if (!world_) return;
  platform::SceneGraph& scene = world_->platform().scene();
  scene.SetNum(kWhiteKeyAnim, platform::Num::alp, 0.0);
  for (int n = 1; n <= kNotes; ++n) {
    const bool lit = n < cur_note_;
    if (fade_out_ && !lit)
      PlayAlphaKeys(*world_, Target(n),
                    {{0.0, scene.GetNum(Target(n), platform::Num::alp)}, {0.1, 0.0}});
    else
      scene.SetNum(Target(n), platform::Num::alp, lit ? 1.0 : 0.0);
  }
  fade_out_ = false;
}

PuzzleSpec SpiritsRoom::MelodySpec() {
  return {.name = "mmgmusic",
          .room = kRoom,
          .zone = "zz_organ",
          .layer = kLayer,
          .win_anim = [this](StepFn done) { MusicWinAnim(std::move(done)); }};
}

// The second of the notes and the white key starts the melody.
void SpiritsRoom::OrganStart(const std::string& other) {
  if (!Done(other) || hubs().cmn.IsEventStart(kMelodyWin)) return;
  world().platform().scene().Delete(kWhiteKeyAnim);
  winning_ = false;
  music_.Start(world());
}

void SpiritsRoom::MusicKeyClick(int key) {
  if (key < kFirstKey || key >= kFirstKey + static_cast<int>(kNoteNames.size())) return;
  StepFn end{};
  const int pos = melody_.cur_note();
  if (pos <= MelodyState::kNotes && kWinNotes[pos - 1] == key) {
    Sfx("audio/level1/aud_sign_blue");
    const double from = world().platform().scene().GetNum(Target(pos), platform::Num::alp);
    PlayAlphaKeys(world(), Target(pos), {{0.0, from}, {0.25, 1.0}});
    melody_.Advance();
    end = [this] {
      // A complete melody wins once, however many press animations end on it.
      const bool win = melody_.Complete() && !winning_;
      if (win) winning_ = true;
      music_.Changed(world(), win);
    };
  } else {
    Bbt("bbt_organ_mmg_wrongkey");
    melody_.Reset();
    melody_.Show();
    music_.Changed(world(), false);
  }
  hubs().cmn.AnimPlay(
      "anm_organ_key" + std::to_string(key), end ? end : [] {}, std::nullopt);
  Sfx(fmt::format("audio/level1/aud_{}", kNoteNames[key - kFirstKey]));
}

void SpiritsRoom::MusicWinAnim(StepFn done) {
  ApplyEndState(world(), {Hide(kLayer), Enable(kWinAnim), Show(kWinAnim), Hide(kNotesReaction)});
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kLayer, platform::Num::input, 0.0);
  scene.SetNum(kLayer, platform::Num::active, 0.0);
  PlayStep(kWinAnim, std::move(done), "aud_win_play_melody");
}

void SpiritsRoom::MusicRoomHandler() {
  const bool done = Done(kMelodyWin);
  if (!done) winning_ = false;
  music_.RoomHandler(world());
  if (!done) return;
  platform::SceneGraph& scene = world().platform().scene();
  ApplyEndState(world(), {Enable("spr_organ_crownpommel"), Hide(kLayer), AtFrame(kWinAnim, 300),
                          Enable(kWinAnim), Show("spr_spiritsroom_organ_crownpommel_2"),
                          Delete(kNotesReaction), Delete("spr_spiritsroom_organ_crownpommel_1")});
  scene.SetNum(kLayer, platform::Num::input, 0.0);
  scene.SetNum(kLayer, platform::Num::active, 0.0);
}

bool SpiritsRoom::Skip(const std::string& event) {
  if (event != kMelodyWin || winning_) return false;
  winning_ = true;
  if (music_.Skip(world(), event)) return true;
  winning_ = false;
  return false;
}

bool SpiritsRoom::Reset(const std::string& event) {
  if (winning_) return false;
  return music_.Reset(world(), event);
}

}  // namespace game::level1
