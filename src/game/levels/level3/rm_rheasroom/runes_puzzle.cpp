#include "game/levels/level3/rm_rheasroom/runes_puzzle.h"

#include "game/levels/common/content/content_actions.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"

namespace game::level3 {

namespace {

using platform::InputEvent;
using platform::Num;
using Model = RunesPuzzleModel;

constexpr const char* kPrefix = "windowsillofpotions_rune_";

ContentActions Acts(const GameModule& room) { return ContentActions(room.world(), room.Name()); }

}  // namespace

RunesPuzzle::RunesPuzzle(const GameModule& owner, StepFn win)
    : owner_(owner),
      win_(std::move(win)),
      puzzle_(PuzzleSpec{.name = kName,
                         .event = kWinEvent,
                         .room = owner.Name(),
                         .zone = kZone,
                         .saved_field = kSavedField,
                         .serves = PuzzleServes::None},
              state_) {}

std::string RunesPuzzle::Rune(int rune) {
  return "spr_" + std::string(kPrefix) + std::to_string(rune) + "_sh";
}
std::string RunesPuzzle::RunePicture(int rune) {
  return "spr_" + std::string(kPrefix) + std::to_string(rune);
}
std::string RunesPuzzle::Place(int place) {
  return "obj_" + std::string(kPrefix) + std::to_string(place) + "_p";
}
std::string RunesPuzzle::Holder(int holder) {
  return "obj_" + std::string(kPrefix) + std::to_string(holder);
}
std::string RunesPuzzle::Slot(int slot) {
  return slot <= Model::kPlaces ? Place(slot) : Holder(slot - Model::kPlaces);
}

World& RunesPuzzle::world() const { return owner_.world(); }

void RunesPuzzle::ZonePreOpen() {
  const ContentActions act = Acts(owner_);
  if (!act.Done(kPlacedEvent)) {
    state_.Reset();
    puzzle_.Save(world());
    return;
  }
  if (act.Done(kWinEvent)) return;
  SetUp();
  Load();
}

void RunesPuzzle::SetUp() {
  won_ = false;
  pressed_ = 0;
  for (int rune = 1; rune <= Model::kRunes; ++rune) BindRune(rune);
  PlacesTakeClicks(true);
}

void RunesPuzzle::BindRune(int rune) {
  platform::SceneGraph& scene = world().platform().scene();
  const platform::OwnerId life = world().platform().lifetime().Current();
  const std::string name = Rune(rune);
  if (!scene.Exists(name)) {
    world().log().Write("runes: no rune '" + name + "' to drag");
    return;
  }
  scene.SetNum(name, Num::input, 1.0);
  scene.SetNum(name, Num::drag, 1.0);
  scene.SetNum(name, Num::realdrag, 1.0);
  const auto on = [&](InputEvent e, void (RunesPuzzle::*fn)(int)) {
    scene.SetHandler(name, e, platform::Handler{life, [this, fn, rune](const platform::Value&) {
                                                  (this->*fn)(rune);
                                                }});
  };
  on(InputEvent::DragStart, &RunesPuzzle::Drag);
  on(InputEvent::Drop, &RunesPuzzle::Drop);
  on(InputEvent::MouseDown, &RunesPuzzle::Press);
  on(InputEvent::MouseUp, &RunesPuzzle::Release);
}

// An empty place clicked says how runes get there; with the cap open the
// places ride the lid and must not keep the things freed under it.
void RunesPuzzle::PlacesTakeClicks(bool on) {
  platform::SceneGraph& scene = world().platform().scene();
  const platform::OwnerId life = world().platform().lifetime().Current();
  for (int place = 1; place <= Model::kPlaces; ++place) {
    const std::string name = Place(place);
    if (!scene.Exists(name)) continue;
    scene.SetNum(name, Num::input, on ? 1.0 : 0.0);
    if (!on) {
      scene.SetHandler(name, InputEvent::MouseUp, std::nullopt);
      continue;
    }
    scene.SetHandler(name, InputEvent::MouseUp,
                     platform::Handler{life, [this](const platform::Value&) { ClickPlace(); }});
  }
}

// A saved layout is outside input: anything but each rune once starts over
// from the start layout, which is saved in its place.
void RunesPuzzle::Load() {
  state_.Reset();
  const platform::Value* saved = puzzle_.Saved(world());
  if (saved && !state_.Load(*saved)) {
    world().log().Write("room puzzle 'runes': bad saved layout, starts over: " +
                        platform::ForTrace(*saved) + " is not each rune once on fifteen slots");
    state_.Reset();
    puzzle_.Save(world());
  }
  PutOnSlots();
}

void RunesPuzzle::Drag(int rune) {
  if (won_) return;
  carried_ = true;
  // Carried above the cap and the set while it follows the pointer.
  world().platform().scene().Attach(Rune(rune), kTransporter, true);
  Acts(owner_).Sound(kTakeSound);
}

// The place is chosen from where the rune lies at the drop, before
// anything moves; no place hit puts it back on its own slot.
void RunesPuzzle::Drop(int rune) {
  if (won_) return;
  const std::optional<int> place = PlaceHit(rune);
  model_.layout = Model::Dropped(model_.layout, rune, place);
  PutOnSlots();
  const ContentActions act = Acts(owner_);
  act.Sound(kPutSound);
  puzzle_.Save(world());
  if (!place) act.Say(kOffCapText);
  if (Model::IsWin(model_.layout)) Won();
}

void RunesPuzzle::Press(int rune) {
  pressed_ = rune;
  carried_ = false;
}

// After a drag the release lands on the rune too: only a press let go
// without carrying is a click.
void RunesPuzzle::Release(int rune) {
  const bool clicked = pressed_ == rune && !carried_;
  pressed_ = 0;
  if (clicked && !won_) Acts(owner_).Say(kClickedText);
}

void RunesPuzzle::ClickPlace() {
  if (!won_) Acts(owner_).Say(kClickedText);
}

std::optional<int> RunesPuzzle::PlaceHit(int rune) const {
  const platform::SceneGraph& scene = world().platform().scene();
  for (int place = 1; place <= Model::kPlaces; ++place)
    if (scene.Exists(Place(place)) && platform::DropTest(scene, Rune(rune), Place(place)))
      return place;
  return std::nullopt;
}

void RunesPuzzle::PutOnSlots() const {
  for (int slot = 1; slot <= Model::kSlots; ++slot)
    if (const int rune = model_.layout[slot - 1]; rune != 0) PutOn(rune, slot);
}

void RunesPuzzle::PutOn(int rune, int slot) const {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string name = Rune(rune);
  if (!scene.Exists(name) || !scene.Exists(Slot(slot))) return;
  if (scene.ParentName(name) != Slot(slot)) scene.Attach(name, Slot(slot));
  scene.SetNum(name, Num::pos_x, 0.0);
  scene.SetNum(name, Num::pos_y, 0.0);
}

// The runes left on the lid take no drag any more: a second win can never start.
void RunesPuzzle::Won() {
  won_ = true;
  platform::SceneGraph& scene = world().platform().scene();
  for (int rune = 1; rune <= Model::kRunes; ++rune) {
    const std::string name = Rune(rune);
    if (!scene.Exists(name)) continue;
    scene.SetNum(name, Num::drag, 0.0);
    scene.SetNum(name, Num::input, 0.0);
    for (const InputEvent e :
         {InputEvent::DragStart, InputEvent::Drop, InputEvent::MouseDown, InputEvent::MouseUp})
      scene.SetHandler(name, e, std::nullopt);
  }
  PlacesTakeClicks(false);
  if (win_) win_();
}

std::vector<std::string> RunesPuzzle::HintTargets() const {
  const std::optional<int> place = Model::FirstWrongPlace(model_.layout);
  if (!place) return {};
  // The place, the rune that belongs there and the piece the player carries.
  return {Place(*place), RunePicture(*place), Rune(*place)};
}

std::vector<std::string> RunesPuzzle::Objects() {
  std::vector<std::string> out = {kTransporter};
  for (int rune = 1; rune <= Model::kRunes; ++rune) {
    out.push_back(Rune(rune));
    out.push_back(RunePicture(rune));
  }
  for (int slot = 1; slot <= Model::kSlots; ++slot) out.push_back(Slot(slot));
  return out;
}

}  // namespace game::level3
