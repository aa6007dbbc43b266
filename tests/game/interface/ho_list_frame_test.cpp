// Every list of every hidden-object scene and small search of the catalogue
// is read whole on each screen shape the game runs on: shown with its
// longest form of each line (a count after it), a scene's list stands inside
// its panel and the picture, no line over another, and a search's list
// inside its frame and the picture even when the search asks for the
// smallest frame at the screen's edge.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/interface/int_taskminipanel/taskminipanel_widget.h"
#include "game/levels/common/content/search_panel_place.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_taskpanel/taskpanel_widget.h"
#include "platform/platform.h"
#include "support/chapter/chapter_rig.h"
#include "support/platform/screen_shapes.h"
#include "support/scenes/declared_lists.h"

namespace ho_list_frame_test {
namespace {

using platform::Num;
using platform::Rect;
using testing_support::ChapterRig;

constexpr double kFrameH = testing_support::kShapeFrameH;
// The most finds any task of the game's lists takes.
constexpr int kLongestCount = 2;

bool Inside(const Rect& inner, const Rect& outer) {
  return testing_support::InsideBox(inner, outer);
}

// Written over each other: more than the glyphs' descent shared.
bool Overlap(const Rect& a, const Rect& b) {
  constexpr double kDescent = 3.0;
  return std::max(a.x, b.x) < std::min(a.x + a.w, b.x + b.w) - kDescent &&
         std::max(a.y, b.y) < std::min(a.y + a.h, b.y + b.h) - kDescent;
}

std::string Box(const Rect& b) {
  return fmt::format("x {}..{}, y {}..{}", b.x, b.x + b.w, b.y, b.y + b.h);
}

// The lists with words in the game's text table, every chapter's.
std::vector<testing_support::DeclaredList> Lists(const platform::StringTables& strings) {
  std::vector<testing_support::DeclaredList> out;
  for (const testing_support::CatalogueChapter& chapter : testing_support::CatalogueChapters())
    for (testing_support::DeclaredList list : testing_support::DeclaredListsOf(chapter)) {
      std::erase_if(list.ids, [&](const std::string& id) {
        return !id.starts_with("tsk_") || !strings.Has(id);
      });
      if (!list.ids.empty()) out.push_back(std::move(list));
    }
  return out;
}

game::TaskPanelList Longest(const std::vector<std::string>& ids) {
  game::TaskPanelList tasks;
  for (const std::string& id : ids) {
    game::TaskPanelTask task;
    task.name = id;
    task.count = kLongestCount;
    tasks.push_back(std::move(task));
  }
  return tasks;
}

class ListFrames {
 public:
  ListFrames(ChapterRig& rig, const Rect& screen) : rig_(rig), screen_(screen) {}

  // A scene's list on the task panel.
  void Scene(const std::vector<std::string>& ids, const std::string& where) {
    auto* panel = rig_.world().FindAs<game::TaskPanelWidget>(game::TaskPanelWidget::kName);
    ASSERT_NE(panel, nullptr);
    rig_.Run([&] { panel->Show(Longest(ids)); });
    rig_.Wait(1.0);
    const std::optional<Rect> back = rig_.scene().DrawnBounds("spr_int_taskpanel");
    ASSERT_TRUE(back);
    std::vector<Rect> lines;
    for (std::size_t i = 1; i <= std::min<std::size_t>(ids.size(), 12); ++i) {
      const std::string text = fmt::format("txt_int_taskpanel_task_{}", i);
      const Rect box = rig_.scene().DrawnBounds(text).value_or(Rect{});
      if (!Inside(box, *back) || !Inside(box, screen_))
        faults_.push_back(fmt::format("{}: {} at {} leaves its panel at {} or the picture", where,
                                      text, Box(box), Box(*back)));
      for (std::size_t j = 0; j < lines.size(); ++j)
        if (Overlap(box, lines[j]))
          faults_.push_back(fmt::format("{}: {} lies over line {}", where, text, j + 1));
      lines.push_back(box);
    }
    rig_.Run([&] { panel->Hide(); });
    rig_.Wait(1.0);
  }

  // A search's list on the mini panel, asked for the smallest frame at a
  // place: the searches' own, or the screen's top edge.
  void Search(const std::vector<std::string>& ids, const std::string& where,
              const platform::Value& place) {
    auto* panel = rig_.world().FindAs<game::TaskMiniPanelWidget>(game::TaskMiniPanelWidget::kName);
    ASSERT_NE(panel, nullptr);
    const platform::Value smallest{{"w", 10}, {"h", 10}};
    rig_.Run([&] { panel->Show(Longest(ids), place, smallest); });
    rig_.Wait(1.0);
    const std::optional<Rect> frame = rig_.scene().DrawnBounds("grd_int_taskminipanel");
    ASSERT_TRUE(frame);
    if (!Inside(*frame, screen_))
      faults_.push_back(fmt::format("{}: its frame at {} leaves the picture", where, Box(*frame)));
    for (std::size_t i = 1; i <= std::min<std::size_t>(ids.size(), 12); ++i) {
      const std::string text = fmt::format("txt_int_taskminipanel_task_{}", i);
      const Rect box = rig_.scene().DrawnBounds(text).value_or(Rect{});
      if (!Inside(box, *frame) || !Inside(box, screen_))
        faults_.push_back(fmt::format("{}: {} at {} leaves its frame at {} or the picture", where,
                                      text, Box(box), Box(*frame)));
    }
    rig_.Run([&] { panel->Hide(); });
    rig_.Wait(1.0);
  }

  std::vector<std::string> faults_;

 private:
  ChapterRig& rig_;
  Rect screen_;
};

TEST(HoListFrame, EveryListOfTheCatalogueStandsInsideItsPanelOnEachShape) {
  for (const testing_support::ScreenShape& shape : testing_support::ScreenShapes()) {
    SCOPED_TRACE(shape.name);
    testing_support::ChapterRigSetup setup =
        testing_support::GameAssetsSetup(testing_support::GameChapter("level1"));
    setup.device = shape.device;
    ChapterRig rig(setup);
    rig.platform().SetWidescreen(shape.widescreen);
    rig.platform().SetFullscreen(shape.fullscreen);
    rig.NewProfile();
    rig.Start();
    rig.Wait(10.0);
    if (shape.switched_to) rig.platform().SetWidescreen(*shape.switched_to);
    rig.Run([&] { rig.hubs().interface.DialogTaskHide(); });
    rig.Wait(2.0);
    const Rect screen{0.0, 0.0, static_cast<double>(rig.platform().device().AppSize().w), kFrameH};
    ListFrames frames(rig, screen);
    for (const testing_support::DeclaredList& list : Lists(rig.platform().strings())) {
      if (list.Scene())
        frames.Scene(list.ids, list.module);
      else
        for (const platform::Value& place :
             {game::SearchPanelPlace(), platform::Value{{"x", 280}, {"y", -40}}})
          frames.Search(list.ids, list.module, place);
    }
    for (const std::string& fault : frames.faults_) ADD_FAILURE() << fault;
  }
}

}  // namespace
}  // namespace ho_list_frame_test
