#include "platform/hit_index.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "platform/hit_test.h"

namespace platform {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Beyond this spread between a transform and its inverse, rounding could put
// a point the exact test accepts outside the box.
constexpr double kMaxCondition = 1e6;
constexpr double kMargin = 1e-7;
// A shift by more than this is made exact at once rather than estimated.
constexpr double kFar = 1e15;
// Above one rounding of a sum in each level of a chain of transforms.
constexpr double kRounding = 1e-15;

bool MeasuredText(const Object& o) {
  return (o.Kind() == ObjectKind::Txt || o.Kind() == ObjectKind::Ted) &&
         !o.Flag(Num::inputrect_init);
}

double Spread(const Affine& m) {
  return std::abs(m.a) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d);
}

bool Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

bool SameLinear(const Affine& x, const Affine& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d;
}

bool Same(const Affine& x, const Affine& y) {
  return SameLinear(x, y) && x.tx == y.tx && x.ty == y.ty;
}

bool InSubtree(const Object& o, const Object* root) {
  for (const Object* a = &o; a; a = a->Parent())
    if (a == root) return true;
  return false;
}

}  // namespace

std::size_t HitIndex::Home(const Object* o) const {
  return (reinterpret_cast<std::uintptr_t>(o) >> 4) * 0x9E3779B97F4A7C15ull & (where_.size() - 1);
}

std::size_t HitIndex::Slot(const Object* o) const {
  const std::size_t mask = where_.size() - 1;
  std::size_t k = Home(o);
  while (where_[k].first && where_[k].first != o) k = (k + 1) & mask;
  return k;
}

void HitIndex::Unplace(const Object* o) {
  // The entries after the gap that may not stand beyond it move into it, so
  // that every probe still meets its entry before an empty slot.
  const std::size_t mask = where_.size() - 1;
  std::size_t hole = Slot(o);
  if (!where_[hole].first) return;
  where_[hole] = {nullptr, -1};
  for (std::size_t k = (hole + 1) & mask; where_[k].first; k = (k + 1) & mask) {
    if (((k - Home(where_[k].first)) & mask) < ((k - hole) & mask)) continue;
    where_[hole] = where_[k];
    where_[k] = {nullptr, -1};
    hole = k;
  }
}

void HitIndex::PlaceWhere(int from, int to) {
  if (2 * nodes_.size() > where_.size()) {
    std::size_t slots = 16;
    while (slots < 2 * nodes_.size()) slots *= 2;
    where_.assign(slots, {nullptr, -1});
    from = 0;
    to = static_cast<int>(nodes_.size());
  }
  for (int j = from; j < to; ++j)
    if (nodes_[j].object) where_[Slot(nodes_[j].object)] = {nodes_[j].object, j};
}

int HitIndex::Where(const Object* o) const {
  if (where_.empty()) return -1;
  const auto& slot = where_[Slot(o)];
  return slot.first ? slot.second : -1;
}

std::size_t HitIndex::Blocks() const { return (nodes_.size() + kBlock - 1) / kBlock; }

void HitIndex::Touch(int from, int to) {
  if (from >= to) return;
  const std::size_t last = static_cast<std::size_t>(to - 1) / kBlock;
  if (unsettled_.size() <= last) {
    unsettled_.resize(last + 1, 1);
    blocks_.resize(last + 1);
  }
  for (std::size_t b = static_cast<std::size_t>(from) / kBlock; b <= last; ++b) unsettled_[b] = 1;
}

void HitIndex::Settle(std::size_t block) {
  const std::size_t first = block * kBlock;
  const std::size_t end = std::min(nodes_.size(), first + kBlock);
  Box sum{kInf, kInf, -kInf, -kInf};
  for (std::size_t j = first; j < end; ++j) {
    const Box& b = boxes_[j];
    sum.x0 = std::min(sum.x0, b.x0);
    sum.y0 = std::min(sum.y0, b.y0);
    sum.x1 = std::max(sum.x1, b.x1);
    sum.y1 = std::max(sum.y1, b.y1);
  }
  blocks_[block] = sum;
  unsettled_[block] = 0;
}

