#pragma once
// `common_impl`: the rules layer and the services layer. Loaded afresh at
// every start of the framework; its Init prepares the layer's state, loads
// the cursors, makes the hint table and publishes the shared aliases on `cmn`.
#include "game/levels/common/audio_state.h"
#include "game/levels/common/cursor_control.h"
#include "game/levels/common/dialogs/dialog_feedback.h"
#include "game/levels/common/handlers/android_back_key.h"
#include "game/levels/common/handlers/hud_handlers.h"
#include "game/levels/common/hint_table.h"
#include "game/levels/common/hints/hint_rules.h"
#include "game/levels/common/interaction/interaction_rules.h"
#include "game/levels/common/port/port_helpers.h"
#include "game/levels/common/port/port_table.h"
#include "game/levels/common/progress_analytics.h"
#include "game/levels/common/progress_events.h"
#include "game/levels/common/record_hooks.h"
#include "game/levels/common/rules_state.h"
#include "game/levels/common/runs/run_rules.h"
#include "game/levels/common/services/progress_services.h"
#include "game/levels/common/services/services_layer.h"
#include "game/levels/common/tutorial/tutorial.h"
#include "game/levels/common/waiting_overlay.h"
#include "game/levels/common/walkthrough_lists.h"
#include "game/shared/common/rules_hooks.h"
#include "game/shared/protocols.h"

namespace game {

class CommonImplModule : public ServiceModule, public RulesHooks {
 public:
  CommonImplModule() : ServiceModule("common_impl") {}

  void Init() override;
  // The texts its rules show by id: the tutorial's pages, the notices of the
  // hint and skip buttons, the wrong-use answers and the parts counter.
  ContentDeclaration DeclaredContent() const override;
  bool GotoRoomHook(const std::string& room, std::optional<bool> fade) override;
  bool GotoSubRoomHook(const std::string& zone, const ZoneOpenOptions& options) override;
  // The touch adaptations reach the `port` table.
  bool GrmLightOn(const std::string& room) override;
  bool VideoResizeInRoom(const std::string& room) override;
  bool Scale(int enable, const std::optional<std::string>& room) override;
  bool TapDown(double seconds) override;
  bool IsSubscribersIncluded() const { return state_.subscribers_included; }

  RulesState& state() { return state_; }
  AudioState& audio() { return audio_; }
  HintTable& hint() { return hint_; }
  // The walkthrough analytics lists (`port` of `common_impl`).
  WalkthroughLists& port() { return port_; }
  CursorControl& cursors() { return *cursors_; }
  ProgressEvents& events() { return *events_; }
  RecordHooks& record_hooks() { return *record_hooks_; }
  ServicesLayer& services() { return *services_; }
  InteractionRules& interaction() { return *interaction_; }
  HintRules& hints() { return *hints_; }
  RunRules& runs() { return *runs_; }
  ProgressServices& progress_services() { return *progress_services_; }
  HudHandlers& hud_handlers() { return *hud_handlers_; }
  Tutorial& tutorial() { return *tutorial_; }
  DialogFeedback& dialog_feedback() { return *dialog_feedback_; }
  WaitingOverlay& waiting() { return *waiting_; }

 protected:
  void Loaded() override;

 private:
  void RegisterCheaterKeys();
  void PublishAliases();
  void AdaptDialogsToDevice();
  void MakeParts();
  void PublishParts();
  void InitParts();

  RulesState state_;
  AudioState audio_;
  HintTable hint_;
  WalkthroughLists port_;
  std::unique_ptr<CursorControl> cursors_;
  std::unique_ptr<ProgressAnalytics> analytics_;
  std::unique_ptr<ProgressEvents> events_;
  std::unique_ptr<RecordHooks> record_hooks_;
  std::unique_ptr<PortHelpers> port_helpers_;
  std::unique_ptr<PortTable> port_table_;
  std::unique_ptr<ServicesLayer> services_;
  std::unique_ptr<InteractionRules> interaction_;
  std::unique_ptr<HintRules> hints_;
  std::unique_ptr<RunRules> runs_;
  std::unique_ptr<ProgressServices> progress_services_;
  std::unique_ptr<HudHandlers> hud_handlers_;
  std::unique_ptr<Tutorial> tutorial_;
  std::unique_ptr<DialogFeedback> dialog_feedback_;
  std::unique_ptr<AndroidBackKey> back_key_;
  std::unique_ptr<WaitingOverlay> waiting_;
};

}  // namespace game
