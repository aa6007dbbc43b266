#pragma once
// The mystery room's saved state in the replay progress set: the record
// "mysteryroom" {current {mg, ho}, state [modules]} and one win entry per
// scene of the replay lists.
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/profile/profile_record.h"
#include "game/shared/replays/replay_catalogue.h"
#include "platform/log.h"

namespace game::mysteryroom {

struct ReplayIndexes {
  int mg = 1;
  int ho = 1;
};

struct RecordContext {
  platform::Log& log;
  int mg_length = 0;
  int ho_length = 0;
};

// "mg_mglock" -> "mglock"; its win event is "win_mglock".
std::string SceneName(std::string_view module);
std::string WinEvent(std::string_view module);

// Creates the record when it is absent or not a record, and answers its two
// indexes, each checked against its list.
ReplayIndexes EnsureRecord(ProgressSet& scr, const RecordContext& context);
void WriteIndex(ProgressSet& scr, std::string_view kind, int index);

// Creates each absent win entry {done 0, start 0}; answers the events whose
// entry is done or started, in list order, for their handlers to be queued.
std::vector<std::string> PrepareWinEntries(ProgressSet& scr,
                                           const std::vector<std::string>& win_events);

// A replay found won at the room's entry: its entry and its "opn_" entry are
// cleared and its module noted once in the record's state. Rows in list order.
void SweepWins(ProgressSet& scr, const std::vector<ReplaySceneRow>& rows);

}  // namespace game::mysteryroom
