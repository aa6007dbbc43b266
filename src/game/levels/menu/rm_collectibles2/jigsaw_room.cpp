/*
 * Runs the jigsaw pages, where loose pieces are dragged onto fixed target sprites. The profile's
 * collectibles2 record is the single source of state: it holds the found pieces, the placed pieces
 * and the current page, and LoadState redraws the scene from it. A drop passes through Dropped,
 * then Place on a hit, then CheckSolved, which counts from the record and so relies on Place
 * having written it. PreClose saves the profile, and Close reports the finished puzzles and gives
 * the music back to the game room.
 */
#include "game/levels/menu/rm_collectibles2/jigsaw_room.h"

#include <cmath>
#include <vector>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/menu/focus_hover.h"
#include "game/levels/menu/rm_collectibles2/puzzle_keys.h"
#include "game/shared/interface/object_handlers.h"
#include "game/shared/world.h"
#include "platform/native_stand_in_account.h"
#include "platform/platform.h"

namespace game::jigsaw {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr std::string_view kLeft = "obj_collectibles2_btn_left";
constexpr std::string_view kRight = "obj_collectibles2_btn_right";
constexpr std::string_view kExit = "obj_collectibles2_btn_exit";
constexpr std::string_view kAnimTimer = "tmr_common_anm";
constexpr std::string_view kPerformanceEvent = "update_performance_mode_collectibles2";
constexpr std::string_view kPageKey = "current_page";
constexpr const char* kFallbackRoom = "rm_extra";
constexpr const char* kDecorations[] = {"anm_collectibles2_puzzle1_light",
                                        "anm_collectibles2_puzzle2_light",
                                        "anm_collectibles2_plant"};
constexpr double kOverlayHover = 0.5;

std::string Page(int p) { return "obj_collectibles2_puzzle" + std::to_string(p); }
// Piece 5 of puzzle 2 is "spr_collectibles2_2_collect5". Its place on the board adds "_set" to
// that and its hover overlay adds "_add".
std::string Loose(int p, int i) {
  return "spr_collectibles2_" + std::to_string(p) + "_collect" + std::to_string(i);
}
std::string Target(int p, int i) { return Loose(p, i) + "_set"; }
std::string Overlay(int p, int i) { return Loose(p, i) + "_add"; }
std::string WinAnimOf(int p) { return "anm_collectibles2_puzzle" + std::to_string(p) + "_win"; }

void SetShown(platform::SceneGraph& scene, const std::string& object, bool shown) {
  scene.SetNum(object, Num::visible, shown ? 1 : 0);
  scene.SetNum(object, Num::input, shown ? 1 : 0);
}

void FadeOverlay(World& world, const std::string& overlay, double target) {
  platform::SceneGraph& scene = world.platform().scene();
  if (!scene.Exists(overlay)) return;
  const double a = scene.GetNum(overlay, Num::alp);
  world.hubs().ld.Anim.Set(overlay, Value{{"alp", target}},
                           Value(kHoverTime * (target > a ? target - a : a - target)), std::nullopt,
                           std::nullopt, {});
}

}  // namespace

// Makes the record an empty object when it is absent or of another type, so callers can index it
// without checks. The result refers to the world's own record, and a write through it changes the
// profile in memory.
Value& JigsawRoom::Record() {
  std::optional<Value>& record = world().record().collectibles2;
  if (!record || !record->is_object()) record = Value::object();
  return *record;
}

bool JigsawRoom::Init() {
  BindButtons();
  BindPieces();
  SubscribePerformance();
  return true;
}

void JigsawRoom::BindButtons() {
  World& w = world();
  World* pw = &w;
  SetObjectHandler(w, kExit, InputEvent::MouseDown, [this] { Hide(); });
  SetObjectHandler(w, kExit, InputEvent::MouseEnter, [pw] {
    pw->hubs().common_impl.DialogButtonMouseEnter("collectibles2_btn_exit");
  });
  SetObjectHandler(w, kExit, InputEvent::MouseLeave, [pw] {
    pw->hubs().common_impl.DialogButtonMouseLeave("collectibles2_btn_exit");
  });
  // One pass per arrow, with step -1 for left and 1 for right. The step and the focus name are
  // captured by value because the handlers run long after the loop.
  for (const auto& [arrow, step, side] :
       {std::tuple{kLeft, -1, "left"}, std::tuple{kRight, 1, "right"}}) {
    const std::string focus = std::string("spr_collectibles2_btn_") + side + "_focus";
    const int by = step;
    SetObjectHandler(w, arrow, InputEvent::MouseDown, [this, by] { ChangePage(by); });
    SetObjectHandler(w, arrow, InputEvent::MouseEnter, [pw, focus] { FocusEnter(*pw, focus); });
    SetObjectHandler(w, arrow, InputEvent::MouseLeave, [pw, focus] { FocusLeave(*pw, focus); });
  }
}

