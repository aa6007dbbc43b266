#pragma once
// The one runner of `Steps`, for rooms and for any other content that plays
// them (composite items). What only a room has (its pick-ups, zone checks,
// cut-scenes, dialogues and named sequences) its owner answers; an owner
// without them leaves a trace line and the step ends at once.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/common/room_pattern/step_fn.h"
#include "game/levels/common/room_pattern/steps.h"

namespace game {

class World;

class StepOwner {
 public:
  virtual ~StepOwner() = default;
  virtual World& StepWorld() const = 0;
  // Names the owner in trace lines and reports.
  virtual std::string StepOwnerName() const = 0;
  virtual void TakeStep(const std::string& event);
  virtual void CheckZoneStep(const std::string& zone);
  virtual void CutSceneStep(const std::string& name);
  virtual void DialogueStep(const std::string& name);
  // The owner's named steps, or none.
  virtual const Steps* SequenceStep(const std::string& name) const;

 protected:
  void NoSuch(const std::string& what, const std::string& name) const;
};

class StepRunner {
 public:
  explicit StepRunner(StepOwner& owner) : owner_(owner) {}
  StepRunner(const StepRunner&) = delete;
  StepRunner& operator=(const StepRunner&) = delete;

  // The named hooks and tests that steps call; a waiting hook calls `done`
  // at its end.
  void AddHook(std::string name, StepFn hook);
  void AddWaitingHook(std::string name, AnimateFn hook);
  void AddTest(std::string name, std::function<bool()> test);

  // Plays the steps in order; `end` after the last.
  void Run(const Steps& steps, StepFn end = {});
  // A callback that plays the steps.
  StepFn Later(Steps steps);

 private:
  ContentActions Act() const;
  World& world() const { return owner_.StepWorld(); }
  void RunFrom(std::shared_ptr<const Steps> steps, std::size_t at, StepFn end);
  void Start(const Step& step, StepFn next);
  void RunHook(const std::string& name, StepFn next);
  bool Holds(const Step& step) const;
  void RunSequence(const std::string& name, StepFn next);
  void ZoomRoom(const Step& zoom, bool in, StepFn end);
  void ZoomAround(const Step& zoom, StepFn next);
  void PlayTracks(const std::string& object, const std::string& name, StepFn next);

  StepOwner& owner_;
  std::map<std::string, AnimateFn, std::less<>> hooks_;
  std::map<std::string, std::function<bool()>, std::less<>> tests_;
};

}  // namespace game
