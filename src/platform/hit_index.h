#pragma once
// The pointer's hit test, asked at every move: every object under the drawn
// roots in walk order, with its world transform and, for those that take
// input, a scene box around its area. Between two asks it is patched from
// what the scene lists as changed: the subtree of an object whose children
// were made, deleted or moved is laid out again in its span, which keeps
// spare nodes at its end so that later nodes seldom move; a depth change
// reorders its parent's children in place; a shown, active or input switch
// updates the subtree's flags; and a move that only translates a subtree
// shifts its boxes and leaves its transforms to be made exact when a box
// first holds the pointer. It is built whole only when the lists do not
// tell all. A move then costs a scan of boxes instead of a walk of the whole
// tree, and answers exactly what HitTestObject does.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/scene_graph.h"

namespace platform {

class HitIndex {
 public:
  explicit HitIndex(const SceneGraph& scene) : scene_(scene) {}
  HitIndex(const HitIndex&) = delete;
  HitIndex& operator=(const HitIndex&) = delete;

  // The topmost object that takes input at the point, or null; `skip` and
  // its subtree are looked through.
  const Object* Top(Vec2 scene_point, const Object* skip = nullptr);

 private:
  // A scene box that holds every point the exact test can accept; an object
  // whose box cannot be trusted (texts measured at each ask, degenerate or
  // non-finite transforms) gets the whole plane, one without an area none.
  struct Box {
    double x0, y0, x1, y1;
    bool Contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
  };
  // What a move of a subtree reads and writes, one cache line a node. A
  // stale world has the exact linear part and a translation within `drift`
  // of the exact one on each axis.
  struct Frame {
    Affine world;
    double drift = 0.0;
    int parent = -1;  // index in the list, -1 for a root
    bool stale = false;
  };
  enum class AreaKind : std::uint8_t { None, Fixed, Measured };
  struct Node {
    const Object* object = nullptr;
    std::uint64_t seq = 0;  // the object's attach count when it was made
    int end = 0;            // one past the last node of its subtree
    // The parameters last seen, to tell what a listed change changed.
    Affine local;
    double depth = 0.0;
    bool own_shown = false;  // visible and active
    bool input = false;
    bool shown = false;              // it and every ancestor visible and active
    bool takes = false;              // shown with input on
    AreaKind kind = AreaKind::None;  // measured: a text without an input rectangle
    Affine inverse;
    Rect area;
    std::optional<Rect> hole;  // a frame's open middle
  };

  void Refresh();
  void Rebuild();
  // Lays out again the spans of the objects whose children changed; false
  // when the listed changes do not account for the tree, which is then
  // rebuilt whole.
  bool Splice();
  std::optional<std::vector<int>> SpliceTops() const;
  // True when the nodes after the span moved; `left` gains the objects of
  // the old span whose nodes were not kept.
  bool SpliceSpan(int top, std::vector<const Object*>& left);
  struct SpanCopy {
    std::vector<Box> boxes;
    std::vector<Frame> frames;
    std::vector<Node> nodes;
  };
  SpanCopy CopySpan(int begin, int end) const;
  void MakeNode(const Object& o, int at, int parent);
  // A spare node: no object, never hit, its parent's span's room to grow.
  void MakeSpare(int at, int parent);
  void Unplace(const Object* o);
  void PlaceWhere(int from, int to);
  void Patch();
  void Reorder(int parent);
  void Update(int i);
  void Move(int i);
  void Shift(int root, Vec2 by, double drift);
  void Relive(int root);
  void MakeExact(int i);
  void Place(int i);
  bool Contains(const Node& n, Vec2 p) const;
  // The block summaries: a changed box marks its block, which is summed up
  // again when an ask first needs it.
  void Touch(int from, int to);
  void Settle(std::size_t block);
  std::size_t Blocks() const;
  std::size_t Home(const Object* o) const;
  std::size_t Slot(const Object* o) const;
  int Where(const Object* o) const;  // -1: not under the drawn roots

  const SceneGraph& scene_;
  bool built_ = false;
  std::uint64_t structure_ = 0;
  std::uint64_t geometry_ = 0;
  // Three lists in walk order, one element a node each: the boxes are
  // scanned alone first.
  std::vector<Box> boxes_;
  std::vector<Frame> frames_;
  std::vector<Node> nodes_;
  // Where each object's node is: open addressing over a power of two with
  // linear probing, so that a removal can close its gap.
  std::vector<std::pair<const Object*, int>> where_;
  std::vector<double> scratch_;  // beside the lists: one shift's drift
  // A box around each run of kBlock boxes, so that a miss passes most of the
  // list a run at a time.
  static constexpr int kBlock = 64;
  std::vector<Box> blocks_;
  std::vector<std::uint8_t> unsettled_;
};

}  // namespace platform