void HitIndex::Place(int i) {
  Touch(i, i + 1);
  Node& n = nodes_[i];
  Box& box = boxes_[i];
  if (!n.takes) {  // it cannot be hit until it takes input again
    box = {kInf, kInf, -kInf, -kInf};
    return;
  }
  const Affine& world = frames_[i].world;
  n.inverse = world.Inverse();
  box = {-kInf, -kInf, kInf, kInf};
  if (MeasuredText(*n.object)) {
    n.kind = AreaKind::Measured;
    return;
  }
  const std::optional<Rect> area = InputArea(scene_, *n.object);
  if (!area) {  // it cannot be hit until its area grows
    n.kind = AreaKind::None;
    box = {kInf, kInf, -kInf, -kInf};
    return;
  }
  n.kind = AreaKind::Fixed;
  n.area = *area;
  n.hole = InputHole(*n.object);
  const Rect r = world.Bounds(*area);
  const double det = world.a * world.d - world.b * world.c;
  const bool sound = std::abs(det) >= 1e-12 && Spread(world) * Spread(n.inverse) <= kMaxCondition &&
                     Finite({r.x, r.y, r.w, r.h, world.tx, world.ty, n.inverse.tx, n.inverse.ty});
  if (sound) {
    const double size = std::max({1.0, std::abs(r.x), std::abs(r.y), std::abs(r.x + r.w),
                                  std::abs(r.y + r.h), std::abs(world.tx), std::abs(world.ty),
                                  std::abs(n.inverse.tx), std::abs(n.inverse.ty)});
    const double m = kMargin * size;
    box = {r.x - m, r.y - m, r.x + r.w + m, r.y + r.h + m};
  }
}

void HitIndex::MakeExact(int i) {
  Frame& f = frames_[i];
  if (!f.stale) return;
  if (f.parent >= 0) MakeExact(f.parent);
  // The same arithmetic as the walk, so both agree to the last bit.
  f.world = f.parent < 0 ? nodes_[i].local : frames_[f.parent].world * nodes_[i].local;
  f.stale = false;
  f.drift = 0.0;
  Place(i);
}

void HitIndex::MakeNode(const Object& o, int i, int parent) {
  Node n;
  n.object = &o;
  n.seq = o.AttachSeq();
  n.end = i + 1;
  n.local = InputLocalTransform(o);
  n.depth = o.Get(Num::pos_z);
  n.own_shown = o.Flag(Num::visible) && o.Flag(Num::active);
  n.input = o.Flag(Num::input);
  n.shown = n.own_shown && (parent < 0 || nodes_[parent].shown);
  n.takes = n.shown && n.input;
  Frame f;
  f.parent = parent;
  f.world = parent < 0 ? n.local : frames_[parent].world * n.local;
  nodes_[i] = std::move(n);
  frames_[i] = f;
  boxes_[i] = {};
  Place(i);
}

void HitIndex::Rebuild() {
  boxes_.clear();
  frames_.clear();
  nodes_.clear();
  boxes_.reserve(scene_.Count());
  frames_.reserve(scene_.Count());
  nodes_.reserve(scene_.Count());
  std::size_t slots = 16;
  while (slots < 2 * scene_.Count()) slots *= 2;
  where_.assign(slots, {nullptr, -1});
  // Hidden subtrees are kept too, so that showing one again is a patch. The
  // walk goes depth first, so the nodes from the root to the last one
  // visited are on this path, and a node's parent is found on it.
  std::vector<int> path;
  scene_.VisitDrawOrder([&](const Object& o) {
    while (!path.empty() && nodes_[path.back()].object != o.Parent()) path.pop_back();
    const int parent = path.empty() ? -1 : path.back();
    const int i = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    frames_.emplace_back();
    boxes_.emplace_back();
    MakeNode(o, i, parent);
    where_[Slot(&o)] = {&o, i};
    path.push_back(i);
    return true;
  });
  for (int i = static_cast<int>(nodes_.size()); i-- > 0;) {
    const int parent = frames_[i].parent;
    if (parent >= 0) nodes_[parent].end = std::max(nodes_[parent].end, nodes_[i].end);
  }
  scratch_.assign(nodes_.size(), 0.0);
  unsettled_.assign(Blocks(), 1);
  blocks_.resize(Blocks());
}

