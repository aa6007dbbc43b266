/*
 * Runs the room from which finished scenes are replayed. Init builds the lists, the carousel, the
 * loader and the hooks, then adds the widgets and binds the controls; PreOpen reads the saved
 * record, handles wins and fills both frames. Pressing a frame makes the replay progress set
 * current, loads the chosen scene and travels to it, and the scenes reach back through the named
 * operations. The lists must exist before the carousel, which keeps a reference to them.
 */
#include "game/levels/menu/rm_mysteryroom/mysteryroom_room.h"

#include <vector>

#include <fmt/format.h>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/menu/focus_hover.h"
#include "game/levels/menu/rm_mysteryroom/mysteryroom_record.h"
#include "game/shared/interface/object_handlers.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::mysteryroom {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

struct WidgetRow {
  std::string_view id;
  int z;
};

// The scenes' HUD, which the menu world lacks; the order is the layering.
constexpr WidgetRow kWidgets[] = {
    {InterfaceWidget_BtnSkip, 12},   {InterfaceWidget_BtnHint, 12},
    {InterfaceWidget_InfoPanel, 11}, {InterfaceWidget_TaskPanel, 11},
    {InterfaceWidget_ItemPanel, 11}, {InterfaceWidget_Effects, 13},
    {InterfaceWidget_DialogHo, 16},  {InterfaceWidget_BlackBarText, 1480},
    {InterfaceWidget_BtnGuide, 16},
};

std::string Other(std::string_view half) { return half == "left" ? "right" : "left"; }

// An absent object is skipped. The duration grows with the distance left: from 0.25 to 1.0 takes
// three quarters of kHoverTime, so a fade reversed halfway keeps its speed.
void FadeTo(World& world, const std::string& object, double target) {
  platform::SceneGraph& scene = world.platform().scene();
  if (!scene.Exists(object)) return;
  const double a = scene.GetNum(object, Num::alp);
  world.hubs().ld.Anim.Set(object, Value{{"alp", target}},
                           Value(kHoverTime * (target > a ? target - a : a - target)), std::nullopt,
                           0, {});
}

// Visibility and input change together. The fade time is passed only when a fade is wanted.
void ShowWidget(World& world, std::string_view widget, bool shown, bool fade) {
  Interface& hud = world.hubs().interface;
  hud.WidgetSetVisible(
      widget, shown,
      {.fade = fade, .fade_seconds = fade ? std::optional<double>(kWidgetFade) : std::nullopt});
  hud.WidgetSetInput(widget, shown);
}

// Accepts either a bare string or an array whose first element is one. An empty array, a number or
// null gives nothing, and the caller then does nothing.
std::optional<std::string> TextArg(const Value& args) {
  if (args.is_array() && !args.empty() && args[0].is_string()) return args[0].get<std::string>();
  if (args.is_string()) return args.get<std::string>();
  return std::nullopt;
}

}  // namespace

// The operations are defined at construction, before a world is needed, so their names exist even
// while hooks_ is still empty.
MysteryRoom::MysteryRoom() : SceneModule(std::string(kRoom)) { DefineHooks(); }

void MysteryRoom::DefineHooks() {
  // The hooks are reached by name from the scenes; they need the world.
  DefineOperation("LoadHandlerMg", [this](const Value&) {
    // hooks_ is created in Init; a call that arrives earlier is ignored.
    if (hooks_) hooks_->LoadHandlerMg();
  });
  DefineOperation("ChangeGateHo", [this](const Value&) {
    if (hooks_) hooks_->ChangeGateHo();
  });
  // Both names lead to the same Reset, whichever kind of replay asks for it.
  for (const char* reset : {"ResetMg", "ResetHo"})
    DefineOperation(reset, [this](const Value&) {
      if (hooks_) hooks_->Reset();
    });
  DefineOperation("UnloadGraphicForTimer", [this](const Value& args) {
    const std::optional<std::string> name = TextArg(args);
    if (hooks_ && name) hooks_->UnloadGraphicForTimer(*name);
  });
}

// The order matters: the carousel refers to lists_, and the press handlers bound by BindControls
// use carousel_ without checking it.
bool MysteryRoom::Init() {
  World& w = world();
  lists_ = BuildReplayLists(w);
  carousel_ = std::make_unique<FrameCarousel>(w, lists_);
  loader_ = std::make_unique<ReplayLoader>(w);
  hooks_ = std::make_unique<ReplayHooks>(w);
  AddWidgets();
  w.hubs().port.fixUI();
  BindControls();
  SubscribePerformance();
  return true;
}

