// Chapter 1's HUD on every screen shape the game runs on: each object of it
// that is drawn or takes the pointer lies inside the picture of that shape
// (a bar or catcher, not a text, may run across the whole picture), nothing is cut by the
// crop of the notched phone, and no two HUD buttons lie over each other. The
// same holds for every text the HUD shows, each at its longest: every
// message box, tutorial page, pop-up and toast, and a part counter; and for
// every chapter of the catalogue its own longest room title and each counter
// of its items of several parts.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "game/interface/int_achievements/achievements_toast.h"
#include "game/interface/int_button_collectibles/collectibles_toast.h"
#include "game/interface/int_button_collectibles2/coins_toast.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/tutorial/tutorial_pages.h"
#include "game/shared/common/dialogs/message_box.h"
#include "game/shared/hubs.h"
#include "platform/hit_test.h"
#include "support/chapter/chapter_rig.h"
#include "support/platform/screen_shapes.h"

namespace {

using platform::Num;
using platform::Object;
using platform::Rect;

constexpr double kSlack = testing_support::kShapeSlack;
constexpr double kFrameH = testing_support::kShapeFrameH;

// What the HUD shows at the story's start, in a mini-game, and once the
// first key task has slid out again.
struct HudState {
  const char* name;
  std::function<void(game::Interface&)> enter;
};

const std::vector<HudState>& States() {
  static const std::vector<HudState> states = {
      {"room", [](game::Interface&) {}},
      {"mini-game",
       [](game::Interface& hud) {
         hud.ButtonHintHide();
         hud.ButtonSkipShow();
         hud.InfoPanelShow();
       }},
      {"key task closed", [](game::Interface& hud) { hud.DialogTaskHide(); }},
  };
  return states;
}

// The HUD buttons, each its own press.
const std::vector<std::string>& Buttons() {
  static const std::vector<std::string> buttons = {
      "obj_int_button_menu",        "obj_int_button_map_button",  "obj_int_button_hint_button",
      "obj_int_button_skip_button", "obj_int_button_guide",       "obj_int_button_lock",
      "obj_int_button_task",        "obj_int_inventory_btn_left", "obj_int_inventory_btn_right",
      "obj_int_button_reset_impl",  "obj_int_button_cd"};
  return buttons;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return testing_support::InsideBox(inner, outer);
}

// Runs across the picture from edge to edge in one direction at least, and
// within it in the other.
bool Spans(const Rect& box, const Rect& frame) {
  const bool across = box.x <= frame.x + kSlack && box.x + box.w >= frame.x + frame.w - kSlack;
  const bool down = box.y <= frame.y + kSlack && box.y + box.h >= frame.y + frame.h - kSlack;
  const Rect clamped_x{frame.x, box.y, frame.w, box.h};
  const Rect clamped_y{box.x, frame.y, box.w, frame.h};
  return (across && (down || Inside(clamped_x, frame))) || (down && Inside(clamped_y, frame));
}

std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
  const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const double x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

class HudFrameCheck {
 public:
  HudFrameCheck(testing_support::ChapterRig& rig, Rect frame)
      : scene_(rig.scene()), frame_(frame) {}

  // Every drawn or pressable object of the HUD's widgets, with its box; what
  // lies outside, one line each.
  std::vector<std::string> Run() {
    // Drawn as the presenter draws: whatever is shown, active or not.
    scene_.VisitDrawOrder([this](const Object& o) {
      if (!o.Flag(Num::visible)) return false;
      if (InHud(o) && Drawn(o)) Check(o, scene_.DrawnBounds(o), CropOf(o), "drawn");
      return true;
    });
    platform::VisitInputObjects(
        scene_, nullptr, [this](const Object& o, const platform::Affine& w) {
          if (!InHud(o)) return;
          if (const std::optional<Rect> area = platform::InputArea(scene_, o))
            Check(o, w.Bounds(*area), CropOf(o), "input");
        });
    return std::move(faults_);
  }

 private:
  bool InHud(const Object& o) const {
    for (const Object* p = &o; p; p = p->Parent())
      if (p->Name() == platform::roots::kHudLayer || p->Name() == "int_top") return true;
    return false;
  }

