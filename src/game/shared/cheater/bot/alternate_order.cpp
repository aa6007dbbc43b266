/*
 * Cuts the rows into stretches that end at room openings and walks each one backwards from its
 * last event through the prerequisites. BuildAlternateOrder gets a stretch from NextSegment, fills
 * a lookup table from it and hands that to a new PassWalk. The passes append to one shared output
 * list, which also tells a later pass what is already placed, so the stretches must run in row
 * order. Exchange sorts a prerequisite list by kind before the walk descends into it.
 */
#include "game/shared/cheater/bot/alternate_order.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string_view>

#include "game/shared/cheater/bot/name_prefix.h"

namespace game::bot {

namespace {

// A hidden-object win written as "win_" + letters + at most one digit + "ho".
bool IsHoWinName(const std::string& event) {
  // At least one letter must stand before "ho", so win_attic2ho matches and plain win_ho does not;
  // GoesAfterUseAndClick covers that one by prefix.
  static const std::regex kHoWin("^win_[A-Za-z]+[0-9]?ho$");
  return std::regex_match(event, kHoWin);
}

bool GoesAfterUseAndClick(const std::string& e) {
  return Begins(e, "get") || Begins(e, "win_ho") || IsHoWinName(e);
}

bool IsUseOrClick(const std::string& e) { return Begins(e, "use") || Begins(e, "clk"); }

// Names of no listed kind keep their index. From get_a, use_b, clk_c the swaps give use_b, get_a,
// clk_c, then clk_c, get_a, use_b, and last clk_c, use_b, get_a.
void Exchange(std::vector<std::string>& list) {
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j) {
      const bool swap = (Begins(list[i], "use") && Begins(list[j], "clk")) ||
                        (GoesAfterUseAndClick(list[i]) && IsUseOrClick(list[j]));
      if (swap) std::swap(list[i], list[j]);
    }
}

struct Segment {
  std::size_t first = 0;
  std::size_t last = 0;
  bool final_pass = false;
};

// Needs at least one row, as the fallback takes size minus one. The first opening met is passed
// over because a later stretch starts on it: with openings at rows 0, 2 and 4 of five, the
// stretches are 0 to 2, then 2 to 4 as the final one.
Segment NextSegment(const std::vector<ProgressRow>& rows, std::size_t scan) {
  bool passed_first = false;
  for (std::size_t i = scan; i < rows.size(); ++i) {
    if (!IsRoomOpening(rows[i].event)) continue;
    if (!passed_first) {
      passed_first = true;
      continue;
    }
    return {scan, i, i + 1 == rows.size()};
  }
  return {scan, rows.size() - 1, true};
}

using Prerequisites = std::map<std::string, std::vector<std::string>>;

class PassWalk {
 public:
  PassWalk(Prerequisites table, const Prerequisites& all, std::vector<std::string>& out,
           const TraceFn& trace)
      : table_(std::move(table)), all_(all), out_(out), trace_(trace) {}

  // An entry is appended after its own prerequisites. The event itself is left to the caller, so a
  // stretch's last event enters through a later pass or the closing loop of BuildAlternateOrder.
  void Walk(const std::string& event) {
    const std::vector<std::string>* prerequisites = ListOf(event);
    if (!prerequisites || walked_.count(event)) return;
    if (path_.count(event)) {
      if (trace_) trace_("bot: the prerequisites of '" + event + "' run in a circle");
      return;
    }
    path_.insert(event);
    // A copy, so that the reordering does not touch the tables.
    std::vector<std::string> list = *prerequisites;
    Exchange(list);
    for (const std::string& entry : list) {
      Walk(entry);
      if (std::find(out_.begin(), out_.end(), entry) == out_.end()) out_.push_back(entry);
    }
    path_.erase(event);
    walked_.insert(event);
  }

 private:
  // An event of an earlier stretch that no walk has put in the order yet is
  // walked through its own prerequisites: taken as a leaf, it would come
  // before them (a use before its item's pick-up).
  const std::vector<std::string>* ListOf(const std::string& event) const {
    if (auto it = table_.find(event); it != table_.end()) return &it->second;
    if (std::find(out_.begin(), out_.end(), event) != out_.end()) return nullptr;
    auto it = all_.find(event);
    return it == all_.end() ? nullptr : &it->second;
  }

  Prerequisites table_;
  const Prerequisites& all_;
  std::vector<std::string>& out_;
  const TraceFn& trace_;
  std::set<std::string> path_;
  std::set<std::string> walked_;
};

}  // namespace

bool IsRoomOpening(const std::string& event) {
  return Begins(event, "opn_") && !Begins(event, "opn_mg") && !Begins(event, "opn_ho");
}

std::vector<std::string> BuildAlternateOrder(const std::vector<ProgressRow>& source,
                                             const TraceFn& trace) {
  std::vector<ProgressRow> rows = source;
  for (ProgressRow& row : rows)
    if (row.prerequisites.empty()) row.prerequisites = {""};
  Prerequisites all;
  // When an event has several rows, the last one's prerequisites count.
  for (const ProgressRow& row : rows) all[row.event] = row.prerequisites;
  std::vector<std::string> out;
  for (std::size_t scan = 0; !rows.empty();) {
    const Segment seg = NextSegment(rows, scan);
    Prerequisites table;
    for (std::size_t i = seg.first; i <= seg.last; ++i)
      table[rows[i].event] = rows[i].prerequisites;
    PassWalk(std::move(table), all, out, trace).Walk(rows[seg.last].event);
    if (seg.final_pass) break;
    scan = seg.last;
  }
  // The blank prerequisite given to rows without any is collected by the walk like a name, and
  // leaves the order here.
  std::erase(out, std::string());
  for (const ProgressRow& row : rows)
    if (!row.event.empty() && std::find(out.begin(), out.end(), row.event) == out.end())
      out.push_back(row.event);
  return out;
}

}  // namespace game::bot
