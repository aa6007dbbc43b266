/*
 * Creates scene objects by kind name, either from given parameters or as a copy of another object.
 * Both paths go through Make, which creates the object under the storage root. ObjCreate sets
 * parameters before attaching, while CopyObj attaches first and sets them afterwards.
 */
#include "game/toolkit/object_copy.h"

#include "game/shared/world.h"

namespace game::toolkit {

std::optional<platform::ObjectKind> KindOf(const std::string& name) {
  // This alias is handled here; other names go to the platform's own lookup.
  if (name == "text") return platform::ObjectKind::Txt;
  return platform::KindFromName(name);
}

void ObjectCopy::Trace(const std::vector<platform::Value>& values) {
  world_.hubs().ld.LogTrace(values);
}

// Null means no object was made. An unknown kind is traced under the operation name the caller
// passes in.
platform::Object* ObjectCopy::Make(const std::string& name, const std::string& kind,
                                   const std::string& op) {
  const auto k = KindOf(kind);
  if (!k) {
    Trace({"Error in " + op + ": unknown kind", kind, name});
    return nullptr;
  }
  // Made in storage first, so that it is attached only when complete.
  return world_.platform().scene().Create(*k, name, platform::roots::kStorage);
}

void ObjectCopy::ObjCreate(const std::string& name, const std::string& kind,
                           const std::string& parent, const platform::Value& params) {
  platform::SceneGraph& scene = world_.platform().scene();
  if (!Make(name, kind, "ld.ObjCreate")) return;
  // Parameters that are not an object are ignored, and the object is still attached.
  if (params.is_object()) scene.SetParams(name, params);
  scene.Attach(name, parent);
}

bool ObjectCopy::CopyObj(const std::string& source, const std::string& new_name,
                         const CopyObjOptions& copy) {
  const std::optional<std::string>& kind = copy.kind;
  const std::optional<std::string>& parent = copy.parent;
  if (source.empty() || new_name.empty()) {
    Trace({"Error in ld.CopyObj(): incorrect names or type of names", source, new_name,
           kind.value_or(""), parent.value_or("")});
    return false;
  }
  platform::SceneGraph& scene = world_.platform().scene();
  if (!Make(new_name, kind.value_or("spr"), "ld.CopyObj")) return false;
  // Without a parent no attach is made here, so the new object starts out in storage.
  if (parent) scene.Attach(new_name, *parent);
  if (!scene.Exists(source)) {
    Trace({"Error in CopyObj: fromname not exist", source});
    // Still true, because the result tells whether the object was made, not whether parameters
    // were copied.
    return true;
  }
  platform::Value params = scene.GetParams(source);
  // The source's parameters include its own name; left as it is, it would be applied to the new
  // object.
  params["name"] = new_name;
  for (auto& v : params)
    if (v.is_boolean()) v = v.get<bool>() ? "1" : "0";
  scene.SetParams(new_name, params);
  return true;
}

}  // namespace game::toolkit
