#pragma once
// A stand-in of the mystery room "rm_mysteryroom" of the bonus rooms: it
// journals the replay calls a hidden-object scene makes on it by name.
#include <string>

#include "game/shared/protocols.h"
#include "support/fixture_chapter.h"

namespace testing_support {

class MysteryRoomStandIn : public game::SceneModule {
 public:
  static constexpr const char* kName = "rm_mysteryroom";
  static constexpr const char* kPath = "tests/stand_in/rm_mysteryroom";

  explicit MysteryRoomStandIn(ChapterJournal& journal) : SceneModule(kName), journal_(journal) {
    for (const char* op : {"ChangeGateHo", "ResetHo"})
      DefineOperation(op, [this, op](const platform::Value& args) {
        journal_.Add(std::string(kName) + "." + op + " " + args.dump(), world().platform().Now());
      });
  }

 private:
  ChapterJournal& journal_;
};

}  // namespace testing_support
