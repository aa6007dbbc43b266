#pragma once
// The profile "player", made current and saved, as a new player has it.
#include "game/shared/profile/profile_record.h"
#include "platform/profile_store.h"

namespace testing_support {

inline void AddPlayerProfile(platform::ProfileStore& store) {
  store.Add("player");
  store.SetCurrent("player");
  store.SaveAll();
}

// The same with a record that starts in that game mode.
inline void AddPlayerProfile(platform::ProfileStore& store, int gamemode) {
  store.Add("player");
  store.SetCurrent("player");
  game::ProfileRecord record;
  record.gamemode = gamemode;
  store.Record() = game::ProfileRecordToValue(record);
  store.SaveAll();
}

}  // namespace testing_support
