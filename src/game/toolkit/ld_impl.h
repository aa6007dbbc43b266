/*
 * Forwards the module's operations to the components in Parts, which are created by Loaded and
 * held until the module ends or is loaded again. Content reaches the toolkit in two ways: through
 * the hub entries set by Init, or by calling this class directly, and both end in the same
 * component objects. State such as the open-window flag or the hint tables therefore has a single
 * copy. Loaded has to come before Init and before any forwarder, because none of them checks for
 * missing components.
 */
#pragma once
// The level-design toolkit module `ld_impl`: a thin module that holds one
// component per concern and publishes them on the hub `ld` at Init. The
// operations that are not on the hub are reached on this module.
#include <memory>
#include <optional>
#include <string>

#include "game/toolkit/anim_alpha_effects.h"
#include "game/toolkit/anim_core.h"
#include "game/toolkit/anim_effects.h"
#include "game/toolkit/anim_utilities.h"
#include "game/toolkit/character_portrait.h"
#include "game/toolkit/close_up_windows.h"
#include "game/toolkit/cursor_rule.h"
#include "game/toolkit/debug_overlays.h"
#include "game/toolkit/debug_tuners.h"
#include "game/toolkit/drop_effects.h"
#include "game/toolkit/facade_ops.h"
#include "game/toolkit/flashbacks.h"
#include "game/toolkit/find_effect.h"
#include "game/toolkit/gates.h"
#include "game/toolkit/gate_mask.h"
#include "game/toolkit/glint_effects.h"
#include "game/toolkit/item_use_dispatcher.h"
#include "game/toolkit/levitation.h"
#include "game/toolkit/lock_and_trace.h"
#include "game/toolkit/marked_tasks.h"
#include "game/toolkit/micro_click.h"
#include "game/toolkit/miniback_postfix.h"
#include "game/toolkit/neighbours.h"
#include "game/toolkit/object_copy.h"
#include "game/toolkit/place_relations.h"
#include "game/toolkit/pools.h"
#include "game/toolkit/requirements.h"
#include "game/toolkit/smart_hint_search.h"
#include "game/toolkit/smart_hint_tables.h"
#include "game/toolkit/sound_effects.h"
#include "game/toolkit/sound_env.h"
#include "game/toolkit/sound_env_bindings.h"
#include "game/toolkit/sound_records.h"
#include "game/toolkit/sound_themes.h"
#include "game/toolkit/star_flight.h"
#include "game/toolkit/static_videos.h"
#include "game/toolkit/struct_copy.h"
#include "game/toolkit/toolkit_notes.h"
#include "game/toolkit/toolkit_timers.h"
#include "game/toolkit/track_builders.h"
#include "game/toolkit/vanish_effect.h"
#include "game/toolkit/video_subtitles.h"
#include "game/toolkit/vortex.h"
#include "game/toolkit/zone_hooks.h"
#include "game/shared/hubs/ld.h"
#include "game/shared/protocols.h"

namespace game {

// Keeps no state of its own beyond `parts_`; a new operation belongs in a component, with a
// one-line forwarder here if content calls it on the module.
class LdImpl : public ServiceModule {
 public:
  static constexpr const char* kName = "ld_impl";

  LdImpl();
  ContentDeclaration DeclaredContent() const override;
  ~LdImpl() override;

  // Builds the hub `ld` and the sound shortcuts, replacing earlier entries
  // of the same names.
  void Init() override;

