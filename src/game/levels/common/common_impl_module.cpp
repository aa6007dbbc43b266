/*
 * Builds the rules and services layer in two phases. Loaded creates the parts and fills the
 * `common_impl` hub with closures over them, then lets the parts define their operations through
 * this module. Init needs those parts: it resets the shared state, publishes the `cmn` aliases and
 * only then initialises the parts. The hook overrides in between pass their call on to the
 * shortcuts or to the `port` hub and report true.
 */
#include "game/levels/common/common_impl_module.h"

#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/services_records.h"
#include "game/shared/common/cheat_build.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

// The order matters: ProgressEvents is built on `*analytics_`, and PublishParts dereferences what
// MakeParts creates. The hub closures capture `this` and look up the part at call time, so they
// are good only as long as this module lives.
void CommonImplModule::Loaded() {
  World& w = world();
  cursors_ = std::make_unique<CursorControl>(w);
  analytics_ = std::make_unique<ProgressAnalytics>(w, port_);
  events_ = std::make_unique<ProgressEvents>(w, *analytics_);
  record_hooks_ = std::make_unique<RecordHooks>(w);
  port_helpers_ = std::make_unique<PortHelpers>(w);
  port_table_ = std::make_unique<PortTable>(w);
  port_table_->Build();
  services_ = std::make_unique<ServicesLayer>(w, audio_, state_);
  MakeParts();

  CommonImpl& hub = w.hubs().common_impl;
  hub.IsSubscribersIncluded = [this] { return IsSubscribersIncluded(); };
  hub.is_in_map = [this] { return state_.is_in_map; };
  hub.SetInMap = [this](int value) { state_.is_in_map = value; };
  // Gives three answers: no value when the "dialog" mark is absent or null, the text when it is a
  // string, and an empty string for a mark of another type. A mark of 5, for example, still counts
  // as present but names no event.
  hub.HintDialogEvent = [this]() -> std::optional<std::string> {
    const platform::Value& marks = state_.show_hint;
    if (!marks.is_object() || !marks.contains("dialog") || marks["dialog"].is_null())
      return std::nullopt;
    return marks["dialog"].is_string() ? marks["dialog"].get<std::string>() : std::string();
  };
  hub.ClearHintDialogMark = [this] {
    // With the key gone, HintDialogEvent goes back to returning no value.
    if (state_.show_hint.is_object()) state_.show_hint.erase("dialog");
  };
  hub.SetEventDone = [this](const std::string& e) { events_->SetEventDone(e); };
  hub.IsEventDone = [this](const std::string& e) { return events_->IsEventDone(e); };
  hub.IsParentEventsDone = [this](const std::string& e) { return events_->IsParentEventsDone(e); };
  hub.SetEventStart = [this](const std::string& e) { events_->SetEventStart(e); };
  hub.IsEventStart = [this](const std::string& e) { return events_->IsEventStart(e); };
  hub.SetCursor = [this](int id) { cursors_->SetCursor(id); };
  hub.SetCursorVisible = [this](bool visible) { cursors_->SetCursorVisible(visible); };
  hub.ProgressReset = [this](const std::string& prg, const std::optional<ProgressCommon>& save) {
    record_hooks_->ProgressReset(prg, save);
  };
  hub.ProfileInit = [this] { record_hooks_->ProfileInit(); };
  // The entries of the services layer become operations of this module, because the definer passed
  // in is the module's own DefineOperation.
  services_->PublishEntries(
      [this](std::string name, Operation op) { DefineOperation(std::move(name), std::move(op)); });
  PublishParts();
}

// Neither the room nor the fade affects the hook; the shortcuts learn only that a room change
// happens.
bool CommonImplModule::GotoRoomHook(const std::string& /*room*/, std::optional<bool> /*fade*/) {
  interaction_->shortcuts().RoomChangeHook();
  return true;
}

bool CommonImplModule::GotoSubRoomHook(const std::string& zone, const ZoneOpenOptions& options) {
  interaction_->shortcuts().ZoneOpenHook(zone, options);
  return true;
}

bool CommonImplModule::GrmLightOn(const std::string& room) {
  world().hubs().port.GrmLightOn(room);
  return true;
}

bool CommonImplModule::VideoResizeInRoom(const std::string& room) {
  world().hubs().port.VideoResizeInRoom(room);
  return true;
}

bool CommonImplModule::Scale(int enable, const std::optional<std::string>& room) {
  world().hubs().port.Scale(enable, room);
  return true;
}

bool CommonImplModule::TapDown(double seconds) {
  world().hubs().port.TapDown(seconds);
  return true;
}

