#pragma once
// What the developer-panel rigs share: the fixture chapter on a rig of their
// set-up, started on a new profile, and its walkthrough's progress.
#include <string>
#include <utility>
#include <vector>

#include "support/chapter/chapter_rig.h"

namespace testing_support {

class CheatRigBase {
 public:
  explicit CheatRigBase(ChapterRigSetup setup) : rig_(std::move(setup)) {}

  // A new profile, the chapter started and its first room on screen.
  void Start() { rig_.BeginIdle(); }

  ChapterRig& rig() { return rig_; }
  platform::Platform& platform() { return rig_.platform(); }
  platform::SceneGraph& scene() { return rig_.scene(); }
  game::World& world() { return rig_.world(); }
  bool Done(const std::string& event) { return rig_.IsDone(event); }
  // The events done, in walkthrough order.
  std::vector<std::string> DoneEvents() { return rig_.DoneFixtureEvents(); }

 protected:
  ChapterRig rig_;
};

}  // namespace testing_support
