// The hideout's hooks: the zones' ambience (the oven's fire and the evil
// books), the monster's loop stopped for the conductor's jump, the library's pending tests and the
// opening's hint in the timelessness room.
#include "game/levels/levelext/rm_hideout/hideout.h"

#include <string>
#include <vector>

namespace game::levelext {

Hideout::Hideout() : RoomBase(kRoom) { RegisterHooks(); }

void Hideout::RegisterHooks() {
  AddHook("oven_fire_env",
          [this] { Act().Ambience({kRoomEnv, "audio/levelext/aud_zz_fire_env"}); });
  AddHook("evil_books_env",
          [this] { Act().Ambience({kRoomEnv, "audio/levelext/aud_zz_evil_books_env"}); });
  AddHook("stop_music", [this] { Act().StopMusic(); });
  // The room's set without the monster: its loop alone fades out, over 0.5 s.
  AddHook("stop_monster", [this] {
    std::vector<std::string> set = AmbienceNow();
    std::erase(set, std::string(kMonsterEnv));
    Act().Ambience(set);
  });
  AddTest("book_pending", [this] {
    return Done("get_lock4") && Done("get_flaskofwater") && !Done("see_chainedlibrarybook");
  });
  AddTest("books_awake",
          [this] { return Done("see_chainedlibrarybook") && !Done("use_bookbuckle33"); });
}

}  // namespace game::levelext
