// The content helper's direct scene and platform calls: what a room's hooks
// once reached through the world, so that a hooks file needs no more than
// its room layer.
#include "game/levels/common/content/content_actions.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

bool ContentActions::Exists(std::string_view object) const {
  return world_.platform().scene().Exists(object);
}

double ContentActions::GetNum(std::string_view object, platform::Num num) const {
  return world_.platform().scene().GetNum(object, num);
}

void ContentActions::SetSceneNum(std::string_view object, platform::Num num, double value) const {
  world_.platform().scene().SetNum(object, num, value);
}

void ContentActions::Attach(std::string_view object, std::string_view parent,
                            bool keep_screen) const {
  world_.platform().scene().Attach(object, parent, keep_screen);
}

void ContentActions::ReleaseUnused() const { world_.platform().ReleaseUnused(); }

std::int64_t ContentActions::RandomInt(std::int64_t lo, std::int64_t hi) const {
  return world_.platform().random().Int(lo, hi);
}

bool ContentActions::HasModule(std::string_view name) const { return world_.Has(name); }

bool ContentActions::ZoneClosable() const {
  if (!InZone()) return false;
  const auto* zones = world_.FindAs<SubroomModule>(SubroomModule::kName);
  return zones && !zones->IsClosing();
}

}  // namespace game