  // --- operations of the module ------------------------------------------
  std::optional<std::string> GetCurrentPlace() { return parts_->facade.GetCurrentPlace(); }
  // The function is taken by value and moved on, so the caller may pass a temporary. ZRMeventRun
  // goes to the same hook table with the same pair of event and place.
  void ZRMeventAdd(const std::string& event, const std::string& place, std::function<void()> fn) {
    parts_->hooks.ZRMeventAdd(event, place, std::move(fn));
  }
  void ZRMeventRun(const std::string& event, const std::string& place) {
    parts_->hooks.ZRMeventRun(event, place);
  }
  void Gate_MDown(const std::string& gate, const platform::Value& options) {
    parts_->gates.Gate_MDown(gate, options);
  }
  void Gate_MEnter(const std::string& gate, std::optional<int> cursor) {
    parts_->gates.Gate_MEnter(gate, cursor);
  }
  void Gate_MLeave(const std::string& gate, std::optional<int> cursor) {
    parts_->gates.Gate_MLeave(gate, cursor);
  }
  // An empty event is a valid argument and is passed on as it is. The result is optional too, so
  // callers must tell "no answer" from false.
  std::optional<bool> ProcessMultiUseAll(const std::string& item,
                                         std::optional<std::string> current_event) {
    return parts_->requirements.ProcessMultiUseAll(item, std::move(current_event));
  }
  // The same reaction that the drop handler plays when no use of the item fits, here without its
  // sound and without pausing the item.
  void UseItemWrong(const std::string& item) { parts_->gates.UseItemWrong(item); }
  // Offered on the module only; the hub's sound shortcuts carry the other theme operations.
  std::optional<bool> SoundBackTheme(const platform::Value& play) {
    return parts_->themes.SoundBackTheme(play);
  }
  std::string StringUpperFirst(const std::string& text);
  int CheckRequirements(const platform::Value& requirements, bool count) {
    return parts_->requirements.CheckRequirements(requirements, count);
  }
  bool CheckRequirementsLast(const platform::Value& requirements) {
    return parts_->requirements.CheckRequirementsLast(requirements);
  }
  // The toolkit lock's own flag.
  bool LockStateNow() const { return parts_->lock.LockStateNow(); }
  // True while a note or a close-up window is open: items are not used then.
  bool UseItemLock() const { return parts_->use_item_lock; }
  // NoteMDown, NoteMEnter, NoteHide, NoteOpened, NoteInitLetters ...
  toolkit::ToolkitNotes& notes() { return parts_->notes; }
  // mmgZoomShow, mmgZoomReset, mmgZoomMenter ...
  toolkit::CloseUpWindows& close_ups() { return parts_->close_ups; }
  // Returns a reference into the sound component. It ends with Parts, so it must not be kept
  // across a new load.
  const std::vector<toolkit::SoundEnv::Binding>& SoundEnvInitList() const {
    return parts_->env.SoundEnvInitList();
  }
  // Places, flashbacks, the smart hint search and the scenery videos.
  toolkit::PlaceRelations& places() { return parts_->places; }
  toolkit::Flashbacks& flashbacks() { return parts_->flashbacks; }
  toolkit::SmartHintSearch& smart_hint() { return parts_->smart_hint; }
  // Read-only from outside. Places, scenery videos, sound bindings and the hint search are all
  // constructed with this one table object.
  const toolkit::SmartHintTables& smart_hint_tables() const { return parts_->tables; }
  toolkit::StaticVideos& static_videos() { return parts_->videos; }
  toolkit::SoundEnvBindings& env_bindings() { return parts_->env_bindings; }
  std::optional<std::string> ObjGetOwnerZzRmMgHo(const std::string& obj);
  // (object, parameters, text so far, indentation so far)
  std::optional<std::string> ShowObjTree(const std::string& obj, const platform::Value& params,
                                         std::optional<std::string> str, const std::string& stack);

  // The drop handler content binds to inventory items.
  void UseItem(const std::string& obj) { parts_->item_use.UseItem(obj); }
  // While set a drop on a gate never travels.
  bool& UseItemGotoZzLock() { return parts_->item_use.UseItemGotoZzLock; }
  // Refers to the dispatcher's live text: it changes with the next use step, so copy it to
  // remember an event.
  const std::string& UseItemLastPrg() const { return parts_->item_use.UseItemLastPrg; }
  void VideoSubtitleVocStart(const std::vector<toolkit::SubtitleCue>& cues) {
    parts_->subtitles.VideoSubtitleVocStart(cues);
  }
  void VideoSubtitleVocStop() { parts_->subtitles.VideoSubtitleVocStop(); }
  // The hub entry of the same name runs the same component.
  void MicroClick(const MicroClickParams& params) { parts_->micro_click.Run(params); }
  void TagedObjDel(const std::string& obj);
  // MarkedTaskHoInit, MarkedTaskHo_unmark, MarkedTaskHo_unmark_func
  toolkit::MarkedTasks& marked_tasks() { return parts_->marked_tasks; }

