// Every hidden-object scene and small search of every chapter reads as
// words: each line of its list has words of the text table, never its id,
// the shape the line names shows the same words, and every other shape of
// the scene named like a findable one (a second object of a task, a part of
// one) shows the words of a line too; a search in a fixed order reads
// words on its objects and their panel pictures. A copy of the text table
// with one caption removed is refused.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "presenter/placeholder_captions.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"
#include "support/scenes/declared_lists.h"

namespace scene_words_test {
namespace {

namespace fs = std::filesystem;
using testing_support::CatalogueChapter;

// A list line: its text id, the scene ("ho_"/"zz_" + scene) and its task.
struct ListLine {
  std::string id;
  std::string scene;
  std::string task;
};

// Words, not an id made readable: no underscore, no numbered name
// ("obj13", "Item 2", "Object 4") and no letter thrice ("Aaa" of the task "aaa").
bool Words(const std::string& text) {
  static const std::regex kNumbered("(obj|object|item|task) ?_?[0-9]+(_[0-9]+)?",
                                    std::regex::icase);
  static const std::regex kTripled("([a-z])\\1\\1", std::regex::icase);
  return !text.empty() && text.find('_') == std::string::npos &&
         !std::regex_match(text, kNumbered) && !std::regex_match(text, kTripled);
}

class SceneWordsCheck {
 public:
  SceneWordsCheck(const CatalogueChapter& chapter, const fs::path& assets, const fs::path& strings)
      : chapter_(chapter), p_(testing_support::TestPlatformOptions(dir_, {.assets_root = assets})) {
    std::error_code ec;
    for (const auto& entry :
         fs::recursive_directory_iterator(assets / "levels" / chapter.Name(), ec))
      if (entry.path().filename() == "scene.json")
        p_.loader().LoadFile(entry.path(), platform::roots::kStorage);
    p_.strings().Load(strings);
    chapter.Register(p_.modules());
  }

  std::vector<std::string> Run() {
    const std::vector<ListLine> lines = Lines();
    checked_ = lines.size();
    for (const ListLine& line : lines) Check(line);
    for (const auto& [scene, tasks] : tasks_) CheckLookAlikes(scene, tasks);
    if (const platform::Object* root = p_.scene().Find(platform::roots::kStorage))
      CheckOrderedSearch(*root);
    return std::move(faults_);
  }
  // How many list lines the run saw.
  std::size_t Checked() const { return checked_; }

 private:
  // The list lines the chapter's modules declare, of scenes its data holds.
  std::vector<ListLine> Lines() {
    std::vector<ListLine> lines;
    for (const testing_support::DeclaredList& list :
         testing_support::DeclaredListsOf(p_.modules(), chapter_.Name()))
      for (const std::string& id : list.ids)
        if (auto line = LineOf(id)) lines.push_back(*line);
    return lines;
  }

  std::optional<ListLine> LineOf(const std::string& id) const {
    if (!id.starts_with("tsk_") && !id.starts_with("itm_")) return std::nullopt;
    const std::string rest = id.substr(4);
    for (std::size_t cut = rest.find('_'); cut != std::string::npos;
         cut = rest.find('_', cut + 1)) {
      const std::string scene = rest.substr(0, cut);
      for (const char* kind : {"ho_", "zz_"})
        if (p_.scene().Exists(kind + scene))
          return ListLine{id, kind + scene, rest.substr(cut + 1)};
    }
    return std::nullopt;
  }

  std::string Bare(const std::string& root) const { return root.substr(3); }

  bool Inside(const platform::Object& o, const std::string& root) const {
    for (const platform::Object* up = o.Parent(); up; up = up->Parent())
      if (up->Name() == root) return true;
    return false;
  }

  std::optional<std::string> Caption(const platform::Object& o) const {
    return presenter::CaptionOf(p_.strings(), o);
  }

  void Check(const ListLine& line) {
    tasks_[line.scene].insert(line.task);
    if (!p_.strings().Has(line.id)) {
      faults_.push_back(line.id + ": the list line has no words");
      return;
    }
    const std::string text = p_.strings().Text(line.id);
    words_[line.scene].insert(text);
    if (!Words(text)) faults_.push_back(fmt::format("{}: \"{}\" is not words", line.id, text));
    const std::string bare = Bare(line.scene);
    std::vector<std::string> shapes;
    for (const char* kind : {"spr_", "anm_", "obj_"})
      shapes.push_back(kind + bare + "_" + line.task);
    if (line.id.starts_with("itm_")) shapes.push_back(line.id);
    for (const std::string& name : shapes) {
      const platform::Object* shape = p_.scene().Find(name);
      if (!shape || (name != line.id && !Inside(*shape, line.scene))) continue;
      const std::optional<std::string> shown = Caption(*shape);
      if (shown != text)
        faults_.push_back(fmt::format("{} reads \"{}\", its list line \"{}\"", name,
                                      shown.value_or(ShortName(name)), text));
    }
  }

  static std::string ShortName(const std::string& name) {
    const std::size_t cut = name.find('_');
    return cut == std::string::npos ? name : name.substr(cut + 1);
  }

