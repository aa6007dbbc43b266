/*
 * Turns scene data into live objects: a file's text or a ready record becomes a SceneTree, and its
 * nodes are then made one by one in the scene graph. Both ways in end in Load, which settles the
 * parent, the tree's own faults and the taken names before Build changes the scene; Build creates
 * each object and Apply fills it in. The vector of name places joins the check to the build: it
 * runs parallel to the tree's nodes, and its entries hold only until DeleteAllContent.
 */
#include "platform/scene_loader.h"

#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <system_error>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/bounded_json.h"
#include "platform/parsed_file_cache.h"
#include "platform/scene_tree_reader.h"

namespace platform {

namespace {

// Dots, backslashes, colons and capitals fall outside this set, so a path that passes cannot hold
// ".." or a drive prefix.
bool IsModulePathChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '/';
}

}  // namespace

bool SceneLoader::LoadFile(const std::filesystem::path& file, std::string_view parent) {
  const std::shared_ptr<const SceneTree> tree = ReadTree(file);
  return tree && Load(tree, parent, file.string());
}

// No cache takes part here; the handlers built from the tree share its ownership and keep it alive
// after the load.
bool SceneLoader::LoadValue(const Value& tree, std::string_view parent) {
  return Load(SceneTree::Make(tree, kLimits), parent, "(record)");
}

std::shared_ptr<const SceneTree> SceneLoader::ReadTree(const std::filesystem::path& file) {
  ParsedFileCache& cache = ParsedFileCache::Shared();
  // The stamp is taken before the text is read. If the file changes in between, the new text is
  // kept under the old stamp and the next load reads again; taken afterwards, old text could be
  // kept under the new stamp.
  const std::optional<FileStamp> stamp = StampOf(file);
  if (stamp)
    if (std::shared_ptr<const SceneTree> kept = cache.Find(file, *stamp)) return kept;
  std::optional<std::string> text = ReadSceneText(file);
  if (!text) return nullptr;
  std::shared_ptr<const SceneTree> tree = SceneTreeReader::Read(*text, kLimits, kMaxTextDepth);
  if (!tree) {
    // Damaged or unusual data: read the whole value, so that the check names
    // the fault as it always has.
    std::optional<Value> read = ParseSceneText(*text, file);
    // Text that does not parse leaves nothing in the cache, so each later load reads the file and
    // traces again.
    if (!read) return nullptr;
    tree = SceneTree::Make(std::move(*read), kLimits);
  }
  if (stamp) cache.Keep(file, *stamp, tree);
  return tree;
}

bool SceneLoader::Load(const std::shared_ptr<const SceneTree>& tree, std::string_view parent,
                       std::string_view source) {
  Object* parent_object = scene_.Find(parent);
  if (!parent_object) {
    log_.Write(
        fmt::format("scene data {}: no parent object '{}'", ForTrace(source), ForTrace(parent)));
    return false;
  }
  if (!tree->Ok()) {
    // Checked again against this scene, so that a name it holds already
    // is met in the same order as the tree's own faults.
    const std::optional<std::string> fault = CheckSceneTree(tree->Source(), kLimits, &scene_);
    // The fault kept with the tree serves when the second check finds none. value_or evaluates its
    // argument either way, so a tree that is not Ok must carry a fault.
    log_.Write(fmt::format("scene data {}: {}; nothing loaded", ForTrace(source),
                           ForTrace(fault.value_or(*tree->Fault()))));
    return false;
  }
  std::vector<SceneGraph::NamePlace> places;
  // Tree and cache know nothing of the scene, so names are checked at every load: loading one room
  // twice without deleting it is refused here.
  if (const SceneTree::Node* taken = FirstTaken(*tree, places)) {
    log_.Write(
        fmt::format("scene data {}: object '{}': an object of that name exists already; "
                    "nothing loaded",
                    ForTrace(source), ForTrace(taken->name)));
    return false;
  }
  if (!Build(tree, *parent_object, places)) {
    // Not expected after the check; undo whatever part was made.
    const std::string& root = tree->Nodes().front().name;
    // Deleting the root takes whatever hangs under it. When the root itself was not made, Exists
    // avoids a second trace line from Delete.
    if (scene_.Exists(root)) scene_.Delete(root);
    log_.Write(
        fmt::format("scene data {}: creating the tree failed; nothing loaded", ForTrace(source)));
    return false;
  }
  return true;
}

const SceneTree::Node* SceneLoader::FirstTaken(const SceneTree& tree,
                                               std::vector<SceneGraph::NamePlace>& places) const {
  places.reserve(tree.Nodes().size());
  for (const SceneTree::Node& node : tree.Nodes()) {
    // A null place is pushed too, for a name never made, to keep indexes equal to node indexes.
    // After an early return the vector is short and must not reach Build.
    places.push_back(scene_.PlaceOf(node.name));
    if (SceneGraph::Taken(places.back())) return &node;
  }
  return nullptr;
}

