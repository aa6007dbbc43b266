/*
 * Zooms a small note picture into its big version and back. NoteSet wires the clicks, which send
 * "open" or "close" requests through the hub to NoteScale; that starts Open or Close, and both
 * finish in AnimEnd when the tracks end. Input is locked from the start of the movement until
 * AnimEnd. The resting place in rest_ and the starting point in note_scale_ connect an opening
 * with its later close, so AnimEnd has to run before the note is opened again.
 */
#include "game/levels/common/interaction/scaled_notes.h"

#include "game/levels/common/cursor_ids.h"
#include "game/shared/common/object_names.h"
#include "game/shared/hubs.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::TrackPlayer;
using platform::TrackTarget;
using platform::Value;
using platform::Vec2;

namespace {

// The movement, scale and fade of the big picture ease in and out.
constexpr int kZoomKind = 3;
constexpr int kLinear = 0;

// Builds a request from the record in the first argument. Without a record the event stays empty
// and the source name too, so NoteScale logs the call and changes nothing.
NoteRequest RequestOf(const Value& args) {
  NoteRequest r;
  const Value* record = Arg(args, 0);
  if (!record || !record->is_object()) return r;
  r.event = record->value("event", "");
  r.source_name = record->value("source_name", "");
  // Left unset unless it is a real boolean; AnimEnd then treats it as true.
  if (auto it = record->find("need_bbt"); it != record->end() && it->is_boolean())
    r.need_bbt = it->get<bool>();
  // A coordinate absent from the object counts as 0. Without a "pos" object the field stays unset,
  // and StartPoint takes the small picture's place instead.
  if (auto it = record->find("pos"); it != record->end() && it->is_object())
    r.pos = Vec2{platform::ToNumber(it->value("x", Value(0))),
                 platform::ToNumber(it->value("y", Value(0)))};
  return r;
}

// The big picture opens above everything else its close-up holds, whatever
// depth the scene data gave it; it stays there, unseen, once closed.
void RaiseAboveSiblings(platform::SceneGraph& scene, const std::string& big) {
  const platform::Object* o = scene.Find(big);
  if (!o || !o->Parent()) return;
  // The highest depth found so far. With the big picture at 5 and siblings at 3 and 7 it ends at
  // 7, and the picture moves to 8. A sibling at an equal depth also counts as above it.
  double top = o->Get(Num::pos_z);
  bool below = false;
  for (const platform::Object* sibling : o->Parent()->Children()) {
    if (sibling == o) continue;
    const double z = sibling->Get(Num::pos_z);
    if (z >= top) {
      top = z;
      below = true;
    }
  }
  // Nothing is written when the picture is already strictly on top, so opening it repeatedly does
  // not push its depth ever higher.
  if (below) scene.SetNum(big, Num::pos_z, top + 1.0);
}

}  // namespace

void ScaledNotes::Publish(const GameModule::OperationDefiner& define) {
  CommonImplInteraction& hub = world_.hubs().common_impl;
  hub.NoteSet = [this](const std::string& small, std::optional<bool> show) {
    NoteSet(small, show.value_or(true));
  };
  hub.NoteScale = [this](const NoteRequest& request) { NoteScale(request); };
  hub.NoteScaleClose = [this](const std::string& small) { NoteScaleClose(small); };
  hub.NoteIsClose = [this] { return NoteIsClose(); };
  hub.GetOpenedNoteName = [this] { return GetOpenedNoteName(); };
  define("NoteSet", [this](const Value& args) {
    if (auto small = TextArg(args, 0)) NoteSet(*small, FlagArg(args, 1).value_or(true));
  });
  define("NoteScale", [this](const Value& args) { NoteScale(RequestOf(args)); });
  define("NoteScaleClose", [this](const Value& args) {
    if (auto small = TextArg(args, 0)) NoteScaleClose(*small);
  });
}

