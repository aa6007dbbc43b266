/*
 * Runs looping scenery videos from a registry keyed by a video name or a joined list of names.
 * VidStaticInit records an entry; VidStaticInitAll later hooks play, pause and reset onto the
 * events of its places. A cycle goes from VidStaticPlay to the video's end handler, then through
 * Wait back to VidStaticPlay, so the loop lives in callbacks that look the entry up again by key.
 * Current names the video in use for the other operations, and running tells VidStaticContinue
 * whether there is a cycle to resume.
 */
#include "game/toolkit/static_videos.h"

#include "game/toolkit/lock_and_trace.h"
#include "game/toolkit/sound_records.h"
#include "game/toolkit/zone_hooks.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Num;
using platform::TrackPlayer;
using platform::TrackTarget;
using platform::Value;

std::vector<std::string> Names(const Value& v) {
  std::vector<std::string> names;
  if (v.is_string()) names.push_back(v.get<std::string>());
  if (v.is_array())
    for (const Value& n : v)
      if (n.is_string()) names.push_back(n.get<std::string>());
  return names;
}

// A missing or non-numeric bound reads as 0, so a set-up without a delay loops with no pause.
double Number(const Value& list, std::size_t i) {
  return list.is_array() && i < list.size() && list[i].is_number() ? list[i].get<double>() : 0.0;
}

}  // namespace

// The list a, b gives a|b; elements that aren't strings are skipped, and a list of one name has
// the same key as that name alone.
std::string StaticVideos::Key(const Value& vid) {
  std::string key;
  for (const std::string& name : Names(vid)) key += (key.empty() ? "" : "|") + name;
  return key;
}

StaticVideos::Entry* StaticVideos::Find(const Value& vid, std::string_view op) {
  const auto it = entries_.find(Key(vid));
  if (it != entries_.end()) return &it->second;
  LdTrace(world_, {"Error in ld_impl." + std::string(op) + ": no such static video", Key(vid)});
  return nullptr;
}

// Null conditions are passed over, so with both null the answer is true. Otherwise prg_true must
// be met and prg_false must not be.
bool StaticVideos::Hold(const Value& prg_true, const Value& prg_false) {
  Ld& ld = world_.hubs().ld;
  return (prg_true.is_null() || ld.CheckRequirements(prg_true, false) != 0) &&
         (prg_false.is_null() || ld.CheckRequirements(prg_false, false) == 0);
}

void StaticVideos::VidStaticInit(const Value& vid, const StaticVideoSetup& setup) {
  Entry e;
  e.videos = Names(vid);
  if (e.videos.empty()) {
    LdTrace(world_, {"Error in ld_impl.VidStaticInit: no video name", vid});
    return;
  }
  e.is_list = vid.is_array();
  e.owners = Names(setup.owners);
  e.sfx = setup.sfx;
  e.delay_min = Number(setup.delay, 0);
  e.delay_max = Number(setup.delay, 1);
  // A null prg_true becomes an empty array, so for hooks set by VidStaticInitAll it is
  // CheckRequirements, not the null test in Hold, that decides.
  e.prg_true = setup.prg_true.is_null() ? Value::array() : setup.prg_true;
  e.prg_false = setup.prg_false;
  e.sfx_rnd = Names(setup.sfx_rnd);
  e.root = setup.root;
  // Registering the same key again replaces the whole entry, including its current pick, running
  // and root_last.
  entries_.insert_or_assign(Key(vid), std::move(e));
}

std::pair<std::string, std::string> StaticVideos::Current(Entry& e, bool pick) {
  if (!e.is_list) return {e.videos.front(), e.videos.front()};
  // The first use of a list takes its first video without a draw, even when a pick is asked for,
  // and from then on now is set.
  if (!e.now) {
    e.now = 0;
    return {e.videos.front(), e.videos.front()};
  }
  // For a, b, c with now at 0, a draw of 2 returns (a, c) and leaves now at 2; the draw may also
  // repeat a.
  const std::string current = e.videos[*e.now];
  if (pick)
    e.now = static_cast<std::size_t>(
        world_.platform().random().Int(0, static_cast<std::int64_t>(e.videos.size()) - 1));
  return {current, e.videos[*e.now]};
}

