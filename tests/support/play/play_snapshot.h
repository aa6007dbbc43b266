#pragma once
// What a player sees and can do in one room at one moment, taken so that a
// reload can be proven to bring back the same game: for every object of the
// room and of its zones, whether it shows, whether it takes the pointer and
// the frame of a shown animation; the inventory bar's items in order; and
// every event's done and start. Two snapshots compare into a readable list
// of differences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/hit_test.h"
#include "platform/scene_graph.h"
#include "support/chapter/chapter_rig.h"

namespace testing_support {

// The room and the zoom zones the script opened there.
struct SnapshotScope {
  std::string room;
  std::vector<std::string> zones = {};
};

// A missing object reads as this type's defaults: it neither shows nor
// takes input.
struct ObjectSnapshot {
  // Exists, effectively visible and drawn with an alpha above 0 (its own
  // alpha times its ancestors').
  bool shows = false;
  // As the hit test sees it: input on, shown, active, not parked.
  bool takes_input = false;
  // A shown animation: its frame when it stands still, "running" while it
  // plays (a looping ambience is at no fixed frame); "-" for anything else.
  std::string frame = "-";
};

struct EventSnapshot {
  int done = 0;
  int start = 0;
};

struct PlaySnapshot {
  std::map<std::string, ObjectSnapshot> objects;
  std::vector<std::string> inventory;
  std::map<std::string, EventSnapshot> progress;
};

// One field that differs between two snapshots.
struct SnapshotDifference {
  std::string object;
  std::string field;
  std::string before;
  std::string after;
};

namespace play_snapshot_detail {

inline double UnitAlpha(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

// The alpha the object is drawn with: its own times every ancestor's.
inline double DrawnAlpha(const platform::Object& o) {
  double alpha = 1.0;
  for (const platform::Object* a = &o; a; a = a->Parent())
    alpha *= UnitAlpha(a->Get(platform::Num::alp));
  return alpha;
}

inline std::string FrameOf(const platform::Object& o, bool shows) {
  if (!shows || o.Kind() != platform::ObjectKind::Anim) return "-";
  if (o.Flag(platform::Num::playing)) return "running";
  return std::to_string(static_cast<int>(o.Get(platform::Num::frame)));
}

inline ObjectSnapshot SnapObject(const platform::SceneGraph& scene, const platform::Object& o) {
  ObjectSnapshot s;
  s.shows = scene.EffectivelyVisible(o) && !scene.InStorage(o) && DrawnAlpha(o) > 0.0;
  s.takes_input = platform::TakesInput(scene, o);
  s.frame = FrameOf(o, s.shows);
  return s;
}

inline void SnapSubtree(const platform::SceneGraph& scene, const platform::Object& o,
                        std::map<std::string, ObjectSnapshot>& out) {
  out[o.Name()] = SnapObject(scene, o);
  for (const platform::Object* child : o.Children()) SnapSubtree(scene, *child, out);
}

inline std::string YesNo(bool v) { return v ? "yes" : "no"; }

inline void CompareObject(const std::string& name, const ObjectSnapshot& a, const ObjectSnapshot& b,
                          std::vector<SnapshotDifference>& out) {
  if (a.shows != b.shows) out.push_back({name, "shows", YesNo(a.shows), YesNo(b.shows)});
  if (a.takes_input != b.takes_input)
    out.push_back({name, "takes input", YesNo(a.takes_input), YesNo(b.takes_input)});
  if (a.frame != b.frame) out.push_back({name, "frame", a.frame, b.frame});
}

inline void CompareObjects(const PlaySnapshot& a, const PlaySnapshot& b,
                           std::vector<SnapshotDifference>& out) {
  std::set<std::string> names;
  for (const auto& [name, _] : a.objects) names.insert(name);
  for (const auto& [name, _] : b.objects) names.insert(name);
  for (const std::string& name : names) {
    const auto ia = a.objects.find(name);
    const auto ib = b.objects.find(name);
    CompareObject(name, ia == a.objects.end() ? ObjectSnapshot{} : ia->second,
                  ib == b.objects.end() ? ObjectSnapshot{} : ib->second, out);
  }
}

inline std::string ItemList(const std::vector<std::string>& items) {
  return items.empty() ? "(empty)" : fmt::format("{}", fmt::join(items, ", "));
}

inline void CompareEvents(const PlaySnapshot& a, const PlaySnapshot& b,
                          std::vector<SnapshotDifference>& out) {
  std::set<std::string> names;
  for (const auto& [name, _] : a.progress) names.insert(name);
  for (const auto& [name, _] : b.progress) names.insert(name);
  // An event without an entry is neither done nor started.
  const auto read = [](const PlaySnapshot& s, const std::string& name) {
    const auto it = s.progress.find(name);
    return it == s.progress.end() ? EventSnapshot{} : it->second;
  };
  for (const std::string& name : names) {
    const EventSnapshot ea = read(a, name);
    const EventSnapshot eb = read(b, name);
    if (ea.done != eb.done)
      out.push_back({name, "done", std::to_string(ea.done), std::to_string(eb.done)});
    if (ea.start != eb.start)
      out.push_back({name, "start", std::to_string(ea.start), std::to_string(eb.start)});
  }
}

}  // namespace play_snapshot_detail

// A scope root that does not exist reads as not shown, so that a room or
// zone lost in a reload shows in the comparison.
inline PlaySnapshot TakePlaySnapshot(ChapterRig& rig, const SnapshotScope& scope) {
  PlaySnapshot snap;
  const platform::SceneGraph& scene = rig.scene();
  std::vector<std::string> roots = {scope.room};
  roots.insert(roots.end(), scope.zones.begin(), scope.zones.end());
  for (const std::string& root : roots) {
    if (const platform::Object* o = scene.Find(root))
      play_snapshot_detail::SnapSubtree(scene, *o, snap.objects);
    else
      snap.objects[root] = ObjectSnapshot{};
  }
  // A pulsing glow reads as lit: its momentary alpha is no part of the game.
  for (auto& [name, object] : snap.objects)
    if (rig.platform().tracks().IsPlaying(name, platform::TrackTarget::Of(platform::Num::alp)))
      object.shows = true;
  snap.inventory = rig.Items();
  game::ProfileRecord& record = rig.world().record();
  for (const auto& [event, entry] : record.progress[record.currentprogress].events)
    snap.progress[event] = {entry.done, entry.start};
  return snap;
}

// Objects first (by name), then the inventory, then events (by name).
inline std::vector<SnapshotDifference> SnapshotDifferences(const PlaySnapshot& before,
                                                           const PlaySnapshot& after) {
  std::vector<SnapshotDifference> out;
  play_snapshot_detail::CompareObjects(before, after, out);
  if (before.inventory != after.inventory)
    out.push_back({"inventory", "items", play_snapshot_detail::ItemList(before.inventory),
                   play_snapshot_detail::ItemList(after.inventory)});
  play_snapshot_detail::CompareEvents(before, after, out);
  return out;
}

// One line per difference, the first `limit` of them, and how many more.
inline std::string DescribeSnapshotDifferences(const std::vector<SnapshotDifference>& diffs,
                                               std::size_t limit = 30) {
  std::string text;
  for (std::size_t i = 0; i < diffs.size() && i < limit; ++i)
    text += fmt::format("  {}: {}: before {}, after {}\n", diffs[i].object, diffs[i].field,
                        diffs[i].before, diffs[i].after);
  if (diffs.size() > limit) text += fmt::format("  ... and {} more\n", diffs.size() - limit);
  return text;
}

// For EXPECT_TRUE: the differences in its message when the snapshots differ.
inline ::testing::AssertionResult SameSnapshot(const PlaySnapshot& before,
                                               const PlaySnapshot& after) {
  const std::vector<SnapshotDifference> diffs = SnapshotDifferences(before, after);
  if (diffs.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << diffs.size() << " differences after the reload:\n"
                                       << DescribeSnapshotDifferences(diffs);
}

}  // namespace testing_support