void MysteryRoom::AddWidgets() {
  World& w = world();
  Interface& hud = w.hubs().interface;
  for (const WidgetRow& row : kWidgets) hud.WidgetAdd(row.id, {.z = row.z});
  // These buttons start hidden and without input, because they serve the replayed scenes; Play
  // shows the ones a scene needs.
  for (std::string_view button :
       {InterfaceWidget_BtnSkip, InterfaceWidget_BtnHint, InterfaceWidget_BtnGuide})
    ShowWidget(w, button, false, false);
  hud.WidgetAdd(InterfaceWidget_Dialog, {});
  hud.ButtonResetAdd(std::nullopt);
  hud.ButtonChangeDifficultyAdd(std::nullopt);
}

// The halves only react to the pointer entering. ScreenEnter of one half resets the other, so no
// leave handler is needed.
void MysteryRoom::BindControls() {
  for (std::string_view kind : {kMiniGames, kScenes}) BindKind(kind);
  World& w = world();
  World* pw = &w;
  for (std::string_view half : {"left", "right"}) {
    const std::string h(half);
    SetObjectHandler(w, Half(half), InputEvent::MouseEnter, [this, h] { ScreenEnter(h); });
  }
  SetObjectHandler(w, kMenuButton, InputEvent::MouseDown, [this] { ExitRoom(); });
  SetObjectHandler(w, kMenuButton, InputEvent::MouseEnter, [pw] {
    ShowCursor(*pw, "CURSOR_HAND");
    FadeTo(*pw, Focus("button_menu"), 1.0);
  });
  SetObjectHandler(w, kMenuButton, InputEvent::MouseLeave, [pw] {
    ShowCursor(*pw, "CURSOR_DEFAULT");
    FadeTo(*pw, Focus("button_menu"), 0.0);
  });
}

// Gives one kind its three controls, the frame itself and two arrows, with the same cursor and
// highlight behaviour. The kind is copied into a string, since the handlers run after this call.
void MysteryRoom::BindKind(std::string_view kind) {
  World& w = world();
  World* pw = &w;
  const std::string k(kind);
  // Pairs an object with its highlight, because the two names do not follow from one another: the
  // arrow object starts with "obj_", its highlight with "spr_".
  struct Button {
    std::string object;
    std::string focus;
    std::function<void()> press;
  };
  const std::vector<Button> buttons = {
      {Frame(kind), Focus("frame_" + k), [this, k] { PlayDown(k); }},
      {Arrow(kind, "left"), Focus("frame_" + k + "_arrow_left"),
       [this, k] { carousel_->StepDown("left", k); }},
      {Arrow(kind, "right"), Focus("frame_" + k + "_arrow_right"),
       [this, k] { carousel_->StepDown("right", k); }},
  };
  for (const Button& b : buttons) {
    // Copied out of the list, which is destroyed at the end of this function while the handlers
    // live on.
    const std::string focus = b.focus;
    SetObjectHandler(w, b.object, InputEvent::MouseDown, b.press);
    SetObjectHandler(w, b.object, InputEvent::MouseEnter, [pw, focus] {
      ShowCursor(*pw, "CURSOR_HAND");
      FadeTo(*pw, focus, 1.0);
    });
    SetObjectHandler(w, b.object, InputEvent::MouseLeave, [pw, focus] {
      ShowCursor(*pw, "CURSOR_DEFAULT");
      FadeTo(*pw, focus, 0.0);
    });
  }
}

void MysteryRoom::SubscribePerformance() {
  ContentActions(world(), "menu")
      .SubscribePerformanceAnims({.event = std::string(kPerformanceEvent),
                                  .objects = {std::string(kAnims)},
                                  .owner = Name()});
}

bool MysteryRoom::PreOpen() {
  // Without a carousel Init has not run, and there is nothing to fill.
  if (!carousel_) return true;
  World& w = world();
  ProgressSet& scr = w.record().progress[std::string(kProgressType)];
  // The indexes are checked against the list lengths here, so a list that has become shorter
  // cannot leave a frame on a missing entry.
  carousel_->SetCurrent(EnsureRecord(scr, {.log = w.log(),
                                           .mg_length = lists_.Length(kMiniGames),
                                           .ho_length = lists_.Length(kScenes)}));
  // Must run before the sweep: it queues handlers for wins still marked done, and SweepWins sets
  // those marks back to 0.
  PrepareEntries();
  SweepWins(scr, lists_.mg);
  SweepWins(scr, lists_.ho);
  // Show also writes the counter and the picture, so each frame is complete before the room opens.
  carousel_->Show(kScenes, carousel_->Current(kScenes));
  carousel_->Show(kMiniGames, carousel_->Current(kMiniGames));
  // Play may have shown one of these for the last replay; in the room itself neither is wanted.
  for (std::string_view button : {InterfaceWidget_BtnSkip, InterfaceWidget_BtnHint})
    ShowWidget(w, button, false, false);
  return true;
}