// A list of videos with a list of sounds pairs them by index, so this must be called after Current
// has settled the pick. A missing or non-string sound means no cycle sound.
std::optional<std::string> StaticVideos::CycleSound(const Entry& e) const {
  if (e.is_list && e.sfx.is_array()) {
    const std::size_t i = e.now.value_or(0);
    if (i < e.sfx.size() && e.sfx[i].is_string()) return e.sfx[i].get<std::string>();
    return std::nullopt;
  }
  if (e.sfx.is_string()) return e.sfx.get<std::string>();
  return std::nullopt;
}

std::string StaticVideos::Root(const Entry& e) const {
  if (e.is_list && e.root) return *e.root;
  return e.owners.empty() ? std::string() : e.owners.front();
}

void StaticVideos::VidStaticPlay(const Value& vid, const Value& prg_true, const Value& prg_false,
                                 bool not_change_vid) {
  Entry* e = Find(vid, "VidStaticPlay");
  if (!e || !Hold(prg_true, prg_false)) return;
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  auto [current, next] = Current(*e, !not_change_vid);
  // Drawn in hundredths: a delay of 1.5 to 3 gives a whole number from 150 to 300, and 225 becomes
  // 2.25 s.
  const double pause =
      static_cast<double>(p.random().Int(static_cast<std::int64_t>(e->delay_min * 100.0),
                                         static_cast<std::int64_t>(e->delay_max * 100.0))) /
      100.0;
  p.videos().Stop(current);
  if (!e->sfx_rnd.empty()) {
    e->sfx_rnd_now = e->sfx_rnd[static_cast<std::size_t>(
        p.random().Int(0, static_cast<std::int64_t>(e->sfx_rnd.size()) - 1))];
    p.sound().Play(SoundFile(*e->sfx_rnd_now), "sfx", false);
  }
  // The old video leaves the scene before the new one is attached, so one video of the set shows
  // at a time.
  if (next != current) {
    scene.Detach(current);
    current = next;
    p.videos().Stop(current);
  }
  // A parent saved by VidStaticDetach has priority over Root and is used once.
  if (e->root_last) {
    scene.Attach(current, *e->root_last);
    e->root_last.reset();
  } else if (const std::string root = Root(*e); !root.empty()) {
    scene.Attach(current, root);
  }
  if (const std::optional<std::string> sound = CycleSound(*e)) {
    LdSoundShortcuts& shortcuts = world_.hubs().ld.sound;
    shortcuts.SoundSfxStop(*sound, 0.0);
    if (!shortcuts.SoundIsPlaying(*sound)) p.sound().Play(SoundFile(*sound), "sfx", false);
  }
  // Set before Play so that the end handler's false comes after it.
  e->running = true;
  const std::string key = Key(vid);
  p.videos().Play(current, [this, key, current, pause, prg_true, prg_false] {
    if (auto it = entries_.find(key); it != entries_.end()) it->second.running = false;
    Wait(key, current, pause, prg_true, prg_false);
  });
}

// The pause between cycles is an angle track of the video, so stopping the
// object's angle animation cancels it.
void StaticVideos::Wait(const std::string& key, const std::string& video, double pause,
                        const Value& prg_true, const Value& prg_false) {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return;
  const Value vid = it->second.is_list ? Value(it->second.videos) : Value(key);
  // The conditions are tested again at the start of the next cycle, so the loop ends by itself
  // once Hold fails. A list also gets a new pick.
  const auto again = [this, vid, prg_true, prg_false] {
    VidStaticPlay(vid, prg_true, prg_false, false);
  };
  if (pause <= 0.0) {
    again();
    return;
  }
  // Both keys hold angle 0; the track does nothing but count the time until again is called.
  std::vector<TrackPlayer::Key> keys = {{0.0, 0, {0.0, 0.0, 0.0}}, {pause, 0, {0.0, 0.0, 0.0}}};
  world_.platform().tracks().Play(video, TrackTarget::Of(Num::ang), std::move(keys), false, again);
}

void StaticVideos::SoundPause(const Entry& e, int status) {
  platform::SoundSystem& sound = world_.platform().sound();
  if (const std::optional<std::string> s = CycleSound(e)) {
    if (status)
      sound.Pause(SoundFile(*s));
    else
      sound.Resume(SoundFile(*s));
  }
  if (e.sfx_rnd_now) {
    if (status)
      sound.Pause(SoundFile(*e.sfx_rnd_now));
    else
      sound.Resume(SoundFile(*e.sfx_rnd_now));
  }
}

