// The hideout's hooks: the ambience by progress (the room's three sets, the
// oven's fire and the evil books), the monster's loop stopped for the
// conductor's jump, the library's pending tests and the opening's hint in
// the timelessness room.
#include "game/levels/levelext/rm_hideout/hideout.h"

#include <string>
#include <vector>

#include "game/shared/world.h"

namespace game::levelext {

namespace {

constexpr const char* kRoomEnv = "audio/levelext/aud_hideout_env";
constexpr const char* kMonsterEnv = "audio/levelext/aud_cute_monster_env";

}  // namespace

Hideout::Hideout() : RoomBase(kRoom) { RegisterHooks(); }

void Hideout::RegisterHooks() {
  AddHook("room_env", [this] { PlayRoomEnv(); });
  AddHook("oven_fire_env",
          [this] { Act().Ambience({kRoomEnv, "audio/levelext/aud_zz_fire_env"}); });
  AddHook("evil_books_env",
          [this] { Act().Ambience({kRoomEnv, "audio/levelext/aud_zz_evil_books_env"}); });
  AddHook("stop_music", [this] { Act().StopMusic(); });
  // The room's set without the monster: its loop alone fades out, over 0.5 s.
  AddHook("stop_monster", [this] { PlayRoomEnv(false); });
  AddTest("book_pending", [this] {
    return Done("get_lock4") && Done("get_flaskofwater") && !Done("see_chainedlibrarybook");
  });
  AddTest("books_awake",
          [this] { return Done("see_chainedlibrarybook") && !Done("use_bookbuckle33"); });
}

void Hideout::PlayRoomEnv(bool monster) {
  std::vector<std::string> set = {kRoomEnv, Done("use_latch4")
                                                ? "audio/levelext/aud_rm_oven_lowpass_env"
                                                : "audio/levelext/aud_rm_fire_env"};
  // The creature hums while the latch is out, or until the conductor is taken.
  if (monster && (!Done("use_latch4") || !Done("get_conductor"))) set.push_back(kMonsterEnv);
  Act().Ambience(set);
}

bool Hideout::PreOpen() {
  // The expedition's replay returns before the rows' entry steps.
  if (IsExpedition()) PlayRoomEnv();
  return RoomBase::PreOpen();
}

}  // namespace game::levelext