std::optional<std::vector<int>> HitIndex::SpliceTops() const {
  // A listed object is laid out again with its subtree unless a listed
  // ancestor's span holds it; one that is drawn but not yet indexed must lie
  // in such a span. A top's ancestors did not move (their move would have
  // listed a parent above it), so its old span is where its subtree was.
  std::vector<const Object*> indexed;
  std::vector<const Object*> newcomers;
  for (const Object* o : scene_.Relinked()) {
    if (!scene_.InDrawnTree(*o)) continue;  // its old parent's span drops it
    (Where(o) >= 0 ? indexed : newcomers).push_back(o);
  }
  const auto listed_above = [&](const Object* o) {
    for (const Object* a = o->Parent(); a; a = a->Parent())
      if (std::find(indexed.begin(), indexed.end(), a) != indexed.end()) return true;
    return false;
  };
  for (const Object* o : newcomers)
    if (!listed_above(o)) return std::nullopt;
  std::vector<int> tops;
  for (const Object* o : indexed)
    if (!listed_above(o)) tops.push_back(Where(o));
  std::sort(tops.begin(), tops.end(), std::greater<>());
  return tops;
}

void HitIndex::MakeSpare(int i, int parent) {
  nodes_[i] = Node{};
  nodes_[i].end = i + 1;
  frames_[i] = Frame{};
  frames_[i].parent = parent;
  boxes_[i] = {kInf, kInf, -kInf, -kInf};
  Touch(i, i + 1);
}

bool HitIndex::SpliceSpan(int top, std::vector<const Object*>& left) {
  MakeExact(top);
  const int begin = top + 1;
  const int old_end = nodes_[top].end;
  // The subtree as it stands, in walk order, with each node's parent.
  struct Step {
    const Object* object;
    std::size_t next;
    int index;
  };
  std::vector<const Object*> order;
  std::vector<int> parents;
  std::vector<Step> stack{{nodes_[top].object, 0, top}};
  while (!stack.empty()) {
    Step& step = stack.back();
    const std::vector<Object*>& kids = scene_.SortedChildren(*step.object);
    if (step.next >= kids.size()) {
      stack.pop_back();
      continue;
    }
    const Object* child = kids[step.next++];
    const int parent = step.index;
    order.push_back(child);
    parents.push_back(parent);
    stack.push_back({child, 0, begin + static_cast<int>(order.size()) - 1});
  }
  // A node whose object stayed linked where it was (its attach count shows
  // it), under a parent that is kept too, is kept as it was: its world and
  // box do not change. The rest of the old span is laid out again.
  const int made = static_cast<int>(order.size());
  std::vector<int> kept(made, -1);
  for (int k = 0; k < made; ++k) {
    const int from = Where(order[k]);
    const int parent = parents[k];
    const bool parent_kept = parent == top || kept[parent - begin] >= 0;
    if (from >= begin && from < old_end && parent_kept && nodes_[from].object == order[k] &&
        nodes_[from].seq == order[k]->AttachSeq())
      kept[k] = from - begin;
  }
  const SpanCopy old = CopySpan(begin, old_end);
  std::vector<bool> stays(old_end - begin, false);
  for (int k = 0; k < made; ++k)
    if (kept[k] >= 0) stays[kept[k]] = true;
  for (int j = 0; j < old_end - begin; ++j)
    if (!stays[j] && old.nodes[j].object) left.push_back(old.nodes[j].object);
  // The span keeps spare nodes after its subtree, so that most changes of
  // its children fit in it and leave every later node where it is; it grows
  // or gives back room by a share of its size.
  const int room = old_end - begin;
  const int spare = made / 8 + 4;
  const int delta = made > room || room - made > 4 * spare ? made + spare - room : 0;
  const int new_end = old_end + delta;
  if (delta > 0) {
    boxes_.insert(boxes_.begin() + old_end, delta, Box{});
    frames_.insert(frames_.begin() + old_end, delta, Frame{});
    nodes_.insert(nodes_.begin() + old_end, delta, Node{});
  } else if (delta < 0) {
    boxes_.erase(boxes_.begin() + new_end, boxes_.begin() + old_end);
    frames_.erase(frames_.begin() + new_end, frames_.begin() + old_end);
    nodes_.erase(nodes_.begin() + new_end, nodes_.begin() + old_end);
  }
  if (delta != 0) {
    for (int j = new_end; j < static_cast<int>(nodes_.size()); ++j) {
      nodes_[j].end += delta;
      if (frames_[j].parent >= old_end) frames_[j].parent += delta;
    }
    for (int a = top; a >= 0; a = frames_[a].parent) nodes_[a].end += delta;
  }
  for (int k = 0; k < made; ++k) {
    const int at = begin + k;
    if (kept[k] < 0) {
      MakeNode(*order[k], at, parents[k]);
      continue;
    }
    boxes_[at] = old.boxes[kept[k]];
    frames_[at] = old.frames[kept[k]];
    frames_[at].parent = parents[k];
    nodes_[at] = old.nodes[kept[k]];
    nodes_[at].end = at + 1;
  }
  for (int j = begin + made; j < new_end; ++j) MakeSpare(j, top);
  for (int j = begin + made; j-- > begin;) {
    const int parent = frames_[j].parent;
    if (parent >= begin) nodes_[parent].end = std::max(nodes_[parent].end, nodes_[j].end);
  }
  Touch(begin, delta != 0 ? static_cast<int>(nodes_.size()) : new_end);
  return delta != 0;
}