void StaticVideos::VidStaticPause(const Value& vid, const Value& prg_true, const Value& prg_false) {
  Entry* e = Find(vid, "VidStaticPause");
  if (!e || !Hold(prg_true, prg_false)) return;
  platform::Platform& p = world_.platform();
  const std::string current = Current(*e, false).first;
  paused_.insert(current);
  // A pause between cycles is cancelled here rather than frozen. running is already false by then,
  // so VidStaticContinue starts a new cycle.
  p.tracks().Stop(current, TrackTarget::Of(Num::ang));
  SoundPause(*e, 1);
  p.videos().Pause(current);
}

// A video whose cycle ended while it was paused (or that never ran) has
// nothing to resume: it starts a new cycle.
void StaticVideos::VidStaticContinue(const Value& vid, const Value& prg_true,
                                     const Value& prg_false) {
  Entry* e = Find(vid, "VidStaticContinue");
  if (!e || !Hold(prg_true, prg_false)) return;
  const std::string current = Current(*e, false).first;
  if (!paused_.contains(current) || !e->running) {
    VidStaticPlay(vid, prg_true, prg_false, false);
    return;
  }
  SoundPause(*e, 0);
  world_.platform().videos().Resume(current);
}

void StaticVideos::VidStaticReset(const Value& vid, const Value& prg_true, const Value& prg_false) {
  Entry* e = Find(vid, "VidStaticReset");
  if (!e || !Hold(prg_true, prg_false)) return;
  platform::Platform& p = world_.platform();
  const std::string current = Current(*e, false).first;
  p.tracks().Stop(current, TrackTarget::Of(Num::ang));
  if (const std::optional<std::string> s = CycleSound(*e))
    p.sound().Stop(SoundFile(*s), kResetFade);
  if (e->sfx_rnd_now) p.sound().Stop(SoundFile(*e->sfx_rnd_now), kResetFade);
  e->sfx_rnd_now.reset();
  // With running off, a later VidStaticContinue starts from the beginning instead of resuming.
  e->running = false;
  p.videos().Stop(current);
}

void StaticVideos::VidStaticAttach(const Value& vid) {
  Entry* e = Find(vid, "VidStaticAttach");
  if (!e) return;
  platform::Platform& p = world_.platform();
  const std::string current = Current(*e, false).first;
  if (e->root_last) {
    p.scene().Attach(current, *e->root_last);
    e->root_last.reset();
  } else if (const std::string root = Root(*e); !root.empty()) {
    p.scene().Attach(current, root);
  }
  p.scene().SetNum(current, Num::alp, 1.0);
  p.videos().Stop(current);
}

void StaticVideos::VidStaticDetach(const Value& vid) {
  Entry* e = Find(vid, "VidStaticDetach");
  if (!e) return;
  VidStaticReset(vid, Value(), Value());
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string current = Current(*e, false).first;
  if (!scene.Exists(current)) return;
  // The parent must be read before Detach; the next VidStaticPlay or VidStaticAttach puts the
  // video back under it.
  e->root_last = scene.ParentName(current);
  scene.Detach(current);
}

void StaticVideos::Fade(const std::string& obj, double from, double to, double t, int kind) {
  std::vector<TrackPlayer::Key> keys = {{0.0, 0, {from, 0.0, 0.0}}, {t, kind, {to, 0.0, 0.0}}};
  world_.platform().tracks().Play(obj, TrackTarget::Of(Num::alp), std::move(keys), false);
}

void StaticVideos::VidStaticHide(const Value& vid, std::optional<double> t) {
  Entry* e = Find(vid, "VidStaticHide");
  if (!e) return;
  const std::string current = Current(*e, false).first;
  const double alp = world_.platform().scene().GetNum(current, Num::alp);
  VidStaticPause(vid, Value(), Value());
  Fade(current, alp, 0.0, t.value_or(kFade), 1);
}

void StaticVideos::VidStaticShow(const Value& vid, const VidShowOptions& how) {
  Entry* e = Find(vid, "VidStaticShow");
  if (!e) return;
  // Passing true keeps the current video of a list, so the one that was hidden is the one that
  // fades in, at the start of a new cycle.
  VidStaticPlay(vid, Value(), Value(), true);
  const std::string current = Current(*e, false).first;
  const double from = how.alpha.value_or(world_.platform().scene().GetNum(current, Num::alp));
  Fade(current, from, 1.0, how.time.value_or(kFade), 2);
}

