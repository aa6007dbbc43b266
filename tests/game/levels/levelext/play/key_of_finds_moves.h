#pragma once
// The key of finds played by clicks and drags: the first four parts, the
// small key onto the book, the fourth that opens both halves, the photo and
// the second piece dragged onto their areas, the bag and the cover, the
// rest of the parts, then the big key and the completion dialog.
#include <string>
#include <vector>

#include "game/levels/levelext/ho_hosearch/hosearch.h"
#include "game/levels/levelext/ho_hosearch/search_key_parts.h"
#include "game/levels/levelext/ho_hosearch/search_pieces.h"
#include "game/levels/levelext/play/scene_hint_steps.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> KeyOfFindsMoves() {
  using Search = game::levelext::HoHosearch;
  using Parts = game::levelext::SearchKeyParts;
  using Pieces = game::levelext::SearchPieces;
  // A part's flight to its seat.
  constexpr double kLanding = Parts::kWait + Parts::kFlight + 0.2;
  const auto find = [&](const std::string& task) {
    return SceneHinted(play::Click(Search::Object(task), kLanding));
  };
  std::vector<PlayStep> steps;
  for (const char* task : {"obj1", "obj2", "obj3", "obj5"}) steps.push_back(find(task));
  steps.push_back(SceneHinted(play::Move(Pieces::kKey, Pieces::kKeyTarget, 2.0)));
  // Both halves open at the fourth's landing.
  steps.push_back(find("obj4").Settle(kLanding + 3.0));
  for (const char* task : {"obj7", "obj8"}) {
    const Pieces::Piece& piece = Pieces::PieceOf(task);
    steps.push_back(SceneHinted(play::Move(piece.drag, piece.area, Pieces::kPlacing + kLanding)));
  }
  for (const char* click : {Pieces::kBagClick, Pieces::kCoverClick})
    steps.push_back(SceneHinted(play::Click(click, 2.0)));
  for (const char* task : {"obj6", "obj9", "obj10", "obj11"}) steps.push_back(find(task));
  // The twelfth part lands and the big key shines in.
  steps.push_back(find("obj12").Settle(kLanding + 1.5));
  steps.push_back(SceneHinted(play::Click(Search::Object(Search::kLastTask), 2.0)));
  steps.push_back(play::Click("obj_int_dialog_ho_button", 3.0).NoHint());
  return steps;
}

}  // namespace testing_support::levelext_visits
