/*
 * Reads the jigsaw's saved state out of a loosely typed profile record: each lookup tests that the
 * record is an object and that the value has a usable type, and otherwise falls back to false or
 * page 1.
 */
#include "game/levels/menu/rm_collectibles2/puzzle_keys.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace game::jigsaw {

using platform::Value;

namespace {

constexpr const char* kPage = "current_page";

}  // namespace

bool IsPlaced(const Value& record, int puzzle, int piece) {
  if (!record.is_object()) return false;
  const auto it = record.find(PlacedKey(puzzle, piece));
  return it != record.end() && it->is_boolean() && it->get<bool>();
}

int PlacedCount(const Value& record, int puzzle) {
  int count = 0;
  for (int i = 1; i <= PieceCount(puzzle); ++i)
    if (IsPlaced(record, puzzle, i)) ++count;
  return count;
}

bool IsFound(const Value& record, int piece) {
  if (!record.is_object()) return false;
  const auto it = record.find("get_collect2_obj_" + std::to_string(piece));
  if (it == record.end() || !it->is_object()) return false;
  const auto done = it->find("done");
  // The found flag sits one level down, under "done", and goes through ToBool, whereas a placed
  // flag must be a real boolean.
  return done != it->end() && platform::ToBool(*done);
}

int CurrentPage(Value& record, platform::Log& log) {
  if (!record.is_object()) return 1;
  const auto it = record.find(kPage);
  if (it == record.end()) {
    record[kPage] = 1;
    return 1;
  }
  if (it->is_number()) {
    const double page = it->get<double>();
    // With two puzzles 2.0 is taken as page 2, while 1.5 and 3 fall through to the log line; the
    // bad value stays in the record.
    if (page == std::floor(page) && page >= 1 && page <= kPuzzles) return static_cast<int>(page);
  }
  log.Write(fmt::format("rm_collectibles2: saved page {} is no page; page 1 shown", it->dump()));
  return 1;
}

}  // namespace game::jigsaw