// A replay left unfinished gets its handlers queued, so its scene restores
// itself when Play enters it.
void MysteryRoom::PrepareEntries() {
  World& w = world();
  ProgressSet& scr = w.record().progress[std::string(kProgressType)];
  for (const std::string& event : PrepareWinEntries(scr, lists_.win_events))
    w.hubs().common.AddSubscribersToQueue(event);
}

// Stops the music before starting the room's ambience with a fade-in, and releases the input lock
// last.
bool MysteryRoom::Open() {
  CommonImpl& impl = world().hubs().common_impl;
  impl.StopAllMus(std::nullopt);
  impl.EnvPlay({std::string(kAmbience)}, {.fade_in = 1.0});
  ContentActions(world(), "menu").Lock(false);
  return true;
}

// Silences the ambience that Open started, so it does not run on into the next scene.
bool MysteryRoom::PreClose() {
  world().hubs().cmn.StopMusEnv(std::nullopt);
  world().hubs().common_impl.StopAllEnv(std::nullopt);
  return true;
}

// The cursor goes back to default first, since travelling away may leave no leave event to do it.
void MysteryRoom::PlayDown(std::string_view kind) {
  ShowCursor(world(), "CURSOR_DEFAULT");
  ClickSound(world());
  Play(kind);
}

// Starts the replay at the kind's current index. The steps build on each other: the progress set
// is switched first, so that loading and the scene itself work on the replay's progress, and the
// travel follows only when the module is there.
void MysteryRoom::Play(std::string_view kind) {
  World& w = world();
  const ReplaySceneRow* row = lists_.At(kind, carousel_->Current(kind));
  // An empty list or an index without a row ends here, with the progress set still unchanged.
  if (!row) {
    w.log().Write(fmt::format("{}: no {} entry to play", kRoom, kind));
    return;
  }
  w.record().currentprogress = std::string(kProgressType);
  w.hubs().prg.current = std::string(kProgressType);
  w.record().progress[std::string(kProgressType)].common.gamestart = true;
  loader_->Load(*row, kind);
  // If loading did not bring the module into the world, the room stays open and no scene button is
  // shown.
  if (!w.Has(row->module)) return;
  ContentActions(w, "menu").TravelWith(row->module, {.fade = false, .no_record = true});
  // An entry of kScenes gets the hint button, the other kind gets the skip button; the guide
  // button below is shown for both.
  ShowWidget(w, kind == kScenes ? InterfaceWidget_BtnHint : InterfaceWidget_BtnSkip, true, true);
  ShowWidget(w, InterfaceWidget_BtnGuide, true, true);
}

// Lights one half and darkens the other. Entering "left" fades the right shadow to 1 and the right
// light to 0, with the reverse on the left.
void MysteryRoom::ScreenEnter(std::string_view half) {
  World& w = world();
  platform::SceneGraph& scene = w.platform().scene();
  const std::string other = Other(half);
  FadeTo(w, Shadow(other), 1.0);
  FadeTo(w, Light(other), 0.0);
  // The other half listens again before this one goes deaf, so one of them can always take the
  // next enter.
  scene.SetNum(Half(other), Num::input, 1.0);
  FadeTo(w, Shadow(half), 0.0);
  FadeTo(w, Light(half), 1.0);
  // Only moving into the other half fires the next enter.
  scene.SetNum(Half(half), Num::input, 0.0);
}

void MysteryRoom::ExitRoom() {
  ClickSound(world());
  ContentActions(world(), "menu").Travel(std::string(kExtras));
}

// Built with the same name helpers as the handlers, so a renamed object is followed here. It comes
// to 28 objects: four fixed ones, nine for each kind and three for each half. The fading picture
// copies are left out because the carousel clones them while running.
ContentDeclaration MysteryRoom::DeclaredContent() const {
  std::vector<std::string> objects = {std::string(kRoom), std::string(kMenuButton),
                                      std::string(kAnims), Focus("button_menu")};
  for (std::string_view kind : {kMiniGames, kScenes}) {
    const std::string k(kind);
    for (const std::string& o :
         {Frame(kind), FrameGroup(kind), FramePicture(kind), FrameCounter(kind),
          Arrow(kind, "left"), Arrow(kind, "right"), Focus("frame_" + k),
          Focus("frame_" + k + "_arrow_left"), Focus("frame_" + k + "_arrow_right")})
      objects.push_back(o);
  }
  for (std::string_view half : {"left", "right"})
    for (const std::string& o : {Half(half), Shadow(half), Light(half)}) objects.push_back(o);
  return {.objects = std::move(objects),
          .texts = {std::string(kCounterText), "pop_" + std::string(kGatePopup)}};
}

}  // namespace game::mysteryroom
