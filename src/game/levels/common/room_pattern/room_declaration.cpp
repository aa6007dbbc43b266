// The room's content declaration, from its rows alone: no room keeps a list.
#include "game/levels/common/room_pattern/dialogue_texts.h"
#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/common/room_pattern/room_names.h"
#include "game/levels/common/room_pattern/zone_events.h"

namespace game {

namespace names = room_names;

namespace {

// An empty name means the row left an optional field unset, so callers pass such fields unchecked.
// Duplicates are kept.
void Add(std::vector<std::string>& to, const std::string& name) {
  if (!name.empty()) to.push_back(name);
}

void Declare(ContentDeclaration& d, const EndState& end) { CollectNames(end, d.objects, d.events); }
// Steps can name texts as well as objects and events, so all three lists are handed over, where an
// end state fills two.
void Declare(ContentDeclaration& d, const Steps& steps) {
  CollectNames(steps, {.objects = d.objects, .events = d.events, .texts = d.texts});
}

void DeclareGets(ContentDeclaration& d, const RoomSpec& spec) {
  for (const GetSpec& get : spec.gets) {
    Add(d.events, get.event);
    Add(d.objects, get.pickup);
    Add(d.objects, get.fly_from);
    // A part has its own picture, named after the event: get_scepter13 declares spr_scepter13.
    if (get.part) Add(d.objects, names::PartPicture(get.event));
    Declare(d, get.zone_end);
    Declare(d, get.room_end);
    Declare(d, get.then);
  }
}

void DeclareUses(ContentDeclaration& d, const RoomSpec& spec) {
  for (const UseSpec& use : spec.uses) {
    // A use without a zone takes place in the room view, so its default names come from the room.
    // In rm_hall, use_key gives the item inv_key, the place obj_hall_use_key and the animation
    // anm_hall_use_key; in zone zz_chest the place would be obj_chest_use_key. A name set in the
    // row wins over its default.
    const std::string where = use.zone.empty() ? spec.room : use.zone;
    const std::string item = use.item.empty() ? names::ItemOf(use.event) : use.item;
    Add(d.events, use.event);
    d.objects.push_back(use.place.empty() ? names::UsePlace(where, item) : use.place);
    // A row with its own animate steps gets no default animation object; whatever those steps name
    // is declared by the loop over the step lists below.
    if (use.animate.empty())
      Add(d.objects, use.anim.empty() ? names::UseAnim(where, use.event) : use.anim);
    for (const std::string& hidden : use.hide) Add(d.objects, hidden);
    Add(d.objects, use.refuse_place);
    Add(d.texts, use.refuse_text);
    Declare(d, use.zone_end);
    Declare(d, use.room_end);
    // Steps for different outcomes are declared together, the locked ones included: the
    // declaration covers what the row can touch, not one way of playing it.
    for (const Steps* steps : {&use.animate, &use.first, &use.before, &use.then, &use.locked})
      Declare(d, *steps);
  }
}

void DeclareSteps(ContentDeclaration& d, const RoomSpec& spec) {
  for (const ReactionSpec& r : spec.reactions) {
    Add(d.objects, r.place);
    // Without names in the row, the place obj_hall_use_key gives the animation anm_hall_key_hh and
    // the text bbt_hall_use_key. A reaction marked at_once declares no animation, and a text set
    // to an empty string declares none.
    if (!r.at_once) Add(d.objects, names::ReactionAnimOf(r));
    Add(d.texts, names::ReactionTextOf(r));
    Add(d.objects, r.in_place_of);
    if (r.text_after) {
      Add(d.events, r.text_after->event);
      Add(d.texts, r.text_after->text);
    }
    for (const ReactionCase& c : r.cases) {
      for (const std::string& event : c.done) Add(d.events, event);
      Add(d.events, c.click);
    }
    Declare(d, r.also);
  }
  for (const ClickSpec& c : spec.clicks) {
    Add(d.events, c.event);
    Add(d.objects, c.place);
    Add(d.objects, c.anim);
    Declare(d, c.zone_end);
    Declare(d, c.room_end);
    for (const EndState& more : c.more_room_ends) Declare(d, more);
    Declare(d, c.then);
  }
  for (const ClickSequenceSpec& s : spec.ordered_clicks) {
    // Both the sequence's own event and the one it goes live after are declared; the latter may be
    // empty, and Add then drops it.
    for (const std::string& e : {s.event, s.live_after}) Add(d.events, e);
    Add(d.objects, s.target);
    for (const std::string& lit : s.lit) Add(d.objects, lit);
    for (const SequenceDecoy& decoy : s.decoys) Add(d.objects, decoy.object);
    for (const std::string& button : s.buttons) Add(d.objects, button);
    for (const Steps& each : s.each) Declare(d, each);
    Declare(d, s.opening);
    Declare(d, s.zone_end);
    Declare(d, s.room_end);
  }
  for (const HandlerSpec& h : spec.handlers) {
    Add(d.events, h.event);
    Declare(d, h.end);
  }
  for (const NoteSpec& n : spec.notes) {
    Add(d.objects, n.picture);
    Add(d.objects, n.picture + "_big");
    // Opened big, a plain note shows its words in the black bar.
    if (n.text && n.on_close.empty() && n.on_open.empty())
      Add(d.texts, "bbt_" + names::Bare(n.picture));
    Declare(d, n.on_close);
    Declare(d, n.on_open);
  }
  for (const BindSpec& b : spec.binds) {
    Add(d.objects, b.object);
    Declare(d, b.steps);
  }
}

void DeclareSequences(ContentDeclaration& d, const RoomSpec& spec) {
  for (const CutSceneRow& c : spec.cut_scenes) {
    Add(d.events, c.spec.event);
    Add(d.objects, c.spec.video);
    for (const Steps* steps : {&c.after_done, &c.skipped, &c.then}) Declare(d, *steps);
  }
  // Named sequences are declared from the table itself, whether or not a step elsewhere calls
  // them.
  for (const auto& named : spec.sequences) Declare(d, named.second);
  for (const DialogueRow& row : spec.dialogues) {
    Add(d.events, row.event);
    // The character view the dialogue shows in, dlg_{room}_{name}.
    Add(d.objects, "dlg_" + names::Bare(spec.room) + "_" + row.name);
    // A stand-alone spec built just to get the text names. Its phrases are resized to the row's
    // count but left at their defaults, so the names can depend only on the event, name, speaker,
    // room and number of phrases.
    DialogueSpec dialogue{.event = row.event, .name = row.name, .speaker = row.speaker};
    dialogue.phrases.resize(row.phrases.size());
    for (std::string& text : DialogueTexts(dialogue, spec.room)) d.texts.push_back(std::move(text));
    for (const PhraseRow& phrase : row.phrases) {
      Declare(d, phrase.start);
      Declare(d, phrase.fin);
    }
    Declare(d, row.then);
  }
}

// The way in from the room before and the way back to it.
void DeclareExits(ContentDeclaration& d, const RoomSpec& spec) {
  const FirstVisitSpec& visit = spec.first_visit;
  // A room with no room before it has no exit to declare in either direction. Otherwise, coming
  // from rm_hall into rm_tower declares grm_hall_tower, and grm_tower_hall only when the row has a
  // way back.
  if (visit.from.empty()) return;
  Add(d.objects, names::Exit(visit.from, spec.room));
  if (visit.way_back) Add(d.objects, names::Exit(spec.room, visit.from));
}

}  // namespace

// Walks the rows table by table into one declaration. It plays nothing and asks nothing about
// progress, so the result is the same at any point of the game. A new kind of row, or a new field
// that names content, has to be added here or in the helpers above, or its names stay undeclared.
ContentDeclaration RoomBase::DeclaredContent() const {
  const RoomSpec& spec = Spec();
  ContentDeclaration d;
  Add(d.objects, spec.room);
  Add(d.events, names::FirstVisit(spec.room));
  for (const ZoneSpec& zone : spec.zones) {
    Add(d.objects, zone.zone);
    // The gate in the room view is the only way in.
    Add(d.objects, names::ZoneGate(spec.room, zone.zone));
    Add(d.objects, names::ZoneBack(zone.zone));
    // A zone's events are worked out from the whole spec, since the rows that belong to a zone are
    // spread over several tables.
    for (const std::string& event : ZoneEvents(spec, zone)) Add(d.events, event);
    Declare(d, zone.on_open);
    Declare(d, zone.on_close);
  }
  DeclareExits(d, spec);
  if (spec.first_visit.text) Add(d.texts, *spec.first_visit.text);
  Declare(d, spec.first_visit.end);
  Declare(d, spec.first_visit.then);
  Declare(d, spec.pre_open);
  DeclareSequences(d, spec);
  DeclareGets(d, spec);
  DeclareUses(d, spec);
  // Zone ends of joined uses are kept beside the rows, so the walk over the uses above does not
  // reach them.
  for (const JointZoneEnd& part : joined_.zone_ends) Declare(d, part.end);
  DeclareSteps(d, spec);
  if (const std::optional<PieceSpec>& piece = spec.collectibles.piece) {
    Add(d.events, names::PieceEvent(piece->number));
    // Piece 3 in zone zz_chest declares the event get_collect2_obj_3 and the object
    // spr_chest_collect2.
    Add(d.objects, names::PieceObject(piece->zone));
    Declare(d, piece->room_end);
  }
  for (const OpenCheck& check : spec.open_checks) {
    Add(d.events, check.done);
    Add(d.events, check.not_done);
    Declare(d, check.start);
  }
  // Names the room lists directly go in last and as they stand, without the empty-name check that
  // Add makes.
  d.objects.insert(d.objects.end(), spec.objects.begin(), spec.objects.end());
  d.events.insert(d.events.end(), spec.events.begin(), spec.events.end());
  d.texts.insert(d.texts.end(), spec.texts.begin(), spec.texts.end());
  return d;
}

}  // namespace game
