#pragma once
// The village history `ho_hovillagehistory` in the castle village: the
// objects lie on five zoomable notes; a note whose objects are all found
// closes itself after a second and opens no more. The fifth note's one
// object gives way to a second object of the same task, found twice.
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/ho_scene/ho_scene.h"

namespace game::levelext {

class HoHovillagehistory : public HoScene {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/levelext/ho_hovillagehistory/mod_hovillagehistory";
  static constexpr int kNotes = 5;
  static constexpr double kCloseWait = 1.0;
  static constexpr const char* kTwiceTask = "obj12";
  static constexpr const char* kSecondTask = "obj13";
  static constexpr const char* kSecondObject = "spr_hovillagehistory_obj13";
  static constexpr const char* kNewNote = "spr_hovillagehistory_note5_1";

  HoHovillagehistory();
  ContentDeclaration DeclaredContent() const override;
  std::optional<std::vector<std::string>> CustomHint() override;

  // The tasks of note n (1 to 5), in order.
  static const std::vector<std::string>& NoteTasks(int n);
  static std::string Note(int n);
  static std::string NoteBig(int n) { return Note(n) + "_big"; }
  static std::string Object(const std::string& task) { return "spr_hovillagehistory_" + task; }

 private:
  void BindClicks() override;
  void Restore(const std::vector<HoFind>& finds) override;
  bool FitsAt(const HoFind& find, std::size_t index) const override;

  void TaskComplete(const std::string& task);
  void ReplaceNote();
  void DropCompanions(const std::string& object);
  // Whether every task of note n is found, by the finds.
  bool NoteDone(int n, const std::vector<HoFind>& finds) const;
  void CloseDoneNote(int n);
};

}  // namespace game::levelext
