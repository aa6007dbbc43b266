/*
 * Builds an indented text of an object and its descendants, each on one line with the requested
 * parameters. ShowObjTree checks the root and picks the output, Dump walks the tree, and Line
 * formats one object.
 */
#include "game/toolkit/object_tree_dump.h"

#include "game/toolkit/lock_and_trace.h"
#include "game/toolkit/value_text.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Value;

std::string ParamText(const platform::SceneGraph& scene, const std::string& obj,
                      const std::string& param) {
  return ValueText(scene.GetParam(obj, param));
}

// One name gives "obj   name = value"; a list gives a tab, "name = value" and a semicolon for each
// string in it, skipping other entries. Any other value leaves just the object's name.
std::string Line(const platform::SceneGraph& scene, const std::string& obj,
                 const Value& show_params, const std::string& stack) {
  std::string line = stack + obj;
  if (show_params.is_string()) {
    const std::string name = show_params.get<std::string>();
    line += "   " + name + " = " + ParamText(scene, obj, name);
  } else if (show_params.is_array()) {
    for (const Value& p : show_params)
      if (p.is_string())
        line +=
            "\t" + p.get<std::string>() + " = " + ParamText(scene, obj, p.get<std::string>()) + ";";
  }
  return line + "\n";
}

// Goes depth first, parent before children, adding "| " per level, so a grandchild of the root
// begins with "| | ". The text is moved down and handed back, so the growing dump is not copied at
// each step.
std::string Dump(const platform::SceneGraph& scene, const std::string& obj,
                 const Value& show_params, std::string text, const std::string& stack) {
  text += Line(scene, obj, show_params, stack);
  for (const std::string& child : scene.ChildNames(obj))
    text = Dump(scene, child, show_params, std::move(text), stack + "| ");
  return text;
}

}  // namespace

std::optional<std::string> ShowObjTree(World& world, const std::string& obj,
                                       const Value& show_params, std::optional<std::string> str,
                                       const std::string& stack) {
  const platform::SceneGraph& scene = world.platform().scene();
  if (!scene.Exists(obj)) {
    LdTrace(world, {"Error in ld_impl.ShowObjTree: object not exist", obj});
    // The text so far comes back unchanged, so a missing object does not lose what the caller has
    // gathered.
    return str;
  }
  if (str) return Dump(scene, obj, show_params, std::move(*str), stack);
  // The leading newline puts the root on a line of its own, in column with its children.
  LdTrace(world, {Dump(scene, obj, show_params, "\n", stack)});
  return std::nullopt;
}

}  // namespace game::toolkit
