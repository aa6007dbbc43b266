/*
 * Turns a walkthrough file into checked rows in passes: the fields of each row, then duplicate
 * events, unknown prerequisites and cycles, with one Checker writing and counting the faults of
 * them all. Loading looks in the process-wide cache first and stores only a table without faults.
 * The later passes index just the rows that passed the first one, so ReadRow carries the file's
 * own row number for the trace lines. The check of places is a separate step over a table already
 * read.
 */
#include "game/levels/common/walkthrough_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "game/levels/common/walkthrough_cache.h"
#include "game/levels/common/walkthrough_guard.h"
#include "platform/file_stamp.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 3> kFields = {"event", "place", "prerequisites"};

// "rm_1" passes; "Rm_1", "rm-1" and "" do not.
bool IsName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// One row as read, with its number in the file (from 1).
struct ReadRow {
  int number = 0;
  ProgressRow row;
};

// Writes each fault as it is found and counts it. The count is the only record of failure: callers
// compare it instead of looking at the values returned, which may be partial.
class Checker {
 public:
  Checker(std::string_view file, platform::Log& log) : file_(file), log_(log) {}

  void Fault(int row, std::string_view event, std::string_view fault) {
    log_.Write(fmt::format("walkthrough {} row {} '{}': {}", platform::ForTrace(file_), row,
                           platform::ForTrace(event), fault));
    ++faults_;
  }
  int faults() const { return faults_; }

  // The rows list of the table, or nothing (and a fault).
  const platform::Value* Rows(const platform::Value& table) {
    if (!table.is_object()) {
      Fault(0, "", "the file is not a record");
      return nullptr;
    }
    // An unknown field does not end the check, so the rows are still read and their faults traced
    // in the same run.
    for (const auto& [key, value] : table.items())
      if (key != "rows") Fault(0, "", fmt::format("unknown field '{}'", platform::ForTrace(key)));
    const auto it = table.find("rows");
    if (it == table.end() || !it->is_array()) {
      Fault(0, "", "no list of rows");
      return nullptr;
    }
    // A chapter with no rows would start with nothing to mark done or hint.
    if (it->empty()) {
      Fault(0, "", "no rows");
      return nullptr;
    }
    return &*it;
  }

  // The row's fields, each checked; nothing when any of them is faulty.
  std::optional<ProgressRow> Row(int number, const platform::Value& value) {
    if (!value.is_object()) {
      Fault(number, "", "the row is not a record");
      return std::nullopt;
    }
    // Read leniently before any check, so that every fault of the row can name its event; it is ""
    // when the event is missing or not text.
    const std::string event = TextOr(value, "event");
    // Comparing the count before and after lets all faults of a row be traced before it is
    // dropped: an unknown field and a missing place write two lines, and the row is refused once.
    const int before = faults_;
    for (const auto& [key, field] : value.items())
      if (std::find(kFields.begin(), kFields.end(), key) == kFields.end())
        Fault(number, event, fmt::format("unknown field '{}'", platform::ForTrace(key)));
    ProgressRow row;
    row.event = Name(number, event, value, "event");
    row.place = Name(number, event, value, "place");
    row.prerequisites = Prerequisites(number, event, value);
    if (faults_ != before) return std::nullopt;
    return row;
  }

 private:
  static std::string TextOr(const platform::Value& row, std::string_view key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
  }

  std::string Name(int number, std::string_view event, const platform::Value& row,
                   std::string_view key) {
    const auto it = row.find(key);
    if (it == row.end()) {
      Fault(number, event, fmt::format("missing field '{}'", key));
      return {};
    }
    if (!it->is_string()) {
      Fault(number, event, fmt::format("'{}' is not text", key));
      return {};
    }
    std::string name = it->get<std::string>();
    // A bad name is still returned; the raised fault count makes Row drop it.
    if (!IsName(name))
      Fault(number, event,
            fmt::format("'{}' name '{}' is outside [a-z0-9_]", key, platform::ForTrace(name)));
    return name;
  }

