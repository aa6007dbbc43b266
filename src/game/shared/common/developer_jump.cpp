/*
 * Decides whether a jump to a chapter may go ahead. JudgeJump gives the bare verdict; AllowJump
 * turns it into yes or no, logs a refusal and, when the profile is what is missing, goes on to ask
 * for a player.
 */
#include "game/shared/common/developer_jump.h"

#include <string>

#include <fmt/format.h>

#include "game/shared/common/chapter_built.h"
#include "game/shared/hubs.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/log.h"

namespace game {

namespace {

constexpr std::string_view kMenuRoom = "rm_menu";

// The intro and the logos run on to the menu, whose launch check asks anyway.
void AskForPlayer(World& world) {
  const auto* rooms = world.FindAs<RoomModule>(RoomModule::kName);
  // Outside the menu room, or with no room module to ask, no dialog is opened.
  if (!rooms || rooms->GetCurrent() != kMenuRoom) return;
  world.hubs().common.DialogWindowShow("addprofile", std::string("new"), false);
}

}  // namespace

JumpVerdict JudgeJump(World& world, std::string_view level) {
  platform::Platform& engine = world.platform();
  // The chapter is tested first: with neither chapter nor profile the verdict is ChapterNotBuilt,
  // so no player is asked for.
  if (!ChapterBuilt(engine.modules(), level)) return JumpVerdict::ChapterNotBuilt;
  if (engine.profiles().GetCurrent().state != platform::ProfileStore::CurrentState::Ok)
    return JumpVerdict::NoProfile;
  return JumpVerdict::Go;
}

bool AllowJump(World& world, std::string_view level) {
  switch (JudgeJump(world, level)) {
    case JumpVerdict::Go:
      return true;
    case JumpVerdict::ChapterNotBuilt:
      world.log().Write(fmt::format(
          "developer jump to '{}' refused: this build has no such chapter; nothing changed",
          platform::ForTrace(level)));
      return false;
    case JumpVerdict::NoProfile:
      world.log().Write(fmt::format(
          "developer jump to '{}' refused: no current profile; the menu asks for a player first",
          platform::ForTrace(level)));
      AskForPlayer(world);
      return false;
  }
  // Reached only by a value outside the enumerators, which counts as a refusal.
  return false;
}

}  // namespace game