// Forgets open notes and remembered positions. The scene is not touched, so pictures keep the look
// they have.
void ScaledNotes::Reset() {
  current_note_.clear();
  note_.clear();
  rest_.clear();
  note_scale_ = {};
}

// For "spr_letter" the pictures are "spr_letter_big", "spr_letter_shadow" and "spr_letter_dark",
// and n is "letter". Shadow and dark are optional, so they are checked before use; n keys note_
// and rest_ and names the text.
ScaledNotes::Parts ScaledNotes::PartsOf(const std::string& small) {
  return {small, small + "_big", small + "_shadow", small + "_dark",
          GetObjectName(small).value_or(small)};
}

void ScaledNotes::SetHover(const std::string& object) {
  platform::SceneGraph& scene = world_.platform().scene();
  const platform::OwnerId owner = world_.platform().lifetime().Current();
  World* w = &world_;
  auto cursor = [w](const char* name) {
    return [w, name](const Value&) {
      // The cursor id is looked up when the event fires, not when the handler is set.
      w->hubs().common_impl.SetCursor(CursorIdOf(w->hubs().cmn, name));
    };
  };
  scene.SetHandler(object, InputEvent::MouseEnter,
                   platform::Handler{owner, cursor("CURSOR_LOUPE")});
  scene.SetHandler(object, InputEvent::MouseLeave,
                   platform::Handler{owner, cursor("CURSOR_DEFAULT")});
}

// Prepares a note for use: hover cursors on both pictures, a click on the small one to open, a
// click on the big one to close. If either picture is missing, no handler is set and the problem
// is logged.
void ScaledNotes::NoteSet(const std::string& small, bool show_text) {
  platform::SceneGraph& scene = world_.platform().scene();
  const Parts p = PartsOf(small);
  if (!scene.Exists(p.small) || !scene.Exists(p.big)) {
    world_.log().Write("common_impl.NoteSet: the note '" + small +
                       "' or its big picture is missing");
    return;
  }
  const platform::OwnerId owner = world_.platform().lifetime().Current();
  World* w = &world_;
  SetHover(p.small);
  // The click goes through the hub's NoteScale, the same entry other callers use; show_text
  // travels in the request until AnimEnd reads it.
  scene.SetHandler(p.small, InputEvent::MouseDown,
                   platform::Handler{owner, [w, small, show_text](const Value&) {
                                       NoteRequest r{.event = "open",
                                                     .source_name = small,
                                                     .need_bbt = show_text};
                                       w->hubs().common_impl.NoteScale(r);
                                     }});
  // Hidden and deaf to input until Open switches it on, otherwise the invisible picture could
  // catch clicks meant for the scene.
  scene.SetNum(p.big, Num::alp, 0.0);
  scene.SetNum(p.big, Num::input, 0.0);
  SetHover(p.big);
  scene.SetHandler(p.big, InputEvent::MouseDown,
                   platform::Handler{owner, [w, small](const Value&) {
                                       w->hubs().common_impl.NoteScale(
                                           NoteRequest{.event = "close", .source_name = small});
                                     }});
}

// The big picture lives in the coordinates of the open zone, or else of the
// composite-item window on screen.
Vec2 ScaledNotes::StartPoint(const NoteRequest& request) const {
  // The small picture's placement and the frame's placement are subtracted to get a local point: a
  // note at (600, 400) in a zone at (200, 100) starts from (400, 300). A position given in the
  // request is converted the same way. With neither a zone nor a window open, the point is used as
  // it is.
  platform::SceneGraph& scene = world_.platform().scene();
  Vec2 start = request.pos.value_or(Vec2{});
  if (!request.pos)
    if (auto at = scene.PlacementIn(request.source_name)) start = {at->x, at->y};
  std::string frame;
  const auto& zones = world_.hubs().cmn.list_zz;
  // The last zone in the list is the one taken as open.
  if (zones && !zones->empty())
    frame = zones->back();
  else
    frame = world_.hubs().interface.GetCurrentInv();
  if (!frame.empty())
    if (auto at = scene.PlacementIn(frame)) start = {start.x - at->x, start.y - at->y};
  return start;
}