void JigsawRoom::BindPieces() {
  World& w = world();
  World* pw = &w;
  platform::Platform& platform = w.platform();
  for (int p = 1; p <= kPuzzles; ++p)
    for (int i = 1; i <= PieceCount(p); ++i) {
      const std::string overlay = Overlay(p, i);
      SetObjectHandler(w, Loose(p, i), InputEvent::DragStart, [this] { DragStart(); });
      // Drop is registered on the scene directly because its handler needs the event's value,
      // which carries the drop position. The callbacks given to SetObjectHandler take no argument.
      platform.scene().SetHandler(
          Loose(p, i), InputEvent::Drop,
          platform::Handler{platform.lifetime().Current(),
                            [this, p, i](const Value& sender) { Dropped(p, i, sender); }});
      SetObjectHandler(w, Loose(p, i), InputEvent::MouseEnter, [pw, overlay] {
        ShowCursor(*pw, "CURSOR_GET");
        FadeOverlay(*pw, overlay, kOverlayHover);
      });
      SetObjectHandler(w, Loose(p, i), InputEvent::MouseLeave, [pw, overlay] {
        ShowCursor(*pw, "CURSOR_DEFAULT");
        FadeOverlay(*pw, overlay, 1.0);
      });
    }
}

void JigsawRoom::SubscribePerformance() {
  ContentActions(world(), "menu")
      .SubscribePerformanceAnims({.event = std::string(kPerformanceEvent),
                                  .objects = {std::begin(kDecorations), std::end(kDecorations)},
                                  .owner = std::nullopt});
}

// The order matters. The first loop shows every found piece of puzzle 2, including those already
// on the board, and ShowPlaced then hides the loose copy of the placed ones. Run the other way
// round, a placed piece would appear twice.
void JigsawRoom::LoadState() {
  platform::SceneGraph& scene = world().platform().scene();
  Value& record = Record();
  for (int n = 1; n <= PieceCount(2); ++n) SetShown(scene, Loose(2, n), IsFound(record, n));
  ShowPage(CurrentPage(record, world().log()), true);
  for (int p = 1; p <= kPuzzles; ++p) ShowPlaced(p);
}

// Works in one direction only: it moves placed pieces onto the board and leaves the others as they
// are.
void JigsawRoom::ShowPlaced(int puzzle) {
  platform::SceneGraph& scene = world().platform().scene();
  const Value& record = Record();
  for (int i = 1; i <= PieceCount(puzzle); ++i) {
    if (!IsPlaced(record, puzzle, i)) continue;
    SetShown(scene, Loose(puzzle, i), false);
    scene.SetNum(Target(puzzle, i), Num::visible, 1);
  }
}

// Input is not inherited, so a page hidden is also not drawn.
void JigsawRoom::ShowPage(int page, bool shown) {
  platform::SceneGraph& scene = world().platform().scene();
  SetShown(scene, Page(page), shown);
  scene.SetNum(Page(page), Num::alp, shown ? 1 : 0);
}

// Pages wrap at both ends: from page 1 a step of -1 gives 0 and becomes kPuzzles, and a step past
// kPuzzles becomes 1.
void JigsawRoom::ChangePage(int step) {
  Value& record = Record();
  const int page = CurrentPage(record, world().log());
  ShowPage(page, false);
  int next = page + step;
  if (next < 1) next = kPuzzles;
  if (next > kPuzzles) next = 1;
  ShowPage(next, true);
  // Must be written before LoadState, which shows the page named in the record and would otherwise
  // bring back the one just hidden.
  record[std::string(kPageKey)] = next;
  LoadState();
  world().hubs().common_impl.PlayAudio("sfx", "audio/aud_popup1", {});
}

// Switches native dragging off for as long as the piece is held. Dropped switches it on again
// after a hit and a miss alike.
void JigsawRoom::DragStart() {
  world().platform().bridge().Call(platform::account_calls::kSetNativeDrag, Value{{"enabled", 0}});
  ClickSound(world());
}