  bool Drawn(const Object& o) const {
    const platform::Vec2 size = scene_.DrawnSize(o);
    if (size.x <= 0.0 || size.y <= 0.0) return false;
    double alpha = 1.0;
    for (const Object* p = &o; p; p = p->Parent()) alpha *= p->Get(Num::alp);
    return alpha > 0.0;
  }

  // The crop of the nearest cropped ancestor, in scene coordinates.
  std::optional<Rect> CropOf(const Object& o) const {
    for (const Object* p = &o; p; p = p->Parent()) {
      if (p->Get(Num::croprect_init) == 0.0) continue;
      const Rect local{p->Get(Num::croprect_x), p->Get(Num::croprect_y), p->Get(Num::croprect_w),
                       p->Get(Num::croprect_h)};
      return scene_.WorldTransform(*p).Bounds(local);
    }
    return std::nullopt;
  }

  // A bar may run across the picture; a text is read whole or not at all.
  static bool Fits(const Object& o, const Rect& box, const Rect& frame) {
    const bool text =
        o.Kind() == platform::ObjectKind::Txt || o.Kind() == platform::ObjectKind::Ted;
    return Inside(box, frame) || (!text && Spans(box, frame));
  }

  void Check(const Object& o, Rect box, const std::optional<Rect>& crop, const char* what) {
    if (crop) {
      // Cropped away whole: not on screen at all.
      if (!Intersect(box, *crop)) return;
      if (!Fits(o, box, *crop)) faults_.push_back(Describe(o, box, what) + " is cut by its crop");
    }
    if (!Fits(o, box, frame_)) faults_.push_back(Describe(o, box, what) + " leaves the frame");
  }

  static std::string Describe(const Object& o, const Rect& b, const char* what) {
    return fmt::format("{} ({}) at x {}..{}, y {}..{}", o.Name(), what, b.x, b.x + b.w, b.y,
                       b.y + b.h);
  }

