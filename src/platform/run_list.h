#pragma once
// The run list every player keeps: its runs in the order they were started,
// each moved once a tick. A run started during a tick first moves on the
// next one, so nothing ends inside the call that started it. A run ended
// meanwhile is only marked, and leaves the list once no tick is under way,
// so the walk keeps its places however callbacks change the list. What makes
// a run stand still or end is the player's own business.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

// What the list keeps on each run; a player's run derives from it.
struct RunMarks {
  std::uint64_t born = 0;  // the tick it was (re)started in
  bool dead = false;
};

template <typename Run>
class RunList {
 public:
  // Adds a run started now. The reference holds until the next Add.
  Run& Add(Run run) {
    run.born = tick_;
    run.dead = false;
    runs_.push_back(std::move(run));
    return runs_.back();
  }
  // Counts a kept run as started now: it waits for the next tick.
  void Restart(Run& run) const { run.born = tick_; }
  void End(Run& run) {
    if (run.dead) return;
    run.dead = true;
    dirty_ = true;
  }
  // Ends every live run that matches; true when there was one.
  template <typename Match>
  bool EndWhere(Match match) {
    bool ended = false;
    for (Run& r : runs_) {
      if (r.dead || !match(r)) continue;
      End(r);
      ended = true;
    }
    return ended;
  }

  template <typename Match>
  Run* Find(Match match) {
    for (Run& r : runs_)
      if (!r.dead && match(r)) return &r;
    return nullptr;
  }
  template <typename Match>
  const Run* Find(Match match) const {
    for (const Run& r : runs_)
      if (!r.dead && match(r)) return &r;
    return nullptr;
  }
  template <typename Match>
  std::size_t CountWhere(Match match) const {
    return static_cast<std::size_t>(std::count_if(
        runs_.begin(), runs_.end(), [&](const Run& r) { return !r.dead && match(r); }));
  }
  std::size_t Live() const {
    return CountWhere([](const Run&) { return true; });
  }
  // Every live run, for bookkeeping that starts nothing and ends nothing.
  template <typename Visit>
  void ForEach(Visit visit) {
    for (Run& r : runs_)
      if (!r.dead) visit(r);
  }

  // One tick: `first()` once the tick has begun, then `step(run)` for each
  // live run started before it, in start order. The run `step` gets may be
  // gone once a callback it made has returned.
  template <typename Step, typename First>
  void Tick(Step step, First first) {
    Tick(std::move(step), std::move(first), NoWarm{});
  }
  template <typename Step>
  void Tick(Step step) {
    Tick(std::move(step), [] {});
  }
  // A tick in which `warm(run)` is shown each live run a few places before
  // its step, so that what the run points at is on its way from memory when
  // the step needs it: a big room's objects do not fit in the cache.
  template <typename Step, typename Warm>
  void TickWarming(Step step, Warm warm) {
    Tick(std::move(step), [] {}, std::move(warm));
  }
  std::uint64_t Now() const { return tick_; }

  // Drops ended runs, unless a tick is walking the list.
  void Compact() {
    if (depth_ > 0 || !dirty_) return;
    std::erase_if(runs_, [](const Run& r) { return r.dead; });
    dirty_ = false;
  }

 private:
  struct NoWarm {
    void operator()(const Run&) const {}
  };
  static constexpr std::size_t kWarmAhead = 8;

  template <typename Step, typename First, typename Warm>
  void Tick(Step step, First first, Warm warm) {
    ++tick_;
    ++depth_;
    first();
    const std::size_t n = runs_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (i + kWarmAhead < n && !runs_[i + kWarmAhead].dead) warm(runs_[i + kWarmAhead]);
      Run& r = runs_[i];
      if (!r.dead && r.born < tick_) step(r);
    }
    --depth_;
    Compact();
  }

  std::vector<Run> runs_;
  std::uint64_t tick_ = 0;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace platform
