#pragma once
// The musical instruments' small search for six objects in any order, from
// the text list of the mini task panel: started by the flute and at each
// opening of the zone while it runs, paused when the zone closes, won
// through the shared completion dialog, whose closing gives a chandelier
// stick. Three of the objects lie on the note and take clicks only while it
// is zoomed in: the note is this search's own, the rest an OrderedSearch's.
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/ordered_search.h"

namespace game::level3 {

class MusicInstrumentsSearch : public OrderedSearch {
 public:
  static constexpr const char* kName = "musicinstruments3";
  static constexpr const char* kZone = "zz_musicinstruments3";
  static constexpr const char* kWinEvent = "win_musicinstruments3";
  static constexpr const char* kOpener = "use_flute3";
  static constexpr const char* kNote = "spr_musicinstruments3_note";
  static constexpr const char* kNoteBig = "spr_musicinstruments3_note_big";
  static constexpr int kTasks = 6;
  // The win gives a stick of the chandelier's counted slot.
  static constexpr const char* kRewardSlot = "chandelierstick55";
  static constexpr const char* kRewardPicture = "spr_musicinstruments3_win";

  explicit MusicInstrumentsSearch(const GameModule& owner);

  // The search without the note's part, as its content declares it.
  static OrderedSearchSpec Spec();
  static std::string Object(int k) { return "spr_musicinstruments3_" + OrderedFinds::Task(k); }
  static bool OnNote(int k) { return k == 1 || k == 4 || k == 5; }
  // The search's objects, for the content declaration.
  static std::vector<std::string> Objects();

  // The win's zone step (its room step is a row).
  void DeleteFinds();

 private:
  World& world() const;
  // The note's clicks and cursor, once the search's are laid.
  void BindNote();
  int NoteFinds() const;
  // After a start: shut, and out of reach once its three are found.
  void NoteStarted();
  void NoteFound(int k);
  void NoteOpen();
  void NoteClose();
  // The inputs of a zoomed or a shut note.
  void NoteInputs(bool zoomed);
  void PreClose();
  void Bind(const std::string& object, std::function<void()> fn);

  const GameModule& owner_;
  bool zoomed_ = false;
};

}  // namespace game::level3
