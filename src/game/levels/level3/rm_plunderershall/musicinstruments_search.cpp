/*
 * Adds a zoomable note to an ordered search: hooks handed to the base class report when the search
 * starts, finds an object, closes or has its objects defined. The flag zoomed_ is the state these
 * hooks and the click handlers share, and NoteInputs turns it into which objects take clicks. A
 * click on the small picture leads to NoteOpen, one on the big picture to NoteClose, and finding
 * the note's last object shuts it for good. Whatever turns the small note's input off must come
 * after NoteInputs(false), because that call turns it on again.
 */
#include "game/levels/level3/rm_plunderershall/musicinstruments_search.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "game/levels/common/content/content_actions.h"
#include "game/shared/world.h"

namespace game::level3 {

using platform::Num;
using platform::Value;

namespace {

// Must equal the count of k in 1..kTasks for which OnNote is true: here 1, 4 and 5. Were it lower,
// the note would shut with an object still unfound on it.
constexpr int kOnNote = 3;

ContentActions SearchActs(const GameModule& room) {
  return ContentActions(room.world(), room.Name());
}

std::vector<std::string> ThroughNote(int k) {
  if (MusicInstrumentsSearch::OnNote(k)) return {MusicInstrumentsSearch::kNote};
  return {};
}

}  // namespace

OrderedSearchSpec MusicInstrumentsSearch::Spec() {
  return {.name = kName,
          .zone = kZone,
          .win_event = kWinEvent,
          .opener = kOpener,
          .what = "the instrument search",
          .finds = {.tasks = kTasks, .object = &Object, .order = FindOrder::Any},
          .hint_via = &ThroughNote,
          .panel_size = game::SearchPanelSize{.w = 70, .h = 240}};
}

// The hooks capture this while the base is still under construction. owner_ and zoomed_ are
// initialised only after the base constructor returns, so no hook may run before then.
MusicInstrumentsSearch::MusicInstrumentsSearch(const GameModule& owner)
    : OrderedSearch(owner,
                    [this] {
                      OrderedSearchSpec spec = Spec();
                      spec.hooks = {.opening = [this] { zoomed_ = false; },
                                    .started = [this] { NoteStarted(); },
                                    .found = [this](int k) { NoteFound(k); },
                                    .closing = [this] { PreClose(); },
                                    .defined = [this] { BindNote(); }};
                      return spec;
                    }()),
      owner_(owner) {}

std::vector<std::string> MusicInstrumentsSearch::Objects() {
  std::vector<std::string> out = OrderedSearch::Objects(Spec());
  for (const char* object : {kNote, kNoteBig, kRewardPicture, "obj_musicinstruments3_mho"})
    out.push_back(object);
  return out;
}

World& MusicInstrumentsSearch::world() const { return owner_.world(); }

void MusicInstrumentsSearch::Bind(const std::string& object, std::function<void()> fn) {
  platform::Platform& p = world().platform();
  if (!p.scene().Exists(object)) return;
  p.scene().SetHandler(
      object, platform::InputEvent::MouseDown,
      platform::Handler{p.lifetime().Current(), [fn = std::move(fn)](const Value&) { fn(); }});
}

void MusicInstrumentsSearch::BindNote() {
  Bind(kNote, [this] { NoteOpen(); });
  Bind(kNoteBig, [this] { NoteClose(); });
  platform::Platform& p = world().platform();
  for (const char* picture : {kNote, kNoteBig}) {
    if (!p.scene().Exists(picture)) continue;
    const auto cursor = [this](const char* name) {
      return platform::Handler{world().platform().lifetime().Current(),
                               [this, name](const Value&) { SearchActs(owner_).Cursor(name); }};
    };
    p.scene().SetHandler(picture, platform::InputEvent::MouseEnter, cursor("CURSOR_LOUPE"));
    p.scene().SetHandler(picture, platform::InputEvent::MouseLeave, cursor("CURSOR_DEFAULT"));
  }
}

int MusicInstrumentsSearch::NoteFinds() const {
  int n = 0;
  for (int k = 1; k <= kTasks; ++k)
    if (OnNote(k) && IsFound(k)) ++n;
  return n;
}

void MusicInstrumentsSearch::NoteStarted() {
  zoomed_ = false;
  NoteInputs(false);
  if (NoteFinds() >= kOnNote) world().platform().scene().SetNum(kNote, Num::input, 0.0);
}

// Zoomed in, the note's items take clicks and the zone's others do not;
// shut, the reverse. Found objects are the panel's.
void MusicInstrumentsSearch::NoteInputs(bool zoomed) {
  platform::SceneGraph& scene = world().platform().scene();
  for (int k = 1; k <= kTasks; ++k) {
    if (IsFound(k) || !scene.Exists(Object(k))) continue;
    // With zoomed true, unfound objects 1, 4 and 5 get 1.0 and 2, 3 and 6 get 0.0; with false the
    // values swap.
    scene.SetNum(Object(k), Num::input, OnNote(k) == zoomed ? 1.0 : 0.0);
  }
  if (scene.Exists(kNote)) scene.SetNum(kNote, Num::input, zoomed ? 0.0 : 1.0);
}

void MusicInstrumentsSearch::NoteOpen() {
  if (zoomed_) return;
  zoomed_ = true;
  SearchActs(owner_).ZoomNote(kNote, true);
  // The note can be zoomed while the search is not running; the objects' inputs are then left as
  // they are.
  if (Running()) NoteInputs(true);
}

void MusicInstrumentsSearch::NoteClose() {
  if (!zoomed_) return;
  zoomed_ = false;
  SearchActs(owner_).ZoomNote(kNote, false);
  if (Running()) NoteInputs(false);
}

void MusicInstrumentsSearch::NoteFound(int k) {
  // Relies on k already counting as found: with 1 and 4 found earlier, finding 5 makes NoteFinds()
  // 3 and goes on, while finding 2 stops at OnNote.
  if (!OnNote(k) || NoteFinds() < kOnNote) return;
  NoteClose();
  world().platform().scene().SetNum(kNote, Num::input, 0.0);
}

// The zone switcher shuts a zoomed note at once, without its owner's step:
// the zone's own objects get their input back here first.
void MusicInstrumentsSearch::PreClose() {
  if (!zoomed_) return;
  zoomed_ = false;
  if (Running()) NoteInputs(false);
}

void MusicInstrumentsSearch::DeleteFinds() {
  if (!SearchActs(owner_).Done(kWinEvent)) return;
  CheckSavedFinds();
  SearchActs(owner_).StartSearch(kName);
}

}  // namespace game::level3