// Relies on every parent standing before its children. With nodes hall (no parent), door (parent
// 0) and knob (parent 1), hall goes under `parent`, door under made[0] and knob under made[1]. A
// failure returns at once and leaves the part already made for Load to remove.
bool SceneLoader::Build(const std::shared_ptr<const SceneTree>& tree, Object& parent,
                        const std::vector<SceneGraph::NamePlace>& places) {
  const std::vector<SceneTree::Node>& nodes = tree->Nodes();
  std::vector<Object*> made(nodes.size(), nullptr);
  // Read once, so all handlers of a load belong to the owner current while loading, not to the one
  // current when they fire.
  const OwnerId owner = invoker_.CurrentOwner();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const SceneTree::Node& node = nodes[i];
    Object& under = node.parent == SceneTree::kNoParent ? parent : *made[node.parent];
    made[i] = places[i] ? scene_.Create(node.kind, places[i], under)
                        : scene_.Create(node.kind, node.name, under);
    if (!made[i]) return false;
    Apply(*made[i], tree, node, owner);
  }
  return true;
}

void SceneLoader::Apply(Object& object, const std::shared_ptr<const SceneTree>& tree,
                        const SceneTree::Node& node, OwnerId owner) {
  const SceneTree::NumParam* nums = tree->Nums(node);
  // The pointer already stands at the node's first entry, so the index counts from 0 to the
  // range's length: begin 5 and end 8 give 0, 1, 2. The loops below do the same.
  for (std::uint32_t i = 0; i < node.nums.end - node.nums.begin; ++i)
    scene_.SetNum(object, nums[i].num, nums[i].value);
  const SceneTree::StrParam* strs = tree->Strs(node);
  for (std::uint32_t i = 0; i < node.strs.end - node.strs.begin; ++i)
    object.SetRaw(strs[i].str, strs[i].value);
  const SceneTree::OtherParam* others = tree->Others(node);
  for (std::uint32_t i = 0; i < node.others.end - node.others.begin; ++i)
    scene_.SetParam(object.Name(), others[i].key, others[i].value);
  if (node.has_anim) {
    object.anim_frames = node.anim_frames;
    object.anim_functions = node.anim_functions;
  }
  if (node.video_duration) object.video_duration = *node.video_duration;
  if (!node.mask.empty()) object.mask = node.mask;
  if (!node.user_data.is_null()) object.user_data = node.user_data;
  const SceneTree::HandlerSpec* handlers = tree->Handlers(node);
  // Capturing this pointer instead of `this` lets handlers outlive the loader, but the registry
  // must outlive them.
  ActionRegistry* actions = &actions_;
  for (std::uint32_t i = 0; i < node.handlers.end - node.handlers.begin; ++i) {
    const SceneTree::HandlerSpec* spec = &handlers[i];
    // The handler keeps the tree alive, so its action and arguments stay put.
    HandlerFn fn = [actions, tree, spec](const Value& sender) {
      actions->Run(spec->action, spec->args, sender);
    };
    object.handlers.Set(static_cast<std::size_t>(spec->event), Handler{owner, std::move(fn)});
  }
}

std::optional<Value> SceneLoader::ReadSceneFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadSceneText(file);
  if (!text) return std::nullopt;
  return ParseSceneText(*text, file);
}

std::optional<std::string> SceneLoader::ReadSceneText(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  // The code from file_size is tested first, because is_regular_file overwrites ec.
  if (ec || !std::filesystem::is_regular_file(file, ec)) {
    log_.Write(fmt::format("scene data {}: cannot read the file", ForTrace(file)));
    return std::nullopt;
  }
  if (size > kMaxFileBytes) {
    log_.Write(
        fmt::format("scene data {}: the file is too large ({} bytes)", ForTrace(file), size));
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The insertion reports on `text`, so this test catches a failed open. An empty file passes as
  // empty text and is left to the parser.
  if (!in && !in.eof()) {
    log_.Write(fmt::format("scene data {}: cannot read the file", ForTrace(file)));
    return std::nullopt;
  }
  return std::move(text).str();
}

std::optional<Value> SceneLoader::ParseSceneText(std::string_view text,
                                                 const std::filesystem::path& file) {
  BoundedJson parsed = ParseBoundedJson(text, kMaxTextDepth);
  if (parsed.fault == JsonFault::TooDeep) {
    log_.Write(
        fmt::format("scene data {}: nested deeper than {} levels", ForTrace(file), kMaxTextDepth));
  } else if (parsed.fault != JsonFault::None) {
    log_.Write(fmt::format("scene data {}: not valid JSON", ForTrace(file)));
  }
  return std::move(parsed.value);
}

std::filesystem::path SceneLoader::ScenePath(const std::filesystem::path& assets_root,
                                             std::string_view module_path) {
  constexpr std::string_view kPrefix = "assets/";
  // A missing prefix gives an empty rest, which the tests below refuse with the same trace line.
  std::string_view rest = module_path.substr(0, kPrefix.size()) == kPrefix
                              ? module_path.substr(kPrefix.size())
                              : std::string_view{};
  const std::size_t last = rest.rfind('/');
  // The order matters: front() needs a non-empty rest. A lone "mod_hall" fails for want of a
  // folder, "rm_hall/" for want of a last part. A leading slash would make the path absolute, and
  // joining it would discard assets_root.
  bool ok = !rest.empty() && last != std::string_view::npos && last + 1 < rest.size() &&
            rest.front() != '/' && rest.find("//") == std::string_view::npos;
  for (char c : rest) ok = ok && IsModulePathChar(c);
  if (!ok) {
    log_.Write(fmt::format("scene data: refused module path '{}'", ForTrace(module_path)));
    return {};
  }
  return assets_root / std::filesystem::path(std::string(rest.substr(0, last))) / "scene.json";
}

}  // namespace platform
