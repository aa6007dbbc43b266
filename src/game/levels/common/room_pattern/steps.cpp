/*
 * Builds Step values and gathers the names they mention; playing them is left to others. A maker
 * takes a blank Step of one kind and puts its arguments in the shared fields, so what name, target
 * or value means depends on the kind. The modifiers return changed copies, which lets rows chain
 * them. CollectNames then walks the finished tree and reads the fields by kind, so a maker that
 * stores an object or event in another field needs a matching case there.
 */
#include "game/levels/common/room_pattern/steps.h"

namespace game {

namespace {

template <Step::Kind kKind>
Step Of(std::string name = {}) {
  return NamedMaker<Step, kKind>{}(std::move(name));
}

// The two flags span the four public forms: test says whether name is a test or an event, want
// which answer lets the steps play. IfNotTest, for example, gives test = true and want = false.
Step If(std::string name, Steps then, bool test, bool want) {
  Step s = Of<Step::Kind::If>(std::move(name));
  s.then = std::move(then);
  s.test = test;
  s.want = want;
  return s;
}

// Unset fields are empty strings and must not become declared names. Duplicates are kept.
void Add(std::vector<std::string>& to, const std::string& name) {
  if (!name.empty()) to.push_back(name);
}

}  // namespace

Step Step::Along() const {
  Step s = *this;
  s.wait = false;
  return s;
}
// Replaces the list instead of adding to it: of two With calls in a chain, the last one counts.
Step Step::With(std::vector<Step> along) const {
  Step s = *this;
  s.with = std::move(along);
  return s;
}
Step Step::Else(std::vector<Step> steps) const {
  Step s = *this;
  s.otherwise = std::move(steps);
  return s;
}
Step Step::Curve(int kind) const {
  Step s = *this;
  s.curve = kind;
  return s;
}

namespace steps {

Step Play(std::string anim, std::optional<std::string> sound) {
  Step s = Of<Step::Kind::Play>(std::move(anim));
  s.sound = std::move(sound);
  return s;
}
Step PlayFunction(std::string anim, std::string function, std::optional<std::string> sound) {
  Step s = Play(std::move(anim), std::move(sound));
  s.target = std::move(function);
  return s;
}
Step PlayFunctionBack(std::string anim, std::string function, std::string back) {
  Step s = PlayFunction(std::move(anim), std::move(function));
  s.back = std::move(back);
  return s;
}
Step Fade(std::string object, double from, double to, double seconds) {
  // Two keys of time and alpha: from 0 to 1 in 0.5 seconds becomes {0, 0}, {0.5, 1}.
  return Fade(std::move(object), {{0.0, from}, {seconds, to}});
}
Step Fade(std::string object, std::vector<std::pair<double, double>> keys) {
  Step s = Of<Step::Kind::Fade>(std::move(object));
  s.keys = std::move(keys);
  return s;
}
Step ZoomedIn(const ZoomSetup& zoom, Steps inside) {
  Step s = Of<Step::Kind::Zoom>(zoom.room);
  s.target = zoom.target;
  s.scale = zoom.scale;
  s.value = zoom.seconds;
  // Copied as it is, so 0 stays in the step as the mark for "same time as the zoom-in".
  s.out = zoom.out_seconds;
  s.then = std::move(inside);
  return s;
}
Step Delay(double seconds) {
  Step s = Of<Step::Kind::Delay>();
  s.value = seconds;
  return s;
}
Step Colour(std::string object, double value) {
  Step s = Of<Step::Kind::Colour>(std::move(object));
  s.value = value;
  return s;
}
Step Set(EndState end) {
  Step s = Of<Step::Kind::Set>();
  s.end = std::move(end);
  return s;
}
Step IfDone(std::string event, Steps then) {
  return If(std::move(event), std::move(then), false, true);
}
Step IfNotDone(std::string event, Steps then) {
  return If(std::move(event), std::move(then), false, false);
}
Step IfTest(std::string test, Steps then) {
  return If(std::move(test), std::move(then), true, true);
}
Step IfNotTest(std::string test, Steps then) {
  return If(std::move(test), std::move(then), true, false);
}
// Nested from the last event out; no events: `then`, as a test that holds.
Step IfAllDone(const std::vector<std::string>& events, Steps then, Steps otherwise) {
  if (events.empty()) return IfNotDone({}, std::move(then));
  Steps inner = std::move(then);
  // For events a and b the first pass wraps the steps in IfDone(b), the second wraps that in
  // IfDone(a). Each level gets its own copy of otherwise, so whichever event is missing first,
  // that list plays, and it plays once.
  for (auto e = events.rbegin(); e != events.rend(); ++e)
    inner = {IfDone(*e, std::move(inner)).Else(otherwise)};
  return inner.front();
}
Step Tracks(std::string object, std::string tracks) {
  Step s = Of<Step::Kind::Tracks>(std::move(object));
  s.target = std::move(tracks);
  return s;
}
Step Action(std::string anim, std::string function) {
  Step s = Of<Step::Kind::Action>(std::move(anim));
  s.target = std::move(function);
  return s;
}
Step EndChapter(std::string chapter, std::string room) {
  Step s = Of<Step::Kind::EndChapter>(std::move(chapter));
  s.target = std::move(room);
  return s;
}

}  // namespace steps

// The left list is taken by value, so adding a list to itself inserts from a different vector and
// is well defined.
Steps operator+(Steps first, const Steps& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

void CollectNames(const Steps& steps, const StepNames& into) {
  for (const Step& s : steps) {
    switch (s.kind) {
      case Step::Kind::Play:
      case Step::Kind::Video:
      case Step::Kind::Fade:
      case Step::Kind::Colour:
      case Step::Kind::Tracks:
      case Step::Kind::Action:
        Add(into.objects, s.name);
        break;
      case Step::Kind::Zoom:
        Add(into.objects, s.name);
        Add(into.objects, s.target);
        break;
      case Step::Kind::Say:
        Add(into.texts, s.name);
        break;
      case Step::Kind::Fire:
      case Step::Kind::Take:
      case Step::Kind::Collect:
      case Step::Kind::MarkDone:
        Add(into.events, s.name);
        break;
      case Step::Kind::Set:
        CollectNames(s.end, into.objects, into.events);
        break;
      case Step::Kind::If:
        // A test's name is no event and would be a false entry in the declaration.
        if (!s.test) Add(into.events, s.name);
        break;
      default:
        break;
    }
    // Done for every kind, not just If and Zoom, since With can hang steps on any of them. The
    // lists are empty where unused, which ends the recursion.
    CollectNames(s.then, into);
    CollectNames(s.otherwise, into);
    CollectNames(s.with, into);
  }
}

}  // namespace game
