/*
 * Keeps the scene as trees of named objects under seven fixed roots, and finds an object by name
 * through one table whose entries outlive the objects. Changes to the trees pass through Link and
 * Unlink, which count structure revisions for the hit index and mark the parent's draw order
 * stale; SortedChildren sorts again only when it is next asked. A delete runs DestroySubtree,
 * which tells the listeners about each object before Free returns its slot. Calls by name log a
 * trace line and answer false, null or nothing when the object is missing, except Find and GetNum,
 * which stay silent. Positions, bounds and visibility are not stored but worked out by walking up
 * the parents at each call.
 */
#include "platform/scene_graph.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/log.h"

namespace platform {

// app_ has to be made first, because linking the next roots under it tests whether their parent
// belongs to a drawn tree. The app, origin and storage roots have no parent and so head three
// separate trees, of which storage is not drawn.
SceneGraph::SceneGraph(Log& log) : log_(log) {
  app_ = MakeObject(ObjectKind::Obj, roots::kApp, nullptr);
  level_ = MakeObject(ObjectKind::Obj, roots::kLevel, app_);
  level_internal_ = MakeObject(ObjectKind::Obj, roots::kLevelInternal, level_);
  interface_ = MakeObject(ObjectKind::Obj, roots::kInterface, app_);
  // The raw setter is enough here: linking the interface has just marked the app's child order
  // stale, so the new depth is seen at the first sort.
  interface_->SetRaw(Num::pos_z, 1.0);  // the HUD lies above the level
  hud_layer_ = MakeObject(ObjectKind::Obj, roots::kHudLayer, interface_);
  origin_ = MakeObject(ObjectKind::Obj, roots::kOrigin, nullptr);
  storage_ = MakeObject(ObjectKind::Obj, roots::kStorage, nullptr);
}

// Frees the objects straight from the name table, without unlinking them or calling the delete
// listeners. Free only empties an entry's pointer and removes no entry, so the walk over the table
// stays valid.
SceneGraph::~SceneGraph() {
  for (auto& [name, o] : names_)
    if (o) Free(o);
}

// The name entry stays in the table with a null pointer, which lets Trace tell a deleted object
// from one that never was. The entry must be emptied before the destructor runs, since it is
// reached through the object. The caller has already taken the object out of its parent's list, or
// is tearing down the whole graph.
void SceneGraph::Free(Object* o) {
  o->entry_->second = nullptr;
  --alive_;
  o->~Object();
  slots_.Give(o);
}

// An entry that is still present means the name was once used, so the message says "is deleted".
// DeleteAllContent drops such entries, and after it the same name is reported as "no object".
void SceneGraph::Trace(std::string_view op, std::string_view name) const {
  if (names_.find(name) != names_.end())
    log_.Write(fmt::format("scene: {}: '{}' is deleted", op, ForTrace(name)));
  else
    log_.Write(fmt::format("scene: {}: no object '{}'", op, ForTrace(name)));
}

Object::NameEntry& SceneGraph::Entry(std::string_view name) {
  auto it = names_.find(name);
  if (it == names_.end()) it = names_.emplace(std::string(name), nullptr).first;
  return *it;
}

// For a name known to have no entry, which saves the search that Entry makes. If there were one,
// emplace would leave it alone and answer it.
Object::NameEntry& SceneGraph::NewEntry(std::string_view name) {
  return *names_.emplace(std::string(name), nullptr).first;
}

Object* SceneGraph::MakeObject(ObjectKind kind, std::string_view name, Object* parent) {
  return MakeObject(kind, Entry(name), parent);
}

// Builds the object in a slot from the pool and points the entry at it. It does not check whether
// the entry already holds an object, which would then be lost to the table; the Create calls and
// Clone check first.
Object* SceneGraph::MakeObject(ObjectKind kind, Object::NameEntry& entry, Object* parent) {
  Object* o = new (slots_.Take()) Object(entry, kind);
  entry.second = o;
  ++alive_;
  o->revisions_ = &revisions_;
  if (parent) Link(o, parent);
  return o;
}

// The new child goes last in its parent's list, so among siblings of equal depth it is drawn last.
// The object must have no parent at this point, as nothing here removes it from an earlier one.
void SceneGraph::Link(Object* o, Object* parent) {
  o->parent_ = parent;
  parent->children_.push_back(o);
  o->attach_seq_ = ++seq_;
  NoteStructureChange(*parent);
  MarkOrderDirty(parent);
}

void SceneGraph::Unlink(Object* o) {
  Object* p = o->parent_;
  if (!p) return;
  auto& c = p->children_;
  c.erase(std::remove(c.begin(), c.end(), o), c.end());
  o->parent_ = nullptr;
  NoteStructureChange(*p);
  MarkOrderDirty(p);
}

// Climbs to the topmost ancestor. The level and the interface hang under the app, so two
// comparisons cover everything that is drawn.
bool SceneGraph::InDrawnTree(const Object& o) const {
  const Object* top = &o;
  while (top->parent_) top = top->parent_;
  return top == app_ || top == origin_;
}

void SceneGraph::NoteStructureChange(Object& where) {
  // Only the drawn trees are hit-tested: making, moving and deleting in
  // storage (where copies are made and parked) leaves the hit index as it is.
  if (!InDrawnTree(where)) return;
  // The revision rises at every change, while a parent is listed once however many of its children
  // come or go. When the list is full, relinked_whole turns false: the list no longer names every
  // changed parent, and a reader cannot update from it alone.
  ++revisions_.structure;
  if (where.relinked_) return;
  if (revisions_.relinked.size() < InputRevisions::kMaxRelinked) {
    revisions_.relinked.push_back(&where);
    where.relinked_ = true;
  } else {
    revisions_.relinked_whole = false;
  }
}

// The list holds bare addresses, and ForgetRelinked writes through each of them, so an object must
// leave the list before its slot is given back.
void SceneGraph::ForgetDeletedRelink(Object& o) {
  if (!o.relinked_) return;
  auto& list = revisions_.relinked;
  list.erase(std::remove(list.begin(), list.end(), &o), list.end());
  o.relinked_ = false;
}

// Starts a new list that covers the changes after the present revision. The flags on the objects
// must be cleared along with it, or their next change would be taken as already listed.
void SceneGraph::ForgetRelinked() const {
  for (Object* o : revisions_.relinked) o->relinked_ = false;
  revisions_.relinked.clear();
  revisions_.relinked_from = revisions_.structure;
  revisions_.relinked_whole = true;
}

void SceneGraph::MarkOrderDirty(Object* parent) {
  if (parent) parent->sorted_dirty_ = true;
}

// Also true for roots that have a parent, such as the level; Delete, Attach and Clone refuse all
// of these.
bool SceneGraph::IsRoot(const Object* o) const {
  return o == app_ || o == level_ || o == level_internal_ || o == interface_ || o == hud_layer_ ||
         o == origin_ || o == storage_;
}

// The name is checked before the parent is looked up, so a refused name is reported even when the
// parent is missing too. A name whose object was deleted still has a place, and that entry is used
// again.
Object* SceneGraph::Create(ObjectKind kind, std::string_view name, std::string_view parent) {
  NamePlace place = nullptr;
  if (!NameFree(name, place)) return nullptr;
  Object* p = Find(parent);
  if (!p) {
    Trace("create " + ForTrace(name) + " under", parent);
    return nullptr;
  }
  return MakeObject(kind, place ? *place : NewEntry(name), p);
}

Object* SceneGraph::Create(ObjectKind kind, std::string_view name, Object& parent) {
  NamePlace place = nullptr;
  if (!NameFree(name, place)) return nullptr;
  return MakeObject(kind, place ? *place : NewEntry(name), &parent);
}

// For a caller that already holds the name's entry, which must not be null. Any deletion of all
// content drops entries without an object, so a place taken before that may no longer exist.
Object* SceneGraph::Create(ObjectKind kind, NamePlace place, Object& parent) {
  if (Taken(place)) {
    NameTaken(place->first);
    return nullptr;
  }
  return MakeObject(kind, *place, &parent);
}

SceneGraph::NamePlace SceneGraph::PlaceOf(std::string_view name) {
  auto it = names_.find(name);
  return it == names_.end() ? nullptr : &*it;
}

// On success the place is the name's existing but empty entry, or null when the name has none; the
// callers then make a new one.
bool SceneGraph::NameFree(std::string_view name, NamePlace& place) {
  if (name.empty()) {
    log_.Write("scene: create: empty object name");
    return false;
  }
  place = PlaceOf(name);
  if (!Taken(place)) return true;
  NameTaken(name);
  return false;
}

void SceneGraph::NameTaken(std::string_view name) const {
  log_.Write(fmt::format("scene: create: object '{}' exists already", ForTrace(name)));
}

// Null both for a name never used and for a deleted object.
Object* SceneGraph::Find(std::string_view name) const {
  auto it = names_.find(name);
  return it == names_.end() ? nullptr : it->second;
}

// Deletes depth first: each child is gone before its parent's listeners run. A listener therefore
// gets an object without children that can still be found by name; only the top object still has
// its parent, the ones below have had theirs cleared.
void SceneGraph::DestroySubtree(Object* o, bool unlink) {
  // Nothing that indexes the drawn trees may keep the address once it is
  // gone: its parent's change of children is listed, it is not.
  ForgetDeletedRelink(*o);
  // The list is moved out first, so that the object shows no children while they are being freed.
  const std::vector<Object*> children = std::move(o->children_);
  o->children_.clear();
  o->sorted_.clear();
  // The children go with their parent, so they need not leave its list one by one.
  for (Object* c : children) {
    c->parent_ = nullptr;
    DestroySubtree(c, false);
  }
  for (auto& listener : delete_listeners_) listener(*o);
  // Only the top object leaves its parent's list, which gives one structure change for the whole
  // subtree. It comes before Free, because it needs the object's parent pointer.
  if (unlink) Unlink(o);
  Free(o);
}

bool SceneGraph::Delete(std::string_view name) {
  Object* o = Find(name);
  if (!o) {
    Trace("delete", name);
    return false;
  }
  if (IsRoot(o)) {
    log_.Write(fmt::format("scene: delete: '{}' is a root", ForTrace(name)));
    return false;
  }
  DestroySubtree(o);
  return true;
}

// Keeps the seven roots and deletes everything under them. Roots found among the children are
// skipped, as their own content has its turn in the same loop.
void SceneGraph::DeleteAllContent() {
  for (Object* root : {app_, level_, level_internal_, interface_, hud_layer_, origin_, storage_}) {
    // A copy, because each deletion takes the child out of the root's own list.
    const std::vector<Object*> children = root->children_;
    for (Object* c : children)
      if (!IsRoot(c)) DestroySubtree(c);
  }
  // Forgets the names of deleted objects, which otherwise stay in the table.
  std::erase_if(names_, [](const auto& entry) { return !entry.second; });
}

bool SceneGraph::Attach(std::string_view name, std::string_view parent, bool keep_screen) {
  Object* o = Find(name);
  Object* p = Find(parent);
  if (!o || !p) {
    Trace("attach", !o ? name : parent);
    return false;
  }
  if (IsRoot(o)) {
    log_.Write(fmt::format("scene: attach: '{}' is a root", ForTrace(name)));
    return false;
  }
  // The climb begins at the new parent itself, so attaching an object to itself is refused as well
  // as attaching it below one of its descendants. Either would close a loop, and the walks up the
  // parents would never end.
  for (Object* a = p; a; a = a->parent_) {
    if (a == o) {
      log_.Write(fmt::format("scene: attach: '{}' cannot go under its own child '{}'",
                             ForTrace(name), ForTrace(parent)));
      return false;
    }
  }
  // Must be worked out before the move, while the old parents still count. With no rotation and
  // unit scales, an object at (100, 50) in the scene going under a parent at (30, 20) gets the
  // local position (70, 30). Position and angle are carried over; the scale is not adjusted.
  if (keep_screen) {
    const Affine world = WorldTransform(*o);
    const Affine parent_world = WorldTransform(*p);
    const Vec2 local = parent_world.Inverse().Apply(world.Apply({0, 0}));
    o->SetRaw(Num::pos_x, local.x);
    o->SetRaw(Num::pos_y, local.y);
    o->SetRaw(Num::ang, world.Angle() - parent_world.Angle());
  }
  // Attaching to the parent it already has is allowed, and moves the object to the end of that
  // parent's list.
  Unlink(o);
  Link(o, p);
  return true;
}

// Parks the object in storage with its local numbers as they are; it keeps its name and can be
// attached again.
bool SceneGraph::Detach(std::string_view name) { return Attach(name, roots::kStorage, false); }

// Empty for an unknown object and also for a root without a parent; only the first leaves a trace
// line.
std::string SceneGraph::ParentName(std::string_view name) const {
  const Object* o = Find(name);
  if (!o) {
    Trace("parent", name);
    return {};
  }
  return o->parent_ ? o->parent_->Name() : std::string();
}

// In the order of attaching, which is not the draw order when depths differ.
std::vector<std::string> SceneGraph::ChildNames(std::string_view name) const {
  std::vector<std::string> out;
  const Object* o = Find(name);
  if (!o) {
    Trace("children", name);
    return out;
  }
  for (const Object* c : o->children_) out.push_back(c->Name());
  return out;
}

// Copies the object, then its children under the copy, noting each in the list with the parent
// ahead of its children. With the suffix "_2", an object "a" with a child "b" becomes "a_2" with a
// child "b_2". It checks no names, so Clone has to do so beforehand.
bool SceneGraph::CloneInto(const Object& src, std::string_view suffix, Object* parent,
                           std::vector<Object*>& made) {
  Object* copy = MakeObject(src.kind_, src.Name() + std::string(suffix), parent);
  made.push_back(copy);
  // The depth is copied after linking, without marking the order again; the link marked it and no
  // sort happens in between.
  copy->num_ = src.num_;
  copy->str_ = src.str_;
  copy->extra = src.extra;
  copy->user_data = src.user_data;
  copy->anim_frames = src.anim_frames;
  copy->anim_functions = src.anim_functions;
  copy->video_duration = src.video_duration;
  copy->mask = src.mask;
  copy->handlers = src.handlers;
  for (const Object* c : src.children_)
    if (!CloneInto(*c, suffix, copy, made)) return false;
  return true;
}

Object* SceneGraph::Clone(std::string_view name, std::string_view suffix, std::string_view parent) {
  const Object* src = Find(name);
  if (!src) {
    Trace("clone", name);
    return nullptr;
  }
  // An empty parent name puts the copy beside its source.
  Object* p = parent.empty() ? src->parent_ : Find(parent);
  if (!p || IsRoot(src)) {
    log_.Write(fmt::format("scene: clone: no place for a copy of '{}'", ForTrace(name)));
    return nullptr;
  }
  // Check every new name first, so a failed clone leaves nothing behind.
  std::vector<const Object*> stack{src};
  // Comparing with the existing objects is enough: the source names differ from each other, so
  // they still differ with the same suffix added. An empty suffix is refused here, because the
  // source itself holds that name.
  while (!stack.empty()) {
    const Object* o = stack.back();
    stack.pop_back();
    if (Exists(o->Name() + std::string(suffix))) {
      log_.Write(fmt::format("scene: clone: object '{}{}' exists already", ForTrace(o->Name()),
                             ForTrace(suffix)));
      return nullptr;
    }
    for (const Object* c : o->children_) stack.push_back(c);
  }
  std::vector<Object*> made;
  CloneInto(*src, suffix, p, made);
  return made.front();
}

Value SceneGraph::GetParam(std::string_view name, std::string_view param) const {
  const Object* o = Find(name);
  if (!o) {
    Trace("get " + ForTrace(param), name);
    return nullptr;
  }
  // The fixed numbers and texts come first, then the computed names, then the free parameters. A
  // parameter nobody set answers null without a trace line.
  if (auto n = NumFromName(param)) return o->Get(*n);
  if (auto s = StrFromName(param)) return o->Get(*s);
  if (param == "name") return o->Name();
  if (param == "kind") return std::string(KindName(o->kind_));
  if (param == "draw_width") return DrawnSize(*o).x;
  if (param == "draw_height") return DrawnSize(*o).y;
  auto it = o->extra.find(std::string(param));
  return it == o->extra.end() ? Value(nullptr) : *it;
}

// Depth changes should come through here rather than through the raw setter, which leaves the
// parent's sorted list as it was.
void SceneGraph::SetNum(Object& o, Num n, double v) {
  o.SetRaw(n, v);
  if (n == Num::pos_z) MarkOrderDirty(o.parent_);
}

bool SceneGraph::SetNum(std::string_view name, Num n, double v) {
  Object* o = Find(name);
  if (!o) {
    Trace("set " + std::string(NumName(n)), name);
    return false;
  }
  SetNum(*o, n, v);
  return true;
}

double SceneGraph::GetNum(std::string_view name, Num n, double fallback) const {
  const Object* o = Find(name);
  return o ? o->Get(n) : fallback;
}

namespace {

// The text of a value without JSON quotes: a string stays as it is, null becomes empty, 7 becomes
// "7" and true becomes "true".
std::string AsText(const Value& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return {};
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  return v.dump();
}

}  // namespace

bool SceneGraph::SetParam(std::string_view name, std::string_view param, const Value& value) {
  Object* o = Find(name);
  if (!o) {
    Trace("set " + ForTrace(param), name);
    return false;
  }
  if (auto n = NumFromName(param)) {
    SetNum(*o, *n, ToNumber(value, o->Get(*n)));
    return true;
  }
  if (auto s = StrFromName(param)) {
    o->SetRaw(*s, AsText(value));
    return true;
  }
  // These are the object's identity or are computed from other parameters, so they are refused
  // rather than stored among the free ones, where GetParam would never read them.
  if (param == "name" || param == "kind" || param == "draw_width" || param == "draw_height") {
    log_.Write(
        fmt::format("scene: set: '{}' of '{}' cannot be set", ForTrace(param), ForTrace(name)));
    return false;
  }
  o->extra[std::string(param)] = value;
  // A frame's corners decide where it lets the pointer through.
  if ((param == "vertices" || param == "opening") && o->Kind() == ObjectKind::Grd)
    revisions_.Unlisted();
  return true;
}

Value SceneGraph::GetParams(std::string_view name) const {
  const Object* o = Find(name);
  if (!o) {
    Trace("get all", name);
    return nullptr;
  }
  // The free parameters go in first, so that a fixed or computed one of the same name replaces
  // them.
  Value r = o->extra.is_object() ? o->extra : Value::object();
  for (std::size_t i = 0; i < kNumCount; ++i) r[std::string(NumName(static_cast<Num>(i)))] = o->num_[i];
  for (std::size_t i = 0; i < kStrCount; ++i) r[std::string(StrName(static_cast<Str>(i)))] = o->str_[static_cast<Str>(i)];
  const Vec2 size = DrawnSize(*o);
  r["draw_width"] = size.x;
  r["draw_height"] = size.y;
  r["name"] = o->Name();
  r["kind"] = std::string(KindName(o->kind_));
  return r;
}

bool SceneGraph::SetParams(std::string_view name, const Value& record) {
  if (!Find(name)) {
    Trace("set all", name);
    return false;
  }
  if (!record.is_object()) {
    log_.Write(fmt::format("scene: set all: the record for '{}' is not a record", ForTrace(name)));
    return false;
  }
  for (auto it = record.begin(); it != record.end(); ++it) {
    const std::string& key = it.key();
    // GetParams puts these in its record, so they are passed over quietly and such a record can be
    // written back to an object. Parameters the record does not mention keep their values.
    if (key == "name" || key == "kind" || key == "draw_width" || key == "draw_height") continue;
    SetParam(name, key, it.value());
  }
  return true;
}

std::optional<Handler> SceneGraph::GetHandler(std::string_view name, InputEvent e) const {
  const Object* o = Find(name);
  if (!o) {
    Trace("get handler", name);
    return std::nullopt;
  }
  return o->handlers[static_cast<std::size_t>(e)];
}

bool SceneGraph::SetHandler(std::string_view name, InputEvent e, std::optional<Handler> h) {
  Object* o = Find(name);
  if (!o) {
    Trace("set handler", name);
    return false;
  }
  o->handlers.Set(static_cast<std::size_t>(e), std::move(h));
  return true;
}

Affine SceneGraph::WorldTransform(const Object& o) const {
  Affine m = Affine::Local(o.Get(Num::pos_x), o.Get(Num::pos_y), o.Get(Num::ang), o.Get(Num::scale_x),
                           o.Get(Num::scale_y));
  // Each parent's transform is multiplied on the left, so a point passes through the object's own
  // transform first and the topmost one last. With no rotation and unit scales, a child at x 10
  // under a parent at x 100 has its origin at 110.
  for (const Object* p = o.parent_; p; p = p->parent_)
    m = Affine::Local(p->Get(Num::pos_x), p->Get(Num::pos_y), p->Get(Num::ang), p->Get(Num::scale_x),
                      p->Get(Num::scale_y)) *
        m;
  return m;
}

Vec2 SceneGraph::DrawnSize(const Object& o) const {
  if (o.kind_ == ObjectKind::Txt || o.kind_ == ObjectKind::Ted) {
    // Without a measuring function the size is an estimate from the font size: five characters at
    // size 20 give 0.6 * 20 * 5 = 60 wide and 1.2 * 20 = 24 high. The height does not depend on
    // the text.
    if (measure_) return measure_(o);
    const double size = o.Get(Num::font_size);
    return {0.6 * size * static_cast<double>(o.Get(Str::text).size()), 1.2 * size};
  }
  return {o.Get(Num::width), o.Get(Num::height)};
}

Rect SceneGraph::LocalBounds(const Object& o) const {
  const Vec2 size = DrawnSize(o);
  Rect r{o.Get(Num::drawoff_x), o.Get(Num::drawoff_y), size.x, size.y};
  if (o.kind_ == ObjectKind::Txt || o.kind_ == ObjectKind::Ted) {
    // Text 60 wide with no offset spans -30 to 30 for align 1 and -60 to 0 for align 2; for other
    // values it starts at the offset.
    const int align = static_cast<int>(o.Get(Num::align));
    if (align == 1) r.x -= size.x / 2.0;
    if (align == 2) r.x -= size.x;
  }
  return r;
}

Rect SceneGraph::DrawnBounds(const Object& o) const { return WorldTransform(o).Bounds(LocalBounds(o)); }

std::optional<Rect> SceneGraph::DrawnBounds(std::string_view name) const {
  const Object* o = Find(name);
  if (!o) {
    Trace("bounds", name);
    return std::nullopt;
  }
  return DrawnBounds(*o);
}

// In the object's own coordinates, like LocalBounds; the object's own input rectangle, once
// switched on, replaces the drawn one altogether.
Rect SceneGraph::InputRect(const Object& o) const {
  if (o.Flag(Num::inputrect_init))
    return {o.Get(Num::inputrect_x), o.Get(Num::inputrect_y), o.Get(Num::inputrect_w), o.Get(Num::inputrect_h)};
  return LocalBounds(o);
}

std::optional<SceneGraph::Placement> SceneGraph::PlacementIn(std::string_view name, std::string_view frame) const {
  const Object* o = Find(name);
  if (!o) {
    Trace("placement", name);
    return std::nullopt;
  }
  const Affine w = WorldTransform(*o);
  Vec2 p = w.Apply({0, 0});
  double ang = w.Angle();
  // An empty frame name leaves the placement in scene coordinates. Otherwise the frame's transform
  // is undone: an object at angle 90 seen from a frame at angle 30 has angle 60.
  if (!frame.empty()) {
    const Object* f = Find(frame);
    if (!f) {
      Trace("placement in", frame);
      return std::nullopt;
    }
    const Affine fw = WorldTransform(*f);
    p = fw.Inverse().Apply(p);
    ang -= fw.Angle();
  }
  return Placement{p.x, p.y, ang};
}

std::optional<Vec2> SceneGraph::SceneToLocal(std::string_view name, Vec2 scene) const {
  const Object* o = Find(name);
  if (!o) {
    Trace("to local", name);
    return std::nullopt;
  }
  return WorldTransform(*o).Inverse().Apply(scene);
}

bool SceneGraph::EffectivelyVisible(const Object& o) const {
  const Object* top = &o;
  for (const Object* a = &o; a; a = a->parent_) {
    if (!a->Flag(Num::visible)) return false;
    top = a;
  }
  // Flags alone do not suffice: an object parked in storage is not visible even when every flag up
  // its chain is set.
  return top == app_ || top == origin_;
}

// Looks at the flags only, so unlike visibility it can hold for an object in storage.
bool SceneGraph::EffectivelyActive(const Object& o) const {
  for (const Object* a = &o; a; a = a->parent_)
    if (!a->Flag(Num::active)) return false;
  return true;
}

bool SceneGraph::InStorage(const Object& o) const {
  const Object* top = &o;
  while (top->parent_) top = top->parent_;
  return top == storage_;
}

bool SceneGraph::UnderLevelRoot(const Object& o) const {
  for (const Object* a = &o; a; a = a->parent_)
    if (a == level_) return true;
  return false;
}

// Pausing the level stops what lies under the level root, the internal level root included, while
// the interface goes on.
bool SceneGraph::Advances(const Object& o) const {
  if (!EffectivelyActive(o)) return false;
  return !(level_paused_ && UnderLevelRoot(o));
}

// Sorts a cached copy, so the list of children keeps its order of attaching. The sort has to be
// stable: siblings of equal depth stay in that order. The reference shows the cache itself, whose
// content changes at the next call after a child or depth change.
const std::vector<Object*>& SceneGraph::SortedChildren(const Object& o) const {
  if (o.sorted_dirty_) {
    o.sorted_ = o.children_;
    std::stable_sort(o.sorted_.begin(), o.sorted_.end(),
                     [](const Object* a, const Object* b) { return a->Get(Num::pos_z) < b->Get(Num::pos_z); });
    o.sorted_dirty_ = false;
  }
  return o.sorted_;
}

// Visits a parent before its children and lower depths before higher ones, first the app's tree
// and then the origin's. When enter answers false, that object's whole subtree is skipped. The
// stack holds plain pointers, so enter must not delete objects.
void SceneGraph::VisitDrawOrder(const std::function<bool(const Object&)>& enter) const {
  std::vector<std::pair<const Object*, std::size_t>> stack;
  for (const Object* root : {static_cast<const Object*>(app_), static_cast<const Object*>(origin_)}) {
    if (!enter(*root)) continue;
    stack.emplace_back(root, 0);
    while (!stack.empty()) {
      auto& [node, next] = stack.back();
      const auto& kids = SortedChildren(*node);
      if (next >= kids.size()) {
        stack.pop_back();
        continue;
      }
      // The position is advanced before the push below, which may move the stack's storage and
      // leave the references into it invalid.
      const Object* child = kids[next++];
      if (enter(*child)) stack.emplace_back(child, 0);
    }
  }
}

// Listeners run in the order they were added, once for each deleted object. A listener must not
// add another while it is being called, as the list is being walked then.
void SceneGraph::AddDeleteListener(std::function<void(Object&)> listener) {
  delete_listeners_.push_back(std::move(listener));
}

}  // namespace platform
