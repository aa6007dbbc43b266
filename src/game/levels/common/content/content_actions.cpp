/*
 * Turns one-line requests from content into calls on the world's hubs and platform. The helper
 * keeps no game state: it holds the world by reference and an owner name for trace lines and
 * analytics, so its const methods still change the game. Hub requests are mostly passed straight
 * on, while the scene switches and tracks check first that their object exists. An event has two
 * halves, the done mark and the handler call: Fire does both, SetDone and Call one each.
 */
#include "game/levels/common/content/content_actions.h"

#include <fmt/format.h>

#include "game/levels/common/content/search_panel_place.h"
#include "game/levels/common/cursor_ids.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

bool ContentActions::Done(const std::string& event) const {
  return world_.hubs().cmn.IsEventDone(event);
}

// The done mark comes before the handlers run, so a handler that asks Done for this same event
// already gets true. In the other order it would still see the step as open.
void ContentActions::Fire(const std::string& event) const {
  Cmn& cmn = world_.hubs().cmn;
  cmn.SetEventDone(event);
  cmn.CallEventHandler(event, {});
}

void ContentActions::Lock(bool on) const { world_.hubs().cmn.Lock(on); }

void ContentActions::Say(const std::string& text) const { world_.hubs().cmn.ShowBbt(text, {}); }

// The check adds nothing but the trace line. The call goes on to the services' player either way,
// and that player is what runs `end` for a missing animation.
void ContentActions::Play(const std::string& anim, End end,
                          const std::optional<std::string>& sound) const {
  if (!world_.platform().scene().Exists(anim))
    Trace(fmt::format("no animation '{}'; the step ends at once", anim));
  world_.hubs().cmn.AnimPlay(anim, std::move(end), sound);
}

void ContentActions::Sound(const std::string& path) const {
  world_.hubs().cmn.PlayAudio("sfx", path, {});
}

void ContentActions::Voice(const std::string& path) const {
  world_.hubs().cmn.PlayAudio("voc", path, {});
}

// Names the same "voc" channel that Voice plays on; the two have to stay in step for the stop to
// find the sound.
void ContentActions::StopVoice(const std::string& path) const {
  world_.hubs().cmn.StopAudio("voc", path, std::nullopt);
}

// A set path asks for that one track; BackgroundMusic makes the same call with the path left out.
void ContentActions::Music(const std::string& path) const {
  world_.hubs().cmn.PlayMusEnv({.path = path});
}

void ContentActions::StopMusic() const { world_.hubs().cmn.StopAllMus(std::nullopt); }
void ContentActions::StopAmbience() const { world_.hubs().cmn.StopAllEnv(std::nullopt); }
void ContentActions::BackgroundMusic() const { world_.hubs().cmn.PlayMusEnv({}); }

void ContentActions::Ambience(const std::vector<std::string>& paths) const {
  world_.hubs().common_impl.EnvPlay(paths, {.fade_in = 1.0});
}

void ContentActions::KeyTask(const std::string& task) const {
  world_.hubs().interface.KeyTaskAdd(task, true, {}, std::nullopt);
}

void ContentActions::Tutorial(const std::string& page) const {
  world_.hubs().common_impl.TutorialShow(page);
}

// The one travel call of content: rooms, scenes and mini-games alike.
void ContentActions::Travel(const std::string& room) const { world_.hubs().cmn.GotoRoom(room, {}); }

void ContentActions::CloseZone() const { world_.hubs().common.CloseSubRoom(); }
bool ContentActions::InZone() const { return world_.hubs().common.IsInSubRoom(); }


// The owner's name is sent under the key "room" whatever kind of content it is: a helper made for
// "x_inv" reports {"room": "x_inv", "event": what}.
void ContentActions::Report(const std::string& what) const {
  world_.platform().bridge().Call("reportGameEvent",
                                  platform::Value{{"room", owner_}, {"event", what}});
}

