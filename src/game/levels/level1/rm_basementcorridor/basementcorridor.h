#pragma once
// The basement corridor, chapter 1's fifth room: the false wall with its
// search for six objects, the guards' bench, the underground river, the
// family-history scene's gate and its portraits, and the hatch to the
// torture chamber. Its rows are in basementcorridor_rows.cpp; the false
// wall's search in fakewall_search.cpp.
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/level1/rm_basementcorridor/fakewall_search.h"

namespace game::level1 {

class BasementCorridor : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level1/rm_basementcorridor/mod_basementcorridor";
  static constexpr const char* kRoom = "rm_basementcorridor";
  static constexpr const char* kFakewall = "zz_fakewall";
  static constexpr const char* kSearchWin = "win_fakewall";

  BasementCorridor();

  bool Init() override;

  // The search's task ids, in panel order, and the object of each.
  static const std::vector<std::string>& SearchTasks();
  static std::string SearchObject(const std::string& task);

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();
  // The first water video, which stands still while the zone is shut.
  void FirstWater(bool away);

  // The false wall's search.
  void DefineFakewall();
  void MiniHoStart();
  void DropUnknownFinds();
  void TaskComplete(const std::string& task);
  void FakewallPreOpen();
  void FakewallPreClose();
  void FakewallWon();
  bool SearchRunning() const;

  SearchFinds finds_;
  RoomPuzzle search_;
};

}  // namespace game::level1
