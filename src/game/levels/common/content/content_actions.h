#pragma once
// The one helper base content calls the hubs through: what a room, a scene,
// a mini-game or a menu room does to the game in one line each. A missing
// object or hub entry leaves a trace line, never a crash.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <functional>
#include <string_view>

#include "platform/scene_params.h"
#include "platform/value.h"

namespace game {

class World;
struct HintRecord;
struct HoHintAlternative;
struct TaskPanelTask;
struct ZoneOpenOptions;

class ContentActions {
 public:
  using End = std::function<void()>;

  // `owner` names the content in trace lines.
  ContentActions(World& world, std::string owner) : world_(world), owner_(std::move(owner)) {}

  bool Done(const std::string& event) const;
  // Sets the event done and fires it for every owner.
  void Fire(const std::string& event) const;
  void Lock(bool on) const;
  // A black-bar text.
  void Say(const std::string& text) const;
  // An animation with its sound; a missing one ends at once, with a trace.
  void Play(const std::string& anim, End end, const std::optional<std::string>& sound) const;
  void Sound(const std::string& path) const;
  void Voice(const std::string& path) const;
  void StopVoice(const std::string& path) const;
  void Music(const std::string& path) const;
  // Every music track and every ambience sound stopped; a random background track.
  void StopMusic() const;
  void StopAmbience() const;
  void BackgroundMusic() const;
  void Ambience(const std::vector<std::string>& paths) const;
  void KeyTask(const std::string& task) const;
  void Tutorial(const std::string& page) const;
  void Travel(const std::string& room) const;
  void CloseZone() const;
  // Whether a zoom zone is open.
  bool InZone() const;
  // An analytics event of the owner, through the native bridge.
  void Report(const std::string& what) const;
  void Trace(const std::string& line) const;

  // What scenes, items and menu rooms ask beyond the rooms' steps.
  bool Started(const std::string& event) const;
  // Sets the event done without firing it.
  void SetDone(const std::string& event) const;
  bool ParentsDone(const std::string& event) const;
  // Fires the event without setting it done; `to` names the one owner to reach.
  void Call(const std::string& event, const std::optional<std::string>& to = std::nullopt) const;
  // `owner` ties the subscription to a module, so that it goes with it.
  void Subscribe(const std::string& event, End fn,
                 const std::optional<std::string>& owner = std::nullopt) const;
  void Hint(const std::string& event, const HintRecord& hint) const;
  // Runs `fn` after `seconds` on the services' shared delay.
  void After(double seconds, End fn) const;
  struct ItemGrant {
    std::string item;
    // The scene object the item flies from.
    std::optional<std::string> from = std::nullopt;
    End end = {};
  };
  void GiveItem(const ItemGrant& grant) const;
  void TakeItem(const std::string& item) const;
  // Whether the dragged item was dropped on the place.
  bool ApplyItem(const std::string& item, const std::string& place) const;
  void OpenZone(const std::string& zone, const ZoneOpenOptions& options) const;
  std::optional<std::string> CurrentRoom() const;
  // A cursor by its constant's name ("CURSOR_HAND").
  void Cursor(std::string_view name) const;
  // A zoomable note zoomed in (`open`) or out, as the note's own clicks do.
  void ZoomNote(const std::string& note, bool open) const;
  // Whether the hidden-object scene recorded the find of the task.
  bool Found(const std::string& scene, const std::string& task) const;
  // A stamped line of values in the game's trace.
  void StampedTrace(const std::vector<platform::Value>& values) const;

  // The menu rooms' small steps: tracks of one parameter, the switches of a
  // group, sounds by channel, timers and the platform they run on.
  struct TrackKey {
    double time = 0.0;
    double value = 0.0;
  };
  // A track of one parameter through the keys (interpolation kind `kind`),
  // `end` at its end; false (nothing runs) for a missing object.
  bool Animate(std::string_view object, platform::Num num, const std::vector<TrackKey>& keys,
               End end = {}, int kind = 0) const;
  // A fade of alpha from `from` to `to`.
  bool Fade(std::string_view object, double from, double to, double seconds, End end = {}) const;
  void StopFade(std::string_view object) const;
  // Active, visible and input together; alpha too when `with_alpha`.
  void ShowGroup(std::string_view object, bool on, bool with_alpha = false) const;
  void SetNum(std::string_view object, platform::Num num, double value) const;
  // The HUD's map button: usable (input, white), or greyed and deaf while a
  // scene or game must not be left through the map.
  static constexpr const char* kMapButton = "obj_int_button_map_impl";
  void MapButton(bool usable) const;
  void StopSfx(const std::string& path, double fade) const;
  // One looped ambience of the set, faded out over `fade` seconds.
  void StopEnv(const std::string& path, double fade) const;
  void PlayLooped(const std::string& type, const std::string& path) const;
  // The named timer (made inside `parent` when missing) runs `end` once.
  void StartTimer(std::string_view timer, std::string_view parent, double seconds, End end) const;
  // The objects' animations pause in performance mode: whenever `event`
  // fires, each object's `active` follows the mode.
  struct PerformanceAnims {
    std::string event;
    std::vector<std::string> objects;
    std::optional<std::string> owner{};
  };
  void SubscribePerformanceAnims(PerformanceAnims anims) const;
  bool OnPlatform(std::string_view name) const;
  bool OnPhoneSystem() const;

