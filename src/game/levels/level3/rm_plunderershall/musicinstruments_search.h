#pragma once
// The musical instruments' small search for six objects on the mini task
// panel: started by the flute and at each opening of the zone while it
// runs, paused when the zone closes, won through the shared completion
// dialog, whose closing gives a chandelier stick. Three of the objects lie
// on the zoomed note and take clicks only while it is zoomed in. The finds
// live in the `found` list of its win event.
#include <string>
#include <vector>

#include "game/shared/game_module.h"

namespace game::level3 {

class MusicInstrumentsSearch {
 public:
  static constexpr const char* kName = "musicinstruments3";
  static constexpr const char* kZone = "zz_musicinstruments3";
  static constexpr const char* kWinEvent = "win_musicinstruments3";
  static constexpr const char* kNote = "spr_musicinstruments3_note";
  static constexpr const char* kNoteBig = "spr_musicinstruments3_note_big";

  explicit MusicInstrumentsSearch(const GameModule& owner);

  static const std::vector<std::string>& Tasks();
  static std::string Object(const std::string& task);
  static bool OnNote(const std::string& task);
  // The search's objects, for the content declaration.
  static std::vector<std::string> Objects();

  // The zone's callbacks and the objects' and note's clicks, after the rows.
  void Define();
  void Start();
  // The win's unowned and zone steps (its room step is a row).
  void GiveReward();
  void DeleteFinds();

 private:
  World& world() const;
  bool Running() const;
  bool Found(const std::string& task) const;
  int NoteFinds() const;
  // A saved find must be one of the six tasks with its own object, once;
  // any other row would delete whatever it names, so it goes, with a trace.
  void DropUnknownFinds();
  void TaskComplete(const std::string& task);
  void NoteOpen();
  void NoteClose();
  // The inputs of a zoomed or a shut note.
  void NoteInputs(bool zoomed);
  void PreOpen();
  void PreClose();
  void Bind(const std::string& object, std::function<void()> fn);

  const GameModule& owner_;
  bool zoomed_ = false;
};

}  // namespace game::level3
