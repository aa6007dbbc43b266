/*
 * Runs a flashback as numbered steps: FlashbackInit stores the set-up, FlashbackShow plays one
 * step, and FlashbackHide brings the room back and deletes what was played. Init has to come
 * first, as the names of videos, texts and sounds are built from its prefixes. Show and Hide each
 * hold a custom lock until a timer releases it. Two fields link the steps: vid_ended_ decides
 * whether the next change fades or cuts, and played_ identifies the latest step and lists the
 * objects to delete.
 */
#include "game/toolkit/flashbacks.h"

#include "game/toolkit/string_helpers.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Num;
using platform::TrackPlayer;
using platform::TrackTarget;
using platform::Value;

// The x value is an offset from the dialog's continue object, while y and z are set as they stand.
constexpr double kLipX = -110.0;
constexpr double kLipY = 220.0;
constexpr double kLipZ = 33.0;

std::string SecondPiece(const std::string& name) {
  const std::vector<std::string> pieces = Divide(name, std::nullopt);
  return pieces.size() > 1 ? pieces[1] : std::string();
}

// Changes the name only when it begins with lead: "vid_a_vid2" with lead "vid_a_vid" and "aud"
// becomes "aud2". Otherwise the name is left alone and the result is false.
bool ReplaceLead(std::string& name, const std::string& lead, const std::string& with) {
  if (!name.starts_with(lead)) return false;
  name = with + name.substr(lead.size());
  return true;
}

}  // namespace

void Flashbacks::FlashbackInit(const FlashbackSetup& setup) {
  setup_ = setup;
  played_.clear();
  vid_ended_ = false;
  // Read once here, so the hiding of the room in Show and its return in Hide rest on the same
  // answer even if the sub-room changes in between.
  is_zz_opened_ = world_.hubs().common.GetCurrentSubRoom();
  world_.hubs().interface.BBTHide();
}

void Flashbacks::FlashbackShow(int n, EndFn func_step) {
  Ld& ld = world_.hubs().ld;
  ld.LockCustom(std::string(kLock), 1);
  dialog_.DialogStoryShow({setup_.obj_root, setup_.str_prefix + std::to_string(n),
                           std::move(func_step), setup_.func_end, kFade});
  PlayStep(n);
  // Cleared only after PlayStep, which still needs the previous step's value; with videos,
  // clearing it earlier would turn each fade into a cut.
  vid_ended_ = false;
  // The 0.75 s wait outlasts the 0.5 s fade, so the room stays visible until the video covering it
  // has faded in.
  ld.StartTimer(kLockTime,
                [this] {
                  if (setup_.vid_prefix && !is_zz_opened_) SetRoomShown(false);
                  world_.hubs().ld.LockCustom(std::string(kLock), 0);
                },
                {});
}

void Flashbacks::PlayStep(int n) {
  // Recorded before the video starts, because the video's end callback compares its own step with
  // the last entry.
  played_.push_back(n);
  if (setup_.vid_prefix)
    PlayVideo(n);
  else
    vid_ended_ = true;
  if (setup_.lip_prefix) PlayLipSync(n);
}

void Flashbacks::PlayVideo(int n) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  LdSoundShortcuts& sound = world_.hubs().ld.sound;
  sound.SoundSfxStop(std::string(kClick), 0.0);
  sound.SoundSfx(std::string(kClick), {});
  const std::string vid = *setup_.vid_prefix + std::to_string(n);
  // The previous video is found by number, not through played_. For step 1 the name ends in 0, and
  // the Exists test in detach_previous copes when there is no such object.
  const std::string previous = *setup_.vid_prefix + std::to_string(n - 1);
  p.videos().Play(vid, [this, vid, n] {
    // An earlier step's video ending late says nothing of the latest one.
    if (!played_.empty() && played_.back() == n) vid_ended_ = true;
    platform::Platform& pl = world_.platform();
    // Once played, the video swells from 1 to 1.05 over a second, then drifts. Drift starts from
    // the scale it finds, so there is no jump between the two.
    std::vector<TrackPlayer::Key> keys = {{0.0, 0, {1.0, 1.0, 0.0}}, {1.0, 0, {1.05, 1.05, 0.0}}};
    pl.tracks().Play(vid, TrackTarget::ScalePair(), std::move(keys), false,
                     [this, vid] { Drift(vid); });
  });
  if (!scene.Exists(vid)) return;
  scene.Attach(vid, setup_.obj_root);
  const auto detach_previous = [this, previous, vid] {
    platform::SceneGraph& s = world_.platform().scene();
    if (previous != vid && s.Exists(previous)) s.Detach(previous);
  };
  // If the previous video had ended, the new one fades in and the old one is detached only when
  // the fade is over, so it stays attached during the change. If it was cut short, the swap is
  // immediate.
  if (vid_ended_) {
    Fade(vid, 0.0, 1.0, kFade, 0, detach_previous);
  } else {
    scene.SetNum(vid, Num::alp, 1.0);
    detach_previous();
  }
}

