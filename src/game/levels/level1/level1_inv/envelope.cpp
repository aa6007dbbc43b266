/*
 * Runs the envelope puzzle in two layers: mouse handlers play the animations and fire step events,
 * and subscribers to those events set the final look and move stage_ on. Opening fires
 * win_ipenvelope, the four right cells fire win_ipenvelope1 to win_ipenvelope4, and taking the
 * letter grants get_letter. The handlers never advance stage_ themselves, so a replayed event and
 * a played one leave the same state. While a wrong cell blinks, anim_block_ keeps the hover fades
 * off the highlights.
 */
#include "game/levels/level1/level1_inv/envelope.h"

#include <fmt/format.h>

#include "game/shared/hubs/common_impl_hints.h"
#include "game/shared/world.h"

namespace game::level1 {

using platform::Num;
using namespace steps;

namespace {

constexpr const char* kContent = "deploy_inv_ipenvelope";
constexpr const char* kItem = "inv_ipenvelope";
constexpr const char* kWinLetter = "obj_ipenvelope_winletter";
constexpr const char* kClick = "anm_ipenvelope_click";
constexpr const char* kBack = "anm_ipenvelope_back";
constexpr const char* kWinAnim = "anm_ipenvelope_win";
constexpr const char* kPanel = "obj_ipenvelope_right_panel";
constexpr const char* kInfo = "spr_ipenvelope_info";
constexpr const char* kLetter1 = "txt_ipenvelope_letter_1";
constexpr const char* kLetter2 = "txt_ipenvelope_letter_2";
constexpr const char* kLetterWin = "txt_ipenvelope_letterwin";
constexpr const char* kLetterWinEnd = "txt_ipenvelope_letterwin_end";
constexpr const char* kWin = "obj_ipenvelope_win";
constexpr const char* kFlyer = "obj_ipenvelope_event";
constexpr const char* kOpened = "win_ipenvelope";
constexpr const char* kGetLetter = "get_letter";

std::string CellArea(Envelope::Cell c) {
  return fmt::format("obj_ipenvelope_cell_{}_{}", c.a, c.b);
}
std::string CellPicture(Envelope::Cell c) {
  return fmt::format("spr_ipenvelope_cell_{}_{}", c.a, c.b);
}
// Built on the picture's name: cell {2, 3} gives spr_ipenvelope_cell_2_3_add.
std::string CellHighlight(Envelope::Cell c) { return CellPicture(c) + "_add"; }
std::string StepPicture(int k) { return fmt::format("spr_ipenvelope_winitem_{}", k); }
// Steps count from 1; the same name without a number is kOpened, the event of the opening itself.
std::string StepEvent(int k) { return fmt::format("win_ipenvelope{}", k); }

// The opened letter beside the grid.
EndState OpenedPose() {
  // Has to match what the animations in Open leave behind, since it is applied right after them as
  // well as on a replay. It also deletes kWinLetter, the object whose press starts Open.
  return {Show(kBack),       Show(kLetterWin),        Show(kPanel),   Show(kInfo),
          InputOn(kPanel),   AtFrame(kWinAnim, CompositeStage::kLastFrame),
          Delete(kWinLetter), Delete(kClick)};
}
// The cell of step k pressed: gone, its picture of the letter shown.
EndState StepPose(int k) {
  // k counts from 1 while kWinArr counts from 0: step 1 takes entry 0, cell {2, 3}, and so deletes
  // obj_ipenvelope_cell_2_3.
  return {Delete(CellArea(Envelope::kWinArr[static_cast<std::size_t>(k - 1)])),
          Show(StepPicture(k))};
}
// The letter revealed: the grid gone, the letter ready to take.
EndState RevealedPose() {
  return {Delete(kPanel), Delete(kInfo), InputOn(kWin), Show(kLetterWinEnd)};
}

}  // namespace

void Envelope::Init(const GameModule::OperationDefiner& define) {
  using platform::InputEvent;
  // Only a starting value: the step subscribers overwrite it, so after win_ipenvelope2 the stage
  // is 3.
  stage_ = 1;
  anim_block_ = false;
  Bind(kWinLetter, InputEvent::MouseDown, [this] { Open(); });
  Bind(kWin, InputEvent::MouseDown, [this] { TakeLetter(); });
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 4; ++b) {
      const Cell c{a, b};
      // The cell is captured by value, so each handler keeps its own cell after the loop has moved
      // on.
      Bind(CellArea(c), InputEvent::MouseDown, [this, c] { ClickCell(c); });
      Bind(CellArea(c), InputEvent::MouseEnter, [this, c] { EnterCell(c); });
      Bind(CellArea(c), InputEvent::MouseLeave, [this, c] { LeaveCell(c); });
    }
  // The public operation ignores its argument and shares TakeLetter with the click, so the check
  // for an already taken letter covers both ways in.
  define(kGetLetter, [this](const platform::Value&) { TakeLetter(); });
  RegisterHints();
  Subscribe();
}