 protected:
  // Replaces the whole Parts object, which resets flags, hooks and tables in one go. References
  // obtained earlier through the accessors end here.
  void Loaded() override;

 private:
  // The order of the members is part of the design: they are built from top to bottom and
  // destroyed from bottom to top. Move a member only after checking which others its constructor
  // receives in ld_impl.cpp.
  struct Parts {
    explicit Parts(World& world);
    // First in the list because many of the components below receive it.
    toolkit::Neighbours neighbours;
    toolkit::LockAndTrace lock;
    toolkit::ObjectCopy copy;
    toolkit::ToolkitTimers timers;
    toolkit::CursorRule cursor;
    toolkit::ZoneHooks hooks;
    toolkit::StructCopy structs;
    toolkit::Requirements requirements;
    toolkit::Gates gates;
    toolkit::CharacterPortrait portrait;
    toolkit::FacadeOps facade;
    toolkit::AnimCore anim;
    toolkit::AnimAlphaEffects alpha;
    // Has no entry in the constructor's list and builds itself by default; it must stand above the
    // themes, effects and environment sounds that receive it.
    toolkit::SoundRecords sounds;
    toolkit::SoundThemes themes;
    toolkit::SoundEffects effects;
    toolkit::SoundEnv env;
    toolkit::VanishEffect vanish;
    toolkit::Pools pools;
    toolkit::AnimEffects fx;
    toolkit::Levitation levitation;
    toolkit::DropEffects drops;
    toolkit::GlintEffects glints;
    toolkit::StarFlight star;
    toolkit::TrackBuilders builders;
    toolkit::AnimUtilities utilities;
    // One flag for notes, close-ups and the drop handler. The drop handler holds a const reference
    // to it and reads the current value at every drop, so the flag must outlive it.
    bool use_item_lock = false;
    toolkit::ToolkitNotes notes;
    toolkit::CloseUpWindows close_ups;
    toolkit::DebugOverlays debug;
    toolkit::Stopwatch clock;
    toolkit::Vortex vortex;
    toolkit::FindEffect find;
    toolkit::DebugTuners tuners;
    toolkit::ItemUseDispatcher item_use;
    toolkit::VideoSubtitles subtitles;
    toolkit::MicroClick micro_click;
    toolkit::GateMask gate_mask;
    toolkit::MinibackPostfix postfix;
    toolkit::MarkedTasks marked_tasks;
    // Also built by default, ahead of the five members below, four of which receive it.
    toolkit::SmartHintTables tables;
    toolkit::PlaceRelations places;
    toolkit::Flashbacks flashbacks;
    toolkit::StaticVideos videos;
    toolkit::SoundEnvBindings env_bindings;
    // Last, because its constructor takes the places, and its callback uses the videos and sound
    // bindings above.
    toolkit::SmartHintSearch smart_hint;
  };

  // Init calls each of these once. A method takes the narrowest part of the hub that it fills: the
  // animation table, the sound shortcuts or, where entries are spread out, the whole hub.
  void PublishTables(Ld& ld);
  void PublishMath(Ld& ld);
  void PublishQuick(Ld& ld);
  void PublishAnim(Ld& ld);
  void PublishServices(Ld& ld);
  void PublishSounds(LdSoundShortcuts& sound);
  void PublishCollisionAndPools(Ld& ld);
  void PublishEffects(LdAnim& a);
  void PublishMotionEffects(LdAnim& a);
  void PublishFlourishes(Ld& ld);
  void PublishUtilities(LdAnim& a);
  void PublishCloseLooks(Ld& ld);
  void PublishDeveloperAids(Ld& ld);
  void PublishExtras(Ld& ld);
  void PublishPlaces(Ld& ld);

  // Null until Loaded has run. Hub entries keep the plain pointer behind it, so after Parts is
  // replaced Init must publish again.
  std::unique_ptr<Parts> parts_;
};

}  // namespace game
