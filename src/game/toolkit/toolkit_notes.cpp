/*
 * Opens and closes zoomable notes with mouse handlers, fade and flight tracks, and a timer that
 * ends each flight. NoteInit saves a note's earlier handlers and installs new ones; a click then
 * reaches NoteMDown, which chooses Open or Close from the large view's input flag. Both take the
 * animation lock's release and the reaction's last step to the timer's end step. One backdrop and
 * one catcher serve all notes, moved to the note's place by Open and back to storage after
 * closing. Open calls NoteInit again with reset set, because that call records the place it reads
 * from letters_ next.
 */
#include "game/toolkit/toolkit_notes.h"

#include <array>

#include <fmt/format.h>

#include "game/levels/common/cursor_ids.h"
#include "game/shared/hubs.h"
#include "game/toolkit/zone_hooks.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::InputEvent;
using platform::Num;
using platform::TrackTarget;
using platform::Value;

constexpr double kBackdropAlpha = 0.45;
constexpr const char* kOpenSound = "reserved/aud_paper_open";
constexpr const char* kCloseSound = "reserved/aud_paper_close";
constexpr const char* kBackdropRes = "assets/interface/resources/editor_back";

platform::Handler Handle(std::function<void(const Value&)> fn) {
  return platform::Handler{platform::kPlatformOwner, std::move(fn)};
}

// Hooks are optional: an empty function is skipped.
void Run(const EndFn& fn) {
  if (fn) fn();
}

const NoteHooks* HooksOf(const NoteReaction& r) { return std::get_if<NoteHooks>(&r); }