// The difference shifts the numbering: step 2 with aud_count_dif 3 gives the prefix followed by
// "5_voc".
std::string Flashbacks::LipName(int n) const {
  return *setup_.lip_prefix + std::to_string(n + setup_.aud_count_dif) + "_voc";
}

std::optional<std::string> Flashbacks::PerStep(const Value& prefix, int n,
                                               std::string_view suffix) {
  if (prefix.is_array()) {
    // Steps count from 1 and lists from 0, so step 1 reads element 0. A step below 1 would wrap in
    // the cast, which is why n is tested before the index is used.
    const std::size_t i = static_cast<std::size_t>(n - 1);
    if (n < 1 || i >= prefix.size() || !prefix[i].is_string()) return std::nullopt;
    return prefix[i].get<std::string>();
  }
  if (prefix.is_string())
    return prefix.get<std::string>() + std::to_string(n) + std::string(suffix);
  return std::nullopt;
}

std::string Flashbacks::VoiceOf(int n, const std::string& lip) const {
  // A configured voice wins. Otherwise the name comes from the lip-sync video: with "hall" as the
  // second piece of the room's name, "vid_hall_vid2_voc" becomes "aud2_voc". The piece from the
  // lip prefix is tried next, and if neither fits the video's name is used unchanged.
  if (std::optional<std::string> voice = PerStep(setup_.voice_prefix, n, "_voc")) return *voice;
  std::string name = lip;
  const auto* room = world_.FindAs<RoomModule>(RoomModule::kName);
  const std::string on_screen = room ? room->GetCurrent() : std::string();
  if (!ReplaceLead(name, "vid_" + SecondPiece(on_screen) + "_vid", "aud"))
    ReplaceLead(name, "vid_" + SecondPiece(*setup_.lip_prefix) + "_vid", "aud");
  return name;
}

void Flashbacks::PlayLipSync(int n) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  const std::string lip = LipName(n);
  const std::string old = LipName(n - 1);
  if (scene.Exists(lip)) {
    scene.SetNum(lip, Num::pos_x, scene.GetNum(StoryDialog::kContinue, Num::pos_x) + kLipX);
    scene.SetNum(lip, Num::pos_y, kLipY);
    scene.SetNum(lip, Num::pos_z, kLipZ);
    scene.Attach(lip, StoryDialog::kPanel);
    p.videos().Play(lip);
  }
  LdSoundShortcuts& sound = world_.hubs().ld.sound;
  const std::string voice = VoiceOf(n, lip);
  // The word "none" silences a step. A missing voice entry falls back to the derived name, whereas
  // a missing sound entry plays nothing.
  if (voice != "none") sound.SoundVoice(voice, std::nullopt);
  if (std::optional<std::string> sfx = PerStep(setup_.sfx_prefix, n, ""); sfx && *sfx != "none")
    sound.SoundSfx(*sfx, {});
  // The flag still describes the previous step here, or is true when there are no videos, so the
  // lip-sync fades or cuts along with the picture.
  const double time = vid_ended_ ? kFade : 0.0;
  if (scene.Exists(lip)) Fade(lip, 0.0, 1.0, time, 2, {});
  if (old == lip || !scene.Exists(old)) return;
  Fade(old, 1.0, 0.0, time, 1, [this, old] {
    platform::SceneGraph& s = world_.platform().scene();
    if (s.Exists(old)) s.Detach(old);
  });
}

