// Every name a player reads on a widget or a dialog is words: each object
// of their scene data that takes clicks shows a caption of the text table or
// holds a text of its own, never its raw id. A copy of the text table with
// one caption taken out is refused by name.
#include <algorithm>
#include <cmath>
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

#include "platform/hit_test.h"
#include "platform/platform.h"
#include "presenter/placeholder_captions.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace widget_words {
namespace {

namespace fs = std::filesystem;
using platform::Num;
using platform::Object;
using platform::ObjectKind;
using platform::Rect;

// A click area this large is the whole field's catcher: it carries no name.
constexpr double kFieldW = 1024.0;
constexpr double kFieldH = 768.0;
// How far a caption's middle may stand from its button's, in pixels.
constexpr double kCentreSlack = 3.0;

// The scene data of every widget and every dialog.
std::vector<fs::path> WidgetFiles() {
  std::vector<fs::path> files;
  const fs::path assets = HOG_SOURCE_ASSETS;
  for (const char* folder : {"interface", "shared/interface", "shared/dialogs"})
    for (const fs::directory_entry& entry : fs::directory_iterator(assets / folder))
      if (fs::exists(entry.path() / "scene.json")) files.push_back(entry.path() / "scene.json");
  std::ranges::sort(files);
  return files;
}

bool IsText(const Object& o) { return o.Kind() == ObjectKind::Txt || o.Kind() == ObjectKind::Ted; }

// What the widgets switch on at run time are named as buttons in the data
// (their pictures and glows, "spr_..._btn_left_na", take no clicks).
bool NamedAsButton(std::string_view name) {
  if (name.starts_with("btn_")) return true;
  return name.starts_with("obj_") &&
         (name.find("_btn_") != std::string_view::npos || name.ends_with("_button"));
}

class WordsCheck {
 public:
  WordsCheck(const platform::StringTables& strings, const platform::SceneGraph& scene)
      : strings_(strings), scene_(scene) {}

  // One line for each object under `root` that takes clicks and would read
  // as its id.
  std::vector<std::string> Run(const Object& root) {
    order_.clear();
    Collect(root);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < order_.size(); ++i)
      if (TakesClicks(*order_[i]) && !ReadsAsWords(i)) faults.push_back(order_[i]->Name());
    return faults;
  }

  // One line for each caption of a button under `root` that does not stand
  // in the middle of its button's height.
  std::vector<std::string> OffCentre(const Object& root) {
    order_.clear();
    Collect(root);
    std::vector<std::string> faults;
    for (const Object* o : order_) {
      if (!TakesClicks(*o)) continue;
      const Rect area = *Area(*o);
      for (const Object* t : CaptionsOf(*o, area)) {
        const Rect box = scene_.DrawnBounds(*t);
        if (!(box.h > 0)) continue;
        const double off = (box.y + box.h / 2) - (area.y + area.h / 2);
        if (std::abs(off) > kCentreSlack)
          faults.push_back(fmt::format("{} {:+.0f}", t->Name(), off));
      }
    }
    return faults;
  }

 private:
  // A button's captions: its texts, and the texts after it beside it whose
  // anchors lie on it.
  std::vector<const Object*> CaptionsOf(const Object& o, const Rect& area) const {
    std::vector<const Object*> texts;
    for (const Object* t : o.Children())
      if (IsText(*t)) texts.push_back(t);
    if (!o.Parent()) return texts;
    const std::vector<Object*>& siblings = o.Parent()->Children();
    for (auto it = std::find(siblings.begin(), siblings.end(), &o); it != siblings.end(); ++it)
      if (IsText(**it) && area.Contains(scene_.WorldTransform(**it).Apply({0.0, 0.0})))
        texts.push_back(*it);
    return texts;
  }

  void Collect(const Object& o) {
    order_.push_back(&o);
    for (const Object* child : o.Children()) Collect(*child);
  }

  std::optional<Rect> Area(const Object& o) const {
    const std::optional<Rect> local = platform::InputArea(scene_, o);
    if (!local) return std::nullopt;
    return scene_.WorldTransform(o).Bounds(*local);
  }

  // A shape of no size of its own is drawn as nothing: it names nothing.
  bool TakesClicks(const Object& o) const {
    if (IsText(o) || !(o.Flag(Num::input) || NamedAsButton(o.Name()))) return false;
    const Rect own = scene_.LocalBounds(o);
    if (!(own.w > 0 && own.h > 0)) return false;
    const std::optional<Rect> area = Area(o);
    return area && !(area->w >= kFieldW && area->h >= kFieldH);
  }

  bool Within(const Object& ancestor, const Object& o) const {
    for (const Object* up = &o; up; up = up->Parent())
      if (up == &ancestor) return true;
    return false;
  }

  // Its caption (an empty one: what lies on it, a bar's items, says what it
  // is), or a text of its own: one inside it or drawn after it whose anchor
  // lies in its area.
  bool ReadsAsWords(std::size_t at) const {
    const Object& o = *order_[at];
    if (presenter::CaptionOf(strings_, o)) return true;
    const Rect area = *Area(o);
    for (std::size_t i = at + 1; i < order_.size(); ++i) {
      const Object& t = *order_[i];
      if (!IsText(t)) continue;
      const platform::Vec2 anchor = scene_.WorldTransform(t).Apply({0.0, 0.0});
      if (Within(o, t) || area.Contains(anchor)) return true;
    }
    return false;
  }

