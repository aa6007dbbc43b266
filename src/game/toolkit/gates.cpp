/*
 * Handles the mouse on gates and the checks for using items on zones. A gate's name carries its
 * routing: the prefix without its "g" is the kind of target and the last word names it. Pressing a
 * gate first ends a running replay, then leaves the casket, and only then navigates. Entering and
 * leaving set the cursor, the popup and the focus highlight.
 */
#include "game/toolkit/gates.h"

#include <cmath>

#include "game/shared/hubs.h"
#include "game/toolkit/cursor_rule.h"
#include "game/toolkit/neighbours.h"
#include "game/toolkit/requirements.h"
#include "game/toolkit/string_helpers.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"

namespace game::toolkit {

namespace {

// Counts from 0 and gives an empty string when the name has too few pieces.
std::string Word(const std::string& name, std::size_t i) {
  const auto pieces = Divide(name, std::nullopt);
  return i < pieces.size() ? pieces[i] : std::string();
}

std::string LastWord(const std::string& name) { return Postfix(name, std::nullopt).value_or(""); }

// The target kind of a gate: its prefix without the leading "g".
std::string TargetKind(const std::string& gate) {
  const std::string prefix = Prefix(gate, std::nullopt).value_or("");
  // A prefix "gzz" becomes "zz"; one without the "g" is kept whole.
  return prefix.starts_with("g") ? prefix.substr(1) : prefix;
}

bool Takes(const platform::SceneGraph& scene, const std::string& name) {
  const platform::Object* o = scene.Find(name);
  return o && platform::TakesInput(scene, *o);
}

}  // namespace

// True means the press was used up by ending the replay, and the caller must not navigate as well.
bool Gates::EndReplay() {
  ProfileRecord& record = world_.record();
  const auto& goto_room = record.MOD_MASTERSCR_GOTO_ROOM;
  if (record.currentprogress != "scr" || !goto_room || !goto_room->is_string()) return false;
  const std::string scene = Word(goto_room->get<std::string>(), 1);
  // A scene that has been won gets a fresh win entry, and its opening event, if there is one, is
  // marked not done.
  if (requirements_.IsMet("win_" + scene)) {
    auto& events = record.progress["scr"].events;
    events["win_" + scene] = ProgressEntry{};
    if (auto opened = events.find("opn_" + scene); opened != events.end()) opened->second.done = 0;
  }
  record.is_scr = true;
  // False is not a string, so the test at the top fails from now on until a room name is stored
  // again.
  record.MOD_MASTERSCR_GOTO_ROOM = false;
  neighbours_.LevelSwitch("menu", "game");
  return true;
}

void Gates::Gate_MDown(const std::string& gate, const platform::Value& options) {
  if (EndReplay()) return;
  if (neighbours_.CurrentRoom() == kCasket) {
    neighbours_.CubeGoOut();
    return;
  }
  const std::string kind = TargetKind(gate);
  // The middle words are dropped: "gzz_hall_box" leads to "zz_box". A kind not listed below does
  // nothing.
  const std::string target = kind + "_" + LastWord(gate);
  if (kind == "zz")
    neighbours_.GotoSubRoom(target, options);
  else if (kind == "rm" || kind == "mg" || kind == "ho")
    neighbours_.GotoRoom(target);
}

// The cursor a room gate asks for, showing the room's popup on the way;
// absent in the casket, where only the caller's cursor shows.
std::optional<int> Gates::DefaultRoomCursor(const std::string& gate) {
  ProfileRecord& record = world_.record();
  if (record.currentprogress == "scr") return CursorConstant(world_, "CURSOR_UP", kCursorUp);
  if (neighbours_.CurrentRoom() == kCasket) {
    // In the casket the popup names the room saved in the progress record, not the gate's own
    // target.
    const auto& room = record.progress[record.currentprogress].common.currentroom;
    neighbours_.PopupShow(LastWord(room.value_or("")));
    return std::nullopt;
  }
  const std::string name = LastWord(gate);
  const auto zoomable = neighbours_.IsZoomable("rm_" + name);
  // Either flag of the pair is enough for the loupe, and the popup is then skipped.
  if (zoomable && (zoomable->first || zoomable->second))
    return CursorConstant(world_, "CURSOR_LOUPE", kCursorLoupe);
  neighbours_.PopupShow(name);
  return CursorConstant(world_, "CURSOR_UP", kCursorUp);
}

void Gates::FadeHighlight(const std::string& gate, bool in) {
  platform::Platform& p = world_.platform();
  const std::string focus = gate + "_focus";
  const platform::Object* o = p.scene().Find(focus);
  if (!o) return;
  const double a = o->Get(platform::Num::alp);
  // A full fade in takes 1/3 s; a fade out takes as long as the alpha.
  const double time = in ? std::sqrt(std::max(0.0, 1.0 - a)) / 3.0 : a;
  // The track starts from the present alpha, so a highlight caught halfway does not jump. From
  // 0.75, fading in takes sqrt(0.25) / 3, about 0.17 s, and fading out takes 0.75 s.
  p.tracks().Play(focus, platform::TrackTarget::Of(platform::Num::alp),
                  {{0.0, 0, {a}}, {time, 2, {in ? 1.0 : 0.0}}}, false);
}

void Gates::Gate_MEnter(const std::string& gate, std::optional<int> cursor) {
  const std::string kind = TargetKind(gate);
  std::optional<int> shown;
  if (kind == "zz" || kind == "mg" || kind == "ho")
    shown = CursorConstant(world_, "CURSOR_LOUPE", kCursorLoupe);
  else if (kind == "rm")
    shown = DefaultRoomCursor(gate);
  else
    shown = CursorConstant(world_, "CURSOR_DEFAULT", kCursorDefault);
  // The caller's cursor is applied last and not used to skip the branch above, because
  // DefaultRoomCursor may also show the popup.
  if (cursor) shown = cursor;
  FadeHighlight(gate, true);
  if (shown) world_.hubs().ld.ShCur(*shown);
}

void Gates::Gate_MLeave(const std::string& gate, std::optional<int> cursor) {
  neighbours_.PopupHide();
  world_.hubs().ld.ShCur(cursor.value_or(CursorConstant(world_, "CURSOR_DEFAULT", kCursorDefault)));
  FadeHighlight(gate, false);
}

bool Gates::ApplyCheck(const std::string& obj, const std::string& zone,
                       const ApplyOptions& options) {
  // ApplyObj runs first, and the zone's input is tested only if it accepts the item.
  return neighbours_.ApplyObj(obj, zone, options) && Takes(world_.platform().scene(), zone);
}

bool Gates::ObjIntersectCheck(const std::string& obj, const std::string& target) {
  const platform::SceneGraph& scene = world_.platform().scene();
  // Both the complex inventory item named by the target's second word and the target itself must
  // take input before the overlap is measured.
  if (!Takes(scene, "inv_complex_" + Word(target, 1)) || !Takes(scene, target)) return false;
  return platform::Overlaps(scene, obj, target);
}

void Gates::UseItemWrong(const std::string& item) {
  platform::Platform& p = world_.platform();
  // Only a looped video is paused; one that plays once is left to run out.
  if (const platform::Object* o = p.scene().Find(item); o && o->Flag(platform::Num::looped))
    p.videos().Pause(item);
  const std::string fx = "fx_" + Word(item, 1);
  if (const platform::Object* o = p.scene().Find(fx); o && o->Flag(platform::Num::active))
    p.scene().SetNum(fx, platform::Num::active, 0.0);
  // Reported in every case, even when the item has neither a video nor an effect to stop.
  neighbours_.WrongApply();
}

}  // namespace game::toolkit
