/*
 * Holds one parsed JSON tree in root_ and answers typed lookups from it. Load replaces the tree
 * only once the file has been read, parsed and found to be an object. The getters go through Find
 * and FindIn, and turn an absent or unusable value into a fallback or null. Pointers from Table
 * lead into root_, so they must not be kept across a successful Load.
 */
#include "platform/config.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/atomic_file.h"
#include "platform/bounded_json.h"

namespace platform {
namespace {

// Far deeper than any real configuration; a deeper file is refused while it
// is read.
constexpr int kMaxConfigDepth = 64;

// Looks the key up as written first, then splits it at each dot in turn.
const Value* FindIn(const Value& table, std::string_view key) {
  // Also ends the recursion: a plain value has no keys below it, and a key with a trailing dot
  // leaves an empty rest.
  if (!table.is_object() || key.empty()) return nullptr;
  const auto whole = table.find(key);
  if (whole != table.end()) return &*whole;
  // For "a.b.c" this tries "a" with the rest "b.c", then "a.b" with the rest "c". A head that
  // exists but lacks the rest does not end the search, so a longer head containing a dot still
  // gets its turn.
  for (std::size_t dot = key.find('.'); dot != std::string_view::npos;
       dot = key.find('.', dot + 1)) {
    const auto head = table.find(key.substr(0, dot));
    if (head == table.end()) continue;
    if (const Value* found = FindIn(*head, key.substr(dot + 1))) return found;
  }
  return nullptr;
}

std::string_view ModeKey(std::string_view mode_name) {
  return mode_name == "advanced" ? std::string_view("adv") : mode_name;
}

}  // namespace

bool Config::Load(const std::filesystem::path& json_file) {
  const std::optional<std::string> file_text = ReadFile(json_file);
  if (!file_text) {
    log_.Write(fmt::format("Config: cannot open {}", json_file.string()));
    return false;
  }
  // Text that is not JSON or nests too deep becomes a null value here, which the object test below
  // refuses.
  Value parsed = ParseBoundedJson(*file_text, kMaxConfigDepth).value.value_or(Value());
  if (!parsed.is_object()) {
    log_.Write(fmt::format("Config: {} is not a JSON object", json_file.string()));
    return false;
  }
  root_ = std::move(parsed);
  return true;
}

const Value* Config::Find(std::string_view key) const { return FindIn(root_, key); }

double Config::Number(std::string_view key, double fallback) const {
  const Value* v = Find(key);
  if (!v) return fallback;
  const double n = ToNumber(*v, fallback);
  // An infinity or NaN would slip through later range comparisons, so it gives way to the
  // fallback.
  return std::isfinite(n) ? n : fallback;
}

std::string Config::Text(std::string_view key, std::string_view fallback) const {
  const Value* v = Find(key);
  // Strings are taken directly because dump() would add quotes and escapes.
  if (v && v->is_string()) return v->get<std::string>();
  if (v && (v->is_number() || v->is_boolean())) return v->dump();
  return std::string(fallback);
}

const Value* Config::Table(std::string_view key) const {
  const Value* v = Find(key);
  return v && v->is_structured() ? v : nullptr;
}

double Config::Recharge(std::string_view kind, std::string_view mode_name) const {
  const std::string key = fmt::format("recharge.{}.{}", kind, ModeKey(mode_name));
  const double seconds = Number(key, kDefaultRecharge);
  // Zero passes as a valid time; only values below it are replaced.
  if (seconds < 0.0) {
    log_.Write(fmt::format("Config: negative {} ignored", key));
    return kDefaultRecharge;
  }
  return seconds;
}

double Config::HintRecharge(std::string_view mode_name) const {
  return Recharge("hint", mode_name);
}

double Config::SkipRecharge(std::string_view mode_name) const {
  return Recharge("skip", mode_name);
}

int Config::InventorySlots() const {
  const double n = Number("inventory.slots", kDefaultInventorySlots);
  // Keep the conversion defined for absurd values; the caller clamps to 1..7.
  if (n < -1e6 || n > 1e6) return kDefaultInventorySlots;
  // Rounds to the nearest whole number, halves away from zero: 6.5 gives 7.
  return static_cast<int>(std::lround(n));
}

std::string Config::ProjectVersion() const {
  return Text("project.version", kDefaultProjectVersion);
}

}  // namespace platform