  const platform::StringTables& strings_;
  const platform::SceneGraph& scene_;
  std::vector<const Object*> order_;
};

// The widgets' and dialogs' scene data, each file under its own root.
class WidgetScenes {
 public:
  explicit WidgetScenes(const fs::path& strings_file) {
    platform_ = std::make_unique<platform::Platform>(
        testing_support::TestPlatformOptions(dir_, {.assets_root = HOG_SOURCE_ASSETS}));
    loaded_strings_ = platform_->strings().Load(strings_file);
  }

  // The faults of every file, "file: object".
  std::vector<std::string> Faults() {
    std::vector<std::string> faults;
    int n = 0;
    for (const fs::path& file : WidgetFiles()) {
      const std::string root = fmt::format("words_root_{}", ++n);
      platform_->scene().Create(ObjectKind::Obj, root, platform::roots::kLevel);
      if (!platform_->loader().LoadFile(file, root)) {
        faults.push_back(file.string() + ": not loaded");
        continue;
      }
      WordsCheck check(platform_->strings(), platform_->scene());
      const std::string where = fs::relative(file.parent_path(), HOG_SOURCE_ASSETS).string();
      for (const std::string& object : check.Run(*platform_->scene().Find(root)))
        faults.push_back(where + ": " + object);
    }
    return faults;
  }

  // Each file's buttons whose captions stand off their middles.
  std::vector<std::string> OffCentre() {
    std::vector<std::string> faults;
    int n = 0;
    for (const fs::path& file : WidgetFiles()) {
      const std::string root = fmt::format("centre_root_{}", ++n);
      platform_->scene().Create(ObjectKind::Obj, root, platform::roots::kLevel);
      if (!platform_->loader().LoadFile(file, root)) continue;
      WordsCheck check(platform_->strings(), platform_->scene());
      for (const std::string& text : check.OffCentre(*platform_->scene().Find(root)))
        faults.push_back(text);
    }
    return faults;
  }

  bool Ok() const { return loaded_strings_; }
  platform::Platform& platform() { return *platform_; }

 private:
  testing_support::TempDir dir_;
  std::unique_ptr<platform::Platform> platform_;
  bool loaded_strings_ = false;
};

const fs::path kGameStrings = fs::path(HOG_SOURCE_ASSETS) / "strings.json";

TEST(WidgetWords, EveryObjectOfAWidgetOrADialogThatTakesClicksReadsAsWords) {
  WidgetScenes scenes(kGameStrings);
  ASSERT_TRUE(scenes.Ok());
  const std::vector<std::string> faults = scenes.Faults();
  EXPECT_TRUE(faults.empty()) << "reads as its id:\n" << fmt::format("{}", fmt::join(faults, "\n"));
}

TEST(WidgetWords, EveryButtonsCaptionStandsInTheMiddleOfItsHeight) {
  WidgetScenes scenes(kGameStrings);
  ASSERT_TRUE(scenes.Ok());
  const std::vector<std::string> faults = scenes.OffCentre();
  EXPECT_TRUE(faults.empty()) << "off the middle by:\n"
                              << fmt::format("{}", fmt::join(faults, "\n"));
}

TEST(WidgetWords, ACopyOfTheTextTableWithoutOneCaptionIsRefusedByName) {
  testing_support::TempDir dir;
  std::ifstream in(kGameStrings);
  platform::Value table = platform::Value::parse(in, nullptr, false);
  ASSERT_TRUE(table.is_object());
  ASSERT_EQ(table.erase("lbl_obj_int_frame_subroom_button"), 1u);
  const fs::path damaged = dir.path() / "strings.json";
  std::ofstream(damaged) << table.dump(1);
  WidgetScenes scenes(damaged);
  ASSERT_TRUE(scenes.Ok());
  EXPECT_EQ(
      scenes.Faults(),
      std::vector<std::string>{"shared/interface/int_frame_subroom: obj_int_frame_subroom_button"});
}

TEST(WidgetWords, TheCloseUpFramesCloseButtonReadsAsItsPieceOnEveryCopy) {
  WidgetScenes scenes(kGameStrings);
  ASSERT_TRUE(scenes.Ok());
  platform::SceneGraph& scene = scenes.platform().scene();
  ASSERT_TRUE(scenes.platform().loader().LoadFile(
      fs::path(HOG_SOURCE_ASSETS) / "shared/interface/int_frame_subroom/scene.json",
      platform::roots::kLevel));
  scene.Create(ObjectKind::Obj, "zz_desk", platform::roots::kLevel);
  ASSERT_TRUE(scene.Clone("int_frame_subroom", "_zz_desk", "zz_desk"));
  const Object* button = scene.Find("obj_int_frame_subroom_button_zz_desk");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(presenter::CaptionOf(scenes.platform().strings(), *button), "Close");
}

}  // namespace
}  // namespace widget_words
