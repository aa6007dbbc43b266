#pragma once
// The pointer's hit test, asked at every move: the objects that take input,
// in depth order with their inverse world transforms and a scene box around
// each area, kept until the scene's revision says that something which can
// change the answer has changed. A move then costs a scan of boxes instead
// of a walk of the whole tree, and answers exactly what HitTestObject does.
#include <cstdint>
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
  // non-finite transforms) gets the whole plane.
  struct Box {
    double x0, y0, x1, y1;
    bool Contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
  };
  struct Entry {
    const Object* object = nullptr;
    Affine inverse;
    Rect area;
    bool measured = false;  // a text without an input rectangle: its size can change unseen
  };

  void Refresh();
  void Add(const Object& o, const Affine& world);
  bool Contains(const Entry& e, Vec2 p) const;

  const SceneGraph& scene_;
  bool built_ = false;
  std::uint64_t revision_ = 0;
  std::vector<Box> boxes_;  // scanned alone first; entries_ runs beside it
  std::vector<Entry> entries_;
};

}  // namespace platform