// Needs `state_` only as an object to hand over: Init later assigns a fresh RulesState into the
// same member, so its address never changes.
void CommonImplModule::MakeParts() {
  World& w = world();
  interaction_ = std::make_unique<InteractionRules>(w);
  hints_ = std::make_unique<HintRules>(w);
  runs_ = std::make_unique<RunRules>(w);
  progress_services_ = std::make_unique<ProgressServices>(w);
  hud_handlers_ = std::make_unique<HudHandlers>(w);
  tutorial_ = std::make_unique<Tutorial>(w);
  dialog_feedback_ = std::make_unique<DialogFeedback>(w);
  back_key_ = std::make_unique<AndroidBackKey>(w, state_);
  waiting_ = std::make_unique<WaitingOverlay>(w);
}

// The parts define their named operations through one shared definer, which registers them on this
// module. The waiting overlay takes no definer.
void CommonImplModule::PublishParts() {
  const OperationDefiner define = [this](std::string name, Operation op) {
    DefineOperation(std::move(name), std::move(op));
  };
  port_table_->DefineOperations(define);
  interaction_->Publish(define);
  hints_->Publish(define);
  runs_->Publish(define);
  progress_services_->Publish(define);
  hud_handlers_->Publish(define);
  tutorial_->Publish(define);
  dialog_feedback_->Publish(define);
  back_key_->Publish(define);
  waiting_->Publish();
}

// Runs from Init after the state reset and the aliases, so a part's Init may rely on both. The
// back key has no step here; it is only made and published.
void CommonImplModule::InitParts() {
  interaction_->Init();
  hints_->Init();
  runs_->Init();
  progress_services_->Init();
  hud_handlers_->Init();
  tutorial_->Init();
  dialog_feedback_->Init();
  waiting_->Init();
}

void CommonImplModule::Init() {
  World& w = world();
  // The reset comes first because later steps write into the new state; a reset further down would
  // wipe what they set.
  state_ = RulesState{};
  cursors_->LoadStandardCursors();
  ServicesRecords::InitAll(w.record(), w.platform());
  RegisterCheaterKeys();
  // Has to follow the reset above, which would otherwise put the flag back to its default.
  // IsSubscribersIncluded and its hub entry read it from here.
  state_.subscribers_included = true;
  w.record().investigation = 1;
  hint_ = HintTable{};
  audio_.save_all_env.clear();
  PublishAliases();
  InitParts();
  AdaptDialogsToDevice();
  audio_.Reset();
  port_.Build(w.chapters(), w.platform().AssetsRoot());
}

// The chapter jumps destroy story progress: developer builds only.
void CommonImplModule::RegisterCheaterKeys() {
  if (!IsCheatBuild(world().platform())) return;
  CommonCore& common = world().hubs().common;
  // Keys are numbered from 1 in listing order, so the third listed chapter gets key 3 and
  // reordering the listings moves the keys.
  int key = 0;
  for (const ChapterListing& chapter : world().chapters().Listings())
    common.SetCheaterKeyF(++key, chapter.name, {});
}

// Ties the shared `cmn` names to the entries Loaded put on `common_impl`, so both names lead to
// the same rules. It runs before InitParts, so the parts find the aliases in place.
void CommonImplModule::PublishAliases() {
  port_helpers_->Publish();
  Hubs& hubs = world().hubs();
  Cmn& cmn = hubs.cmn;
  cmn.LogEvents_IsAllProgressDone.Reach(hubs.port.IsAllProgressDone);
  cmn.SetEventDone.Reach(hubs.common_impl.SetEventDone);
  cmn.IsEventDone.Reach(hubs.common_impl.IsEventDone);
  cmn.IsParentEventsDone.Reach(hubs.common_impl.IsParentEventsDone);
  cmn.SetEventStart.Reach(hubs.common_impl.SetEventStart);
  cmn.IsEventStart.Reach(hubs.common_impl.IsEventStart);
  cmn.SetCursor.Reach(hubs.common_impl.SetCursor);
  services_->PublishAliases();
}

void CommonImplModule::AdaptDialogsToDevice() {
  platform::Platform& platform = world().platform();
  const std::string& name = platform.device().PlatformName();
  // On other platforms the dialogs keep their layout. Past this line the name is either "ios" or
  // "android", which the two-way choice of the offset below depends on.
  if (name != "ios" && name != "android") return;
  platform::SceneGraph& scene = platform.scene();
  // Only the dialogs this world holds: a chapter world has none of them.
  for (const char* control :
       {"dialog_options_fullscreen", "dialog_options_widescreen", "dialog_options_cursor"}) {
    if (!scene.Exists(control)) continue;
    // Both values are cleared, so the control is neither drawn nor left active.
    scene.SetNum(control, platform::Num::visible, 0.0);
    scene.SetNum(control, platform::Num::active, 0.0);
  }
  if (scene.Exists("spr_dialog_addprofile"))
    scene.SetNum("spr_dialog_addprofile", platform::Num::pos_y, name == "ios" ? -200.0 : -120.0);
}

}  // namespace game