DeployInventoryEntry Envelope::Entry() {
  DeployInventoryEntry entry{{kOpened}, kGetLetter};
  for (int k = 1; k <= 4; ++k) entry.events.push_back(StepEvent(k));
  return entry;
}

ContentDeclaration Envelope::Declared() {
  ContentDeclaration d{.objects = {kItem, kContent, kLetter1, kLetter2, kFlyer, "inv_letter"},
                       .events = {kOpened, kGetLetter},
                       .texts = {"bbt_ipenvelope_beforemmg", "bbt_ipenvelope_aftermmg"}};
  // Names are gathered from the poses themselves, so an object added to a pose is declared without
  // a second edit here.
  CollectNames(OpenedPose(), d.objects, d.events);
  CollectNames(RevealedPose(), d.objects, d.events);
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 4; ++b) {
      const Cell c{a, b};
      d.objects.insert(d.objects.end(), {CellArea(c), CellPicture(c), CellHighlight(c)});
    }
  for (int k = 1; k <= 4; ++k) {
    // Step 4 has no StepPose in use, as its event applies RevealedPose; its picture and event are
    // still declared below.
    if (k < 4) CollectNames(StepPose(k), d.objects, d.events);
    d.objects.push_back(StepPicture(k));
    d.events.push_back(StepEvent(k));
  }
  return d;
}

void Envelope::Bind(const std::string& object, platform::InputEvent event,
                    std::function<void()> fn) {
  platform::Platform& p = world_.platform();
  // A missing object costs only its own handler: the gap is logged and the remaining bindings go
  // on.
  if (!p.scene().Exists(object)) {
    world_.log().Write("envelope: no object '" + object + "' to bind");
    return;
  }
  p.scene().SetHandler(object, event,
                       platform::Handler{p.lifetime().Current(),
                                         [fn = std::move(fn)](const platform::Value&) { fn(); }});
}

void Envelope::RegisterHints() {
  auto record = [](const char* type) {
    HintRecord r;
    r.type = type;
    r.room = CompositeRunner::kWindowRoom;
    r.zz = kContent;
    r.zz_gate = kItem;
    return r;
  };
  HintRecord get = record("get");
  get.get_obj = kWin;
  act_.Hint(kGetLetter, get);
  for (int k = 1; k <= 4; ++k) {
    HintRecord click = record("click");
    // Taken from kWinArr, the same table that judges the clicks, so hint and awaited cell cannot
    // drift apart: step 3 points at cell {1, 4}.
    click.clk_obj = CellArea(kWinArr[static_cast<std::size_t>(k - 1)]);
    act_.Hint(StepEvent(k), click);
  }
  HintRecord open = record("click");
  open.clk_obj = kWinLetter;
  act_.Hint(kOpened, open);
}

void Envelope::Subscribe() {
  act_.Subscribe(kGetLetter, [this] { act_.GiveItem({.item = "inv_letter", .from = kFlyer}); });
  for (int k = 1; k <= 3; ++k)
    act_.Subscribe(StepEvent(k), [this, k] {
      // Set from k rather than incremented, so the same event arriving twice does not skip a
      // stage.
      stage_ = k + 1;
      ApplyEndState(world_, StepPose(k));
    });
  // Leaves stage_ at 4, since no further cell is awaited.
  act_.Subscribe(StepEvent(4), [this] { ApplyEndState(world_, RevealedPose()); });
  act_.Subscribe(kOpened, [this] { ApplyEndState(world_, OpenedPose()); });
}

void Envelope::Open() {
  // The opening event fires after the animations and the unlock, so OpenedPose lands on a picture
  // that already looks the same instead of cutting the fades short.
  runner_.Play({Lock(), Play(kClick, "aud_paper_sound"), Fade(kBack, 0.0, 1.0, kFade).Along(),
                Fade(kPanel, 0.0, 1.0, kFade).Along(), Fade(kInfo, 0.0, 1.0, kFade).Along(),
                Play(kWinAnim).With({Set({Hide(kClick)})}), Unlock(), Fire(kOpened),
                Say("bbt_ipenvelope_beforemmg")});
}

