#pragma once
// Visit 1, the medium's study: from the intro to the castle road that leads
// into the hall.
#include <string>
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level1_visits {

inline std::string BookObject(int n) { return "spr_homediumagatha_obj" + std::to_string(n); }
inline std::string EnvelopeCell(int a, int b) {
  return "obj_ipenvelope_cell_" + std::to_string(a) + "_" + std::to_string(b);
}

// The book's objects in the order its pages offer them.
inline std::vector<std::vector<int>> BookPages() {
  return {{1, 2}, {3, 4}, {5, 7}, {8}, {10}, {11, 12}, {6, 9}, {13}};
}

inline std::vector<PlayStep> Visit01Study() {
  using namespace play;
  std::vector<PlayStep> steps = {
      Video(true),
      Click("obj_mediumsstudy_clk_tutorialcheck", 1.0),
      Tutorial("yes"),
      OpenZone("gzz_mediumsstudy_laboratory"),
      Tutorial(),
      Click("spr_laboratory_keycard", 2.0),
      Tutorial(),
      OpenZone("gzz_mediumsstudy_laboratory"),
      Click("spr_laboratory_ipsedativesachet", 2.0),
      Tutorial(),
      CloseZone(),
      OpenZone("gzz_mediumsstudy_toolstand"),
      Drag("inv_keycard", "obj_toolstand_use_keycard"),
      Click("spr_toolstand_allseeingball", 1.0),
      Click("spr_toolstand_scrollofknowledge", 1.0),
      Click("spr_toolstand_corks", 1.0),
      Click("spr_toolstand_chamomile", 1.0),
      CloseZone(),
      OpenZone("gzz_mediumsstudy_reagentcabinet"),
      Click("spr_reagentcabinet_lavender", 1.0),
      CloseZone(),
      OpenZone("gzz_mediumsstudy_filecabinet"),
      Click("spr_filecabinet_melissa", 1.0),
      CloseZone(),
      // The sachet: its three herbs, then the sedative taken out.
      Click("inv_ipsedativesachet", 1.0),
      Drag("inv_chamomile", "obj_ipsedativesachet_use_chamomile", 2.0),
      Drag("inv_lavender", "obj_ipsedativesachet_use_lavender", 2.0),
      Drag("inv_melissa", "obj_ipsedativesachet_use_melissa", 2.0),
      Click("spr_ipsedativesachet_sedative", 8.0),
      // Ethan comes in.
      Tutorial(),
      Click("obj_mediumsstudy_dlg_ethan1", 2.0),
      Talk(2),
      Drag("inv_sedative", "obj_mediumsstudy_use_sedative"),
      Talk(2),
      Reload("study after dialogue 2"),
      // The envelope Ethan hands over: opened, its four cells in order, the
      // letter taken.
      Click("inv_ipenvelope", 1.0),
      Click("obj_ipenvelope_winletter", 3.0),
      Click(EnvelopeCell(2, 3), 1.5),
      Click(EnvelopeCell(3, 1), 1.5),
      Click(EnvelopeCell(1, 4), 1.5),
      Click(EnvelopeCell(3, 3), 1.5),
      Click("obj_ipenvelope_win", 2.0),
      // The file cabinet's box.
      OpenZone("gzz_mediumsstudy_filecabinet"),
      Drag("inv_letter", "obj_filecabinet_use_letter"),
      Drag("inv_scrollofknowledge", "obj_filecabinet_use_scrollofknowledge"),
      // The box closes the cabinet.
      Click("obj_filecabinet_open_box", 3.0),
      Tutorial(),
      // The book, page by page.
      Travel("gho_mediumsstudy_homediumagatha"),
      Tutorial(),
  };
  for (const std::vector<int>& page : BookPages()) {
    for (int n : page)
      steps.push_back(play::Click(BookObject(n), 0.2).Expect(HintExpect::SceneOwn));
    steps.push_back(play::Wait(2.7));
  }
  const std::vector<PlayStep> after_book = {
      play::Tutorial(),
      play::Click("obj_int_dialog_ho_button", 3.0).NoHint(),
      play::Talk(2),
      play::Click("spr_mediumsstudy_castleroad_big", 2.0),
      // The reagent cabinet opened by the lily.
      play::OpenZone("gzz_mediumsstudy_reagentcabinet"),
      play::Drag("inv_topazlilyofthevalley", "obj_reagentcabinet_use_topazlilyofthevalley"),
      play::Click("spr_reagentcabinet_herbalinfusion", 1.0),
      play::Click("spr_reagentcabinet_ipemptyvessels", 1.0),
      play::Click("spr_reagentcabinet_collect2", 3.0),
      play::Tutorial(),
      play::CloseZone(),
      // The jar in the laboratory.
      play::OpenZone("gzz_mediumsstudy_laboratory"),
      play::Drag("inv_herbalinfusion", "obj_laboratory_use_herbalinfusion", 5.0),
      play::Drag("inv_allseeingball", "obj_laboratory_use_allseeingball", 5.0),
      // The last of the laboratory: it closes on its own.
      play::Click("spr_laboratory_allseeingbasis", 2.0),
      // The empty vessels filled.
      play::Click("inv_ipemptyvessels", 1.0),
      play::Drag("inv_corks", "obj_ipemptyvessels_use_corks", 2.0),
      play::Drag("inv_allseeingbasis", "obj_ipemptyvessels_use_allseeingbasis", 2.0),
      play::Click("spr_ipemptyvessels_allseeingsolution", 2.0),
      // The monster on the tool stand, and the road description.
      play::OpenZone("gzz_mediumsstudy_toolstand"),
      play::Drag("inv_allseeingsolution", "obj_toolstand_use_allseeingsolution", 5.0),
      play::Drag("inv_treat", "obj_toolstand_use_treat", 5.0),
      play::Drag("inv_halfroaddescription", "obj_toolstand_use_halfroaddescription", 5.0),
      play::Click("spr_toolstand_roaddescription", 3.0),
      play::CloseZone(),
      play::Drag("inv_roaddescription", "obj_mediumsstudy_use_roaddescription"),
      play::Video(true),
  };
  steps.insert(steps.end(), after_book.begin(), after_book.end());
  return steps;
}

}  // namespace testing_support::level1_visits
