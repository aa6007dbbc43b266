// The one runner of steps: each step starts one action; a waiting step
// names the rest of the list as its end, so a sequence reads top to bottom.
#include <fmt/format.h>

#include "game/levels/common/room_pattern/step_runner.h"

#include "game/levels/common/room_pattern/alpha_keys.h"
#include "game/levels/common/room_pattern/function_back.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;
using K = Step::Kind;
using namespace steps;

namespace {

// The steps whose end the next step waits for.
bool Waits(const Step& step) {
  // A kind listed here must pass on its `next` on every path through Start, or the list stops at
  // that step. The other kinds ignore `next`, and RunFrom walks straight past them.
  switch (step.kind) {
    case K::Play:
    case K::Video:
    case K::Fade:
    case K::Zoom:
    case K::Delay:
    case K::Hook:
    case K::If:
    case K::Sequence:
    case K::Tracks:
    case K::Action:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Only leaves a trace. The defaults below start nothing, and since their step kinds do not wait,
// the list simply goes on.
void StepOwner::NoSuch(const std::string& what, const std::string& name) const {
  ContentActions(StepWorld(), StepOwnerName())
      .Trace(fmt::format("no {} '{}'; the step ends at once", what, name));
}
void StepOwner::TakeStep(const std::string& event) { NoSuch("pick-up", event); }
void StepOwner::CheckZoneStep(const std::string& zone) { NoSuch("zone", zone); }
void StepOwner::CutSceneStep(const std::string& name) { NoSuch("cut-scene", name); }
void StepOwner::DialogueStep(const std::string& name) { NoSuch("dialogue", name); }
const Steps* StepOwner::SequenceStep(const std::string&) const { return nullptr; }

ContentActions StepRunner::Act() const { return ContentActions(world(), owner_.StepOwnerName()); }

// The wrapper calls `done` as soon as the hook returns, so plain and waiting hooks share one map
// and one call shape. A name added again replaces the earlier hook of either sort.
void StepRunner::AddHook(std::string name, StepFn hook) {
  hooks_[std::move(name)] = [hook = std::move(hook)](StepFn done) {
    if (hook) hook();
    if (done) done();
  };
}
// The hook itself must call `done`, once: without it the rest of the list never runs, and a second
// call would run the rest again.
void StepRunner::AddWaitingHook(std::string name, AnimateFn hook) {
  hooks_[std::move(name)] = std::move(hook);
}
void StepRunner::AddTest(std::string name, std::function<bool()> test) {
  tests_[std::move(name)] = std::move(test);
}

// An empty list gives an empty function, which callers can test. Otherwise the list is shared by
// all copies of the function, and each call runs it from step 0.
StepFn StepRunner::Later(Steps steps) {
  if (steps.empty()) return {};
  return [this, steps = std::make_shared<const Steps>(std::move(steps))] { RunFrom(steps, 0, {}); };
}

void StepRunner::Run(const Steps& steps, StepFn end) {
  if (steps.empty()) {
    if (end) end();
    return;
  }
  // Copied to shared storage, because a waiting step may resume the list long after the caller's
  // own is gone.
  RunFrom(std::make_shared<const Steps>(steps), 0, std::move(end));
}

// For Say, Delay, Voice: Say starts and the loop moves on; Delay at index 1 waits, so the loop
// returns; its end calls RunFrom at index 2, which starts Voice and then runs `end`.
void StepRunner::RunFrom(std::shared_ptr<const Steps> steps, std::size_t at, StepFn end) {
  for (; at < steps->size(); ++at) {
    const Step& step = (*steps)[at];
    // A waiting kind with `wait` off is started with an empty `next`, and the list does not stop
    // for it.
    if (Waits(step) && step.wait) {
      Start(step, [this, steps, at, end] { RunFrom(steps, at + 1, end); });
      // The `with` steps run alongside and nothing waits for their end. When the step ends at
      // once, its callback has already carried the list on before these start.
      if (!step.with.empty()) Run(step.with);
      return;
    }
    Start(step, {});
    if (!step.with.empty()) Run(step.with);
  }
  if (end) end();
}

bool StepRunner::Holds(const Step& step) const {
  // Without the `test` flag the name is an event, and the step holds when its done state equals
  // `want`.
  if (!step.test) return Act().Done(step.name) == step.want;
  auto it = tests_.find(step.name);
  if (it == tests_.end() || !it->second) {
    Act().Trace(fmt::format("no test '{}'", step.name));
    // A missing test counts as one that returned false: with `want` true the step does not hold,
    // with `want` false it does.
    return !step.want;
  }
  return it->second() == step.want;
}

// A missing or empty hook still calls `next`, so a wrong name costs one step and not the rest of
// the list.
void StepRunner::RunHook(const std::string& name, StepFn next) {
  auto it = hooks_.find(name);
  if (it == hooks_.end() || !it->second) {
    Act().Trace(fmt::format("no hook '{}'; the step ends at once", name));
    if (next) next();
    return;
  }
  it->second(std::move(next));
}

void StepRunner::Start(const Step& step, StepFn next) {
  const ContentActions act = Act();
  platform::Platform& p = world().platform();
  switch (step.kind) {
    case K::Lock:
      return act.Lock(true);
    case K::Unlock:
      return act.Lock(false);
    case K::Play:
      // The tag has to be on the object before Play is called below.
      if (!step.target.empty() && p.scene().Exists(step.name))
        p.scene().SetParam(step.name, "anim_tag", step.target);
      if (!step.back.empty()) next = PutFunctionBack(world(), step, std::move(next));
      return act.Play(step.name, std::move(next), step.sound);
    case K::Video:
      // `next` is copied here, not moved, because it is still needed when the video does not
      // start.
      if (p.videos().Play(step.name, next)) return;
      act.Trace(fmt::format("no video '{}'; the step ends at once", step.name));
      if (next) next();
      return;
    case K::Fade:
      return PlayAlphaFade(
          world(), {.object = step.name, .keys = step.keys, .kind = step.curve, .end = next});
    case K::Zoom:
      return ZoomAround(step, std::move(next));
    case K::Delay:
      return world().hubs().cmn.DelayFunc(step.value, std::move(next), {});
    case K::Say:
      return act.Say(step.name);
    case K::Voice:
      return act.Voice(step.name);
    case K::StopVoice:
      return act.StopVoice(step.name);
    case K::Sfx:
      return act.Sound(step.name);
    case K::Music:
      return act.Music(step.name);
    case K::Ambience:
      return act.Ambience({step.name});
    case K::Fire:
      return act.Fire(step.name);
    case K::Take:
      // A pick-up already done is skipped, so a list that runs again does not take it twice.
      if (!act.Done(step.name)) owner_.TakeStep(step.name);
      return;
    case K::KeyTask:
      return act.KeyTask(step.name);
    case K::Tutorial:
      return act.Tutorial(step.name);
    case K::Goto:
      return act.Travel(step.name);
    case K::CloseZone:
      return act.CloseZone();
    case K::Colour:
      for (Num n : {Num::color_r, Num::color_g, Num::color_b})
        p.scene().SetNum(step.name, n, step.value);
      return;
    case K::Set:
      return ApplyEndState(world(), step.end);
    case K::Hook:
      return RunHook(step.name, std::move(next));
    case K::CutScene:
      return owner_.CutSceneStep(step.name);
    case K::Dialogue:
      return owner_.DialogueStep(step.name);
    case K::If:
      // The chosen branch runs as a list of its own with `next` as its end; an empty branch goes
      // on at once.
      return Run(Holds(step) ? step.then : step.otherwise, std::move(next));
    case K::Trace:
      // A developer's trace: written only where the trace flags are on.
      return world().hubs().common.LogTrace(platform::Value(step.name), std::nullopt);
    case K::Sequence:
      return RunSequence(step.name, std::move(next));
    case K::Report:
      return act.Report(step.name);
    case K::Tracks:
      return PlayTracks(step.name, step.target, std::move(next));
    case K::CheckZone:
      return owner_.CheckZoneStep(step.name);
    case K::Action:
      if (p.anims().Play(step.name, step.target, next)) return;
      if (next) next();
      return;
    case K::Collect:
      return act.Collect(step.name);
    case K::EndChapter:
      return act.EndChapter(step.name, step.target);
    case K::MarkDone:
      return world().hubs().cmn.SetEventDone(step.name);
    case K::EndInBonusRoom:
      p.ReleaseUnused();
      return world().hubs().common_impl.EnterBonusRm(step.name);
  }
}

void StepRunner::ZoomRoom(const Step& zoom, bool in, StepFn end) {
  // `out` applies only to the way out and only above zero: with value 2 and out 1 the room zooms
  // in over 2 seconds and out over 1; with out 0 both take 2.
  world().hubs().cmn.RoomZoom(
      zoom.name, zoom.target,
      {.zoom_in = in,
       .func_end = std::move(end),
       .scale = zoom.scale,
       .seconds = !in && zoom.out > 0.0 ? zoom.out : zoom.value});
}

// The steps inside play once zoomed in; the zoom-out's end goes on.
void StepRunner::ZoomAround(const Step& zoom, StepFn next) {
  // The step is copied into both callbacks, which run later. `next` is called only at the end of
  // the zoom-out, after the inner list has finished.
  ZoomRoom(zoom, true, [this, zoom, next = std::move(next)] {
    Run(zoom.then, [this, zoom, next] { ZoomRoom(zoom, false, next); });
  });
}

// The tracks are a list of {target, keys}; the last one's end goes on.
void StepRunner::PlayTracks(const std::string& object, const std::string& name, StepFn next) {
  platform::Platform& p = world().platform();
  const platform::Object* o = p.scene().Find(object);
  const platform::Value* list = nullptr;
  if (o && o->user_data.is_object()) {
    auto tracks = o->user_data.find("tracks");
    if (tracks != o->user_data.end() && tracks->is_object()) {
      auto it = tracks->find(name);
      // An empty list counts as missing, since it would have no last track to carry `next`.
      if (it != tracks->end() && it->is_array() && !it->empty()) list = &*it;
    }
  }
  if (!list) {
    Act().Trace(fmt::format("no tracks '{}' on '{}'; the step ends at once", name, object));
    if (next) next();
    return;
  }
  // The tracks are all started in this one loop. Of three, the first two get an empty end and the
  // third gets `next`, so the wait is for the last listed, not the longest.
  for (std::size_t i = 0; i < list->size(); ++i) {
    const platform::Value& track = (*list)[i];
    const bool last = i + 1 == list->size();
    const std::string target = track.is_object() ? track.value("target", std::string()) : "";
    const platform::Value keys = track.is_object() ? track.value("keys", platform::Value()) : "";
    const bool started = p.tracks().Play(object, target, keys, false, last ? next : StepFn());
    // If the last track does not start, its end will not come, so the list is carried on from
    // here. An earlier one that fails is passed over.
    if (last && !started && next) next();
  }
}

void StepRunner::RunSequence(const std::string& name, StepFn next) {
  // The named list runs nested: its end is `next`, so the outer list resumes after its last
  // waiting step.
  if (const Steps* steps = owner_.SequenceStep(name)) return Run(*steps, std::move(next));
  Act().Trace(fmt::format("no sequence '{}'; the step ends at once", name));
  if (next) next();
}

}  // namespace game
