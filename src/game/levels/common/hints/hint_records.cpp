/*
 * Stores hint records by event in the rules module's table and reads them back. The table holds
 * plain values, which cannot carry a function, so custom hint functions live beside it in
 * `custom_` under the same event. Add writes both places and Find joins them again.
 */
#include "game/levels/common/hints/hint_records.h"

#include <array>

#include <fmt/format.h>

#include "game/levels/common/common_impl_module.h"
#include "game/shared/world.h"

namespace game {

namespace {

using platform::Value;

// A missing field gets no key at all, so Text reads it back as none.
void Put(Value& v, const char* key, const std::optional<std::string>& text) {
  if (text) v[key] = *text;
}

std::optional<std::string> Text(const Value& v, const char* key) {
  const auto it = v.find(key);
  // A value of another type counts as absent, which keeps the string conversion below from
  // throwing.
  if (it == v.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

bool HintRecords::IsKnownType(std::string_view type) {
  static constexpr std::array<std::string_view, 5> kTypes = {"get", "use", "click", "win",
                                                             "custom_hint"};
  for (std::string_view t : kTypes)
    if (t == type) return true;
  return false;
}

HintTable* HintRecords::Table() const {
  auto* rules = world_.FindAs<CommonImplModule>("common_impl");
  return rules ? &rules->hint() : nullptr;
}

void HintRecords::Add(const std::string& event, const HintRecord& record) {
  HintTable* table = Table();
  // A refused record leaves an earlier one for the same event in place; an accepted one replaces
  // it.
  if (event.empty() || record.room.empty() || !IsKnownType(record.type) || !table) {
    world_.log().Write(fmt::format("AddHintRecord( '{}' ): refused (type '{}', room '{}')", event,
                                   record.type, record.room));
    return;
  }
  table->records[event] = ToValue(record);
  // Replacing a record that had a function with one that has none must drop the old function, or
  // Find would attach it to the new record.
  if (record.custom_hint_func)
    custom_[event] = record.custom_hint_func;
  else
    custom_.erase(event);
}

// Tests the key only, so an entry that is not an object counts here although Find returns none for
// it.
bool HintRecords::Has(std::string_view event) const {
  const HintTable* table = Table();
  return table && table->records.find(event) != table->records.end();
}

std::optional<HintRecord> HintRecords::Find(std::string_view event) const {
  const HintTable* table = Table();
  if (!table) return std::nullopt;
  const auto it = table->records.find(event);
  if (it == table->records.end() || !it->second.is_object()) return std::nullopt;
  // The caller gets a copy, so changing it does not change the table.
  HintRecord record = FromValue(it->second);
  const auto fn = custom_.find(event);
  if (fn != custom_.end()) record.custom_hint_func = fn->second;
  return record;
}

Value HintRecords::ToValue(const HintRecord& record) {
  Value v = Value::object();
  v["type"] = record.type;
  v["room"] = record.room;
  Put(v, "zz", record.zz);
  Put(v, "zz_gate", record.zz_gate);
  Put(v, "get_obj", record.get_obj);
  Put(v, "inv_obj", record.inv_obj);
  Put(v, "use_place", record.use_place);
  Put(v, "clk_place", record.clk_place);
  Put(v, "clk_obj", record.clk_obj);
  // Only a flag is stored, and FromValue does not read it: the function comes back through Find
  // alone.
  if (record.custom_hint_func) v["custom_hint_func"] = true;
  return v;
}

HintRecord HintRecords::FromValue(const Value& value) {
  HintRecord r;
  if (!value.is_object()) return r;
  // A missing type or room becomes an empty string, while the other fields stay unset.
  r.type = Text(value, "type").value_or("");
  r.room = Text(value, "room").value_or("");
  r.zz = Text(value, "zz");
  r.zz_gate = Text(value, "zz_gate");
  r.get_obj = Text(value, "get_obj");
  r.inv_obj = Text(value, "inv_obj");
  r.use_place = Text(value, "use_place");
  r.clk_place = Text(value, "clk_place");
  r.clk_obj = Text(value, "clk_obj");
  return r;
}

}  // namespace game
