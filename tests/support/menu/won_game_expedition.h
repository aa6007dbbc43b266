#pragma once
// The expedition over the whole game, opened on the won game but for the
// collectibles named, which no run picked up.
#include <string>
#include <vector>

#include "support/menu/chapters_menu_setup.h"
#include "support/menu/expedition_cards.h"
#include "support/menu/expedition_visits.h"

namespace testing_support {

class WonGameExpedition : public ExpeditionVisits {
 public:
  explicit WonGameExpedition(const std::vector<std::string>& unfound) : ExpeditionVisits(menu_) {
    menu_.rig().Save(WholeGameWonBut(unfound));
    menu_.Boot();
    menu_.Enter("rm_expedition");
  }
  MenuWorldRig& menu() { return menu_; }
  bool Exists(const std::string& object) { return Scene().Exists(object); }
  game::ProgressEntry& Exp(const std::string& event) {
    return menu_.world().record().progress["exp"].events[event];
  }

 private:
  MenuWorldRig menu_{ChaptersMenuSetup(WholeGameChapters(), {"rm_expedition", "rm_mysteryroom"})};
};

}  // namespace testing_support
