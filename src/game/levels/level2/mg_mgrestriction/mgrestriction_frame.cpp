/*
 * Runs the story around the duel as a chain of events: opened, won, talked, plate taken. Each step
 * checks with Done which events have passed, so repeated clicks and returning visits continue from
 * the right point. Scene changes that must outlast a step sit in the event handlers set up by
 * Subscribe, while the entrance and the talk are step and dialogue data built here. The board
 * itself is left to the controller.
 */
#include "game/levels/level2/mg_mgrestriction/mgrestriction_frame.h"

#include <optional>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/level2/mg_mgrestriction/mgrestriction_controller.h"
#include "game/levels/level2/mg_mgrestriction/mgrestriction_model.h"
#include "game/levels/level2/mg_mgrestriction/mgrestriction_view.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::level2 {

using platform::InputEvent;
using platform::Num;
using namespace steps;

namespace {

constexpr const char* kTheresa = RestrictionView::kTheresa;
constexpr const char* kRoot = RestrictionModel::root;
constexpr const char* kAppearSound = "audio/level2/aud_theresa_appear";
constexpr const char* kGiveSound = "audio/level2/aud_give_us";
constexpr const char* kPickupSound = "audio/aud_get_inv_sfx";
constexpr double kFadeIn = 0.5;

}  // namespace

// The hook names must match those in Appearance letter for letter, as the steps find them by
// string. The talk is built once here and its callbacks hold this frame.
RestrictionFrame::RestrictionFrame(MiniGameStage& stage, RestrictionController& controller)
    : stage_(stage), controller_(controller), talk_(Talk()) {
  steps_.AddHook("theresa_takes_attack", [this] {
    if (stage_.Exists(kTheresa))
      stage_.world().platform().scene().SetParam(kTheresa, "anim_tag",
                                                 platform::Value("teresa_attack"));
  });
  steps_.AddHook("theresa_idle", [this] { controller_.TheresaIdle(); });
  steps_.AddHook("mini_game_show", [this] { stage_.ShowMiniGameMode(); });
}

MiniGameRecord RestrictionFrame::Record() {
  // Theresa's object stands for the win animation: the duel plays its own.
  return {.game = "mgrestriction",
          .owner_room = kForest,
          .ambience = "audio/level2/aud_restriction_env",
          .win_anim = kTheresa,
          .win_sound = "aud_magic_spell",
          .stays_open = true};
}

ContentDeclaration RestrictionFrame::Content() {
  ContentDeclaration declared;
  for (const char* name : {kPlate, kPlateItem, kTalkZone, kTalkPlace, kGetFigure, kSmoke1, kSmoke2})
    declared.objects.push_back(name);
  for (const char* event : {kOpenEvent, kTalkEvent, kPlateEvent}) declared.events.push_back(event);
  // The two reset texts end in the ids of the controller's message boxes, so renaming a box means
  // renaming its text.
  declared.texts = {kAfterTalk,
                    "str_dialog_task_task2_9",
                    "str_dialog_character_theresa",
                    "str_mgrestriction_theresa1_1",
                    "str_mgrestriction_theresa1_2",
                    "str_mgrestriction_theresa1_3",
                    "str_dialog_common_mgrestriction_reset1",
                    "str_dialog_common_mgrestriction_reset2",
                    "str_common_ok"};
  return declared;
}

// Theresa takes her pose before she fades in, and the board follows once her attack has played.
// The open event comes near the end, so an entrance cut short before it plays again on the next
// visit. The lock covers the animations and is released before the event is fired.
Steps RestrictionFrame::Appearance() {
  return {Lock(),
          Hook("theresa_takes_attack"),
          Fade(kTheresa, 0.0, 1.0, kFadeIn).With({Sfx(kAppearSound)}),
          PlayFunction(kTheresa, "teresa_attack"),
          Hook("theresa_idle"),
          Fade(kRoot, 0.0, 1.0, kFadeIn),
          Unlock(),
          Fire(kOpenEvent),
          Hook("mini_game_show")};
}

// Three phrases, of which the third has her giving pose and its own start function. When the talk
// ends, the plate is collected, the key task is set and the closing remark is said, in that order.
DialogueSpec RestrictionFrame::Talk() {
  PhraseSpec give{.pose = "get", .func_start = [this] {
                    // The smoke stays where it is while the figure changes.
                    for (const char* smoke : {kSmoke1, kSmoke2}) stage_.Reparent(smoke, kGetFigure);
                    stage_.Sound(kGiveSound);
                  }};
  return {.event = kTalkEvent,
          .name = "theresa1",
          .speaker = "theresa",
          .phrases = {PhraseSpec{}, PhraseSpec{}, give},
          .then = [this] {
            const ContentActions act(stage_.world(), kRoom);
            // Has an effect only if the talk event already counts as done, since TakeSignPlate
            // tests for it.
            TakeSignPlate();
            act.KeyTask(kKeyTask);
            act.Say(kAfterTalk);
          }};
}

bool RestrictionFrame::Done(const std::string& event) const {
  return ContentActions(stage_.world(), kRoom).Done(event);
}

