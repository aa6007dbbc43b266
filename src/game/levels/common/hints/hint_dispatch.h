#pragma once
// Turns a hint record into marks: by its type (what to mark in the place on
// screen), and by the state of its room (the step itself, or the way to it).
#include <string>

namespace game {

class HintRecords;
class HintScreen;
class HintEffects;
class HintHud;

class HintDispatch {
 public:
  HintDispatch(const HintRecords& records, const HintScreen& screen, HintEffects& effects,
               HintHud& hud)
      : records_(records), screen_(screen), effects_(effects), hud_(hud) {}

  // Marks what the record names by its type, then discharges the button.
  void CheckHintType(const std::string& event, bool deploy);
  // For a record with a zone: the step when its place is on screen, or the
  // close button of the zone in the way, or the gate that leads there.
  void CheckRoomState(const std::string& event, const std::string& room);

  static std::string CloseButtonOf(const std::string& zone) {
    return "obj_int_frame_subroom_button_" + zone;
  }

 private:
  const HintRecords& records_;
  const HintScreen& screen_;
  HintEffects& effects_;
  HintHud& hud_;
};

}  // namespace game