  // A shape named as a numbered task is ("obj13" beside "obj1".."obj12", or
  // "obj_6_1" of "obj_6") reads as one of the lines.
  void CheckLookAlikes(const std::string& scene, const std::set<std::string>& tasks) {
    std::set<std::string> stems;
    for (const std::string& task : tasks) {
      const std::size_t end = task.find_last_not_of("0123456789");
      if (end != std::string::npos && end + 1 < task.size()) stems.insert(task.substr(0, end + 1));
    }
    const std::string bare = Bare(scene);
    for (const std::string& stem : stems) {
      const std::regex numbered("(spr|anm)_" + bare + "_" + stem + "[0-9]+(_[0-9]+)?");
      const platform::Object* root = p_.scene().Find(scene);
      if (root) Visit(*root, numbered, scene);
    }
  }

  void Visit(const platform::Object& o, const std::regex& numbered, const std::string& scene) {
    for (const platform::Object* child : o.Children()) {
      if (std::regex_match(child->Name(), numbered) && seen_.insert(child->Name()).second) {
        const std::optional<std::string> shown = Caption(*child);
        if (!shown || !words_[scene].contains(*shown))
          faults_.push_back(fmt::format("{} reads \"{}\", no line of its list", child->Name(),
                                        shown.value_or(ShortName(child->Name()))));
      }
      Visit(*child, numbered, scene);
    }
  }

  // A search in a fixed order shows one object's picture at a time in its
  // panel ("spr_<zone>_mho_icon_<k>") beside the object itself
  // ("spr_<zone>_mho_obj<k>"): both read words, the same words.
  void CheckOrderedSearch(const platform::Object& o) {
    static const std::regex kOrdered("spr_([a-z0-9]+)_mho_(obj|icon_)([0-9]+)");
    std::smatch m;
    if (std::regex_match(o.Name(), m, kOrdered)) {
      const std::optional<std::string> shown = Caption(o);
      if (!shown || !Words(*shown))
        faults_.push_back(fmt::format("{} reads \"{}\"", o.Name(), shown.value_or(o.Name())));
      const std::string object = "spr_" + m[1].str() + "_mho_obj" + m[3].str();
      const platform::Object* found = p_.scene().Find(object);
      if (m[2] == "icon_" && found && Caption(*found) != shown)
        faults_.push_back(fmt::format("{} reads otherwise than {}", o.Name(), object));
    }
    for (const platform::Object* child : o.Children()) CheckOrderedSearch(*child);
  }

  std::size_t checked_ = 0;
  const CatalogueChapter& chapter_;
  testing_support::TempDir dir_;
  mutable platform::Platform p_;
  std::map<std::string, std::set<std::string>> tasks_;
  std::map<std::string, std::set<std::string>> words_;
  std::set<std::string> seen_;
  std::vector<std::string> faults_;
};

class HoSceneWords : public ::testing::TestWithParam<CatalogueChapter> {};

TEST_P(HoSceneWords, EveryFindableShapeReadsTheWordsOfItsListLine) {
  const CatalogueChapter& chapter = GetParam();
  testing_support::TempDir dir;
  const fs::path assets = testing_support::AssetsOf(dir, chapter);
  SceneWordsCheck check(chapter, assets, assets / "strings.json");
  for (const std::string& fault : check.Run()) ADD_FAILURE() << fault;
  // The game's chapters hold scenes and searches: the check saw their lines.
  if (chapter.own_assets.empty()) {
    EXPECT_GT(check.Checked(), 20u);
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, HoSceneWords,
                         ::testing::ValuesIn(testing_support::CatalogueChapters()),
                         [](const auto& info) {
                           return testing_support::CatalogueChapterName(info.param);
                         });

// The text table with one line's words taken out, for each kind of list: a
// search's task line, a scene's panel entry, a second object's own caption.
TEST(HoSceneWordsFaults, ACaptionTakenOutOfTheTextTableIsRefused) {
  const auto chapters = testing_support::CatalogueChapters();
  for (const auto& [level, id, shape] :
       std::vector<std::tuple<std::string, std::string, std::string>>{
           {"level3", "tsk_musicinstruments3_obj2", "spr_musicinstruments3_obj2"},
           {"level3", "itm_hoplunderersstory_obj_3", "spr_hoplunderersstory_obj_3"},
           {"levelext", "lbl_spr_hovillagehistory_obj13", "spr_hovillagehistory_obj13"},
           {"levelext", "lbl_spr_summoningground_mho_obj4", "spr_summoningground_mho_obj4"}}) {
    SCOPED_TRACE(id);
    const auto chapter = std::find_if(
        chapters.begin(), chapters.end(),
        [&](const CatalogueChapter& c) { return c.label.empty() && c.Name() == level; });
    ASSERT_NE(chapter, chapters.end());
    testing_support::TempDir dir;
    std::ifstream in(fs::path(HOG_SOURCE_ASSETS) / "strings.json");
    platform::Value table = platform::Value::parse(in, nullptr, false);
    ASSERT_TRUE(table.is_object() && table.contains(id));
    table.erase(id);
    const fs::path damaged = dir.path() / "strings.json";
    std::ofstream(damaged) << table.dump(1);
    const std::vector<std::string> faults =
        SceneWordsCheck(*chapter, HOG_SOURCE_ASSETS, damaged).Run();
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
      return f.find(id) != std::string::npos || f.find(shape) != std::string::npos;
    })) << fmt::format("{}", fmt::join(faults, "\n"));
  }
}

}  // namespace
}  // namespace scene_words_test
