#pragma once
// The expedition over a whole story (the game's by default), opened on the
// won story but for the collectibles named, which no run picked up.
#include <string>
#include <vector>

#include "support/menu/chapters_menu_setup.h"
#include "support/menu/expedition_cards.h"
#include "support/menu/expedition_visits.h"

namespace testing_support {

class WonGameExpedition : public ExpeditionVisits {
 public:
  explicit WonGameExpedition(const std::vector<std::string>& unfound,
                             const ChapterTables& story = WholeGameChapters())
      : ExpeditionVisits(menu_),
        menu_(ChaptersMenuSetup(story, {"rm_expedition", "rm_mysteryroom"})) {
    menu_.rig().Save(WholeGameWonBut(unfound, story));
    menu_.Boot();
    menu_.Enter("rm_expedition");
  }
  MenuWorldRig& menu() { return menu_; }
  bool Exists(const std::string& object) { return Scene().Exists(object); }
  game::ProgressEntry& Exp(const std::string& event) {
    return menu_.world().record().progress["exp"].events[event];
  }

 private:
  MenuWorldRig menu_;
};

}  // namespace testing_support