void ScaledNotes::Fade(const std::string& object, double from, double to) {
  world_.platform().tracks().Play(object, TrackTarget::Of(Num::alp),
                                  {{0.0, kLinear, {from}}, {kTime, kLinear, {to}}}, false);
}

// Moves, scales and fades the big picture together over kTime.
void ScaledNotes::Zoom(const std::string& big, Vec2 from, Vec2 to, double scale_from,
                       double scale_to, std::function<void()> on_end) {
  TrackPlayer& tracks = world_.platform().tracks();
  tracks.Play(big, TrackTarget::Pos(),
              {{0.0, kZoomKind, {from.x, from.y}}, {kTime, kZoomKind, {to.x, to.y}}}, false);
  tracks.Play(
      big, TrackTarget::ScalePair(),
      {{0.0, kZoomKind, {scale_from, scale_from}}, {kTime, kZoomKind, {scale_to, scale_to}}},
      false);
  // The scale values double as opacity, since both run between 0 and 1. Only this last track
  // carries on_end, so the callback fires once although three tracks run for the same time.
  tracks.Play(big, TrackTarget::Of(Num::alp),
              {{0.0, kZoomKind, {scale_from}}, {kTime, kZoomKind, {scale_to}}}, false,
              std::move(on_end));
}

// Checks the pictures, then picks the direction by the event's name. An unknown event is only
// logged, without taking the lock.
void ScaledNotes::NoteScale(const NoteRequest& request) {
  platform::SceneGraph& scene = world_.platform().scene();
  const Parts p = PartsOf(request.source_name);
  // A note closes back to where it opened from, also once its small picture
  // is gone.
  const bool closing = request.event == "close";
  if ((!closing && !scene.Exists(p.small)) || !scene.Exists(p.big)) {
    world_.log().Write("common_impl.NoteScale: the note '" + request.source_name +
                       "' or its big picture is missing");
    return;
  }
  if (request.event == "open")
    Open(p, request);
  else if (request.event == "close")
    Close(p, request);
  else
    world_.log().Write("common_impl.NoteScale: unknown event '" + request.event + "'");
}

void ScaledNotes::Open(const Parts& p, const NoteRequest& request) {
  platform::SceneGraph& scene = world_.platform().scene();
  const Vec2 start = StartPoint(request);
  // Read before Zoom starts moving the picture, because its present place is both the target of
  // the opening and the rest position to restore after closing.
  const Vec2 end{scene.GetNum(p.big, Num::pos_x), scene.GetNum(p.big, Num::pos_y)};
  rest_[p.n] = end;
  CommonImplInteraction& hub = world_.hubs().common_impl;
  // Held until AnimEnd, so no click can start a close in the middle of the opening.
  hub.Lock(true);
  note_scale_ = start;
  Fade(p.small, 1.0, 0.0);
  if (scene.Exists(p.shadow)) Fade(p.shadow, 1.0, 0.0);
  if (scene.Exists(p.dark)) Fade(p.dark, 0.0, 1.0);
  // Notes with "_head" in their name use the zone zoom sound instead of the paper one.
  const bool head = p.small.find("_head") != std::string::npos;
  world_.hubs().common_impl.PlayAudio("sfx", head ? "audio/aud_zoom_in_zz" : "audio/aud_paperzoom",
                                      {});
  scene.SetNum(p.big, Num::active, 1.0);
  scene.SetNum(p.big, Num::input, 1.0);
  RaiseAboveSiblings(scene, p.big);
  // A click anywhere closes the open note.
  scene.SetNum(p.big, Num::inputrect_init, 1.0);
  // The rectangle runs from -1000 to 1000 on both axes.
  scene.SetNum(p.big, Num::inputrect_x, -1000.0);
  scene.SetNum(p.big, Num::inputrect_y, -1000.0);
  scene.SetNum(p.big, Num::inputrect_w, 2000.0);
  scene.SetNum(p.big, Num::inputrect_h, 2000.0);
  // The request is captured by value: it must outlive this call, as AnimEnd needs its name, text
  // flag and func_after.
  Zoom(p.big, start, end, 0.0, 1.0, [this, request] { AnimEnd(request); });
}

