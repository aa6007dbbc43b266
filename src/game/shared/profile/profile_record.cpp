#include "game/shared/profile/profile_record.h"

#include <fmt/format.h>

namespace game {

using platform::Value;

namespace {

// Takes a known field out of `rest`, so what remains is what we do not know.
Value Take(Value& rest, const char* key) {
  if (!rest.is_object()) return nullptr;
  auto it = rest.find(key);
  if (it == rest.end()) return nullptr;
  Value v = std::move(*it);
  rest.erase(it);
  return v;
}

int TakeFlag(Value& rest, const char* key, int fallback, platform::Log& log) {
  Value v = Take(rest, key);
  if (v.is_null()) return fallback;
  if (v.is_number_integer() && (v.get<long long>() == 0 || v.get<long long>() == 1)) return v.get<int>();
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  log.Write(fmt::format("profile record: '{}' is not 0 or 1, taken as {}", key, fallback));
  return fallback;
}

ProgressEntry EntryFromValue(const Value& v, platform::Log& log) {
  ProgressEntry e;
  if (!v.is_object()) return e;
  Value rest = v;
  e.done = TakeFlag(rest, "done", 0, log);
  e.start = TakeFlag(rest, "start", 0, log);
  e.extra = std::move(rest);
  return e;
}

Value EntryToValue(const ProgressEntry& e) {
  Value v = e.extra.is_object() ? e.extra : Value::object();
  v["done"] = e.done;
  v["start"] = e.start;
  return v;
}

ProgressCommon CommonFromValue(const Value& v, platform::Log& log) {
  ProgressCommon c;
  if (!v.is_object()) return c;
  Value rest = v;
  if (Value x = Take(rest, "gamestart"); x.is_boolean()) c.gamestart = x.get<bool>();
  if (Value x = Take(rest, "gamewin"); x.is_boolean()) c.gamewin = x.get<bool>();
  if (Value x = Take(rest, "chapter"); x.is_string()) c.chapter = x.get<std::string>();
  if (Value x = Take(rest, "currentroom"); x.is_string()) c.currentroom = x.get<std::string>();
  if (Value x = Take(rest, "hinttimer"); x.is_number()) {
    const double t = x.get<double>();
    if (t >= 0.0 && t <= 1.0) c.hinttimer = t;
    else log.Write("profile record: 'hinttimer' out of 0..1, taken as 0");
  }
  c.extra = std::move(rest);
  return c;
}

Value CommonToValue(const ProgressCommon& c) {
  Value v = c.extra.is_object() ? c.extra : Value::object();
  v["gamestart"] = c.gamestart;
  v["gamewin"] = c.gamewin;
  v["chapter"] = c.chapter;
  if (c.currentroom) v["currentroom"] = *c.currentroom;
  else v.erase("currentroom");
  v["hinttimer"] = c.hinttimer;
  return v;
}

// Event names are a kind, an underscore and a name; anything else in a set is
// set-level state kept as it is.
bool LooksLikeEvent(const std::string& key, const Value& v) {
  return v.is_object() && key.find('_') != std::string::npos && key != "mysteryroom";
}

ProgressSet SetFromValue(const Value& v, platform::Log& log) {
  ProgressSet s;
  if (!v.is_object()) return s;
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (it.key() == "common") s.common = CommonFromValue(it.value(), log);
    else if (LooksLikeEvent(it.key(), it.value())) s.events.emplace(it.key(), EntryFromValue(it.value(), log));
    else s.extra[it.key()] = it.value();
  }
  return s;
}

Value SetToValue(const ProgressSet& s) {
  Value v = s.extra.is_object() ? s.extra : Value::object();
  v["common"] = CommonToValue(s.common);
  for (const auto& [name, e] : s.events) v[name] = EntryToValue(e);
  return v;
}

}  // namespace

ProfileRecord ProfileRecordFromValue(const Value& v, platform::Log& log) {
  ProfileRecord r;
  if (!v.is_object()) return r;
  Value rest = v;
  if (Value x = Take(rest, "gamemode"); x.is_number_integer()) {
    const int m = x.get<int>();
    if (m >= 0 && m <= 3) r.gamemode = m;
    else log.Write(fmt::format("profile record: gamemode {} out of 0..3, taken as 0", m));
  }
  if (Value x = Take(rest, "currentprogress"); x.is_string()) r.currentprogress = x.get<std::string>();
  if (Value x = Take(rest, "progress"); x.is_object())
    for (auto it = x.begin(); it != x.end(); ++it) r.progress.emplace(it.key(), SetFromValue(it.value(), log));
  r.extra = std::move(rest);
  return r;
}

Value ProfileRecordToValue(const ProfileRecord& r) {
  Value v = r.extra.is_object() ? r.extra : Value::object();
  v["gamemode"] = r.gamemode;
  v["currentprogress"] = r.currentprogress;
  Value progress = Value::object();
  for (const auto& [type, set] : r.progress) progress[type] = SetToValue(set);
  v["progress"] = std::move(progress);
  return v;
}

}  // namespace game