// An alpha change over time; at once (and its end at once) for no time.
void Flashbacks::Fade(const std::string& obj, double from, double to, double time, int kind,
                      EndFn end) {
  platform::Platform& p = world_.platform();
  if (time <= 0.0) {
    p.scene().SetNum(obj, Num::alp, to);
    if (end) end();
    return;
  }
  p.scene().SetNum(obj, Num::alp, from);
  std::vector<TrackPlayer::Key> keys = {{0.0, 0, {from, 0.0, 0.0}}, {time, kind, {to, 0.0, 0.0}}};
  p.tracks().Play(obj, TrackTarget::Of(Num::alp), std::move(keys), false, std::move(end));
}

// Each leg lasts 4 to 5 s and moves to a scale of 1.05 to 1.15 and a point within 25 of the centre
// on each axis, so x ends between 487 and 537. The position track's end starts the next leg; the
// scale track has no callback, or legs would multiply. The chain stops when the video no longer
// exists.
void Flashbacks::Drift(const std::string& vid) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  if (!scene.Exists(vid)) return;
  platform::Random& random = p.random();
  const double t = static_cast<double>(random.Int(4000, 5000)) / 1000.0;
  const double s = static_cast<double>(random.Int(1050, 1150)) / 1000.0;
  const double dx = static_cast<double>(random.Int(-25, 25));
  const double dy = static_cast<double>(random.Int(-25, 25));
  const double sx = scene.GetNum(vid, Num::scale_x);
  const double sy = scene.GetNum(vid, Num::scale_y);
  std::vector<TrackPlayer::Key> scale = {{0.0, 0, {sx, sy, 0.0}}, {t, 3, {s, s, 0.0}}};
  p.tracks().Play(vid, TrackTarget::ScalePair(), std::move(scale), false);
  const double x = scene.GetNum(vid, Num::pos_x);
  const double y = scene.GetNum(vid, Num::pos_y);
  std::vector<TrackPlayer::Key> pos = {{0.0, 0, {x, y, 0.0}},
                                       {t, 3, {kCentreX + dx, kCentreY + dy, 0.0}}};
  p.tracks().Play(vid, TrackTarget::Pos(), std::move(pos), false, [this, vid] { Drift(vid); });
}

void Flashbacks::SetRoomShown(bool on) {
  const auto* room = world_.FindAs<RoomModule>(RoomModule::kName);
  const std::string on_screen = room ? room->GetCurrent() : std::string();
  if (on_screen.empty()) return;
  const double v = on ? 1.0 : 0.0;
  // The three values change together, so a hidden room also takes no input and is inactive.
  world_.platform().scene().SetParams(on_screen, {{"visible", v}, {"input", v}, {"active", v}});
}

void Flashbacks::FlashbackHide() {
  Ld& ld = world_.hubs().ld;
  ld.LockCustom(std::string(kLock), 1);
  if (setup_.vid_prefix && !is_zz_opened_) SetRoomShown(true);
  dialog_.DialogStoryHide();
  ld.sound.SoundVoice(0, std::nullopt);
  ld.sound.SoundVid(0, std::nullopt);
  ld.sound.SoundSfx(0, {});
  ld.sound.SoundTheme(0, false);
  // Deletion waits for the timer, so the step's objects outlive the call that hides the dialog.
  // The lock is released only after they are gone.
  ld.StartTimer(kLockTime,
                [this] {
                  platform::SceneGraph& scene = world_.platform().scene();
                  // A step shown twice is listed twice; the Exists tests make the second pass
                  // harmless.
                  for (int n : played_) {
                    if (setup_.vid_prefix) {
                      const std::string vid = *setup_.vid_prefix + std::to_string(n);
                      if (scene.Exists(vid)) scene.Delete(vid);
                    }
                    if (setup_.lip_prefix && scene.Exists(LipName(n))) scene.Delete(LipName(n));
                  }
                  world_.hubs().ld.LockCustom(std::string(kLock), 0);
                },
                {});
}

}  // namespace game::toolkit