void Envelope::ClickCell(Cell cell) {
  // The clamp keeps the index within 0 to 3 whatever stage_ holds: a stage of 5 would read entry
  // 3, not past the end of the array.
  const Cell wanted = kWinArr[static_cast<std::size_t>(std::clamp(stage_, 1, 4) - 1)];
  act_.StampedTrace({platform::Value(fmt::format("envelope cell {} {}", cell.a, cell.b)),
                     platform::Value(fmt::format("awaited {} {}", wanted.a, wanted.b))});
  if (cell.a != wanted.a || cell.b != wanted.b) {
    FalseCell(cell);
    return;
  }
  act_.Sound("audio/level1/aud_clk_correct");
  // With four entries, stages 1 to 3 lead to NextStage and stage 4 to the reveal.
  if (stage_ >= static_cast<int>(kWinArr.size()))
    WinAnim();
  else
    NextStage();
}

void Envelope::NextStage() {
  // stage_ is still the old value here; it moves on when the event at the end of the sequence
  // reaches its subscriber.
  const int step = stage_;
  const Cell c = kWinArr[static_cast<std::size_t>(step - 1)];
  runner_.Play({Lock(),
                Fade(CellPicture(c), 1.0, 0.0, kFade)
                    .With({Fade(StepPicture(step), 0.0, 1.0, kFade)}),
                Unlock(), Set({Delete(CellArea(c))}), Fire(StepEvent(step))});
}

void Envelope::WinAnim() {
  const Cell c = kWinArr.back();
  Steps reveal = {Lock(), Fade(CellPicture(c), 1.0, 0.0, kFade)
                              .With({Fade(StepPicture(4), 0.0, 1.0, kFade)})};
  // These fade out together with the cell, so when step 4's event deletes the panel and the info
  // they are already invisible.
  for (const char* gone : {kPanel, kInfo, kLetter1, kLetter2})
    reveal.push_back(Fade(gone, 1.0, 0.0, kFade).Along());
  // The opened letter showed it: it starts again from nothing.
  reveal = reveal + Steps{Set({Hide(kLetterWin)}), Fade(kLetterWin, 0.0, 1.0, kFade).Along(),
                          Fade(kLetterWinEnd, 0.0, 1.0, kFade),
                          Unlock(),
                          Fire(StepEvent(4)),
                          Sfx("audio/level1/aud_see_note"),
                          Say("bbt_ipenvelope_aftermmg")};
  runner_.Play(reveal);
}

void Envelope::FalseCell(Cell cell) {
  // Set before the blink starts, because EnterCell and LeaveCell would otherwise fade the same
  // highlight while its track is playing.
  anim_block_ = true;
  act_.Lock(true);
  act_.Sound("audio/level1/aud_clk_wrong");
  std::vector<platform::TrackPlayer::Key> keys;
  // Six keys at times 0, 0.25, 0.5, 0.75, 1.0 and 1.25 with alpha 1, 0, 1, 0, 1, 0: three flashes
  // that end with the highlight invisible.
  for (int i = 0; i < 6; ++i) keys.push_back({i * kBlinkStep, 0, {i % 2 == 0 ? 1.0 : 0.0}});
  auto end = [this] {
    act_.Lock(false);
    anim_block_ = false;
  };
  platform::Platform& p = world_.platform();
  const std::string highlight = CellHighlight(cell);
  // With no highlight, or a track that does not start, nothing would call back later, so end runs
  // here; otherwise the input lock and anim_block_ would stay on.
  if (!p.scene().Exists(highlight) ||
      !p.tracks().Play(highlight, platform::TrackTarget::Of(Num::alp), keys, false, end))
    end();
}

void Envelope::EnterCell(Cell cell) {
  // During a blink only the cursor changes.
  if (!anim_block_) runner_.stage().Fade(CellHighlight(cell), 0.0, 1.0, kFade, {});
  act_.Cursor("CURSOR_HAND");
}

void Envelope::LeaveCell(Cell cell) {
  if (!anim_block_) runner_.stage().Fade(CellHighlight(cell), 1.0, 0.0, kFade, {});
  act_.Cursor("CURSOR_DEFAULT");
}

void Envelope::TakeLetter() {
  // A second click or call stops here, so neither the grant nor the key task is repeated.
  if (runner_.stage().IsDone(kGetLetter)) return;
  // The letter item is not given here but in the subscriber to get_letter.
  runner_.GrantResult(kGetLetter);
  act_.KeyTask("task1_3");
}

}  // namespace game::level1
