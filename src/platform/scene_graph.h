#pragma once
// The scene graph: uniquely named objects in a tree under fixed roots.
// Operations on a missing object write a trace line and do nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/geometry.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/slot_pool.h"

namespace platform {

// Names of the fixed roots. The application root holds the level root (with
// its internal root) and, above it, the interface layer: the object of the
// whole HUD, which holds the HUD layer root under which widgets hang. The origin root is
// drawn last and is never moved by the screen layout. The storage root holds
// detached objects: alive, but neither drawn nor hit.
namespace roots {
inline constexpr std::string_view kApp = "__app_root";
inline constexpr std::string_view kLevel = "__level_root";
inline constexpr std::string_view kLevelInternal = "__level_internal";
inline constexpr std::string_view kInterface = "__interface_layer";
inline constexpr std::string_view kHudLayer = "__hud_layer";
inline constexpr std::string_view kOrigin = "__origin_root";
inline constexpr std::string_view kStorage = "__storage_root";
}  // namespace roots

// Measures a text object's drawn size (wired to the text service).
using TextMeasure = std::function<Vec2(const Object&)>;

class SceneGraph {
 public:
  explicit SceneGraph(Log& log);
  ~SceneGraph();
  SceneGraph(const SceneGraph&) = delete;
  SceneGraph& operator=(const SceneGraph&) = delete;

  // --- structure ---------------------------------------------------------
  // Creates an object as the last child of `parent`; null (and a trace line)
  // when the name is taken or empty, or the parent is missing.
  Object* Create(ObjectKind kind, std::string_view name, std::string_view parent);
  Object* Create(ObjectKind kind, std::string_view name, Object& parent);
  // A name's entry in the scene's table, for a caller that checks a batch
  // of names before it makes them (the loader), so that each name is looked
  // up once: null for a name the world never made. It holds until
  // DeleteAllContent, the only call that drops entries.
  using NamePlace = Object::NameEntry*;
  NamePlace PlaceOf(std::string_view name);
  static bool Taken(NamePlace place) { return place && place->second; }
  // As Create under a name whose place PlaceOf gave (not null).
  Object* Create(ObjectKind kind, NamePlace place, Object& parent);
  Object* Find(std::string_view name) const;
  bool Exists(std::string_view name) const { return Find(name) != nullptr; }
  bool IsRoot(const Object* o) const;
  // Deletes the object and its whole subtree (children first).
  bool Delete(std::string_view name);
  // Deletes every child of every root: the end of a module world.
  void DeleteAllContent();
  // Reparents; with keep_screen the object keeps its position and angle on
  // screen, otherwise its local parameters.
  bool Attach(std::string_view name, std::string_view parent, bool keep_screen = false);
  // Parks the object under the storage root, alive and keeping its parameters.
  bool Detach(std::string_view name);
  std::string ParentName(std::string_view name) const;
  std::vector<std::string> ChildNames(std::string_view name) const;
  // Copies a subtree under `parent` (default: the original's parent), adding
  // `suffix` to every name. Null when any new name is taken.
  Object* Clone(std::string_view name, std::string_view suffix, std::string_view parent = {});

  // --- parameters --------------------------------------------------------
  // A missing object or parameter answers null (the object case traces).
  Value GetParam(std::string_view name, std::string_view param) const;
  bool SetParam(std::string_view name, std::string_view param, const Value& value);
  // Typed fast paths; no trace for a missing object in the getters.
  bool SetNum(std::string_view name, Num n, double v);
  double GetNum(std::string_view name, Num n, double fallback = 0.0) const;
  void SetNum(Object& o, Num n, double v);
  // All parameters as one record, with "name" and "kind".
  Value GetParams(std::string_view name) const;
  // Sets every field of the record that names a parameter.
  bool SetParams(std::string_view name, const Value& record);

  // --- handlers ----------------------------------------------------------
  std::optional<Handler> GetHandler(std::string_view name, InputEvent e) const;
  bool SetHandler(std::string_view name, InputEvent e, std::optional<Handler> h);

  // --- coordinates -------------------------------------------------------
  Affine WorldTransform(const Object& o) const;
  // The object's local rectangle (draw offset, drawn size, text alignment).
  Rect LocalBounds(const Object& o) const;
  // Axis-aligned drawn bounds in scene coordinates.
  Rect DrawnBounds(const Object& o) const;
  std::optional<Rect> DrawnBounds(std::string_view name) const;
  // The rectangle that takes input, in the object's local frame.
  Rect InputRect(const Object& o) const;
  // Drawn size, measured for texts.
  Vec2 DrawnSize(const Object& o) const;
  // Position and angle of `name` in the frame of `frame` (empty: the scene).
  struct Placement {
    double x = 0, y = 0, ang = 0;
  };
  std::optional<Placement> PlacementIn(std::string_view name, std::string_view frame = {}) const;
  // A scene point seen in an object's local frame.
  std::optional<Vec2> SceneToLocal(std::string_view name, Vec2 scene) const;