// With owner "x_inv" and the line "no object 'a'; not switched", the log gets "x_inv: no object
// 'a'; not switched".
void ContentActions::Trace(const std::string& line) const {
  world_.log().Write(fmt::format("{}: {}", owner_, line));
}

bool ContentActions::Started(const std::string& event) const {
  return world_.hubs().cmn.IsEventStart(event);
}

void ContentActions::SetDone(const std::string& event) const {
  world_.hubs().cmn.SetEventDone(event);
}

bool ContentActions::ParentsDone(const std::string& event) const {
  return world_.hubs().cmn.IsParentEventsDone(event);
}

void ContentActions::Call(const std::string& event, const std::optional<std::string>& to) const {
  world_.hubs().cmn.CallEventHandler(event, {.owner = to});
}

// The handler is handed over and runs later, so whatever it captures by pointer or reference has
// to live as long as the subscription.
void ContentActions::Subscribe(const std::string& event, End fn,
                               const std::optional<std::string>& owner) const {
  world_.hubs().cmn.AddSubscriber(event, std::move(fn), owner);
}

void ContentActions::Hint(const std::string& event, const HintRecord& hint) const {
  world_.hubs().common_impl.AddHintRecord(event, hint);
}

void ContentActions::After(double seconds, End fn) const {
  world_.hubs().cmn.DelayFunc(seconds, std::move(fn), {});
}

void ContentActions::GiveItem(const ItemGrant& grant) const {
  world_.hubs().interface.InventoryItemAdd(grant.item, {.object = grant.from, .end = grant.end});
}

void ContentActions::TakeItem(const std::string& item) const {
  world_.hubs().interface.InventoryItemRemove(item);
}

bool ContentActions::ApplyItem(const std::string& item, const std::string& place) const {
  return world_.hubs().common.ApplyObj(item, place, {});
}

void ContentActions::OpenZone(const std::string& zone, const ZoneOpenOptions& options) const {
  world_.hubs().common.GotoSubRoom(zone, options);
}

std::optional<std::string> ContentActions::CurrentRoom() const {
  return world_.hubs().common.GetCurrentRoom();
}

void ContentActions::Cursor(std::string_view name) const {
  Cmn& cmn = world_.hubs().cmn;
  cmn.SetCursor(CursorIdOf(cmn, name));
}

// The direction travels as text, "open" or "close", in the same event field for both.
void ContentActions::ZoomNote(const std::string& note, bool open) const {
  world_.hubs().cmn.NoteScale({.event = open ? "open" : "close", .source_name = note});
}

bool ContentActions::Found(const std::string& scene, const std::string& task) const {
  return world_.hubs().common_impl.IsFound(scene, platform::Value(task));
}

void ContentActions::StampedTrace(const std::vector<platform::Value>& values) const {
  world_.hubs().cmn.LogTrace(values);
}

// False for a missing object or an empty key list comes back without `end` having run. A caller
// that chains steps on `end` has to look at the result, or its chain stops there.
bool ContentActions::Animate(std::string_view object, platform::Num num,
                             const std::vector<TrackKey>& keys, End end, int kind) const {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(object) || keys.empty()) return false;
  std::vector<platform::TrackPlayer::Key> track;
  // A key has room for three numbers, but a track of one parameter uses the first; the other two
  // are filled with zeros. Every key gets the same interpolation kind.
  for (const TrackKey& k : keys) track.push_back({k.time, kind, {k.value, 0.0, 0.0}});
  return p.tracks().Play(object, platform::TrackTarget::Of(num), std::move(track), false,
                         std::move(end));
}

// Two keys on the alpha track: from 0 to 1 over 0.5 seconds gives {0.0, 0.0} and {0.5, 1.0}.
// Unlike CompositeStage::Fade it neither writes `from` to the object itself nor runs `end` when
// the object is missing; it returns false instead.
bool ContentActions::Fade(std::string_view object, double from, double to, double seconds,
                          End end) const {
  return Animate(object, platform::Num::alp, {{0.0, from}, {seconds, to}}, std::move(end));
}

