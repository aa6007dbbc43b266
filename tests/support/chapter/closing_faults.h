#pragma once
// The points of no return of a chapter against its walkthrough: every room
// a step shuts behind the player (an exit deleted, a map room locked) is one
// its rows declare, and every event at a place in a declared room that a
// later event needs is among the closing event's prerequisites, directly or
// through others, so it is done before the way closes.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/levels/common/chapter/chapter_table.h"
#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/common/room_pattern/room_names.h"
#include "game/shared/chapter_description.h"

namespace testing_support {

// One room's closing of one event.
struct ChapterClosing {
  std::string room;
  game::RoomClosing closing;
};

// The closings of the chapter's rooms, read from modules made only for it.
inline std::vector<ChapterClosing> ChapterClosings(const game::ChapterSpec& spec) {
  std::vector<ChapterClosing> out;
  for (const game::SceneModuleRow& scene : spec.scenes) {
    if (scene.kind != game::SceneKind::Room || !scene.factory) continue;
    const std::unique_ptr<platform::Module> module = scene.factory();
    const auto* room = dynamic_cast<const game::RoomBase*>(module.get());
    if (!room) continue;
    for (game::RoomClosing& closing : room->Closings())
      out.push_back({game::SceneModuleName(scene), std::move(closing)});
  }
  return out;
}

inline std::set<std::string> RoomsOf(const game::ChapterSpec& spec) {
  std::set<std::string> rooms;
  for (const game::SceneModuleRow& scene : spec.scenes)
    if (scene.kind == game::SceneKind::Room) rooms.insert(game::SceneModuleName(scene));
  return rooms;
}

// A room shut that its rows do not declare, or a declared room the chapter
// does not hold.
inline std::vector<std::string> UndeclaredClosingFaults(const std::vector<ChapterClosing>& closings,
                                                        const std::set<std::string>& rooms) {
  std::vector<std::string> faults;
  for (const ChapterClosing& c : closings) {
    const std::vector<std::string>& declared = c.closing.declared;
    for (const std::string& shut : c.closing.shut)
      if (std::find(declared.begin(), declared.end(), shut) == declared.end())
        faults.push_back(c.room + ": " + c.closing.event + " shuts " + shut +
                         ", which its rows do not declare");
    for (const std::string& room : declared)
      if (!rooms.contains(room))
        faults.push_back(c.room + ": " + c.closing.event + " closes " + room +
                         ", no room of the chapter");
  }
  return faults;
}

// The walkthrough's rows with every event's prerequisites, directly or
// through others, and the room each place stands in.
class ClosingRows {
 public:
  explicit ClosingRows(const std::vector<game::ProgressRow>& rows) : rows_(rows) {
    for (const game::ProgressRow& row : rows_) place_[row.event] = row.place;
  }

  const std::vector<game::ProgressRow>& rows() const { return rows_; }
  bool Has(const std::string& event) const { return place_.contains(event); }

  // A scene's or mini-game's place stands in the room of its win's row.
  std::string RoomOf(const std::string& event) const {
    const auto it = place_.find(event);
    if (it == place_.end()) return {};
    const std::string& place = it->second;
    if (!place.starts_with("ho_") && !place.starts_with("mg_")) return place;
    const auto win = place_.find("win_" + game::room_names::Bare(place));
    return win == place_.end() ? place : win->second;
  }

  // A damaged copy may hold a circle: an event met again on its own way
  // counts as having nothing before it.
  const std::set<std::string>& Before(const std::string& event) {
    if (const auto it = before_.find(event); it != before_.end()) return it->second;
    before_[event];
    std::set<std::string> all;
    for (const game::ProgressRow& row : rows_) {
      if (row.event != event) continue;
      for (const std::string& need : row.prerequisites) {
        if (need.empty() || !Has(need)) continue;
        all.insert(need);
        const std::set<std::string>& further = Before(need);
        all.insert(further.begin(), further.end());
      }
    }
    return before_[event] = std::move(all);
  }

 private:
  const std::vector<game::ProgressRow>& rows_;
  std::map<std::string, std::string> place_;
  std::map<std::string, std::set<std::string>> before_;
};

// Each event a closing leaves behind while a later one needs it, once:
// "<closing> closes <room> before <event>, which <later> needs".
inline std::vector<std::string> LeftBehindFaults(const std::vector<game::ProgressRow>& rows,
                                                 const std::vector<ChapterClosing>& closings) {
  ClosingRows table(rows);
  std::vector<std::string> faults;
  for (const ChapterClosing& c : closings) {
    const std::string& point = c.closing.event;
    if (c.closing.declared.empty()) continue;
    if (!table.Has(point)) {
      faults.push_back(point + " closes rooms and has no row");
      continue;
    }
    const std::set<std::string> closed(c.closing.declared.begin(), c.closing.declared.end());
    const std::set<std::string> done_first = table.Before(point);
    std::set<std::string> told;
    for (const game::ProgressRow& later : rows) {
      if (later.event == point || closed.contains(table.RoomOf(later.event))) continue;
      for (const std::string& need : table.Before(later.event)) {
        const std::string room = table.RoomOf(need);
        if (need == point || !closed.contains(room) || done_first.contains(need)) continue;
        if (told.insert(need).second)
          faults.push_back(point + " closes " + room + " before " + need + ", which " +
                           later.event + " needs");
      }
    }
  }
  return faults;
}

}  // namespace testing_support