  // --- visibility and order ----------------------------------------------
  bool EffectivelyVisible(const Object& o) const;
  bool EffectivelyActive(const Object& o) const;
  bool InStorage(const Object& o) const;
  bool UnderLevelRoot(const Object& o) const;
  // Whether time-driven things of this object move: it and its ancestors are
  // active, and the level is not paused (unless it is outside the level root).
  bool Advances(const Object& o) const;
  void SetLevelPaused(bool paused) { level_paused_ = paused; }
  bool LevelPaused() const { return level_paused_; }
  // Children in drawing order: by depth, then by attach order.
  const std::vector<Object*>& SortedChildren(const Object& o) const;
  // Visits the drawn roots and their subtrees in drawing order (bottom first).
  void VisitDrawOrder(const std::function<bool(const Object&)>& enter) const;

  std::size_t Count() const { return alive_; }
  // Grows with every change of the drawn trees (storage's changes leave it)
  // and whatever changes the input of many objects at once.
  std::uint64_t StructureRevision() const { return revisions_.structure; }
  // Grows with every change of a parameter that shapes an object's input
  // (see ShapesInput); each changed object keeps the count as its
  // GeometryStamp.
  std::uint64_t GeometryRevision() const { return revisions_.geometry; }
  // The objects whose input parameters changed since the list was last
  // emptied, once each, and the geometry count at that moment. An object
  // deleted since is still listed: a reader looks a listed address up among
  // the drawn objects it indexed and reads only those, which cannot be gone
  // while the structure count stands.
  const std::vector<Object*>& InputChanges() const { return revisions_.changed; }
  std::uint64_t InputChangesFrom() const { return revisions_.listed_from; }
  void ForgetInputChanges() const {
    revisions_.changed.clear();
    revisions_.listed_from = revisions_.geometry;
  }
  // The drawn objects whose children were added, removed or re-ordered by a
  // move since the list was last emptied (none of them deleted since), and
  // the structure count at that moment; whole while they are every change
  // of the structure count since.
  const std::vector<Object*>& Relinked() const { return revisions_.relinked; }
  std::uint64_t RelinkedFrom() const { return revisions_.relinked_from; }
  bool RelinkedWhole() const { return revisions_.relinked_whole; }
  void ForgetRelinked() const;
  // Under the application's or the origin's root: drawn and hit-tested.
  bool InDrawnTree(const Object& o) const;
  void SetTextMeasure(TextMeasure m) {
    measure_ = std::move(m);
    revisions_.Unlisted();  // every text may change size at once
  }
  // Called for each object just before it is destroyed.
  void AddDeleteListener(std::function<void(Object&)> listener);
  Log& GetLog() const { return log_; }
  void Trace(std::string_view op, std::string_view name) const;

 private:
  Object* MakeObject(ObjectKind kind, std::string_view name, Object* parent);
  Object* MakeObject(ObjectKind kind, Object::NameEntry& entry, Object* parent);
  Object::NameEntry& Entry(std::string_view name);
  // The entry of a name the table does not hold.
  Object::NameEntry& NewEntry(std::string_view name);
  // Whether a new object may take `name` (not empty, not taken), with the
  // name's place when the world made it before; writes why not.
  bool NameFree(std::string_view name, NamePlace& place);
  void NameTaken(std::string_view name) const;
  void Link(Object* o, Object* parent);
  void Unlink(Object* o);
  void NoteStructureChange(Object& where);
  void ForgetDeletedRelink(Object& o);
  void DestroySubtree(Object* o, bool unlink = true);
  void Free(Object* o);  // destroys it and gives its slot back
  bool CloneInto(const Object& src, std::string_view suffix, Object* parent, std::vector<Object*>& made);
  void MarkOrderDirty(Object* parent);

  // Looked up by a view of the name, so that no lookup copies it.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  Log& log_;
  SlotPool<sizeof(Object), alignof(Object)> slots_;
  // Every name made in this world, with its object while it lives: an
  // operation on one that is gone is a second deletion's kind, not a
  // misspelt name, and traces apart. An object's name is its entry's key
  // (entries stay put), so a room made again allocates no names.
  std::unordered_map<std::string, Object*, NameHash, std::equal_to<>> names_;
  std::size_t alive_ = 0;
  std::vector<std::function<void(Object&)>> delete_listeners_;
  TextMeasure measure_;
  std::uint64_t seq_ = 0;
  mutable InputRevisions revisions_;  // its list is emptied by its reader
  bool level_paused_ = false;
  Object* app_ = nullptr;
  Object* level_ = nullptr;
  Object* level_internal_ = nullptr;
  Object* interface_ = nullptr;
  Object* hud_layer_ = nullptr;
  Object* origin_ = nullptr;
  Object* storage_ = nullptr;
};

}  // namespace platform
