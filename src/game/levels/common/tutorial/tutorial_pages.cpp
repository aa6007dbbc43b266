/*
 * Reads the tutorial page table from a scene file and checks it strictly before use.
 * LoadTutorialPages reads the file and hands the value to ReadTutorialPages, which runs one
 * PageChecker over the whole list. The checker logs each fault and counts it, carrying on where it
 * can so that one run reports many faults. A single fault rejects the whole table. TutorialText
 * and ArrowsValue then turn an accepted page into what the interface is given.
 */
#include "game/levels/common/tutorial/tutorial_pages.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include <fmt/format.h>

namespace game {

namespace {

using platform::Value;

// "note" is allowed and must be a text, but it isn't kept in the page.
constexpr std::array<std::string_view, 7> kPageFields = {"id",    "noskip", "posx", "posy",
                                                         "input", "arrows", "note"};
constexpr std::array<std::string_view, 4> kArrowFields = {"pos_x", "pos_y", "ang", "target"};
// The tutorial box has room for three arrows.
constexpr std::size_t kMaxArrows = 3;

// An empty name fails, as do capitals, spaces and hyphens: "tutorial_ho1" passes, "Tutorial-1"
// doesn't.
bool IsName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

template <std::size_t N>
bool Known(const std::array<std::string_view, N>& fields, std::string_view key) {
  return std::find(fields.begin(), fields.end(), key) != fields.end();
}

// Holds the file name, the log and the fault count for one pass over a table. It keeps a view of
// the file name, so that text must outlive the checker.
class PageChecker {
 public:
  PageChecker(std::string_view file, platform::Log& log) : file_(file), log_(log) {}

  // Page numbers start at 1; 0 stands for a fault of the file itself.
  void Fault(int page, std::string_view id, std::string_view fault) {
    log_.Write(fmt::format("tutorial pages {} page {} '{}': {}", platform::ForTrace(file_), page,
                           platform::ForTrace(id), fault));
    ++faults_;
  }
  int faults() const { return faults_; }

  const Value* Pages(const Value& table) {
    if (!table.is_object()) {
      Fault(0, "", "the file is not a record");
      return nullptr;
    }
    // An unknown field doesn't end the check: the pages are still read, but the counted fault
    // rejects the table in the end.
    for (const auto& [key, value] : table.items())
      if (key != "pages") Fault(0, "", fmt::format("unknown field '{}'", platform::ForTrace(key)));
    const auto it = table.find("pages");
    if (it == table.end() || !it->is_array()) {
      Fault(0, "", "no list of pages");
      return nullptr;
    }
    return &*it;
  }

  // The page's id and row; nothing when any field is faulty.
  std::optional<std::pair<std::string, TutorialPage>> Page(int number, const Value& value) {
    if (!value.is_object()) {
      Fault(number, "", "the page is not a record");
      return std::nullopt;
    }
    const auto id_field = value.find("id");
    // A missing or non-text id becomes empty, which IsName then reports, while the other fields
    // are still checked.
    const std::string id =
        id_field != value.end() && id_field->is_string() ? id_field->get<std::string>() : "";
    // The count on entry tells this page's faults from earlier ones: with 2 before and 3 after,
    // this page is dropped, but with 2 and 2 it is kept.
    const int before = faults_;
    for (const auto& [key, field] : value.items())
      if (!Known(kPageFields, key))
        Fault(number, id, fmt::format("unknown field '{}'", platform::ForTrace(key)));
    if (!IsName(id)) Fault(number, id, "'id' must be a name of [a-z0-9_]");
    if (const auto note = value.find("note"); note != value.end() && !note->is_string())
      Fault(number, id, "'note' must be a text");
    TutorialPage page;
    // The fallback values only keep the checks going, since a fault drops the page. The exception
    // is "input", which is optional and is false when absent.
    page.noskip = Flag({number, id, value, "noskip", true}).value_or(false);
    page.input = Flag({number, id, value, "input", false}).value_or(false);
    page.posx = Number({number, id, value, "posx", true}).value_or(0.0);
    page.posy = Number({number, id, value, "posy", true}).value_or(0.0);
    page.arrows = Arrows(number, id, value);
    if (faults_ != before) return std::nullopt;
    return std::pair{id, std::move(page)};
  }

 private:
  // One field of a page or an arrow, with what the trace line names.
  struct Field {
    // Holds a reference and views, not copies; each Field is built for a single call and must not
    // be kept.
    int page;
    std::string_view id;
    const Value& record;
    std::string_view key;
    bool required;
  };