  // The scene's own calls, for a hook that moves an object by hand: these
  // trace a missing object as the scene does (SetNum skips it quietly).
  bool Exists(std::string_view object) const;
  double GetNum(std::string_view object, platform::Num num) const;
  void SetSceneNum(std::string_view object, platform::Num num, double value) const;
  // Reparents; with `keep_screen` the object stays where it stands on screen.
  void Attach(std::string_view object, std::string_view parent, bool keep_screen) const;
  // The platform's resources that nothing uses any more, released.
  void ReleaseUnused() const;
  // A whole number from `lo` to `hi`, both included, from the seeded source.
  std::int64_t RandomInt(std::int64_t lo, std::int64_t hi) const;
  // Whether the world holds the module (a room this build may lack).
  bool HasModule(std::string_view name) const;
  // Whether a zoom zone is open and not already closing: a second close
  // would run its hide and its Close hook again.
  bool ZoneClosable() const;

  // The travel call with the switcher's options, for the menu rooms that
  // leave without a fade or without recording the room.
  struct TravelOptions {
    std::optional<bool> fade = std::nullopt;
    std::optional<bool> no_record = std::nullopt;
  };
  void TravelWith(const std::string& room, const TravelOptions& options) const;

  // The rooms' puzzles and hooks: collectibles, item parts, the mini-games
  // and the small search of a zone, and the switch to the next chapter.
  void Collect(const std::string& collectible) const;
  // Counts the parts of the item gathered so far.
  void CountParts(const std::string& item) const;
  void ShowMiniGame(const std::string& game) const;
  void HideMiniGame(const std::string& game) const;
  void WinMiniGame(const std::string& game) const;
  void StartSearch(const std::string& search) const;
  struct SearchTask {
    std::string task;
    int count = 1;
    int marked = 0;
    std::vector<HoHintAlternative> hints;
  };
  void AddSearchTask(std::vector<TaskPanelTask>& list, const SearchTask& task) const;
  // The panel over `zone`; search_panel_place.h holds it, since its place
  // is a record.
  struct SearchPanel;
  void ShowSearchPanel(const std::vector<TaskPanelTask>& list, const SearchPanel& panel) const;
  void HideSearchPanel(const std::string& zone) const;
  // The hidden-object scene's own panel in the place of the task list, or
  // the list back.
  void ShowOwnTaskPanel(const std::string& scene, bool own) const;
  // The find of `task` by its `object` in the search of `zone`.
  void FindSearchTask(const std::string& object, const std::string& task,
                      const std::string& zone) const;
  // The same for a task named by a number, which the found list keeps as one.
  void FindNumberedTask(const std::string& object, int task, const std::string& zone) const;
  void WinSearch(const std::string& zone) const;
  // The story goes on in `chapter`, entered at `room`: both are written into
  // the current progress set before the switch, so a quit right after it
  // resumes there; the resources nothing uses any more are released first.
  void EndChapter(const std::string& chapter, const std::string& room) const;
  void SwitchChapter(const std::string& chapter) const;

  // The scenes' close-ups and looks beyond the rooms' steps.
  struct CloseUpHooks {
    End opened = {};   // once the close-up has opened
    End closing = {};  // as the player closes it, before it flies back
  };
  // A click on the small picture opens `opened` as its close-up.
  void CloseUp(const std::string& closed, const std::string& opened,
               const CloseUpHooks& hooks) const;
  // The small note and its "_big" close-up, with or without the note's text.
  void BindNote(const std::string& note, bool with_text) const;
  void StopVoice(const std::string& path, double fade) const;
  // The parameters tweened from where they stand to the values.
  void Tween(std::string_view object, const platform::Value& values, double seconds) const;
  // The animation from its frame back to frame 0; one that cannot play
  // ends at once, so the steps after it go on.
  void PlayBack(const std::string& anim, End end) const;
  void Highlight(const std::string& object, bool on) const;

 private:
  World& world_;
  std::string owner_;
};

}  // namespace game