void JigsawRoom::Dropped(int puzzle, int piece, const Value& sender) {
  platform::Platform& platform = world().platform();
  // A sender that is not an object yields NAN. Every comparison with NAN is false, so such a drop
  // counts as a miss without a separate check.
  const double cx = sender.is_object() ? platform::ToNumber(sender.value("x", Value())) : NAN;
  const double cy = sender.is_object() ? platform::ToNumber(sender.value("y", Value())) : NAN;
  const auto target = platform.scene().PlacementIn(Target(puzzle, piece));
  // Both axes must be strictly within kSnap, which makes the catch area a square around the
  // target. A target without a placement is also a miss.
  if (target && std::abs(cx - target->x) < kSnap && std::abs(cy - target->y) < kSnap)
    Place(puzzle, piece);
  else
    world().hubs().common_impl.WrongApplyAudio();
  CheckSolved(puzzle);
  platform.bridge().Call(platform::account_calls::kSetNativeDrag, Value{{"enabled", 1}});
}

// Writes the record and updates just this piece's two sprites, giving the same picture LoadState
// would draw from that record.
void JigsawRoom::Place(int puzzle, int piece) {
  Record()[PlacedKey(puzzle, piece)] = true;
  world().hubs().common_impl.PlayAudio("sfx", "audio/aud_drop_ho", {});
  platform::SceneGraph& scene = world().platform().scene();
  SetShown(scene, Loose(puzzle, piece), false);
  scene.SetNum(Target(puzzle, piece), Num::visible, 1);
}

// Does nothing until every piece of the puzzle is placed. It then locks the screen for the win
// animation and leaves the release to the callback, which needs only the world and not this room.
void JigsawRoom::CheckSolved(int puzzle) {
  if (PlacedCount(Record(), puzzle) != PieceCount(puzzle)) return;
  Cmn& cmn = world().hubs().cmn;
  cmn.Lock(true);
  World* w = &world();
  cmn.AnimPlay(
      WinAnimOf(puzzle), [w] { ContentActions(*w, "menu").Lock(false); },
      std::string("audio/aud_win_mg"));
}

bool JigsawRoom::PreOpen() {
  Hubs& hubs = world().hubs();
  hubs.common_impl.EnvPlay({"audio/level2/aud_forest2_env"}, {.fade_in = 1.0});
  hubs.common_impl.PlayMusEnv({.path = std::string("audio/aud_mg_mus"), .loop = true});
  LoadState();
  if (hubs.common.GetCurrentRoom()) hubs.cmn.Lock(false);
  return true;
}

// Draws the state again after PreOpen. Repeating it does no harm, since everything shown is
// derived from the record.
bool JigsawRoom::Open() {
  LoadState();
  return true;
}

// Place and ChangePage only change the record in memory; this is where the room has it saved.
bool JigsawRoom::PreClose() {
  world().hubs().common.SaveAll();
  return true;
}

// The room's music is stopped first, so that the restart below, made only when a game room lies
// behind, is not cut off by the stop.
bool JigsawRoom::Close() {
  Hubs& hubs = world().hubs();
  hubs.cmn.StopMusEnv(std::nullopt);
  const std::optional<std::string> back = hubs.common.GetCurrentRoom();
  if (back && *back != Name()) {
    hubs.common_impl.ExitBonusRm();
    hubs.common_impl.PlayMusEnv({});
  }
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(kAnimTimer)) scene.SetNum(kAnimTimer, Num::active, 1);
  // Holds the numbers of the finished puzzles, for example [2] when only the second is complete.
  // The event is sent at each close, even with an empty list.
  Value complete = Value::array();
  for (int p = 1; p <= kPuzzles; ++p)
    if (PlacedCount(Record(), p) == PieceCount(p)) complete.push_back(p);
  world().platform().bridge().Call("analyticsEvent",
                                   Value{{"event", "puzzles_complete"}, {"puzzles", complete}});
  return true;
}

void JigsawRoom::Hide() {
  ClickSound(world());
  const std::optional<std::string> back = ContentActions(world(), "menu").CurrentRoom();
  const bool to_game = back && *back != Name();
  ContentActions(world(), "menu").Travel(to_game ? *back : std::string(kFallbackRoom));
}

// Walks the same puzzle and piece ranges as BindPieces, so each piece is listed with its target
// and overlay. No texts are declared, as the room sets none.
ContentDeclaration JigsawRoom::DeclaredContent() const {
  std::vector<std::string> objects = {std::string(kLeft), std::string(kRight), std::string(kExit),
                                      "spr_collectibles2_btn_left_focus",
                                      "spr_collectibles2_btn_right_focus"};
  for (const char* anim : kDecorations) objects.emplace_back(anim);
  for (int p = 1; p <= kPuzzles; ++p) {
    objects.push_back(Page(p));
    objects.push_back(WinAnimOf(p));
    for (int i = 1; i <= PieceCount(p); ++i) {
      objects.push_back(Loose(p, i));
      objects.push_back(Target(p, i));
      objects.push_back(Overlay(p, i));
    }
  }
  return {.objects = std::move(objects)};
}

}  // namespace game::jigsaw
