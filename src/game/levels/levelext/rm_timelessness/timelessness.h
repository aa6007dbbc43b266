#pragma once
// The timelessness room, the bonus chapter's seventh: the portal of death,
// whose spider and lock open the eye into the death funnel; the debris dug
// out by the pickaxe and opened by the pendant; the silver waterfall, where
// the compass and the dungeon map bring up the path puzzle that frees the
// conductor's toy; and the cerberus, put to sleep by the flute and the notes,
// which opens the way to the hideout. Its rows are in timelessness_rows.cpp,
// the path puzzle in silverwaterfall_path.h.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/levelext/rm_timelessness/silverwaterfall_path.h"

namespace game::levelext {

class Timelessness : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/levelext/rm_timelessness/mod_timelessness";
  static constexpr const char* kRoom = "rm_timelessness";
  static constexpr const char* kSceneGate = "gho_timelessness_hodeathfunnel";

  Timelessness();

  SilverwaterfallPath& Path() { return path_; }

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();
  void DefineOperations();
  bool CerberusSleeps() const;
  ZoneHooks CerberusHooks();
  ZoneHooks WaterfallHooks();
  // Ends the path puzzle in the room.
  void WinPath();

  SilverwaterfallPath path_;
};

}  // namespace game::levelext
