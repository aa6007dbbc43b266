#pragma once
// The trace lines a clean play-through never writes: an unset hub entry, an
// unknown action, a missing scene object or bar item, an act on a scene
// object already deleted, an event without its progress entry. It sees each
// line as the log writes it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace testing_support {

class PlayLogCheck {
 public:
  // Each fault is a line holding all of its fragments.
  struct Fault {
    std::vector<std::string_view> fragments;
  };
  static inline const std::vector<Fault> kFaults = {
      {{"hub entry ", " is not set"}},       {{"actions: no action '"}},
      {{"scene: ", ": no object '"}},        {{"scene: ", "' is deleted"}},
      {{"int_inventory: no item object '"}}, {{"the event has no progress entry; ignored"}},
  };

  PlayLogCheck() = default;
  PlayLogCheck(const PlayLogCheck&) = delete;
  PlayLogCheck& operator=(const PlayLogCheck&) = delete;
  // The watched log must still live: the check goes before its platform.
  ~PlayLogCheck() {
    if (log_) log_->SetTap({});
  }

  // Watches every line the log writes from now on (the log's one tap).
  void Watch(platform::Log& log) {
    log_ = &log;
    log.SetTap([this](std::string_view line) {
      if (IsFault(line)) faults_.emplace_back(line);
    });
  }
  // The faulty lines since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(faults_);
    return out;
  }

 private:
  static bool IsFault(std::string_view line) {
    for (const Fault& f : kFaults) {
      bool all = true;
      for (std::string_view part : f.fragments) all = all && line.find(part) != std::string::npos;
      if (all) return true;
    }
    return false;
  }

  platform::Log* log_ = nullptr;
  std::vector<std::string> faults_;
};

}  // namespace testing_support
