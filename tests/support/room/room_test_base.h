#pragma once
// The base of a room's tests: spies on what the room's steps show (the
// black-bar texts, the tutorial pages, the key tasks) and the reads of the
// sound journal and the counted slots that several rooms' tests share.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/shared/hubs.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

// Which of the steps' extras are noted instead of shown.
struct RoomSpies {
  bool texts = true;
  bool pages = false;
  bool tasks = false;
};

class RoomTestBase : public ::testing::Test {
 protected:
  // From now on, in this world.
  void Record(RoomChapterRig& rig, RoomSpies spies = {}) {
    game::Hubs& hubs = rig.hubs();
    if (spies.texts)
      hubs.interface.BBTShow = [this](const std::string& id,
                                      const std::optional<platform::Value>&) {
        texts_.push_back(id);
      };
    if (spies.pages)
      hubs.common_impl.TutorialShow = [this](const std::string& page) { pages_.push_back(page); };
    if (spies.tasks)
      hubs.interface.KeyTaskAdd = [this](const std::string& task, std::optional<bool>,
                                         std::function<void()>,
                                         std::optional<bool>) { tasks_.push_back(task); };
  }
  bool Shown(const std::string& text) const {
    return std::find(texts_.begin(), texts_.end(), text) != texts_.end();
  }
  int Pages(const std::string& page) const {
    return static_cast<int>(std::count(pages_.begin(), pages_.end(), page));
  }
  // The index of the first sound journal line holding the fragment.
  static long FirstSound(RoomChapterRig& rig, std::string_view fragment) {
    const std::vector<std::string>& lines = rig.platform().sound().Journal();
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(fragment) != std::string::npos) return static_cast<long>(i);
    return -1;
  }
  // The count on a counted item's slot ("none" while it has none).
  static std::string Counted(RoomChapterRig& rig, const std::string& item) {
    const platform::Object* text = rig.scene().Find("txt_inv_" + item + "_count");
    return text ? text->Get(platform::Str::text_p1) : "none";
  }

  std::vector<std::string> texts_;
  std::vector<std::string> pages_;
  std::vector<std::string> tasks_;
};

// A room's test that notes the key tasks from the room's first entry on.
class TaskNotingRoomTest : public RoomTestBase {
 protected:
  explicit TaskNotingRoomTest(RoomSetup setup) : rig(std::move(setup)) {}
  void SetUp() override {
    rig.Begin();
    Record(rig, {.tasks = true});
  }
  // A jump to saved progress builds a new world: the spies follow it.
  void Reached(const std::vector<std::string>& done) {
    rig.Reached(done);
    Record(rig, {.tasks = true});
  }
  // The item, given when it is not held yet, dropped on its place.
  void Use(const std::string& item, const std::string& place, double settle = 4.0) {
    if (!rig.Has("inv_" + item)) rig.Give({("inv_" + item).c_str()});
    ASSERT_TRUE(rig.Drop("inv_" + item, place, settle)) << item;
  }
  static int Count(const std::vector<std::string>& seen, const std::string& what) {
    return static_cast<int>(std::count(seen.begin(), seen.end(), what));
  }

  RoomChapterRig rig;
};

}  // namespace testing_support