// The second word of a place name split at "_": "rm_kitchen" -> "kitchen".
std::string SecondWord(const std::string& name) {
  const auto first = name.find('_');
  if (first == std::string::npos) return "";
  // Without a second "_" the rest of the name is taken. In "zz_desk_lamp" the separators stand at
  // 2 and 7, so 4 characters from index 3 give "desk".
  const auto second = name.find('_', first + 1);
  return name.substr(first + 1,
                     second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

std::string ToolkitNotes::Progress() const { return world_.record().currentprogress; }

// Climbs from the parent upwards, so the object's own name is not tested and the nearest matching
// ancestor wins. The result is empty when the climb ends without a match.
std::string ToolkitNotes::Owner(const std::string& obj) const {
  static constexpr std::array<std::string_view, 5> kOwners = {"zz_", "rm_", "mg_", "ho_",
                                                              "inv_complex_"};
  platform::SceneGraph& scene = world_.platform().scene();
  for (std::string name = scene.ParentName(obj); !name.empty(); name = scene.ParentName(name))
    for (std::string_view prefix : kOwners)
      if (name.starts_with(prefix)) return name;
  return "";
}

int ToolkitNotes::NoteHoldCount(const std::string& owner) const {
  const auto it = holds_.find(owner);
  return it == holds_.end() ? 0 : it->second;
}

// The value false silences the sound and a string names another one; anything else, null and true
// included, plays the fallback.
void ToolkitNotes::Sound(const Value& sound, const char* fallback) {
  if (sound.is_boolean() && !sound.get<bool>()) return;
  const Value name = sound.is_string() ? sound : Value(fallback);
  world_.hubs().ld.sound.SoundSfx(name, {});
}

void ToolkitNotes::MakeBackdrop() {
  platform::SceneGraph& scene = world_.platform().scene();
  for (std::string_view name : {kBackdrop, kCatcher}) {
    const bool sprite = name == kBackdrop;
    // Objects already in the scene are reused and set up again; one that can't be created is
    // passed over without stopping the other.
    if (!scene.Exists(name) &&
        !scene.Create(sprite ? platform::ObjectKind::Spr : platform::ObjectKind::Obj, name,
                      platform::roots::kStorage))
      continue;
    if (sprite)
      scene.SetParams(name, {{"res", kBackdropRes},
                             {"color_r", 0},
                             {"color_g", 0},
                             {"color_b", 0},
                             {"scale_x", 1024},
                             {"scale_y", 512},
                             {"alp", 0}});
    scene.SetNum(name, Num::input, 1);
    scene.SetHandler(name, InputEvent::MouseEnter,
                     Handle([this](const Value&) { NoteMEnter("hide"); }));
    scene.SetHandler(name, InputEvent::MouseLeave, Handle([this](const Value&) { NoteMLeave(); }));
    // A click on either object goes through NoteHide, which does nothing unless a note is open.
    scene.SetHandler(name, InputEvent::MouseDown, Handle([this](const Value&) { NoteHide(); }));
  }
}

// Works in two modes: without reset it installs the handlers, with reset it only records where the
// note is being opened. Open uses the second mode on every opening.
void ToolkitNotes::NoteInit(const std::string& closed, const NoteInitOptions& note) {
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string opened = note.opened.value_or(closed + "_big");
  const NoteReaction& reaction = note.reaction;
  const Value& open_sound = note.open_sound;
  const Value& close_sound = note.close_sound;
  // The note is made inert before any hold is counted. NoteRelaseLock returns early in the same
  // progress, so the two stay in step.
  if (Progress() == "exp") {
    scene.SetNum(closed, Num::input, 0);
    scene.SetParams(opened, {{"alp", 0}, {"input", 0}});
    return;
  }
  // Runs once per closed name. A second pass would save this class's own handler as the earlier
  // one, so that one click would call NoteMDown twice, and would count a second hold for the same
  // note.
  if (!pairs_.contains(closed)) {
    if (const std::string owner = Owner(closed); !owner.empty()) ++holds_[owner];
    pairs_[closed] = Pair{scene.GetHandler(closed, InputEvent::MouseDown),
                          scene.GetHandler(opened, InputEvent::MouseDown)};
  }
  // An empty letters_ marks the first call, so the backdrop and catcher are set up once for this
  // object.
  if (!letters_) {
    letters_.emplace();
    MakeBackdrop();
  }
  // The place is recorded once per pair of pictures; later openings keep the first one and add no
  // second hook.
  if (!note.reset)
    SetHandlers(closed, opened, reaction, open_sound, close_sound);
  else if (!letters_->contains(closed + "___" + opened))
    RecordPlace(closed, opened, reaction, open_sound, close_sound);
}

void ToolkitNotes::SetHandlers(const std::string& closed, const std::string& opened,
                               const NoteReaction& reaction, const Value& open_sound,
                               const Value& close_sound) {
  platform::SceneGraph& scene = world_.platform().scene();
  const Pair pair = pairs_[closed];
  // Both pictures get the same kind of handler, as NoteMDown itself works out the direction. The
  // handler saved in pairs_ runs first, and everything is captured by value because the references
  // passed in end with this call.
  const auto down = [this, closed, opened, reaction, open_sound,
                     close_sound](const std::optional<platform::Handler>& earlier) {
    return Handle([=, this](const Value& sender) {
      if (earlier && earlier->fn) earlier->fn(sender);
      NoteMDown(closed, opened, false, reaction, open_sound, close_sound);
    });
  };
  scene.SetHandler(closed, InputEvent::MouseDown, down(pair.closed_down));
  scene.SetHandler(closed, InputEvent::MouseEnter,
                   Handle([this](const Value&) { NoteMEnter("closed"); }));
  scene.SetHandler(closed, InputEvent::MouseLeave, Handle([this](const Value&) { NoteMLeave(); }));
  // The large view stays visible at alpha 0, so the tracks need to change only its alpha to show
  // or hide it.
  scene.SetParams(opened, {{"visible", 1}, {"alp", 0}});
  scene.SetHandler(opened, InputEvent::MouseDown, down(pair.opened_down));
  scene.SetHandler(opened, InputEvent::MouseEnter,
                   Handle([this](const Value&) { NoteMEnter("opened"); }));
  scene.SetHandler(opened, InputEvent::MouseLeave, Handle([this](const Value&) { NoteMLeave(); }));
}

void ToolkitNotes::RecordPlace(const std::string& closed, const std::string& opened,
                               const NoteReaction& reaction, const Value& open_sound,
                               const Value& close_sound) {
  Hubs& hubs = world_.hubs();
  // The most specific place wins: an open inventory, then the sub-room, then the room.
  std::string place = hubs.interface.GetCurrentInv();
  const bool in_inv = !place.empty();
  if (!in_inv) place = hubs.common.GetCurrentSubRoom().value_or("");
  if (place.empty()) place = hubs.common.GetCurrentRoom().value_or("");
  (*letters_)[closed + "___" + opened] = place;
  // The hook calls NoteMDown with reset set, which puts the note back at once, without flight,
  // sound or reaction.
  hooks_.ZRMeventAdd("CloseAfter", place,
                     [this, closed, opened, reaction, open_sound, close_sound] {
                       NoteMDown(closed, opened, true, reaction, open_sound, close_sound);
                     });
  platform::SceneGraph& scene = world_.platform().scene();
  const platform::Object* zone = scene.Find(place);
  if (in_inv || !place.starts_with("zz_") || !zone) return;
  // In a zoom zone, clicks just beside it close the note too.
  const platform::Vec2 size = scene.DrawnSize(*zone);
  // The click area reaches 100 units past the zone on each side and is centred on the catcher's
  // origin. A zone of 600 by 400 gives x -400, y -300, width 800 and height 600.
  scene.SetParams(kCatcher, {{"inputrect_init", 1},
                             {"inputrect_x", -(size.x + 200) / 2},
                             {"inputrect_y", -(size.y + 200) / 2},
                             {"inputrect_w", size.x + 200},
                             {"inputrect_h", size.y + 200}});
}

void ToolkitNotes::DetachBackdrop() {
  platform::SceneGraph& scene = world_.platform().scene();
  scene.Attach(kBackdrop, platform::roots::kStorage);
  scene.Attach(kCatcher, platform::roots::kStorage);
}

std::optional<double> ToolkitNotes::NoteMDown(const std::string& closed, const std::string& opened,
                                              bool reset, const NoteReaction& reaction,
                                              const Value& open_sound, const Value& close_sound) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  // In this progress a click only switches off the small picture's input; nothing opens and no
  // lock is taken.
  if (Progress() == "scr") {
    scene.SetNum(closed, Num::input, 0);
    return std::nullopt;
  }
  scene.SetParams(kBackdrop, {{"color_r", 0}, {"color_g", 0}, {"color_b", 0}});
  if (reset) {
    Reset(closed, opened);
    return std::nullopt;
  }
  // Must come before the lock is taken: this path starts no timer, so nothing would release it.
  if (!scene.Exists(opened)) {
    ReadWithoutBigPicture(closed, opened, reaction);
    return std::nullopt;
  }
  // Held for the length of the flight; the timer end steps in Open and Close release it.
  world_.hubs().ld.LockCustom(kLock, 1);
  // The large view's input flag tells whether the note is open. It changes when a flight's timer
  // ends, to 1 after opening and to 0 after closing, not when the flight starts.
  if (scene.GetNum(opened, Num::input) != 0.0)
    Close(closed, opened, reaction, close_sound);
  else
    Open(closed, opened, reaction, open_sound, close_sound);
  return kTime;
}

// Opening would hide the small note behind a backdrop with nothing to close:
// the note is read at once instead, so what closing it gives is not lost.
void ToolkitNotes::ReadWithoutBigPicture(const std::string& closed, const std::string& opened,
                                         const NoteReaction& reaction) {
  world_.log().Write(fmt::format("note '{}': no big picture '{}'; read at once", closed, opened));
  // The hooks run in the order an opening and a closing would run them. A reaction of another kind
  // holds no hooks, so only the log line is written.
  const NoteHooks* h = HooksOf(reaction);
  if (!h) return;
  Run(h->func_preopen);
  Run(h->func_open);
  Run(h->func_preclose);
  Run(h->func_close);
}

void ToolkitNotes::Reset(const std::string& closed, const std::string& opened) {
  platform::Platform& p = world_.platform();
  // A note taken away as it closed has no picture left to show again.
  if (p.scene().Exists(closed)) p.scene().SetNum(closed, Num::alp, 1);
  if (p.scene().Exists(opened)) p.scene().SetParams(opened, {{"input", 0}, {"alp", 0}});
  DetachBackdrop();
  // A fade still running would go on writing the alpha set on the next line, so it is stopped
  // first.
  p.tracks().Stop(kBackdrop, TrackTarget::Of(Num::alp));
  p.scene().SetNum(kBackdrop, Num::alp, 0);
  use_item_lock_ = false;
  opened_.reset();
}

void ToolkitNotes::Close(const std::string& closed, const std::string& opened,
                         const NoteReaction& reaction, const Value& close_sound) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  // Runs before anything is measured, since this hook may delete the small picture; its existence
  // is checked only afterwards.
  if (const NoteHooks* h = HooksOf(reaction)) Run(h->func_preclose);
  Sound(close_sound, kCloseSound);
  // Cleared as the flight starts, so NoteHide finds no open note while this one is closing.
  use_item_lock_ = false;
  opened_.reset();
  const auto alpha = TrackTarget::Of(Num::alp);
  // The fade starts from the present alpha, so it doesn't jump if the opening fade was cut short.
  // The backdrop leaves its place only once the fade has ended.
  p.tracks().Play(kBackdrop, alpha,
                  {{0.0, 3, {scene.GetNum(kBackdrop, Num::alp)}}, {kTime, 3, {0}}}, false,
                  [this] { DetachBackdrop(); });
  // A note taken away by its close steps has no picture left to return to.
  const bool gone = !scene.Exists(closed);
  // A removable note isn't faded back in; its end function runs in the timer step below.
  const bool removable = removable_.contains(closed);
  if (!removable && !gone)
    p.tracks().Play(closed, alpha, {{0.0, 0, {scene.GetNum(closed, Num::alp)}}, {kTime, 2, {1}}},
                    false);
  // The resting position and scale are read before the tracks start to change them, and the timer
  // puts them back so that the next opening finds the same resting values.
  const double x = scene.GetNum(opened, Num::pos_x), y = scene.GetNum(opened, Num::pos_y);
  const double sx = scene.GetNum(opened, Num::scale_x), sy = scene.GetNum(opened, Num::scale_y);
  // The flight ends at the small picture's placement, expressed in the large view's parent.
  // Without one the large view shrinks and fades where it stands.
  const auto to = gone ? std::nullopt : scene.PlacementIn(closed, scene.ParentName(opened));
  p.tracks().Play(opened, alpha, {{0.0, 0, {scene.GetNum(opened, Num::alp)}}, {kTime, 2, {0}}},
                  false);
  if (to)
    p.tracks().Play(opened, TrackTarget::Pos(), {{0.0, 0, {x, y}}, {kTime, 2, {to->x, to->y}}},
                    false);
  p.tracks().Play(opened, TrackTarget::ScalePair(), {{0.0, 0, {1, 1}}, {kTime, 2, {0.5, 0.5}}},
                  false);
  world_.hubs().ld.StartTimer(
      kTime,
      [this, &p, &scene, closed, opened, reaction, x, y, sx, sy] {
        world_.hubs().ld.LockCustom(kLock, 0);
        // The flight back may still be due its last step in this frame.
        p.tracks().Stop(opened, TrackTarget::Pos());
        p.tracks().Stop(opened, TrackTarget::ScalePair());
        // Input 0 makes the next click an opening; the rest undoes the flight while the picture is
        // transparent.
        scene.SetParams(
            opened, {{"input", 0}, {"pos_x", x}, {"pos_y", y}, {"scale_x", sx}, {"scale_y", sy}});
        // Looked up only now, so an end function registered during the flight runs too. It comes
        // before func_close.
        if (const auto it = removable_.find(closed); it != removable_.end()) Run(it->second);
        if (const NoteHooks* h = HooksOf(reaction)) Run(h->func_close);
      },
      {});
}

