#include "game/levels/common/room_pattern/attach_op.h"

#include <utility>

namespace game {

EndOp AttachInOrder(std::string parent, std::vector<std::string> objects) {
  EndOp op;
  op.kind = EndOp::Kind::Attach;
  op.name = std::move(parent);
  op.objects = std::move(objects);
  return op;
}

void ApplyAttach(platform::SceneGraph& scene, const EndOp& op) {
  if (!scene.Exists(op.name)) return scene.Trace("AttachInOrder", op.name);
  // An object taken away already is where live play left it.
  for (const std::string& object : op.objects)
    if (scene.Exists(object)) scene.Attach(object, op.name, true);
}

}  // namespace game
