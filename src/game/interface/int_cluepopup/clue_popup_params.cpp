/*
 * Turns a loosely typed record into CluePopupParams and builds the suffix shared by the names of a
 * chain's objects. A missing or wrongly typed field falls back to its default, and only a value
 * that is no record at all yields none. The end operation becomes a closure that holds names and
 * resolves them on each call.
 */
#include "game/interface/int_cluepopup/clue_popup_params.h"

#include <fmt/format.h>

#include "game/shared/world.h"

namespace game {

using platform::Value;

namespace {

// A missing key and a value of another type both give none, so callers cannot tell them apart.
std::optional<std::string> Text(const Value& record, const char* key) {
  if (!record.contains(key) || !record[key].is_string()) return std::nullopt;
  return record[key].get<std::string>();
}

// Both coordinates are needed; a record with only pos_x counts as having no position, and the
// chain then starts from its light.
std::optional<platform::Vec2> Position(const Value& record) {
  if (!record.contains("position") || !record["position"].is_object()) return std::nullopt;
  const Value& p = record["position"];
  if (!p.contains("pos_x") || !p.contains("pos_y") || !p["pos_x"].is_number() ||
      !p["pos_y"].is_number())
    return std::nullopt;
  return platform::Vec2{p["pos_x"].get<double>(), p["pos_y"].get<double>()};
}

// Looked up by name when it runs, never evaluated.
std::function<void()> EndOperation(World& world, const Value& record) {
  if (!record.contains("func_end") || !record["func_end"].is_object()) return {};
  const Value& ref = record["func_end"];
  const std::optional<std::string> module = Text(ref, "module");
  const std::optional<std::string> op = Text(ref, "operation");
  if (!module || !op) {
    world.log().Write("int_cluepopup: an end operation needs a module and an operation name");
    return {};
  }
  World* w = &world;
  // The two names are copied, so the closure does not depend on the record, but the world must
  // outlive it.
  return [w, module = *module, op = *op] {
    const GameModule* found = w->Find(module);
    if (!found || !found->CallOperation(op))
      w->log().Write(fmt::format("int_cluepopup: no operation {}.{}", module, op));
  };
}

}  // namespace

std::optional<CluePopupParams> CluePopupParamsFrom(World& world, const Value& record) {
  if (!record.is_object()) {
    world.log().Write("int_cluepopup: the chain's parameters are not a record");
    return std::nullopt;
  }
  CluePopupParams params;
  params.loc_name = Text(record, "loc_name");
  params.obj_name = Text(record, "obj_name").value_or("");
  params.position = Position(record);
  // Only an integer replaces the default: 2.5 leaves the count at 3. Zero and negative numbers
  // pass here and are refused by Show.
  if (record.contains("count") && record["count"].is_number_integer())
    params.count = record["count"].get<int>();
  params.func_end = EndOperation(world, record);
  return params;
}

// For loc "hall", obj "key" and i 2 the suffix is "_hall_key_2".
std::string ClueNames::Suffix(int i) const { return fmt::format("_{}_{}_{}", loc, obj, i); }

}  // namespace game