void ToolkitNotes::Open(const std::string& closed, const std::string& opened,
                        const NoteReaction& reaction, const Value& open_sound,
                        const Value& close_sound) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  // Has to precede the lookup in letters_ below, which throws if the pair has no recorded place.
  NoteInit(closed, {.opened = opened,
                    .reaction = reaction,
                    .open_sound = open_sound,
                    .close_sound = close_sound,
                    .reset = true});
  if (const NoteHooks* h = HooksOf(reaction)) Run(h->func_preopen);
  opened_ = opened;
  const std::string place = letters_->at(closed + "___" + opened);
  // Taken from the large view's own depth: at 5, the backdrop and the catcher both go to 4.99.
  const double z = scene.GetNum(opened, Num::pos_z) - 0.01;
  scene.Attach(kBackdrop, place);
  scene.SetNum(kBackdrop, Num::pos_z, z);
  // A place "zz_desk" looks for "obj_desk_overlay". If there is no such object, the catcher stays
  // where it is.
  if (const std::string overlay = "obj_" + SecondWord(place) + "_overlay"; scene.Exists(overlay)) {
    scene.Attach(kCatcher, overlay);
    scene.SetNum(kCatcher, Num::pos_z, z);
  }
  Hubs& hubs = world_.hubs();
  const bool in_inv = !hubs.interface.GetCurrentInv().empty();
  const bool in_zone = hubs.common.GetCurrentSubRoom().has_value();
  // In a room the backdrop is placed at (512, 384); in an inventory or a zoom zone it sits at the
  // parent's origin.
  scene.SetParams(kBackdrop,
                  {{"pos_x", in_inv || in_zone ? 0 : 512}, {"pos_y", in_inv || in_zone ? 0 : 384}});
  // In an inventory the backdrop stays transparent, yet it is attached all the same and still
  // takes clicks.
  const double target = in_inv ? 0.0 : kBackdropAlpha;
  const auto alpha = TrackTarget::Of(Num::alp);
  p.tracks().Play(kBackdrop, alpha,
                  {{0.0, 3, {scene.GetNum(kBackdrop, Num::alp)}}, {kTime, 3, {target}}}, false);
  Sound(open_sound, kOpenSound);
  // This flag belongs to whoever built the object and stays set until Close or Reset clears it.
  use_item_lock_ = true;
  p.tracks().Play(closed, alpha, {{0.0, 0, {scene.GetNum(closed, Num::alp)}}, {kTime, 2, {0}}},
                  false);
  p.tracks().Play(opened, alpha, {{0.0, 0, {scene.GetNum(opened, Num::alp)}}, {kTime, 2, {1}}},
                  false);
  const double x = scene.GetNum(opened, Num::pos_x), y = scene.GetNum(opened, Num::pos_y);
  // The flight runs from the small picture's placement to the large view's resting position, the
  // reverse of Close.
  if (const auto from = scene.PlacementIn(closed, scene.ParentName(opened)))
    p.tracks().Play(opened, TrackTarget::Pos(), {{0.0, 0, {from->x, from->y}}, {kTime, 2, {x, y}}},
                    false);
  p.tracks().Play(opened, TrackTarget::ScalePair(), {{0.0, 0, {0.5, 0.5}}, {kTime, 2, {1, 1}}},
                  false);
  world_.hubs().ld.StartTimer(kTime,
                              [this, &scene, opened, reaction] {
                                world_.hubs().ld.LockCustom(kLock, 0);
                                // From here on a click on the large view closes it. The reaction
                                // follows, so it runs with the lock released and the note fully
                                // open.
                                scene.SetNum(opened, Num::input, 1);
                                if (const auto* fn = std::get_if<EndFn>(&reaction)) {
                                  Run(*fn);
                                } else if (const NoteHooks* h = HooksOf(reaction)) {
                                  Run(h->func_open);
                                } else if (const auto* id = std::get_if<std::string>(&reaction);
                                           id && !id->empty()) {
                                  world_.hubs().ld.ShowBbt(*id, {});
                                }
                              },
                              {});
}

