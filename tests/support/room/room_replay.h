#pragma once
// A room finished as the expedition rebuilds it: the events of the room's
// walkthrough rows done and fired in the file's order, then its puzzle
// piece found.
#include <string>
#include <vector>

#include "game/levels/common/walkthrough_file.h"
#include "game/shared/chapter_description.h"
#include "game/shared/hubs.h"
#include "support/chapter/chapter_rig.h"

namespace testing_support {

inline std::vector<std::string> RoomRowEvents(ChapterRig& rig, const std::string& chapter,
                                              const std::string& room) {
  std::vector<std::string> events;
  for (const game::ProgressRow& row :
       game::LoadWalkthroughFile(
           rig.platform().loader(), rig.platform().log(),
           {.assets_root = HOG_SOURCE_ASSETS, .file = game::WalkthroughFileOf(chapter)})
           .rows)
    if (row.place == room) events.push_back(row.event);
  return events;
}

struct FinishedRoom {
  std::string chapter = "level2";
  std::string room;
  int piece = 0;
};

// False when the file names no row of the room.
inline bool ReplayFinishedRoom(ChapterRig& rig, const FinishedRoom& finished) {
  const std::vector<std::string> events = RoomRowEvents(rig, finished.chapter, finished.room);
  for (const std::string& e : events) rig.Fire(e);
  if (finished.piece > 0) rig.Run([&] { rig.hubs().common_impl.GetCollect2(finished.piece, {}); });
  rig.Wait(1.0);
  return !events.empty();
}

}  // namespace testing_support
