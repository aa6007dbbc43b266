#pragma once
// The immersion `ho_hoimmersion` in the tower: ten objects dragged from the
// item panel onto their places, one of them only while the note is open
// big; then a task panel with the one box, whose click wins the scene.
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/ho_scene/ho_scene.h"

namespace game::level3 {

class HoHoimmersion : public HoScene {
 public:
  static constexpr std::string_view kPath = "assets/levels/level3/ho_hoimmersion/mod_hoimmersion";
  static constexpr const char* kNoteTask = "iii";
  static constexpr const char* kBoxTask = "mmm";
  static constexpr const char* kBox = "spr_hoimmersion_mmm";
  static constexpr const char* kNote = "spr_hoimmersion_note";
  static constexpr const char* kNoteBig = "spr_hoimmersion_note_big";
  static constexpr const char* kNoteKept = "spr_hoimmersion_iii_2";
  static constexpr const char* kFirstVisit = "opn_hoimmersion";

  HoHoimmersion();
  bool PreOpen() override;
  ContentDeclaration DeclaredContent() const override;

  static const std::vector<std::string>& Objects();
  static std::string Entry(const std::string& x) { return "itm_hoimmersion_" + x; }
  static std::string Place(const std::string& x) { return "obj_hoimmersion_use_" + x; }
  static std::string Shown(const std::string& x) { return "spr_hoimmersion_" + x; }
  static std::string Trace(const std::string& x) { return Shown(x) + "_tr"; }
  // The placements among the valid finds.
  int Placements() const;

 private:
  void BindClicks() override;
  void FirstLooks() override;
  void Restore(const std::vector<HoFind>& finds) override;
  bool FitsAt(const HoFind& find, std::size_t index) const override;
  std::vector<std::string> FindNames() const override;
  void OpenBeforeTutorial() override;
  void LeaveNow() override;
  void Closed() override;

  void DropItem(const std::string& x);
  void Placed(const std::string& x);
  void NotePlaced();
  void OpenNote();
  void CloseNote();
  void PlacesForNote(bool open);
  void BoxPhase(bool announce);
  void TaskComplete();
  void ShowPlacedLooks();
  bool NoteOpen() const;
};

}  // namespace game::level3