  // A null result has already been reported if the field was required, so callers return without a
  // second trace line.
  const Value* Find(const Field& f) {
    const auto it = f.record.find(std::string(f.key));
    if (it != f.record.end()) return &*it;
    if (f.required) Fault(f.page, f.id, fmt::format("no '{}'", f.key));
    return nullptr;
  }

  std::optional<bool> Flag(const Field& f) {
    const Value* v = Find(f);
    if (!v) return std::nullopt;
    if (v->is_boolean()) return v->get<bool>();
    Fault(f.page, f.id, fmt::format("'{}' must be true or false", f.key));
    return std::nullopt;
  }

  std::optional<double> Number(const Field& f) {
    const Value* v = Find(f);
    if (!v) return std::nullopt;
    if (v->is_number()) return v->get<double>();
    Fault(f.page, f.id, fmt::format("'{}' must be a number", f.key));
    return std::nullopt;
  }

  // Both a wrong type and a badly formed name give the same fault.
  std::optional<std::string> Name(const Field& f) {
    const Value* v = Find(f);
    if (!v) return std::nullopt;
    if (v->is_string() && IsName(v->get_ref<const std::string&>())) return v->get<std::string>();
    Fault(f.page, f.id, fmt::format("'{}' must be a name of [a-z0-9_]", f.key));
    return std::nullopt;
  }

  // No "arrows" field means no arrows and no fault. Three arrows pass; a fourth rejects the list
  // before any arrow is read.
  std::vector<TutorialArrow> Arrows(int number, std::string_view id, const Value& page) {
    const auto it = page.find("arrows");
    if (it == page.end()) return {};
    if (!it->is_array() || it->size() > kMaxArrows) {
      Fault(number, id, fmt::format("'arrows' must be a list of up to {} arrows", kMaxArrows));
      return {};
    }
    std::vector<TutorialArrow> arrows;
    for (const Value& arrow : *it) {
      if (!arrow.is_object()) {
        Fault(number, id, "an arrow is not a record");
        // The remaining arrows are still checked, so their faults reach the log too.
        continue;
      }
      for (const auto& [key, field] : arrow.items())
        if (!Known(kArrowFields, key))
          Fault(number, id, fmt::format("unknown arrow field '{}'", platform::ForTrace(key)));
      arrows.push_back({.pos_x = Number({number, id, arrow, "pos_x", true}).value_or(0.0),
                        .pos_y = Number({number, id, arrow, "pos_y", true}).value_or(0.0),
                        .ang = Number({number, id, arrow, "ang", true}).value_or(0.0),
                        .target = Name({number, id, arrow, "target", true}).value_or("")});
    }
    return arrows;
  }

  std::string_view file_;
  platform::Log& log_;
  int faults_ = 0;
};

}  // namespace

std::optional<TutorialPages> LoadTutorialPages(platform::SceneLoader& loader, platform::Log& log,
                                               const std::filesystem::path& assets_root) {
  // The file's path is joined to the assets root, while trace lines name only the relative path.
  const std::optional<Value> value = loader.ReadSceneFile(assets_root / kTutorialPagesFile);
  if (!value) {
    PageChecker(kTutorialPagesFile, log).Fault(0, "", "the file does not load");
    return std::nullopt;
  }
  return ReadTutorialPages(*value, kTutorialPagesFile, log);
}

std::optional<TutorialPages> ReadTutorialPages(const Value& table, std::string_view file,
                                               platform::Log& log) {
  PageChecker check(file, log);
  const Value* list = check.Pages(table);
  if (!list) return std::nullopt;
  TutorialPages pages;
  int number = 0;
  for (const Value& value : *list) {
    ++number;
    auto page = check.Page(number, value);
    // emplace keeps the first page with an id and reports the second as a fault. The id is copied
    // into the map, so page->first can still be named in the trace.
    if (page && !pages.emplace(page->first, std::move(page->second)).second)
      check.Fault(number, page->first, "the page is given twice");
  }
  // An empty list has no faults and gives an empty table, which differs from the nothing returned
  // for a faulty one.
  if (check.faults() > 0) return std::nullopt;
  return pages;
}

// Page "tutorial_hint" gives "str_tutorial_hint".
std::string TutorialText(const std::string& page) { return "str_" + page; }

// The keys are the same four that kArrowFields accepts; a page without arrows gives an empty list.
platform::Value ArrowsValue(const TutorialPage& page) {
  platform::Value list = platform::Value::array();
  for (const TutorialArrow& a : page.arrows)
    list.push_back({{"pos_x", a.pos_x}, {"pos_y", a.pos_y}, {"ang", a.ang}, {"target", a.target}});
  return list;
}

}  // namespace game