// Stops the alpha track, the one Fade plays on; tracks of other parameters are not named here, and
// no alpha value is written.
void ContentActions::StopFade(std::string_view object) const {
  platform::Platform& p = world_.platform();
  if (p.scene().Exists(object))
    p.tracks().Stop(object, platform::TrackTarget::Of(platform::Num::alp));
}

// Without `with_alpha` the object keeps the alpha it has, so one that was faded to 0 is switched
// on but stays transparent. Pass true when alpha has to follow the switch, and leave it false when
// a fade sets the alpha.
void ContentActions::ShowGroup(std::string_view object, bool on, bool with_alpha) const {
  platform::SceneGraph& scene = world_.platform().scene();
  if (!scene.Exists(object)) {
    Trace("no object '" + std::string(object) + "'; not switched");
    return;
  }
  const double v = on ? 1.0 : 0.0;
  scene.SetNum(object, platform::Num::active, v);
  scene.SetNum(object, platform::Num::visible, v);
  scene.SetNum(object, platform::Num::input, v);
  if (with_alpha) scene.SetNum(object, platform::Num::alp, v);
}

void ContentActions::SetNum(std::string_view object, platform::Num num, double value) const {
  platform::SceneGraph& scene = world_.platform().scene();
  if (scene.Exists(object)) scene.SetNum(object, num, value);
}

// Visibility and alpha are left alone, so an unusable button stays on screen: input 0 and colour
// 0.5, against input 1 and colour 1 when usable.
void ContentActions::MapButton(bool usable) const {
  platform::SceneGraph& scene = world_.platform().scene();
  if (!scene.Exists(kMapButton)) {
    Trace(std::string("no map button '") + kMapButton + "'; not switched");
    return;
  }
  constexpr double kGreyed = 0.5;
  const double colour = usable ? 1.0 : kGreyed;
  scene.SetNum(kMapButton, platform::Num::input, usable ? 1.0 : 0.0);
  // The same value on all three channels darkens the button without tinting it.
  for (platform::Num n : {platform::Num::color_r, platform::Num::color_g, platform::Num::color_b})
    scene.SetNum(kMapButton, n, colour);
}

void ContentActions::StopSfx(const std::string& path, double fade) const {
  world_.hubs().common_impl.StopAudio("sfx", path, fade);
}

void ContentActions::StopEnv(const std::string& path, double fade) const {
  world_.hubs().common_impl.StopAudio("env", path, fade);
}

void ContentActions::PlayLooped(const std::string& type, const std::string& path) const {
  world_.hubs().common_impl.PlayAudio(type, path, {.loop = 1});
}

// An existing timer is started again under its name and `parent` is then ignored, since Create is
// tried just for a missing one. If Create fails, the method returns and `end` never runs.
void ContentActions::StartTimer(std::string_view timer, std::string_view parent, double seconds,
                                End end) const {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(timer) && !p.timers().Create(timer, parent)) return;
  p.timers().Start(timer, seconds, std::move(end));
}

// The handler captures the world's pointer and its own list of objects rather than this helper, so
// the helper may be gone by the time the event fires. The world has to outlive the subscription.
void ContentActions::SubscribePerformanceAnims(PerformanceAnims anims) const {
  World* w = &world_;
  const std::string event = anims.event;
  std::optional<std::string> owner = anims.owner;
  w->hubs().cmn.AddSubscriber(
      event,
      [w, objects = std::move(anims.objects)] {
        // The mode is read at each firing, not when subscribing, so a changed setting shows the
        // next time the event fires. Mode 1 sets `active` to 0, and any other value sets it to 1.
        const double on = w->platform().settings().PerformanceMode() == 1 ? 0.0 : 1.0;
        platform::SceneGraph& scene = w->platform().scene();
        for (const std::string& object : objects)
          if (scene.Exists(object)) scene.SetNum(object, platform::Num::active, on);
      },
      owner);
}

// An exact comparison, so the name has to match the platform's lower-case spelling, as in
// "android" and "ios" below.
bool ContentActions::OnPlatform(std::string_view name) const {
  return world_.platform().device().PlatformName() == name;
}

