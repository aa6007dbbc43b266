/*
 * Holds the fixed layout of the book and turns its saved fields into a BookState and back.
 * CheckedBook checks the page, the flags and the flowers independently, so one malformed field
 * falls back to its default without losing the other two. A field that is absent takes the same
 * default silently, while a malformed one is traced. FlagsValue and FlowersValue write the shapes
 * that these checks accept, so a change to either side needs the other changed too.
 */
#include "game/levels/levelext/ho_hoknowledge/knowledge_book.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/profile/field_reader.h"
#include "game/shared/profile/saved_state.h"
#include "platform/log.h"

namespace game::levelext {

using platform::Value;

namespace {

constexpr const char* kPageField = "current_page";
constexpr const char* kFlagsField = "is_show_bbt";
constexpr const char* kFlowersField = "flowers_found";

// Indexed by page minus one. The flower item obj_6 is not listed, just its four flowers, and obj_2
// lies alone on the last page.
const std::array<std::vector<std::string>, kBookPages> kPageTable = {{
    {"obj_1", "obj_3", "obj_4", "obj_5"},
    {"obj_6_1", "obj_6_2", "obj_6_3", "obj_6_4", "obj_7", "obj_8"},
    {"obj_9", "obj_10", "obj_11", "obj_12"},
    {"obj_2"},
}};

void Traced(platform::Log& log, const std::string& scene, const char* field, const Value& value,
            const std::string& taken) {
  log.Write(fmt::format("{}: saved {} {} is not well formed; {} taken", scene, field,
                        platform::ForTrace(value), taken));
}

int CheckedPage(const Value& extra, const std::string& scene, platform::Log& log) {
  const auto it = extra.find(kPageField);
  if (it == extra.end()) return 1;
  // The range is checked before the cast to int, and later code indexes arrays with page minus
  // one. A saved 0 or 5 therefore becomes page 1.
  if (IntegerIn(*it, 1, kBookPages)) return static_cast<int>(it->get<long long>());
  Traced(log, scene, kPageField, *it, "page 1");
  return 1;
}

std::array<bool, kBookPages> CheckedFlags(const Value& extra, const std::string& scene,
                                          platform::Log& log) {
  BookState fresh;
  const auto it = extra.find(kFlagsField);
  if (it == extra.end()) return fresh.show_bbt;
  // The flags are taken whole or not at all: a list of two booleans is refused, and the defaults
  // false, true, true, true are used instead of a mix.
  const bool well_formed =
      it->is_array() && it->size() == kBookPages &&
      std::all_of(it->begin(), it->end(), [](const Value& v) { return v.is_boolean(); });
  if (!well_formed) {
    Traced(log, scene, kFlagsField, *it, "the first entry's flags");
    return fresh.show_bbt;
  }
  std::array<bool, kBookPages> flags{};
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = (*it)[i].get<bool>();
  return flags;
}

// Only the four flowers, each once; any other row is dropped.
std::vector<std::string> CheckedFlowers(const Value& extra, const std::string& scene,
                                        platform::Log& log) {
  std::vector<std::string> flowers;
  const auto it = extra.find(kFlowersField);
  if (it == extra.end()) return flowers;
  if (!it->is_array()) {
    Traced(log, scene, kFlowersField, *it, "no flower");
    return flowers;
  }
  const saved::ListTrace trace{.where = scene, .what = "flowers"};
  // The limit is the number of flowers, four. A list that Fits refuses yields no flowers at all.
  if (!saved::Fits(*it, FlowerNames().size(), trace, log)) return flowers;
  std::size_t dropped = 0;
  for (const Value& row : *it) {
    // The type is tested first because get<std::string>() needs a string row.
    const bool flower = row.is_string() && IsFlower(row.get<std::string>());
    // Keeps the first of each flower, in saved order. Rows obj_6_3, obj_6_3 and 7 leave one flower
    // and two dropped. Without the duplicate test, repeated rows could reach the count of four
    // that completes the item.
    if (flower &&
        std::find(flowers.begin(), flowers.end(), row.get<std::string>()) == flowers.end()) {
      flowers.push_back(row.get<std::string>());
      continue;
    }
    ++dropped;
  }
  saved::RowsDropped(dropped, trace, log);
  return flowers;
}

}  // namespace

const std::vector<std::string>& PageObjects(int page) {
  // A static empty list, so that the returned reference stays valid for a page outside 1 to 4.
  static const std::vector<std::string> kNone;
  if (page < 1 || page > kBookPages) return kNone;
  return kPageTable[static_cast<std::size_t>(page - 1)];
}

// Gives 0 for obj_6 itself, since the pages list its flowers and not the item.
int PageOf(const std::string& name) {
  for (int p = 1; p <= kBookPages; ++p) {
    const std::vector<std::string>& objects = PageObjects(p);
    if (std::find(objects.begin(), objects.end(), name) != objects.end()) return p;
  }
  return 0;
}

const std::vector<std::string>& FlowerNames() {
  static const std::vector<std::string> kFlowers = {"obj_6_1", "obj_6_2", "obj_6_3", "obj_6_4"};
  return kFlowers;
}

bool IsFlower(const std::string& name) {
  const std::vector<std::string>& flowers = FlowerNames();
  return std::find(flowers.begin(), flowers.end(), name) != flowers.end();
}

std::string ItemOf(const std::string& name) { return IsFlower(name) ? kFlowerItem : name; }

// Follows the pages from first to last, with obj_6 standing once where its four flowers lie. Both
// the panel's rows and its pictures are walked in this order.
const std::vector<std::string>& PanelOrder() {
  static const std::vector<std::string> kOrder = {"obj_1",  "obj_3",  "obj_4",  "obj_5",
                                                  "obj_6",  "obj_7",  "obj_8",  "obj_9",
                                                  "obj_10", "obj_11", "obj_12", "obj_2"};
  return kOrder;
}

BookState CheckedBook(const SavedBookRequest& request, platform::Log& log) {
  BookState state;
  // A null pointer or a value that is not an object gives the fresh book, with no trace.
  if (!request.extra || !request.extra->is_object()) return state;
  const Value& extra = *request.extra;
  state.page = CheckedPage(extra, request.scene, log);
  state.show_bbt = CheckedFlags(extra, request.scene, log);
  state.flowers = CheckedFlowers(extra, request.scene, log);
  return state;
}

// Position i holds the flag of page i + 1, the order in which CheckedFlags reads it.
Value FlagsValue(const std::array<bool, kBookPages>& flags) {
  Value out = Value::array();
  for (bool flag : flags) out.push_back(flag);
  return out;
}

Value FlowersValue(const std::vector<std::string>& flowers) {
  Value out = Value::array();
  for (const std::string& flower : flowers) out.push_back(flower);
  return out;
}

}  // namespace game::levelext