  std::vector<std::string> Prerequisites(int number, std::string_view event,
                                         const platform::Value& row) {
    const auto it = row.find("prerequisites");
    // No field is no list at all, kept apart from [] ({""}): the map's task
    // lights count only rows that carry a list.
    if (it == row.end()) return {};
    if (!it->is_array()) {
      Fault(number, event, "'prerequisites' is not a list");
      return {};
    }
    std::vector<std::string> names;
    bool empty_name = false;
    for (const platform::Value& v : *it) {
      if (!v.is_string()) {
        Fault(number, event, "a prerequisite is not text");
        continue;
      }
      std::string name = v.get<std::string>();
      if (name.empty()) {
        empty_name = true;
        continue;
      }
      // A badly formed name is kept in the list after its fault, so it still counts as a name in
      // the check for '' below.
      if (!IsName(name))
        Fault(number, event,
              fmt::format("prerequisite '{}' is outside [a-z0-9_]", platform::ForTrace(name)));
      names.push_back(std::move(name));
    }
    if (empty_name && !names.empty()) Fault(number, event, "'' beside other prerequisites");
    // Both [] and [""] leave no name and become {""}, while ["", "opn_hall"] is a fault. A list
    // whose items are not text also gets here, but its row is dropped by the count.
    if (names.empty()) names.emplace_back();
    return names;
  }

  std::string file_;
  platform::Log& log_;
  int faults_ = 0;
};

// Index of each event's first row; a later row of the same event is a fault.
std::map<std::string, std::size_t, std::less<>> IndexEvents(const std::vector<ReadRow>& rows,
                                                            Checker& check) {
  std::map<std::string, std::size_t, std::less<>> index;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // emplace leaves an existing entry alone, so the index stays on the first row: an event in
    // rows 2 and 5 puts the fault on row 5 and names row 2.
    const auto [it, added] = index.emplace(rows[i].row.event, i);
    if (!added)
      check.Fault(rows[i].number, rows[i].row.event,
                  fmt::format("duplicate event (first in row {})", rows[it->second].number));
  }
  return index;
}

// Prerequisite edges by row index; an unknown prerequisite is a fault.
std::vector<std::vector<std::size_t>> Edges(
    const std::vector<ReadRow>& rows, const std::map<std::string, std::size_t, std::less<>>& index,
    Checker& check) {
  std::vector<std::vector<std::size_t>> edges(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A duplicate row gets no edges, as its event is indexed at the first row. at() finds every
    // event because the index was built from these same rows.
    if (index.at(rows[i].row.event) != i) continue;
    for (const std::string& need : rows[i].row.prerequisites) {
      // "" stands for no prerequisites and is not the name of an event.
      if (need.empty()) continue;
      const auto it = index.find(need);
      // A row refused for its fields is not in the index either, so a row that needs it gets this
      // fault too.
      if (it == index.end()) {
        check.Fault(rows[i].number, rows[i].row.event,
                    fmt::format("unknown prerequisite '{}'", platform::ForTrace(need)));
        continue;
      }
      edges[i].push_back(it->second);
    }
  }
  return edges;
}

// Every back edge of a depth-first walk closes one cycle; it is named from
// its earliest row, following the prerequisites. The walk keeps its own
// stack, so a long chain of rows cannot exhaust the call stack.
void FindCycles(const std::vector<ReadRow>& rows,
                const std::vector<std::vector<std::size_t>>& edges, Checker& check) {
  // kOnPath marks exactly the rows now in `path`; kDone marks rows whose prerequisites have all
  // been followed, which are not entered again.
  enum class Mark { kNew, kOnPath, kDone };
  std::vector<Mark> mark(rows.size(), Mark::kNew);
  std::vector<std::pair<std::size_t, std::size_t>> path;  // node, next edge
  for (std::size_t root = 0; root < rows.size(); ++root) {
    if (mark[root] != Mark::kNew) continue;
    path.push_back({root, 0});
    mark[root] = Mark::kOnPath;
    while (!path.empty()) {
      auto& [node, next] = path.back();
      if (next == edges[node].size()) {
        mark[node] = Mark::kDone;
        path.pop_back();
        continue;
      }
      // `next` is advanced before anything is pushed: push_back may move the elements of `path`,
      // after which `node` and `next` must not be used.
      const std::size_t to = edges[node][next++];
      if (mark[to] == Mark::kNew) {
        mark[to] = Mark::kOnPath;
        path.push_back({to, 0});
        continue;
      }
      // A finished row reached again is only a prerequisite shared by several rows, not a cycle.
      if (mark[to] != Mark::kOnPath) continue;
      std::vector<std::size_t> cycle;
      auto from =
          std::find_if(path.begin(), path.end(), [to](const auto& p) { return p.first == to; });
      for (; from != path.end(); ++from) cycle.push_back(from->first);
      // With rows 0, 4, 1, 3 on the path and an edge from 3 back to 4, the cycle is 4, 1, 3 and
      // turns into 1, 3, 4; row 0 only leads to it. A row that needs itself is a cycle of one,
      // named "a -> a".
      std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
      std::string names;
      for (std::size_t i : cycle) names += rows[i].row.event + " -> ";
      names += rows[cycle.front()].row.event;
      check.Fault(rows[cycle.front()].number, rows[cycle.front()].row.event, "cycle " + names);
    }
  }
}

