#pragma once
// The square's own moves: a saved game past the guard's zoom, a scene
// video skipped.
#include <functional>
#include <initializer_list>

#include "game/levels/level2/rm_villagesquare/villagesquare_setup.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

// A saved game in the square past the guard's zoom, with these events
// done and those started; `edit` may change the record further.
inline void BeginPastZoom(RoomChapterRig& rig, std::initializer_list<const char*> done,
                          std::initializer_list<const char*> started = {},
                          const RecordEdit& edit = {}) {
  rig.BeginSaved(done, [&](game::ProfileRecord& record) {
    for (const char* e : started) record.progress[record.currentprogress].events[e].start = 1;
    if (edit) edit(record);
  });
}
inline bool SkipVideo(RoomChapterRig& rig) { return rig.Click("obj_int_dialog_video_skip", 1.0); }

}  // namespace testing_support