  platform::SceneGraph& scene_;
  Rect frame_;
  std::vector<std::string> faults_;
};

void ExpectInsideFrame(testing_support::ChapterRig& rig, const Rect& frame) {
  for (const std::string& fault : HudFrameCheck(rig, frame).Run()) ADD_FAILURE() << fault;
}

// The pressable areas of the HUD buttons on screen, pairwise apart.
void ExpectButtonsApart(testing_support::ChapterRig& rig) {
  platform::SceneGraph& scene = rig.scene();
  std::vector<std::pair<std::string, Rect>> areas;
  for (const std::string& name : Buttons()) {
    const Object* o = scene.Find(name);
    if (!o || !platform::TakesInput(scene, *o)) continue;
    const std::optional<Rect> area = platform::InputArea(scene, *o);
    if (!area) continue;
    areas.emplace_back(name, scene.WorldTransform(*o).Bounds(*area));
  }
  for (std::size_t i = 0; i < areas.size(); ++i)
    for (std::size_t j = i + 1; j < areas.size(); ++j)
      EXPECT_FALSE(Intersect(areas[i].second, areas[j].second))
          << areas[i].first << " lies over " << areas[j].first;
}

TEST(HudFrame, EveryHudElementStandsInsideTheFrameOfEachShape) {
  for (const testing_support::ScreenShape& shape : testing_support::ScreenShapes()) {
    for (const HudState& state : States()) {
      SCOPED_TRACE(fmt::format("{}, {}", shape.name, state.name));
      testing_support::ChapterRigSetup setup =
          testing_support::GameAssetsSetup(testing_support::GameChapter("level1"));
      setup.device = shape.device;
      testing_support::ChapterRig rig(setup);
      rig.platform().SetWidescreen(shape.widescreen);
      rig.platform().SetFullscreen(shape.fullscreen);
      rig.NewProfile();
      rig.Start();
      rig.Wait(10.0);
      if (shape.switched_to) rig.platform().SetWidescreen(*shape.switched_to);
      rig.Run([&] { state.enter(rig.hubs().interface); });
      rig.Wait(2.0);
      const double width = rig.platform().device().AppSize().w;
      ASSERT_EQ(width, shape.switched_to.value_or(shape.widescreen) ? 1366.0 : 1024.0);
      ExpectInsideFrame(rig, Rect{0.0, 0.0, width, kFrameH});
      ExpectButtonsApart(rig);
    }
  }
}

// The string table's entries whose id begins with `prefix`, longest text first.
std::vector<std::string> LongestFirst(const std::string& prefix) {
  std::ifstream in(std::filesystem::path(HOG_SOURCE_ASSETS) / "strings.json");
  const platform::Value table = platform::Value::parse(in, nullptr, false);
  std::vector<std::pair<std::size_t, std::string>> found;
  if (table.is_object())
    for (auto it = table.begin(); it != table.end(); ++it)
      if (it.key().starts_with(prefix) && it.value().is_string())
        found.emplace_back(it.value().get<std::string>().size(), it.key());
  std::ranges::sort(found, std::greater<>());
  std::vector<std::string> ids;
  for (const auto& entry : found) ids.push_back(entry.second);
  return ids;
}

// One text of the HUD on screen: shown, checked, taken away again.
struct TextShow {
  std::string name;
  std::function<void(testing_support::ChapterRig&)> show;
  // The object that is on screen while it is shown.
  std::string shown;
  std::function<void(testing_support::ChapterRig&)> hide;
};

// The game's tutorial page table.
game::TutorialPages GamePages() {
  std::ifstream in(std::filesystem::path(HOG_SOURCE_ASSETS) / game::kTutorialPagesFile);
  platform::Log log;
  return game::ReadTutorialPages(platform::Value::parse(in, nullptr, false),
                                 game::kTutorialPagesFile, log)
      .value_or(game::TutorialPages{});
}

std::vector<TextShow> TutorialPages() {
  std::vector<TextShow> shows;
  for (const auto& entry : GamePages()) {
    const std::string page = entry.first;
    shows.push_back(
        {"tutorial page " + page,
         [page](testing_support::ChapterRig& rig) {
           // Past the first page, as after the player's first answer.
           if (std::optional<platform::Value>& record = rig.world().record().tutorial;
               record && record->is_object())
             (*record)["start"] = 1;
           rig.hubs().common_impl.TutorialShow(page);
         },
         "int_tutorial_impl",
         [](testing_support::ChapterRig& rig) { rig.hubs().interface.TutorialHide(true); }});
  }
  return shows;
}

std::vector<TextShow> MessageBoxes() {
  std::vector<TextShow> shows;
  for (const auto& entry : game::MessageBox::FrameworkRows()) {
    const std::string type = entry.first;
    shows.push_back(
        {"message box " + type,
         [type](testing_support::ChapterRig& rig) {
           rig.hubs().common.DialogWindowShow("common", type, false);
         },
         "wnd_dialog_common",
         [](testing_support::ChapterRig& rig) { rig.hubs().common.DialogWindowHide("common"); }});
  }
  return shows;
}

// The id's tail after `prefix` of the longest entry beginning so.
std::string LongestName(const std::string& prefix) {
  const std::vector<std::string> ids = LongestFirst(prefix);
  return ids.empty() ? std::string() : ids.front().substr(prefix.size());
}

// Toasts leave by themselves, and the item stays: no hide of theirs.
std::vector<TextShow> PopUps() {
  const std::string title = "pop_" + LongestName("pop_");
  const std::string achievement = LongestName("str_achievements_name_");
  const std::string curio = LongestName("str_collectibles_name_");
  return {
      {"room title " + title,
       [title](testing_support::ChapterRig& rig) {
         rig.hubs().interface.PopupShow(title, {"fast"});
       },
       "obj_int_popup_impl",
       [](testing_support::ChapterRig& rig) { rig.hubs().interface.PopupHide(); }},
      {"achievement toast " + achievement,
       [achievement](testing_support::ChapterRig& rig) {
         rig.hubs().interface.ShowAchievements(achievement);
       },
       "obj_int_achievements", nullptr},
      {"curio toast " + curio,
       [curio](testing_support::ChapterRig& rig) {
         if (auto* toast =
                 rig.world().FindAs<game::CollectiblesToast>(game::CollectiblesToast::kName))
           toast->Show(1, curio);
       },
       "obj_int_button_collectibles", nullptr},
      {"part counter of the throne fragments",
       [](testing_support::ChapterRig& rig) {
         rig.hubs().interface.InventoryItemAdd("inv_thronefragment33", {});
         rig.hubs().common_impl.CountInv("thronefragment33");
       },
       "txt_inv_thronefragment33_count", nullptr},
      {"puzzle-piece toast",
       [](testing_support::ChapterRig& rig) {
         if (auto* toast = rig.world().FindAs<game::CoinsToast>(game::CoinsToast::kName))
           toast->Show();
       },
       "obj_int_button_collectibles2", nullptr},
  };
}

std::vector<TextShow> TextShows() {
  std::vector<TextShow> shows = TutorialPages();
  for (std::vector<TextShow> more : {MessageBoxes(), PopUps()})
    shows.insert(shows.end(), more.begin(), more.end());
  return shows;
}

bool OnScreen(testing_support::ChapterRig& rig, const std::string& name) {
  const Object* o = rig.scene().Find(name);
  if (!o) return false;
  for (const Object* p = o; p; p = p->Parent())
    if (!p->Flag(Num::visible)) return false;
  return true;
}

testing_support::ChapterRig* StartOn(
    const testing_support::ScreenShape& shape, std::unique_ptr<testing_support::ChapterRig>& keep,
    const game::ChapterSpec& chapter = testing_support::GameChapter("level1")) {
  testing_support::ChapterRigSetup setup = testing_support::GameAssetsSetup(chapter);
  setup.device = shape.device;
  keep = std::make_unique<testing_support::ChapterRig>(setup);
  testing_support::ChapterRig& rig = *keep;
  rig.platform().SetWidescreen(shape.widescreen);
  rig.platform().SetFullscreen(shape.fullscreen);
  rig.NewProfile();
  rig.Start();
  rig.Wait(10.0);
  if (shape.switched_to) rig.platform().SetWidescreen(*shape.switched_to);
  rig.Run([&] { rig.hubs().interface.DialogTaskHide(); });
  rig.Wait(2.0);
  return &rig;
}

TEST(HudFrame, EveryTextOfTheHudStandsInsideTheFrameOfEachShape) {
  for (const testing_support::ScreenShape& shape : testing_support::ScreenShapes()) {
    std::unique_ptr<testing_support::ChapterRig> keep;
    testing_support::ChapterRig& rig = *StartOn(shape, keep);
    const Rect frame{0.0, 0.0, static_cast<double>(rig.platform().device().AppSize().w), kFrameH};
    for (const TextShow& text : TextShows()) {
      SCOPED_TRACE(fmt::format("{}, {}", shape.name, text.name));
      rig.Run([&] { text.show(rig); });
      rig.Wait(1.0);
      EXPECT_TRUE(OnScreen(rig, text.shown)) << text.shown << " is not shown";
      ExpectInsideFrame(rig, frame);
      if (text.hide) rig.Run([&] { text.hide(rig); });
      rig.Wait(text.hide ? 1.0 : 5.0);
    }
  }
}

// The chapter's items of several parts, by their slot names ("thorns44"):
// those in its inventory's scene data that end in the same digit twice.
std::vector<std::string> CountedSlots(const game::ChapterSpec& chapter) {
  std::ifstream in(std::filesystem::path(HOG_SOURCE_ASSETS) / "levels" / chapter.name /
                   "scene.json");
  const platform::Value tree = platform::Value::parse(in, nullptr, false);
  std::vector<std::string> slots;
  const std::function<void(const platform::Value&)> visit = [&](const platform::Value& node) {
    if (!node.is_object()) return;
    const std::string name = node.value("name", std::string());
    const std::size_t n = name.size();
    if (name.starts_with("inv_") && n > 6 && name[n - 1] == name[n - 2] && name[n - 1] >= '2' &&
        name[n - 1] <= '9')
      slots.push_back(name.substr(4));
    if (node.contains("children"))
      for (const platform::Value& child : node["children"]) visit(child);
  };
  visit(tree);
  return slots;
}

// The chapter's own texts: its longest room title, and each counter of its
// items of several parts at its last count short of whole.
std::vector<TextShow> ChapterTexts(testing_support::ChapterRig& rig,
                                   const game::ChapterSpec& chapter) {
  std::vector<TextShow> shows;
  std::string title;
  for (const game::SceneModuleRow& row : chapter.scenes) {
    const std::string id = "pop_" + row.name;
    if (row.kind == game::SceneKind::Room && rig.platform().strings().Has(id) &&
        rig.platform().strings().Text(id).size() > rig.platform().strings().Text(title).size())
      title = id;
  }
  if (!title.empty())
    shows.push_back(
        {"room title " + title,
         [title](testing_support::ChapterRig& r) { r.hubs().interface.PopupShow(title, {"fast"}); },
         "obj_int_popup_impl",
         [](testing_support::ChapterRig& r) { r.hubs().interface.PopupHide(); }});
  for (const std::string& slot : CountedSlots(chapter))
    shows.push_back({"part counter of " + slot,
                     [slot](testing_support::ChapterRig& r) {
                       r.hubs().interface.InventoryItemAdd("inv_" + slot, {});
                       for (int n = 1; n < slot.back() - '0'; ++n)
                         r.hubs().common_impl.CountInv(slot);
                     },
                     "txt_inv_" + slot + "_count", nullptr});
  return shows;
}

class ChapterTextsInFrame : public ::testing::TestWithParam<std::string> {};

// Every chapter's own texts, on each shape.
TEST_P(ChapterTextsInFrame, EveryTextOfTheChapterStandsInsideTheFrameOfEachShape) {
  const game::ChapterSpec& chapter = testing_support::GameChapter(GetParam());
  for (const testing_support::ScreenShape& shape : testing_support::ScreenShapes()) {
    std::unique_ptr<testing_support::ChapterRig> keep;
    testing_support::ChapterRig& rig = *StartOn(shape, keep, chapter);
    const Rect frame{0.0, 0.0, static_cast<double>(rig.platform().device().AppSize().w), kFrameH};
    for (const TextShow& text : ChapterTexts(rig, chapter)) {
      SCOPED_TRACE(fmt::format("{}, {}", shape.name, text.name));
      rig.Run([&] { text.show(rig); });
      rig.Wait(1.0);
      EXPECT_TRUE(OnScreen(rig, text.shown)) << text.shown << " is not shown";
      ExpectInsideFrame(rig, frame);
      if (text.hide) rig.Run([&] { text.hide(rig); });
      rig.Wait(1.0);
    }
  }
}

std::vector<std::string> BuiltChapterNames() {
  std::vector<std::string> names;
  for (const game::ChapterEntry& entry : game::DefaultChapterCatalogue()->Entries())
    if (entry.spec) names.push_back(entry.spec->name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChapterTextsInFrame, ::testing::ValuesIn(BuiltChapterNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

// The check itself: a box whose text grows past the frame is caught, by name.
TEST(HudFrame, ATextLengthenedPastTheFrameIsCaught) {
  std::unique_ptr<testing_support::ChapterRig> keep;
  testing_support::ChapterRig& rig = *StartOn(testing_support::ScreenShapes().front(), keep);
  const Rect frame{0.0, 0.0, static_cast<double>(rig.platform().device().AppSize().w), kFrameH};
  rig.Run([&] { rig.hubs().common.DialogWindowShow("common", std::string("nosave"), false); });
  rig.Wait(1.0);
  EXPECT_TRUE(HudFrameCheck(rig, frame).Run().empty());
  platform::SceneGraph& scene = rig.scene();
  std::string longer = rig.platform().strings().Text("str_dialog_common_nosave");
  std::ranges::replace(longer, '\n', ' ');
  scene.SetNum("txt_dialog_common", Num::raw_text, 1);
  scene.SetParam("txt_dialog_common", "text", longer + " " + longer);
  const std::vector<std::string> faults = HudFrameCheck(rig, frame).Run();
  EXPECT_TRUE(std::ranges::any_of(faults, [](const std::string& f) {
    return f.starts_with("txt_dialog_common (drawn)") && f.ends_with("leaves the frame");
  })) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