// The file's value within the walkthrough's bounds, read through the scene
// loader's guarded reader, or why there is none.
GuardedWalkthrough ReadGuarded(platform::SceneLoader& loader, const std::filesystem::path& file) {
  if (std::string fault = WalkthroughSizeFault(file); !fault.empty())
    return {std::nullopt, std::move(fault)};
  const std::optional<std::string> text = loader.ReadSceneText(file);
  if (!text) return {std::nullopt, "the file does not load"};
  return ParseWalkthroughText(*text);
}

}  // namespace

std::string WalkthroughFileOf(std::string_view chapter) {
  return fmt::format("levels/{}/walkthrough.json", chapter);
}

WalkthroughTable LoadWalkthroughFile(platform::SceneLoader& loader, platform::Log& log,
                                     const WalkthroughSource& source) {
  const std::filesystem::path file = source.assets_root / source.file;
  WalkthroughCache& cache = WalkthroughCache::Shared();
  // Without a stamp the cache is neither asked nor filled. A hit returns a copy of the rows, so a
  // caller may change or clear its table without touching the cache.
  const std::optional<platform::FileStamp> stamp = platform::StampOf(file);
  if (stamp)
    if (const std::shared_ptr<const WalkthroughCache::Rows> kept = cache.Find(file, *stamp))
      return {.rows = *kept, .faults = 0};
  const GuardedWalkthrough guarded = ReadGuarded(loader, file);
  if (!guarded.value) {
    // This checker only writes the line and is gone after it, so the count of 1 is set by hand
    // below.
    Checker(source.file, log).Fault(0, "", guarded.fault);
    return {.rows = {}, .faults = 1};
  }
  WalkthroughTable table = ReadWalkthrough(*guarded.value, source.file, log);
  // The kept rows have passed the checks of ReadWalkthrough but not those of
  // CheckWalkthroughPlaces, which works on the caller's table.
  if (stamp && table.Ok()) cache.Keep(file, *stamp, table.rows);
  return table;
}

WalkthroughTable ReadWalkthrough(const platform::Value& table, std::string_view file,
                                 platform::Log& log) {
  Checker check(file, log);
  // Without a list the fault is already counted, and the passes below run over no rows.
  const platform::Value* list = check.Rows(table);
  std::vector<ReadRow> rows;
  if (list) {
    int number = 0;
    for (const platform::Value& value : *list) {
      // Counted for refused rows too: if row 2 of 3 is faulty, `rows` holds numbers 1 and 3 at
      // indexes 0 and 1.
      ++number;
      if (std::optional<ProgressRow> row = check.Row(number, value))
        rows.push_back({number, std::move(*row)});
    }
  }
  const auto index = IndexEvents(rows, check);
  FindCycles(rows, Edges(rows, index, check), check);
  // Taken after the last pass, so one fault anywhere leaves the table without rows.
  WalkthroughTable out{.rows = {}, .faults = check.faults()};
  if (out.Ok())
    for (ReadRow& r : rows) out.rows.push_back(std::move(r.row));
  return out;
}

// A table refused earlier has no rows, so nothing is added and its fault count stays. Otherwise
// two unknown places make the count 2 and empty the table, and Ok() turns false.
void CheckWalkthroughPlaces(WalkthroughTable& table, const WalkthroughPlaces& places,
                            platform::Log& log) {
  const auto holds = [](const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  Checker check(places.file, log);
  // A table that was read whole has one row per row of its file.
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const ProgressRow& row = table.rows[i];
    if (holds(places.modules, row.place) || holds(places.composites, row.place)) continue;
    check.Fault(static_cast<int>(i) + 1, row.event,
                fmt::format("place '{}' is neither a module of the chapter nor one of its "
                            "composite items",
                            platform::ForTrace(row.place)));
  }
  if (check.faults() == 0) return;
  table.faults += check.faults();
  table.rows.clear();
}

}  // namespace game