HitIndex::SpanCopy HitIndex::CopySpan(int begin, int end) const {
  SpanCopy copy;
  copy.boxes.assign(boxes_.begin() + begin, boxes_.begin() + end);
  copy.frames.assign(frames_.begin() + begin, frames_.begin() + end);
  copy.nodes.assign(nodes_.begin() + begin, nodes_.begin() + end);
  return copy;
}

bool HitIndex::Splice() {
  const std::optional<std::vector<int>> tops = SpliceTops();
  if (!tops) return false;
  if (tops->empty()) return true;
  // The objects whose nodes were not kept leave the address table before the
  // new spans are placed: one moved from one span to another is placed
  // again, a deleted one's address may belong to a new object.
  std::vector<const Object*> left;
  bool moved = false;
  for (int top : *tops) moved = SpliceSpan(top, left) || moved;
  for (const Object* o : left) Unplace(o);
  if (moved) {
    // Later nodes changed places: every one from the first span on.
    PlaceWhere(tops->back() + 1, static_cast<int>(nodes_.size()));
    scratch_.resize(nodes_.size());
  } else {
    for (int top : *tops) PlaceWhere(top + 1, nodes_[top].end);
  }
  return true;
}

void HitIndex::Reorder(int parent) {
  // The children's subtrees are runs of the parent's span: lay them out
  // again in the scene's order, moving their indices along.
  const int begin = parent + 1;
  const int end = nodes_[parent].end;
  std::vector<Box> boxes;
  std::vector<Frame> frames;
  std::vector<Node> nodes;
  boxes.reserve(end - begin);
  frames.reserve(end - begin);
  nodes.reserve(end - begin);
  std::vector<int> spares;
  for (int j = begin; j < end; j = nodes_[j].end)
    if (!nodes_[j].object) spares.push_back(j);
  for (const Object* child : scene_.SortedChildren(*nodes_[parent].object)) {
    const int from = Where(child);
    if (from < 0) continue;
    const int by = begin + static_cast<int>(nodes.size()) - from;
    for (int j = from; j < nodes_[from].end; ++j) {
      boxes.push_back(boxes_[j]);
      frames.push_back(frames_[j]);
      if (frames.back().parent != parent) frames.back().parent += by;
      nodes.push_back(std::move(nodes_[j]));
      nodes.back().end += by;
    }
  }
  // The span's spare nodes stay at its end.
  for (int j : spares) {
    boxes.push_back(boxes_[j]);
    frames.push_back(frames_[j]);
    nodes.push_back(Node{});
    nodes.back().end = begin + static_cast<int>(nodes.size());
  }
  if (nodes.size() != static_cast<std::size_t>(end - begin)) {  // not the tree it was built from
    built_ = false;
    return;
  }
  for (int k = 0; k < end - begin; ++k) {
    boxes_[begin + k] = boxes[k];
    frames_[begin + k] = frames[k];
    nodes_[begin + k] = std::move(nodes[k]);
    if (nodes_[begin + k].object) where_[Slot(nodes_[begin + k].object)].second = begin + k;
  }
  Touch(begin, end);
}

