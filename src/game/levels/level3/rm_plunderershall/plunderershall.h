#pragma once
// The plunderers' hall, chapter 3's second room: the secret passage opened
// by the pedal and the chain, where the medallion and the signet ring burst
// a shield into the symbol ring; the tapestry, whose door opens with the
// apple and the horn; the musical instruments and their small search; the
// chandelier lit by the five sticks. Its rows are in plunderershall_rows.cpp,
// the search in musicinstruments_search.h.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/level3/rm_plunderershall/musicinstruments_search.h"

namespace game::level3 {

class PlunderersHall : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level3/rm_plunderershall/mod_plunderershall";
  static constexpr const char* kRoom = "rm_plunderershall";

  PlunderersHall();
  bool Init() override;

  MusicInstrumentsSearch& Search() { return search_; }

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();
  void RegisterSearchHandlers();

  MusicInstrumentsSearch search_;
};

}  // namespace game::level3
