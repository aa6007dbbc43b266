#pragma once
// The pointer's hit test, asked at every move: the objects that take input,
// in depth order with their inverse world transforms and a scene box around
// each area. The ordered list is built again only when the scene's structure
// count moves (the tree, depth, shown, active, input, input rectangle
// presence); when only geometry moved, one pass over the list brings the
// transforms and boxes of the changed objects and their subtrees up to date,
// without sorting or allocating. A move then costs a scan of boxes instead of
// a walk of the whole tree, and answers exactly what HitTestObject does.
#include <cstdint>
#include <optional>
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
  enum class AreaKind : std::uint8_t { None, Fixed, Measured };
  struct Entry {
    const Object* object = nullptr;
    Affine inverse;
    Rect area;
    AreaKind kind = AreaKind::None;  // measured: a text without an input rectangle
    std::optional<Rect> hole;        // a frame's open middle
  };
  // Every shown object in walk order, so that a parent's world transform is
  // at hand when its children's are made again.
  struct Node {
    const Object* object = nullptr;
    int parent = -1;  // index in nodes_, -1 for a root
    int entry = -1;   // index in entries_, -1 when it takes no input
  };

  void Refresh();
  void Rebuild();
  void RefreshGeometry();
  void Place(std::size_t entry, const Affine& world);
  bool Contains(const Entry& e, Vec2 p) const;

  const SceneGraph& scene_;
  bool built_ = false;
  std::uint64_t structure_ = 0;
  std::uint64_t geometry_ = 0;
  std::vector<Node> nodes_;
  std::vector<Affine> worlds_;       // beside nodes_
  std::vector<std::uint8_t> moved_;  // beside nodes_: scratch of one geometry pass
  std::vector<Box> boxes_;           // scanned alone first; entries_ runs beside it
  std::vector<Entry> entries_;
};

}  // namespace platform