void HitIndex::Shift(int root, Vec2 by, double drift) {
  // Below a translated node every world moves by the same amount, short of
  // one rounding a level; the boxes move with it and widen by that much and
  // by the margin their new place needs.
  const double step = std::abs(by.x) + std::abs(by.y);
  scratch_[root] = drift;
  Touch(root + 1, nodes_[root].end);
  for (int j = root + 1; j < nodes_[root].end; ++j) {
    Frame& f = frames_[j];
    const double size = std::abs(f.world.tx) + std::abs(f.world.ty) + step + 1.0;
    const double d = scratch_[f.parent] + kRounding * 2.0 * size;
    scratch_[j] = d;
    f.world.tx += by.x;
    f.world.ty += by.y;
    f.drift += d;
    f.stale = true;
    Box& b = boxes_[j];
    const double widen = d + kMargin * step;
    b = {b.x0 + by.x - widen, b.y0 + by.y - widen, b.x1 + by.x + widen, b.y1 + by.y + widen};
  }
}

void HitIndex::Move(int i) {
  Frame& f = frames_[i];
  if (f.parent >= 0) MakeExact(f.parent);
  const Affine before = f.world;
  const double drift = f.stale ? f.drift : 0.0;
  f.world = f.parent < 0 ? nodes_[i].local : frames_[f.parent].world * nodes_[i].local;
  f.stale = false;
  f.drift = 0.0;
  const Vec2 by{f.world.tx - before.tx, f.world.ty - before.ty};
  if (SameLinear(before, f.world) && std::abs(by.x) < kFar && std::abs(by.y) < kFar) {
    Shift(i, by, drift);
    return;
  }
  // A turn or a scale: every world below is made again, parents first.
  for (int j = i + 1; j < nodes_[i].end; ++j) {
    Frame& g = frames_[j];
    g.world = frames_[g.parent].world * nodes_[j].local;
    g.stale = false;
    g.drift = 0.0;
    Place(j);
  }
}

void HitIndex::Relive(int root) {
  for (int j = root; j < nodes_[root].end; ++j) {
    Node& n = nodes_[j];
    const int parent = frames_[j].parent;
    n.shown = n.own_shown && (parent < 0 || nodes_[parent].shown);
    const bool takes = n.shown && n.input;
    if (takes == n.takes) continue;
    n.takes = takes;
    if (frames_[j].stale)
      MakeExact(j);
    else
      Place(j);
  }
}

void HitIndex::Update(int i) {
  Node& n = nodes_[i];
  const Object& o = *n.object;
  const Affine local = InputLocalTransform(o);
  if (!Same(local, n.local)) {
    n.local = local;
    Move(i);
  }
  const bool own_shown = o.Flag(Num::visible) && o.Flag(Num::active);
  const bool input = o.Flag(Num::input);
  if (own_shown != n.own_shown || input != n.input) {
    n.own_shown = own_shown;
    n.input = input;
    Relive(i);
  }
  // Its area may have changed whatever else did.
  MakeExact(i);
  Place(i);
}

