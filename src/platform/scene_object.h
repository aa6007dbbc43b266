#pragma once
// One object of the scene graph: its kind, place in the tree, parameters,
// input handlers and the data that players of animations and videos read.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/lazy_slots.h"
#include "platform/lifetime.h"
#include "platform/scene_params.h"
#include "platform/value.h"

namespace platform {

class Object;

// The scene's counts of changes that can move what the pointer hits: of the
// tree, and of the parameters of single objects. The objects changed since
// the list was last emptied are listed once each, so that a reader patches
// what it keeps instead of looking at every object; a list grown too long is
// dropped and counted as a change of the tree.
struct InputRevisions {
  static constexpr std::size_t kMaxListed = 1024;
  static constexpr std::size_t kMaxRelinked = 64;
  std::uint64_t structure = 0;
  std::uint64_t geometry = 0;
  std::uint64_t listed_from = 0;  // the geometry count when `changed` was emptied
  std::vector<Object*> changed;
  // The drawn objects whose children changed since the structure count was
  // `relinked_from`, once each; `relinked_whole` while every change of the
  // structure count since then is one of them.
  std::vector<Object*> relinked;
  std::uint64_t relinked_from = 0;
  bool relinked_whole = true;
  // A change of the structure count that no list holds.
  void Unlisted() {
    ++structure;
    relinked_whole = false;
  }
};

// An input handler receives the sender record: {"name": object, "x", "y"
// (pointer, scene coordinates)} and, for drops, "target" (object below).
using HandlerFn = std::function<void(const Value& sender)>;
struct Handler {
  OwnerId owner = kPlatformOwner;
  HandlerFn fn;
};

// An object's handlers by event; most objects take none.
using HandlerSlots = LazySlots<std::optional<Handler>, kInputEventCount>;

// An object's text parameters. A picture names its file and a text its
// string and font; a text's fill-ins and an animation's tag are rare.
class StrSlots {
 public:
  const std::string& operator[](Str s) const {
    const Slot slot = SlotOf(s);
    return slot.common ? common_[slot.index] : rare_[slot.index];
  }
  void Set(Str s, std::string v) {
    const Slot slot = SlotOf(s);
    if (slot.common)
      common_[slot.index] = std::move(v);
    else
      rare_.Set(slot.index, std::move(v));
  }

 private:
  struct Slot {
    bool common;
    std::uint8_t index;
  };
  static constexpr std::size_t kCommon = 3;
  // By parameter, in the order of Str.
  static constexpr std::array<Slot, kStrCount> kSlots{{
      {true, 0},   // res
      {true, 1},   // text
      {false, 0},  // text_p1
      {false, 1},  // text_p2
      {false, 2},  // text_p3
      {false, 3},  // text_p4
      {false, 4},  // text_p5
      {true, 2},   // font
      {false, 5},  // anim_tag
  }};
  static constexpr Slot SlotOf(Str s) { return kSlots[static_cast<std::size_t>(s)]; }
  std::array<std::string, kCommon> common_;
  LazySlots<std::string, kStrCount - kCommon> rare_;
};

class Object {
 public:
  const std::string& Name() const { return entry_->first; }
  ObjectKind Kind() const { return kind_; }
  Object* Parent() const { return parent_; }
  const std::vector<Object*>& Children() const { return children_; }
  std::uint64_t AttachSeq() const { return attach_seq_; }
  // The scene's geometry count at this object's last change of a parameter
  // that shapes input.
  std::uint64_t GeometryStamp() const { return geometry_stamp_; }

  double Get(Num n) const { return num_[static_cast<std::size_t>(n)]; }
  void SetRaw(Num n, double v) {
    v = ClampWhole(n, v);
    double& slot = num_[static_cast<std::size_t>(n)];
    if (revisions_ && slot != v && ShapesInput(n)) NoteInputChange();
    slot = v;
  }
  bool Flag(Num n) const { return Get(n) != 0.0; }
  const std::string& Get(Str s) const { return str_[s]; }
  void SetRaw(Str s, std::string v) { str_.Set(s, std::move(v)); }
  // Asks memory for what a player's step reads of the object (its parent,
  // switches, place and alpha) while the steps before it run: a big room's
  // objects do not stay in the cache from one tick to the next.
  void Prefetch() const {
    __builtin_prefetch(&parent_);
    __builtin_prefetch(&num_[static_cast<std::size_t>(Num::pos_x)]);
    __builtin_prefetch(&num_[static_cast<std::size_t>(Num::alp)]);
    __builtin_prefetch(&num_[static_cast<std::size_t>(Num::active)]);
  }

 private:
  friend class SceneGraph;
  // The scene's name table entry: its key is the name, its value this object.
  using NameEntry = std::pair<const std::string, Object*>;
  Object(NameEntry& entry, ObjectKind kind);
  void NoteInputChange() {
    InputRevisions& r = *revisions_;
    if (geometry_stamp_ <= r.listed_from) {
      if (r.changed.size() < InputRevisions::kMaxListed) {
        r.changed.push_back(this);
      } else {
        r.Unlisted();
        r.changed.clear();
        r.listed_from = r.geometry;
      }
    }
    geometry_stamp_ = ++r.geometry;
  }

  // What a player's step reads comes first, in as few cache lines as can be.
  NameEntry* entry_;
  ObjectKind kind_;
  mutable bool sorted_dirty_ = true;
  bool relinked_ = false;  // in the scene's list of changed children
  Object* parent_ = nullptr;
  InputRevisions* revisions_ = nullptr;  // the scene's, once the object is in it
  std::uint64_t geometry_stamp_ = 0;
  std::array<double, kNumCount> num_{};
  std::vector<Object*> children_;
  std::uint64_t attach_seq_ = 0;
  StrSlots str_;
  mutable std::vector<Object*> sorted_;

 public:
  // Parameters this version does not know by name (kept as given): none
  // (null) until the first is set, since an empty record costs an allocation.
  Value extra;
  // A per-object record that code may hang on an object.
  Value user_data;
  // Baked animation: frame count and named functions, e.g.
  // {"DoAnim": {"from": 0, "to": 59}}, null for an object without; video:
  // its duration in seconds.
  int anim_frames = 0;
  Value anim_functions;
  double video_duration = 0.0;
  // Particles: the masking object's name (drawn by the presenter).
  std::string mask;

  HandlerSlots handlers;
};

}  // namespace platform