void StaticVideos::DrawCheck(const Value& vid, const Value& prg_true, const Value& prg_false) {
  const auto it = entries_.find(Key(vid));
  if (it == entries_.end() || !Hold(prg_true, prg_false)) return;
  const platform::SceneGraph& scene = world_.platform().scene();
  const std::string current = Current(it->second, false).first;
  const platform::Object* o = scene.Find(current);
  // A video drawn less than 1 wide is reset, so that the VidStaticContinue hooked to OpenBefore
  // starts a fresh cycle instead of resuming.
  if (o && scene.DrawnSize(*o).x < 1.0) VidStaticReset(vid, prg_true, prg_false);
}

std::vector<std::string> StaticVideos::ExpandOwners(const Value& owners) const {
  std::vector<std::string> list = Names(owners);
  // Only a lone name is expanded; an array is taken as it stands, host first. A room rm_a with
  // places zz_b and ho_c becomes rm_a, zz_b.
  if (!owners.is_string()) return list;
  const std::string& place = list.front();
  const PlaceConnection* c = tables_.Connection(place);
  if (place.starts_with("zz_") || place.starts_with("inv_complex_") || !c) return list;
  if (c->holder && c->holder->starts_with("zz_")) list.push_back(*c->holder);
  for (const std::string& under : c->places)
    if (under.starts_with("zz_")) list.push_back(under);
  return list;
}

void StaticVideos::VidStaticInitNow(const Value& vid, const Value& owners, const Value& prg_true,
                                    const Value& prg_false) {
  Entry* e = Find(vid, "VidStaticInitNow");
  if (!e) return;
  Ld& ld = world_.hubs().ld;
  if (!prg_false.is_null() && ld.CheckRequirements(prg_false, false) != 0) return;
  e->owners = ExpandOwners(owners);
  if (e->owners.empty()) {
    LdTrace(world_, {"Error in ld_impl.VidStaticInitNow: no owner", Key(vid)});
    return;
  }
  const std::string key = Key(vid);
  const std::string& first = e->owners.front();
  // now is empty until Current is first used on the list, so this hook puts the first video on the
  // scene before any cycle has run and does nothing afterwards.
  if (e->is_list && !prg_true.is_null() && ld.CheckRequirements(prg_true, false) != 0)
    hooks_.ZRMeventAdd("PreOpenBefore", first, [this, key] {
      const auto it = entries_.find(key);
      if (it == entries_.end() || it->second.now) return;
      world_.platform().scene().Attach(it->second.videos.front(), Root(it->second));
    });
  const Value v = vid;
  hooks_.ZRMeventAdd("PreOpenBefore", first, [=, this] { DrawCheck(v, prg_true, prg_false); });
  hooks_.ZRMeventAdd("OpenBefore", first, [=, this] { VidStaticContinue(v, prg_true, prg_false); });
  hooks_.ZRMeventAdd("PreCloseBefore", first,
                     [=, this] { VidStaticPause(v, prg_true, prg_false); });
  // The other owners lie over the first, so their hooks are reversed: with rm_a and zz_b, opening
  // zz_b pauses the video and closing it continues it.
  for (std::size_t i = 1; i < e->owners.size(); ++i) {
    hooks_.ZRMeventAdd("PreOpenBefore", e->owners[i],
                       [=, this] { VidStaticPause(v, prg_true, prg_false); });
    hooks_.ZRMeventAdd("CloseBefore", e->owners[i],
                       [=, this] { VidStaticContinue(v, prg_true, prg_false); });
  }
}

void StaticVideos::VidStaticInitAll() {
  // VidStaticInitNow overwrites an entry's owners, so the loop works on copies taken beforehand.
  std::vector<std::pair<Value, Entry>> all;
  for (const auto& [key, e] : entries_)
    all.emplace_back(e.is_list ? Value(e.videos) : Value(key), e);
  for (const auto& [vid, e] : all) {
    // A single owner is passed as a string because ExpandOwners widens strings but not arrays.
    const Value owners = e.owners.size() == 1 ? Value(e.owners.front()) : Value(e.owners);
    VidStaticInitNow(vid, owners, e.prg_true, e.prg_false);
  }
}

}  // namespace game::toolkit
