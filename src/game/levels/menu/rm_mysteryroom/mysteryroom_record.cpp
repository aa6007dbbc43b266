/*
 * Repairs and updates the room's saved record inside the progress set, tolerating a missing or
 * wrongly typed value at each level. Reads go through EnsureRecord, which checks the indexes, and
 * writes go through Record, which makes sure there is an object to write into. Wins live apart
 * from the record, as events in the same set, until SweepWins turns them into module names in its
 * state list.
 */
#include "game/levels/menu/rm_mysteryroom/mysteryroom_record.h"

#include <algorithm>

#include "game/levels/menu/rm_mysteryroom/carousel_index.h"

namespace game::mysteryroom {

using platform::Value;

namespace {

Value FreshRecord() {
  return Value{{"current", Value{{"mg", 1}, {"ho", 1}}}, {"state", Value::array()}};
}

// The reference points into scr and is good only until the record is replaced.
Value& Record(ProgressSet& scr) {
  if (!scr.mysteryroom || !scr.mysteryroom->is_object()) scr.mysteryroom = FreshRecord();
  return *scr.mysteryroom;
}

void NoteWon(Value& record, const std::string& module) {
  if (!record.contains("state") || !record["state"].is_array()) record["state"] = Value::array();
  Value& state = record["state"];
  if (std::find(state.begin(), state.end(), Value(module)) == state.end()) state.push_back(module);
}

}  // namespace

// Cuts at the first underscore only, so "ho_a_b" gives "a_b"; a name without one is kept whole.
std::string SceneName(std::string_view module) {
  const std::size_t prefix = module.find('_');
  return std::string(prefix == std::string_view::npos ? module : module.substr(prefix + 1));
}

std::string WinEvent(std::string_view module) { return "win_" + SceneName(module); }

ReplayIndexes EnsureRecord(ProgressSet& scr, const RecordContext& context) {
  // Has to come before Record, which overwrites the bad value. A merely absent record is created
  // without a trace line.
  if (scr.mysteryroom && !scr.mysteryroom->is_object())
    context.log.Write("rm_mysteryroom: saved record is not a record, made afresh");
  Value& record = Record(scr);
  if (!record.contains("current") || !record["current"].is_object()) {
    context.log.Write("rm_mysteryroom: saved indexes missing, 1 and 1 taken");
    record["current"] = Value{{"mg", 1}, {"ho", 1}};
  }
  const Value& current = record["current"];
  // A missing kind becomes null, which SavedIndex turns into 1. The corrected index is only
  // returned; the saved value changes at the next WriteIndex.
  const auto saved = [&](const char* kind) {
    return current.contains(kind) ? current[kind] : Value();
  };
  return {.mg = SavedIndex(saved("mg"),
                           {.length = context.mg_length, .log = context.log, .what = "mg"}),
          .ho = SavedIndex(saved("ho"),
                           {.length = context.ho_length, .log = context.log, .what = "ho"})};
}

void WriteIndex(ProgressSet& scr, std::string_view kind, int index) {
  Value& record = Record(scr);
  if (!record.contains("current") || !record["current"].is_object())
    record["current"] = Value{{"mg", 1}, {"ho", 1}};
  record["current"][std::string(kind)] = index;
}

std::vector<std::string> PrepareWinEntries(ProgressSet& scr,
                                           const std::vector<std::string>& win_events) {
  std::vector<std::string> active;
  for (const std::string& event : win_events) {
    // An existing entry is left untouched, and a newly created one is never reported as active.
    const auto [it, created] = scr.events.try_emplace(event);
    if (!created && (it->second.done == 1 || it->second.start == 1)) active.push_back(event);
  }
  return active;
}

void SweepWins(ProgressSet& scr, const std::vector<ReplaySceneRow>& rows) {
  for (const ReplaySceneRow& row : rows) {
    const auto win = scr.events.find(WinEvent(row.module));
    // A replay that was started but not won keeps its entry, so it can be resumed.
    if (win == scr.events.end() || win->second.done != 1) continue;
    const auto opened = scr.events.find("opn_" + SceneName(row.module));
    if (opened != scr.events.end()) opened->second.done = 0;
    win->second.done = 0;
    win->second.start = 0;
    NoteWon(Record(scr), row.module);
  }
}

}  // namespace game::mysteryroom