bool ContentActions::OnPhoneSystem() const { return OnPlatform("android") || OnPlatform("ios"); }

// Options left empty are passed on empty, not turned into false, so the switcher can tell "not
// said" from "no".
void ContentActions::TravelWith(const std::string& room, const TravelOptions& options) const {
  world_.hubs().cmn.GotoRoom(room, {.fade = options.fade, .no_record = options.no_record});
}

void ContentActions::Collect(const std::string& collectible) const {
  world_.hubs().common_impl.GetCollectItem(collectible);
}

void ContentActions::CountParts(const std::string& item) const {
  world_.hubs().common_impl.CountInv(item);
}

void ContentActions::ShowMiniGame(const std::string& game) const {
  world_.hubs().cmn.MiniGameShow(game, {});
}

void ContentActions::HideMiniGame(const std::string& game) const {
  world_.hubs().cmn.MiniGameHide(game);
}

void ContentActions::WinMiniGame(const std::string& game) const {
  world_.hubs().common_impl.PassingMgWin(game);
}

void ContentActions::StartSearch(const std::string& search) const {
  world_.hubs().common_impl.ProcessHoStart(search);
}

// Appends to the caller's own list and shows nothing yet: add the tasks first, then hand the
// finished list to ShowSearchPanel.
void ContentActions::AddSearchTask(TaskPanelList& list, const SearchTask& task) const {
  world_.hubs().interface.TaskMiniPanelTaskAdd(list, task.task, task.count, task.marked,
                                               task.hints);
}

void ContentActions::ShowSearchPanel(const TaskPanelList& list, const SearchPanel& panel) const {
  world_.hubs().interface.TaskMiniPanelShow(list, panel.zone, panel.at, panel.size);
}

void ContentActions::HideSearchPanel(const std::string& zone) const {
  world_.hubs().interface.TaskMiniPanelHide(zone);
}

// The flag and the hub call run opposite ways: `own` true hides the text list, which makes room
// for the scene's own panel, and false shows the list again.
void ContentActions::ShowOwnTaskPanel(const std::string& scene, bool own) const {
  Interface& hud = world_.hubs().interface;
  if (own)
    hud.TaskPanelHideTextPanel(scene);
  else
    hud.TaskPanelShowTextPanel(scene);
}

void ContentActions::FindSearchTask(const std::string& object, const std::string& task,
                                    const std::string& zone) const {
  world_.hubs().cmn.MiniHoTaskFind(object, platform::Value(task), zone, std::nullopt);
}

// The number goes in as an integer value where FindSearchTask passes text, so task 7 and task "7"
// reach the search as different kinds of value.
void ContentActions::FindNumberedTask(const std::string& object, int task,
                                      const std::string& zone) const {
  world_.hubs().cmn.MiniHoTaskFind(object, platform::Value(task), zone, std::nullopt);
}

void ContentActions::WinSearch(const std::string& zone) const {
  world_.hubs().common_impl.PassingHoWin(zone);
}

// Order matters: progress is written first, then resources are released, then the chapter
// switches. When the current progress set is not found, a trace line is left and the switch still
// happens, but chapter and room are not recorded.
void ContentActions::EndChapter(const std::string& chapter, const std::string& room) const {
  ProfileRecord& record = world_.record();
  // A lookup with find, since indexing the map would quietly create an empty set under an unknown
  // name.
  auto set = record.progress.find(record.currentprogress);
  if (set == record.progress.end()) {
    Trace(fmt::format("no progress set '{}' to end the chapter in", record.currentprogress));
  } else {
    set->second.common.chapter = chapter;
    set->second.common.currentroom = room;
  }
  world_.platform().ReleaseUnused();
  SwitchChapter(chapter);
}

// Switches without touching the progress record; use EndChapter when the new chapter and its entry
// room have to be stored as well.
void ContentActions::SwitchChapter(const std::string& chapter) const {
  world_.hubs().common.LevelSwitch(chapter, std::nullopt);
}

}  // namespace game
