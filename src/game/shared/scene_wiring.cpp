/*
 * Checks every handler of a scene tree against the action table and the world's lookups, and
 * appends a fault for each mismatch. Two walks, one over the loader's checked tree and one over
 * the raw value, feed the same Handler, which tests the action, then the event, then the args.
 * Faults are only added, so one list can gather the results of several files.
 */
#include "game/shared/scene_wiring.h"

#include <algorithm>

#include "game/shared/operation_args.h"

namespace game {

namespace {

using platform::Value;

// Null means that the action is outside the table, which is not yet a fault: Handler asks the
// lookup next.
const SceneActionRow* FindAction(std::string_view action) {
  const auto it =
      std::find_if(kSceneActions.begin(), kSceneActions.end(),
                   [action](const SceneActionRow& row) { return row.action == action; });
  return it == kSceneActions.end() ? nullptr : &*it;
}

// Holds references only, so the file name, lookup and fault list must outlive it; CheckSceneWiring
// uses it as a temporary within one statement.
class WiringCheck {
 public:
  WiringCheck(const std::string& file, const WiringLookup& lookup,
              std::vector<ContentFault>& faults)
      : file_(file), lookup_(lookup), faults_(faults) {}

  // A checked tree's handlers all have their action, in the file's order of
  // objects and the record's order of events.
  void Flat(const platform::SceneTree& tree) {
    for (const platform::SceneTree::Node& node : tree.Nodes()) {
      const platform::SceneTree::HandlerSpec* specs = tree.Handlers(node);
      // The specs pointer starts at this node's own handlers, so the index runs from 0 to the
      // range's length: a range of 5 to 7 reads specs[0] and specs[1].
      for (std::uint32_t i = 0; i < node.handlers.end - node.handlers.begin; ++i)
        Handler(node.name, platform::InputEventName(specs[i].event), specs[i].action,
                specs[i].args);
    }
  }

  // Walks with its own stack: scene data may nest deeply.
  void Tree(const Value& root) {
    // The pointers lead into the caller's tree, which must not change during the walk.
    std::vector<const Value*> pending = {&root};
    while (!pending.empty()) {
      const Value& node = *pending.back();
      pending.pop_back();
      if (!node.is_object()) continue;
      if (auto h = node.find("handlers"); h != node.end() && h->is_object())
        Handlers(node.value("name", ""), *h);
      // Children go on the stack last first, so they are met in file order.
      if (auto c = node.find("children"); c != node.end() && c->is_array())
        for (auto it = c->rbegin(); it != c->rend(); ++it) pending.push_back(&*it);
    }
  }

 private:
  void Handlers(const std::string& object, const Value& handlers) {
    for (const auto& [event, handler] : handlers.items()) {
      if (!handler.is_object()) continue;
      // A missing action reads as empty text, which matches no table row, and missing args as an
      // empty array, which is a fault for a use action.
      Handler(object, event, handler.value("action", ""),
              handler.value("args", Value::array()));
    }
  }

  void Handler(const std::string& object, std::string_view event, const std::string& action,
               const Value& args) {
    const SceneActionRow* row = FindAction(action);
    if (!row) {
      // An action outside the table has no known events or args, so being registered is all that
      // is asked of it.
      if (!lookup_.has_action || !lookup_.has_action(action))
        Add({ContentFaultKind::kAction, file_, action, object, action});
      return;
    }
    // A wrong event does not end the check; the same handler can also be faulted for its args.
    if (std::find(row->events.begin(), row->events.end(), event) == row->events.end())
      Add({ContentFaultKind::kEvent, file_, std::string(event), object, action});
    Args(*row, object, args);
  }

  void Args(const SceneActionRow& row, const std::string& object, const Value& args) {
    switch (row.args) {
      case ActionArgs::kPlace:
      case ActionArgs::kItem: {
        const std::optional<std::string> name = TextArg(args, 0);
        // For GotoRm, args ["study"] give "rm_study"; ShowDeployInv has no prefix, so its name is
        // looked up as it stands. Without a name the fault shows the raw args instead, and
        // has_object is not called.
        const std::string target = std::string(row.prefix) + name.value_or("");
        if (!name || !lookup_.has_object(target))
          Add({ContentFaultKind::kTarget, file_, name ? target : args.dump(), object,
               std::string(row.action)});
        return;
      }
      case ActionArgs::kUsePairs:
        UsePairs(row, object, args);
        return;
      case ActionArgs::kAny:
        return;
    }
  }

  void UsePairs(const SceneActionRow& row, const std::string& object, const Value& args) {
    // An empty list is a fault even when has_use is unset, since the item could then be used on
    // nothing.
    if (!args.is_array() || args.empty()) {
      Add({ContentFaultKind::kTarget, file_, args.dump(), object, std::string(row.action)});
      return;
    }
    for (const Value& pair : args) {
      const std::optional<std::string> module = TextArg(pair, 0);
      const std::optional<std::string> use = TextArg(pair, 1);
      // The shape is checked whether or not has_use is set. A well-formed pair that is not
      // answered is reported as "module.use", a malformed one as its JSON text; the other pairs
      // are still checked.
      const bool named = pair.is_array() && pair.size() == 2 && module && use;
      if (named && (!lookup_.has_use || lookup_.has_use(*module, *use))) continue;
      Add({ContentFaultKind::kTarget, file_, named ? *module + "." + *use : pair.dump(), object,
           std::string(row.action)});
    }
  }

  void Add(ContentFault fault) { faults_.push_back(std::move(fault)); }

  const std::string& file_;
  const WiringLookup& lookup_;
  std::vector<ContentFault>& faults_;
};

}  // namespace

void CheckSceneWiring(const platform::Value& tree, const std::string& file,
                      const WiringLookup& lookup, std::vector<ContentFault>& faults) {
  WiringCheck(file, lookup, faults).Tree(tree);
}

void CheckSceneWiring(const platform::SceneTree& tree, const std::string& file,
                      const WiringLookup& lookup, std::vector<ContentFault>& faults) {
  // A tree that failed the loader's check is walked from its source value, so its handlers are
  // still examined.
  if (tree.Ok())
    WiringCheck(file, lookup, faults).Flat(tree);
  else
    WiringCheck(file, lookup, faults).Tree(tree.Source());
}

}  // namespace game