// Goes through the large view's own handler instead of calling Close, because that handler holds
// the note's reaction and sounds and also runs the earlier handler. The sender it passes carries
// only the name.
void ToolkitNotes::NoteHide() {
  if (!opened_) return;
  platform::SceneGraph& scene = world_.platform().scene();
  const auto handler = scene.GetHandler(*opened_, InputEvent::MouseDown);
  if (handler && handler->fn) handler->fn(Value{{"name", *opened_}});
}

void ToolkitNotes::NoteMEnter(const std::string& part) {
  if (Progress() == "scr") return;
  world_.hubs().ld.ShCur(
      CursorIdOf(world_.hubs().cmn, part == "closed" ? "CURSOR_LOUPE" : "CURSOR_HAND"));
}

void ToolkitNotes::NoteMLeave() {
  if (Progress() == "scr") return;
  world_.hubs().ld.ShCur(CursorIdOf(world_.hubs().cmn, "CURSOR_DEFAULT"));
}

// The owner is worked out anew from the present parents, so call this while the note still hangs
// under the owner it had at NoteInit. The count stops at 0.
void ToolkitNotes::NoteRelaseLock(const std::string& closed) {
  if (Progress() == "exp") return;
  const auto it = holds_.find(Owner(closed));
  if (it != holds_.end() && it->second > 0) --it->second;
}

// The hold is released at once, but the end function waits until the note has been closed. Each
// call releases one hold, so call it once per note.
void ToolkitNotes::NoteRemovable(const std::string& closed, EndFn end) {
  NoteRelaseLock(closed);
  removable_[closed] = std::move(end);
}

}  // namespace game::toolkit
