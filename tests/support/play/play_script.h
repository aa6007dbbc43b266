#pragma once
// One step of a play-through script, as a player does it, and what the hint
// button must show just before it. Visit tables are lists of these, built
// with the small makers below and read top to bottom like a walkthrough.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class PlayRig;

enum class PlayKind {
  Click,      // object: clicked at its drawn centre
  Drag,       // object: the bar's item, brought into view; target: the place
  Move,       // object: a scene object dragged; target: where it is dropped
  OpenZone,   // object: the zone's gate
  CloseZone,  // the open zone's close button
  Travel,     // object: the room's travel gate, or "map" and target: the room on the open map
  Wait,       // seconds
  Tutorial,   // object: the answer, "yes" or "ok"; then "ok" to each page that follows
  Talk,       // count: phrases clicked on
  Video,      // object: "skip" or "watch"
  Reload,     // object: the reload point
  Play,       // object: what is played; act: plays it by reading the screen
};

// What the hint check expects before the step.
enum class HintExpect {
  Step,       // a step the script still does, ready to be done
  None,       // nothing to ask (a dialogue or a video waits)
  MiniPanel,  // the mini task panel answers the button
  SceneOwn,   // the hidden-object scene names an object still to find
  MiniGame,   // a mini-game shows no hint button
};

struct PlayStep {
  PlayKind kind = PlayKind::Wait;
  std::string object = {};
  std::string target = {};
  double seconds = 0.0;
  int count = 0;
  HintExpect hint = HintExpect::Step;
  // A game whose moves depend on what it deals: played through the
  // injector from what is on screen; answers "" or what went wrong.
  std::function<std::string(PlayRig&)> act = {};

  PlayStep NoHint() const {
    PlayStep s = *this;
    s.hint = HintExpect::None;
    return s;
  }
  PlayStep Expect(HintExpect e) const {
    PlayStep s = *this;
    s.hint = e;
    return s;
  }
  // Seconds the game is given after the action.
  PlayStep Settle(double t) const {
    PlayStep s = *this;
    s.seconds = t;
    return s;
  }
};

namespace play {

inline PlayStep Click(std::string object, double settle = 0.5) {
  return {.kind = PlayKind::Click, .object = std::move(object), .seconds = settle};
}
inline PlayStep Drag(std::string item, std::string place, double settle = 3.0) {
  return {.kind = PlayKind::Drag,
          .object = std::move(item),
          .target = std::move(place),
          .seconds = settle};
}
inline PlayStep Move(std::string object, std::string onto, double settle = 0.5) {
  return {.kind = PlayKind::Move,
          .object = std::move(object),
          .target = std::move(onto),
          .seconds = settle};
}
inline PlayStep OpenZone(std::string gate) {
  return {.kind = PlayKind::OpenZone, .object = std::move(gate), .seconds = 3.0};
}
inline PlayStep CloseZone() { return {.kind = PlayKind::CloseZone, .seconds = 1.5}; }
inline PlayStep Travel(std::string gate) {
  return {.kind = PlayKind::Travel, .object = std::move(gate), .seconds = 3.0};
}
// Through the map: its button opens it, then the room's marker is clicked.
inline PlayStep OpenMap() { return Click("spr_int_button_map_button", 1.0); }
inline PlayStep TravelByMap(std::string room) {
  return {.kind = PlayKind::Travel, .object = "map", .target = std::move(room), .seconds = 3.0};
}
inline PlayStep Wait(double seconds) {
  return {.kind = PlayKind::Wait, .seconds = seconds, .hint = HintExpect::None};
}
inline PlayStep Tutorial(std::string answer = "ok") {
  return {.kind = PlayKind::Tutorial,
          .object = std::move(answer),
          .seconds = 1.0,
          .hint = HintExpect::None};
}
inline PlayStep Talk(int phrases) {
  return {.kind = PlayKind::Talk, .seconds = 2.0, .count = phrases, .hint = HintExpect::None};
}
inline PlayStep Video(bool skip) {
  return {.kind = PlayKind::Video,
          .object = skip ? "skip" : "watch",
          .seconds = skip ? 1.0 : 0.0,
          .hint = HintExpect::None};
}
inline PlayStep Solve(std::string what, std::function<std::string(PlayRig&)> act,
                      HintExpect hint = HintExpect::MiniGame) {
  return {.kind = PlayKind::Play, .object = std::move(what), .hint = hint, .act = std::move(act)};
}
inline PlayStep Reload(std::string point) {
  return {.kind = PlayKind::Reload, .object = std::move(point), .hint = HintExpect::None};
}

}  // namespace play

inline std::string KindName(PlayKind kind) {
  switch (kind) {
    case PlayKind::Click:
      return "Click";
    case PlayKind::Drag:
      return "Drag";
    case PlayKind::Move:
      return "Move";
    case PlayKind::OpenZone:
      return "OpenZone";
    case PlayKind::CloseZone:
      return "CloseZone";
    case PlayKind::Travel:
      return "Travel";
    case PlayKind::Wait:
      return "Wait";
    case PlayKind::Tutorial:
      return "Tutorial";
    case PlayKind::Talk:
      return "Talk";
    case PlayKind::Video:
      return "Video";
    case PlayKind::Reload:
      return "Reload";
    case PlayKind::Play:
      return "Play";
  }
  return "?";
}

// "Drag inv_key -> obj_door" and the like, for failure messages.
inline std::string StepText(const PlayStep& s) {
  std::string text = KindName(s.kind);
  if (!s.object.empty()) text += " " + s.object;
  if (!s.target.empty()) text += " -> " + s.target;
  if (s.kind == PlayKind::Talk) text += " " + std::to_string(s.count);
  if (s.kind == PlayKind::Wait) text += " " + std::to_string(s.seconds) + " s";
  return text;
}

// Visits joined in order.
inline std::vector<PlayStep> Joined(const std::vector<std::vector<PlayStep>>& visits) {
  std::vector<PlayStep> all;
  for (const std::vector<PlayStep>& v : visits) all.insert(all.end(), v.begin(), v.end());
  return all;
}

}  // namespace testing_support