void ScaledNotes::Close(const Parts& p, const NoteRequest& request) {
  platform::SceneGraph& scene = world_.platform().scene();
  // Covers a close with no opening recorded since Reset; AnimEnd would otherwise put the picture
  // at a default (0, 0).
  if (!rest_.contains(p.n))
    rest_[p.n] = {scene.GetNum(p.big, Num::pos_x), scene.GetNum(p.big, Num::pos_y)};
  world_.hubs().common_impl.Lock(true);
  const bool head = p.small.find("_head") != std::string::npos;
  world_.hubs().common_impl.PlayAudio(
      "sfx", head ? "audio/aud_zoom_out_zz" : "audio/aud_paperzoom_out", {});
  if (scene.Exists(p.small)) Fade(p.small, 0.0, 1.0);
  if (scene.Exists(p.shadow)) Fade(p.shadow, 0.0, 1.0);
  const Vec2 from{scene.GetNum(p.big, Num::pos_x), scene.GetNum(p.big, Num::pos_y)};
  // Starts from where the picture is now and shrinks towards the point saved by the last Open.
  Zoom(p.big, from, note_scale_, 1.0, 0.0, [this, request] { AnimEnd(request); });
  if (scene.Exists(p.dark)) Fade(p.dark, 1.0, 0.0);
}

// Settles the final state after either movement and releases the lock. Every event other than
// "open" is handled as a close, which holds because NoteScale lets only the two through.
void ScaledNotes::AnimEnd(const NoteRequest& request) {
  platform::SceneGraph& scene = world_.platform().scene();
  const Parts p = PartsOf(request.source_name);
  CommonImplInteraction& hub = world_.hubs().common_impl;
  hub.Lock(false);
  if (request.event == "open") {
    note_[p.n] = "open";
    current_note_ = p.small;
    scene.SetNum(p.big, Num::input, 1.0);
    // The text appears once the picture has fully opened; "spr_letter" shows "bbt_letter".
    if (request.need_bbt.value_or(true)) hub.ShowBbt("bbt_" + p.n, {});
  } else {
    note_[p.n] = "close";
    current_note_.clear();
    scene.SetNum(p.big, Num::input, 0.0);
    scene.SetNum(p.big, Num::active, 0.0);
    scene.SetNum(p.big, Num::alp, 0.0);
    // The closing track left the picture at the small note's place. Without this reset the next
    // Open would read that place as its target, and the note would no longer grow to its proper
    // position.
    const Vec2 rest = rest_[p.n];
    scene.SetNum(p.big, Num::pos_x, rest.x);
    scene.SetNum(p.big, Num::pos_y, rest.y);
  }
  // Runs last, so the caller's function sees the lock released and NoteIsClose already up to date.
  if (request.func_after) request.func_after();
}

// Closes at once, without tracks, sound or func_after. A note that has not finished an opening or
// a close since Reset has no entry in note_ and is left alone.
void ScaledNotes::NoteScaleClose(const std::string& small) {
  const Parts p = PartsOf(small);
  if (!note_.contains(p.n)) return;
  platform::SceneGraph& scene = world_.platform().scene();
  scene.SetNum(p.small, Num::input, 1.0);
  scene.SetNum(p.small, Num::alp, 1.0);
  scene.SetNum(p.big, Num::alp, 0.0);
  scene.SetNum(p.big, Num::input, 0.0);
  if (scene.Exists(p.shadow)) scene.SetNum(p.shadow, Num::alp, 1.0);
  if (scene.Exists(p.dark)) scene.SetNum(p.dark, Num::alp, 0.0);
  note_[p.n] = "close";
  current_note_.clear();
}

}  // namespace game
