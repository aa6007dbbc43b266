#pragma once
// Object creation and the object copy: a new object that takes every
// parameter the platform reports for its source.
#include <optional>
#include <string>

#include "game/shared/hubs/copy_obj_options.h"
#include "platform/scene_object.h"
#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

// A kind by its name ("obj", "spr", "txt" or "text", "partsys", "timer"...).
std::optional<platform::ObjectKind> KindOf(const std::string& name);

class ObjectCopy {
 public:
  explicit ObjectCopy(World& world) : world_(world) {}

  // Creates the object, sets the parameters, then attaches it under the parent.
  void ObjCreate(const std::string& name, const std::string& kind, const std::string& parent,
                 const platform::Value& params);
  // Creates `new_name` (kind default "spr", under the parent when given) and
  // gives it the source's parameters, true and false as "1" and "0". A
  // missing source leaves the new object bare. False when no object was made.
  bool CopyObj(const std::string& source, const std::string& new_name, const CopyObjOptions& copy);

 private:
  void Trace(const std::vector<platform::Value>& values);
  platform::Object* Make(const std::string& name, const std::string& kind, const std::string& op);

  World& world_;
};

}  // namespace game::toolkit