void HitIndex::Patch() {
  const std::vector<Object*>& changed = scene_.InputChanges();
  // Depth first: a reorder moves the indices the other changes are found at.
  std::vector<const Object*> parents;
  for (const Object* o : changed) {
    const int i = Where(o);
    if (i < 0) continue;  // in storage: neither drawn nor hit
    Node& n = nodes_[i];
    if (n.depth == o->Get(Num::pos_z)) continue;
    n.depth = o->Get(Num::pos_z);
    const int parent = frames_[i].parent;
    if (parent >= 0) parents.push_back(nodes_[parent].object);
  }
  for (const Object* p : parents) {
    Reorder(Where(p));
    if (!built_) return;
  }
  std::vector<int> at;
  at.reserve(changed.size());
  for (const Object* o : changed) {
    const int i = Where(o);
    if (i >= 0) at.push_back(i);
  }
  // In walk order, so that a parent's world is settled before its children's.
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  for (int i : at) Update(i);
}

void HitIndex::Refresh() {
  // The tree comes first: after a delete no listed object may be read until
  // the deleted ones have left the index. A list emptied by another reader
  // since the last ask lost changes.
  const bool kept = built_ && geometry_ >= scene_.InputChangesFrom();
  if (!kept) {
    Rebuild();
  } else if (structure_ != scene_.StructureRevision()) {
    const bool listed = scene_.RelinkedWhole() && scene_.RelinkedFrom() == structure_;
    if (!listed || !Splice()) {
      Rebuild();
    } else if (geometry_ != scene_.GeometryRevision()) {
      Patch();
      if (!built_) Rebuild();
    }
  } else if (geometry_ != scene_.GeometryRevision()) {
    Patch();
    if (!built_) Rebuild();
  }
  structure_ = scene_.StructureRevision();
  geometry_ = scene_.GeometryRevision();
  scene_.ForgetInputChanges();
  scene_.ForgetRelinked();
  built_ = true;
  if (unsettled_.size() < Blocks()) Touch(0, static_cast<int>(nodes_.size()));
}

bool HitIndex::Contains(const Node& n, Vec2 p) const {
  // The same arithmetic as the walk, so both agree to the last bit.
  switch (n.kind) {
    case AreaKind::Fixed: {
      const Vec2 q = n.inverse.Apply(p);
      return n.area.Contains(q) && !(n.hole && n.hole->Contains(q));
    }
    case AreaKind::Measured: {
      const std::optional<Rect> area = InputArea(scene_, *n.object);
      return area && area->Contains(n.inverse.Apply(p));
    }
    case AreaKind::None:
      break;
  }
  return false;
}

const Object* HitIndex::Top(Vec2 p, const Object* skip) {
  Refresh();
  // A point off the plane is left to the exact test alone.
  const bool boxes = std::isfinite(p.x) && std::isfinite(p.y);
  const int count = static_cast<int>(nodes_.size());
  for (std::size_t b = Blocks(); b-- > 0;) {
    // Making a box exact below may touch an earlier block: it is summed up
    // again when the scan reaches it.
    if (boxes && unsettled_[b]) Settle(b);
    if (boxes && !blocks_[b].Contains(p)) continue;
    const int first = static_cast<int>(b) * kBlock;
    for (int i = std::min(count, first + kBlock); i-- > first;) {
      if (boxes && !boxes_[i].Contains(p)) continue;
      if (!nodes_[i].takes) continue;
      if (frames_[i].stale) {
        MakeExact(i);
        if (boxes && !boxes_[i].Contains(p)) continue;
      }
      const Node& n = nodes_[i];
      if (Contains(n, p) && !(skip && InSubtree(*n.object, skip))) return n.object;
    }
  }
  return nullptr;
}

}  // namespace platform
