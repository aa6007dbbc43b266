/*
 * Runs one dialogue from start to close, keeping its progress in state_ and a generation number
 * that ties pending callbacks to it. Start checks the phrase list, drops a dialogue still running
 * and opens the new one, which fades the portrait in and shows phrase 1. Hide begins the closing
 * fade; when that ends, Closed puts the scene and HUD back, clears the state and runs the end
 * function. Both Start and Hide raise the generation, so callbacks wrapped by Guard before then do
 * nothing.
 */
#include "game/levels/common/services/dialogue/character_dialogue.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/interface/int_dialog_character_impl/dialog_character_look.h"
#include "game/levels/common/services/dialogue/phrase_list_check.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_dialog_character/dialog_character_widget.h"
#include "game/shared/world.h"

namespace game {

using platform::InputEvent;
using platform::Num;

CharacterDialogue::CharacterDialogue(World& world, DelayedCalls& delays)
    : world_(world), motion_(world, delays), panel_(world, motion_), speakers_(world, motion_) {}

void CharacterDialogue::Publish(const Define& define) {
  CommonImpl& hub = world_.hubs().common_impl;
  hub.DialogCharacterStart = [this](const CharacterDialogueStart& start) { Start(start); };
  hub.DialogCharacterShow = [this](const std::string& object, int, ServiceEndFn) { Show(object); };
  hub.DialogCharacterHide = [this] { Hide(); };
  hub.DialogCharacterSkipClick = [this] { SkipClick(); };
  hub.DialogCharacterType_attach_end = [this] { AttachEnd(); };
  hub.DialogCharacterShowDialogQuestions =
      [this](int question, const std::vector<PhraseChoice>& choices, std::optional<double> time) {
        ShowDialogQuestions(question, choices, time);
      };
  hub.DialogCharacterDialogQuestionsAnim = [this] { DialogQuestionsAnim(); };
  hub.DialogCharacterChoiceClk = [this](int answer, int question) { ChoiceClk(answer, question); };
  hub.DialogCharacterChangeCharacters = [this](const std::optional<std::string>& key) {
    ChangeCharacters(key);
  };
  hub.DialogCharacterStopAllVid = [this] { StopAllVid(); };
  hub.DialogCharacterHideAllVid = [this] { HideAllVid(); };
  // The view's skip button calls it by name.
  define("DialogCharacterSkipClick", [this](const platform::Value&) { SkipClick(); });
}

// Captures the present generation and compares it when the step fires: a step made at generation 4
// is dropped once Hide or Start has raised the count to 5. Fade ends, waits and clicks need this
// wrap, as they would otherwise act on the state of a later dialogue.
CharacterDialogue::Step CharacterDialogue::Guard(Step step) {
  return [this, generation = generation_, step = std::move(step)] {
    if (generation == generation_ && step) step();
  };
}

// Phrase numbers count from 1, so 1 gives the first record, while 0 (no phrase shown yet) and
// numbers past the end give null. The pointer leads into state_.phrases and must not be kept
// across a call that may replace the state.
PhraseRecord* CharacterDialogue::Phrase(int n) {
  if (n < 1 || static_cast<std::size_t>(n) > state_.phrases.size()) return nullptr;
  return &state_.phrases[static_cast<std::size_t>(n) - 1];
}

void CharacterDialogue::Start(const CharacterDialogueStart& start) {
  DialogueNames names = DialogueNames::For(world_, start.object);
  // Checked before anything is touched, so a refused list leaves a running dialogue as it was.
  if (std::optional<std::string> fault = FirstPhraseListFault(start.phrases)) {
    Refuse(start, names, *fault);
    return;
  }
  if (state_.running) Abandon();
  ++generation_;
  Open(start, std::move(names));
}

// The story step behind the dialogue goes on as if it had been played.
void CharacterDialogue::Refuse(const CharacterDialogueStart& start, const DialogueNames& names,
                               const std::string& fault) {
  world_.log().Write(
      fmt::format("DialogCharacterStart: dialogue '{}' not played: {}", names.Portrait(), fault));
  motion_.Later(0.0, start.func_end);
}

// What the replaced dialogue leaves on screen and in the mixer goes back, so
// the new one starts from the player's own volumes and an empty view.
void CharacterDialogue::Abandon() {
  CommonImpl& hub = world_.hubs().common_impl;
  platform::SceneGraph& scene = world_.platform().scene();
  hub.StopAllVoc(std::nullopt);
  StopAllVid();
  HideAllVid();
  panel_.Reset();
  hub.VolumeFadingOff();
  // A dialogue already closing has told the interface in Hide, so it isn't told twice.
  if (!state_.closing) world_.hubs().interface.DialogCharacterHide();
  for (const std::string& object : {state_.names.Portrait(), state_.names.Attach()})
    if (scene.Exists(object)) scene.Detach(object);
  if (state_.location && scene.Exists(*state_.location)) {
    // The fade is stopped first, or it would go on writing alpha over the value set below.
    world_.platform().tracks().Stop(*state_.location, platform::TrackTarget::Of(Num::alp));
    scene.SetNum(*state_.location, Num::alp, 1.0);
  }
  // Comes last because the steps above need the old names and location. The old func_end held here
  // is dropped without being called.
  state_ = State{};
}

void CharacterDialogue::Open(const CharacterDialogueStart& start, DialogueNames names) {
  state_ = State{};
  state_.running = true;
  state_.names = std::move(names);
  state_.phrases = start.phrases;
  state_.func_end = start.func_end;
  if (start.location && !start.location->empty()) state_.location = start.location;
  state_.one_speaker = state_.phrases.front().only_one;
  // Ids are fixed by position before a choice is taken: ChoiceClk erases taken choices, and the
  // second one must keep id 2, and with it its text name, when it moves up to first place.
  for (PhraseRecord& phrase : state_.phrases)
    for (std::size_t i = 0; i < phrase.versions.size(); ++i)
      phrase.versions[i].id = static_cast<int>(i) + 1;
  speakers_.Clear();

  Hubs& hubs = world_.hubs();
  hubs.common_impl.InterfaceSetVisible(false);
  Lock(true);
  // Input stays locked until the portrait has faded in; the matching unlock is in the fade's end.
  motion_.Fade(state_.names.Portrait(), 0.0, 1.0, Guard([this] { Lock(false); }));
  hubs.common_impl.VolumeFadingOn();
  hubs.interface.DialogCharacterShow(start.object, static_cast<int>(state_.phrases.size()),
                                     start.func_end);
  // Showing the first phrase can run its func_start, which may hide or replace this dialogue. The
  // location must then not fade out, as Hide has already started its fade back in.
  const std::uint64_t generation = generation_;
  ShowPhrase(1);
  if (generation != generation_) return;
  if (state_.location) motion_.Fade(*state_.location, 1.0, 0.0);
}

void CharacterDialogue::Show(const std::string& object) {
  state_.current = 1;
  if (auto* view = world_.FindAs<DialogCharacterWidget>(DialogCharacterWidget::kName))
    view->Show(object);
}

void CharacterDialogue::Hide() {
  // A second call during the closing fade is ignored, so the fade isn't restarted and the end
  // function runs once.
  if (!state_.running || state_.closing) return;
  // Raised before the closing fade is made, so that fade's Guard takes the new number while the
  // phrases' earlier steps lapse.
  ++generation_;
  state_.closing = true;
  Hubs& hubs = world_.hubs();
  hubs.common_impl.StopAllVoc(std::nullopt);
  hubs.common_impl.VolumeFadingOff();
  hubs.interface.DialogCharacterHide();
  speakers_.Clear();
  SetInputArea(false);
  Lock(true);
  panel_.Reset();
  // The state, names included, lives on until Closed, which the end of this fade calls.
  motion_.Fade(state_.names.Portrait(), 1.0, 0.0, Guard([this] { Closed(); }));
  if (state_.location) motion_.Fade(*state_.location, 0.0, 1.0);
}

// Everything is put back before the end function runs: it may start the
// next dialogue on the same portrait.
void CharacterDialogue::Closed() {
  world_.hubs().common_impl.InterfaceSetVisible(true);
  Lock(false);
  platform::SceneGraph& scene = world_.platform().scene();
  for (const std::string& object : {state_.names.Portrait(), state_.names.Attach()})
    if (scene.Exists(object)) scene.Detach(object);
  if (scene.Exists(DialogCharacterLook::kPanel))
    scene.SetNum(DialogCharacterLook::kPanel, Num::alp, 1.0);
  // The figure's fade back in ends here too, so an end that hides it keeps it hidden.
  if (state_.location && scene.Exists(*state_.location)) {
    world_.platform().tracks().Stop(*state_.location, platform::TrackTarget::Of(Num::alp));
    scene.SetNum(*state_.location, Num::alp, 1.0);
  }
  // Moved out before the reset, which would destroy it; by the time it runs, running is false, so
  // a Start from inside it has nothing to abandon.
  std::function<void()> end = std::move(state_.func_end);
  state_ = State{};
  if (end) end();
}

void CharacterDialogue::SkipClick() {
  if (!state_.running || state_.closing) return;
  Hide();
  // The video names are still at hand, as Hide leaves the state in place until its fade ends.
  StopAllVid();
}

void CharacterDialogue::AttachEnd() {
  if (state_.running && !state_.closing) SetInputArea(true);
}

// Beyond ten when the dialogue has more phrases: a later phrase's video
// would otherwise stay on screen once shown.
int CharacterDialogue::VideoCount() const {
  // With 4 phrases this gives 10, with 12 it gives 12.
  return std::max(kVideoGroup, static_cast<int>(state_.phrases.size()));
}

void CharacterDialogue::StopAllVid() {
  platform::Platform& p = world_.platform();
  for (int n = 1; n <= VideoCount(); ++n) {
    const std::string video = state_.names.Video(n);
    if (p.scene().Exists(video)) p.videos().Stop(video);
  }
}

void CharacterDialogue::HideAllVid() {
  platform::SceneGraph& scene = world_.platform().scene();
  for (int n = 1; n <= VideoCount(); ++n) {
    const std::string video = state_.names.Video(n);
    if (scene.Exists(video)) scene.SetNum(video, Num::visible, 0.0);
  }
}

// The input area has one mouse-down handler, so each phrase type binds its own click here in place
// of the last. Binding doesn't let the area take clicks; SetInputArea does that separately.
void CharacterDialogue::BindInput(Step click) {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(DialogCharacterLook::kInput)) return;
  p.scene().SetHandler(
      DialogCharacterLook::kInput, InputEvent::MouseDown,
      platform::Handler{p.lifetime().Current(), [click = std::move(click)](const platform::Value&) {
                          if (click) click();
                        }});
}

void CharacterDialogue::ClearInput() {
  platform::SceneGraph& scene = world_.platform().scene();
  if (scene.Exists(DialogCharacterLook::kInput))
    scene.SetHandler(DialogCharacterLook::kInput, InputEvent::MouseDown, std::nullopt);
}

void CharacterDialogue::SetInputArea(bool on) {
  platform::SceneGraph& scene = world_.platform().scene();
  if (scene.Exists(DialogCharacterLook::kInput))
    scene.SetNum(DialogCharacterLook::kInput, Num::input, on ? 1.0 : 0.0);
}

void CharacterDialogue::Lock(bool on) { world_.hubs().common_impl.Lock(on); }

}  // namespace game