// The clicks can be bound at any point of the story because StartTalk and TakeSignPlate check the
// events themselves.
void RestrictionFrame::Init() {
  stage_.Bind(kPlate, InputEvent::MouseDown, [this] { TakeSignPlate(); });
  for (const char* zone : {kTalkZone, kTalkPlace})
    stage_.Bind(zone, InputEvent::MouseDown, [this] { StartTalk(); });
  RegisterHints();
  Subscribe();
  // A replay skips the entrance, so Theresa's idle loop and the board's alpha are set directly.
  if (!stage_.InReplay()) return;
  controller_.TheresaIdle();
  stage_.Set(kRoot, Num::alp, 1.0);
}

// The hint for opening belongs to the forest, where the player clicks to enter; the talk and the
// plate are hinted inside the duel's room.
void RestrictionFrame::RegisterHints() const {
  const ContentActions act(stage_.world(), kRoom);
  HintRecord open;
  open.type = "click";
  open.clk_place = "gmg_forest2_mgrestriction";
  open.room = kForest;
  act.Hint(kOpenEvent, open);
  HintRecord talk;
  talk.type = "click";
  talk.clk_place = kTalkPlace;
  talk.room = kRoom;
  act.Hint(kTalkEvent, talk);
  HintRecord plate;
  plate.type = "get";
  plate.get_obj = kPlate;
  plate.room = kRoom;
  act.Hint(kPlateEvent, plate);
}

void RestrictionFrame::Subscribe() {
  const ContentActions act(stage_.world(), kRoom);
  // Sets the state the entrance ends in: Theresa idle and the board at full alpha.
  act.Subscribe(kOpenEvent, [this] {
    controller_.TheresaIdle();
    stage_.Set(kRoot, Num::alp, 1.0);
  });
  // Once the talk is done the plate becomes visible and takes clicks, and the talk's zone is
  // deleted. ShowWon therefore has to test that the zone still exists.
  act.Subscribe(
      kTalkEvent,
      [this] {
        stage_.Set(kPlate, Num::active, 1.0);
        stage_.Set(kPlate, Num::visible, 1.0);
        stage_.Set(kPlate, Num::alp, 1.0);
        stage_.SetInput(kPlate, true);
        stage_.Delete(kTalkZone);
      },
      kRoom);
  // Looked up at call time: a replay swaps the inventory entries meanwhile.
  World* world = &stage_.world();
  // Captures the world pointer and not the frame, so the handler uses none of the frame's members.
  act.Subscribe(kPlateEvent, [world] {
    ContentActions(*world, kRoom).GiveItem({.item = kPlateItem, .from = std::string(kPlate)});
  });
}

// Turns off the board's activity and input as well as its alpha, so the hidden board can't be
// played under the talk's zone.
void RestrictionFrame::ShowWon() {
  stage_.Set(kRoot, Num::active, 0.0);
  stage_.SetInput(kRoot, false);
  stage_.Set(kRoot, Num::alp, 0.0);
  stage_.Set(kTheresa, Num::alp, 0.0);
  // Gone once the talk is over; its handler may run first after a reload.
  if (!stage_.Exists(kTalkZone)) return;
  stage_.Set(kTalkZone, Num::active, 1.0);
  stage_.Set(kTalkZone, Num::visible, 1.0);
  stage_.SetInput(kTalkZone, true);
}

// Builds the board before Open uses it; the controller ignores the call if that was already done.
void RestrictionFrame::PreOpen() { controller_.controller_init(); }

void RestrictionFrame::Open() {
  ContentActions(stage_.world(), kRoom).MapButton(false);
  const bool replay = stage_.InReplay();
  const bool opened = Done(kOpenEvent);
  const bool won = Done(kWinEvent);
  // On a first visit the entrance's last hook switches to mini-game mode, so the next line does it
  // just for a duel opened earlier and not yet won, or for a replay.
  if (!replay && !opened) steps_.Run(Appearance());
  if ((opened && !won) || replay) stage_.ShowMiniGameMode();
  // Picks up the talk again if the player left after the win but before it was done.
  if (won && !Done(kTalkEvent)) StartTalk();
}

// Gives back the map button that Open disabled.
void RestrictionFrame::Close() { ContentActions(stage_.world(), kRoom).MapButton(true); }

void RestrictionFrame::Skip() { controller_.controller_skip(); }

void RestrictionFrame::Reset() { controller_.controller_reset(); }

void RestrictionFrame::AfterWin() { StartTalk(); }

// Needs the win done and the talk not yet done, so AfterWin, a click and a later Open can all call
// it without repeating a finished talk.
void RestrictionFrame::StartTalk() {
  if (!Done(kWinEvent) || Done(kTalkEvent)) return;
  PlayDialogue(stage_.world(), talk_);
}

// Reached both from the talk's end and from a click on the plate; the plate event's check keeps
// the item from being given twice. Firing the event runs the handler that gives it, and then the
// player is taken back to the forest.
void RestrictionFrame::TakeSignPlate() {
  if (!Done(kTalkEvent) || Done(kPlateEvent)) return;
  const ContentActions act(stage_.world(), kRoom);
  act.Fire(kPlateEvent);
  act.Sound(kPickupSound);
  act.Travel(kForest);
}

}  // namespace game::level2
