/*
 * Converts a whole profile between its JSON form and ProfileRecord. Reading gives each nested
 * record its own FieldReader, takes the known fields with their checks and defaults, and keeps the
 * leftovers in `extra`. Writing starts from `extra` and lays the typed fields over it, so a typed
 * value wins over a leftover with the same key. Progress sets go through ProgressSetFromValue and
 * ProgressSetToValue, and the same `defaulted` list is handed down to the nested readers.
 */
#include "game/shared/profile/profile_record.h"

#include <limits>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "game/shared/profile/field_reader.h"
#include "platform/start_trigger.h"

namespace game {

using platform::Value;

namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

ProjectRecord ProjectFromValue(const Value& v, platform::Log& log, DefaultedFields* defaulted) {
  FieldReader in(v, "project", log, defaulted);
  ProjectRecord p;
  p.name = in.Text("name").value_or("");
  p.version = in.Text("version").value_or("");
  // Rest() moves the record out of the reader, so it has to follow the last field taken.
  p.extra = std::move(in).Rest();
  return p;
}

Value ProjectToValue(const ProjectRecord& p) {
  // Setting a key on a JSON array, text or number throws, so an `extra` that is no object is
  // replaced by an empty one.
  Value v = p.extra.is_object() ? p.extra : Value::object();
  v["name"] = p.name;
  v["version"] = p.version;
  return v;
}

GamemodeCustom CustomFromValue(const Value& v, platform::Log& log, DefaultedFields* defaulted) {
  FieldReader in(v, "gamemode_custom", log, defaulted);
  GamemodeCustom c;
  // Each pair ties a JSON key to the address of its member, so one loop reads all the switches. A
  // missing or non-boolean switch ends up on, so damage here never takes a help away.
  for (auto [key, field] : {std::pair{"skip", &c.skip},
                            {"hint", &c.hint},
                            {"cursor", &c.cursor},
                            {"plus_inv", &c.plus_inv},
                            {"sparkle_area", &c.sparkle_area},
                            {"tutorial", &c.tutorial},
                            {"tasks", &c.tasks},
                            {"text", &c.text}})
    *field = in.Bool(key).value_or(true);
  // The custom dialog's sliders give 15 to 90 s.
  c.hint_value = in.Real("hint_value", 15.0, 90.0).value_or(60.0);
  // A value out of range is not clamped: 120 becomes 60, not 90.
  c.skip_value = in.Real("skip_value", 15.0, 90.0).value_or(60.0);
  c.extra = std::move(in).Rest();
  return c;
}

Value CustomToValue(const GamemodeCustom& c) {
  Value v = c.extra.is_object() ? c.extra : Value::object();
  v["skip"] = c.skip;
  v["hint"] = c.hint;
  v["cursor"] = c.cursor;
  v["plus_inv"] = c.plus_inv;
  v["sparkle_area"] = c.sparkle_area;
  v["tutorial"] = c.tutorial;
  v["tasks"] = c.tasks;
  v["text"] = c.text;
  v["hint_value"] = c.hint_value;
  v["skip_value"] = c.skip_value;
  return v;
}

std::optional<ExpeditionRecord> ExpeditionFromValue(std::optional<Value> v, platform::Log& log,
                                                    DefaultedFields* defaulted) {
  // No record stays no record, while a record with a bad page, such as 9, is kept and opens at
  // page 1.
  if (!v) return std::nullopt;
  FieldReader in(*v, "expedition", log, defaulted);
  ExpeditionRecord e;
  e.current_page = in.Int("current_page", 1, 8).value_or(1);
  e.extra = std::move(in).Rest();
  return e;
}

Value ExpeditionToValue(const ExpeditionRecord& e) {
  Value v = e.extra.is_object() ? e.extra : Value::object();
  v["current_page"] = e.current_page;
  return v;
}

// A map of one kind of value; entries of another kind are dropped with a trace.
template <typename T, typename Check>
std::optional<NameMap<T>> MapFromValue(FieldReader& in, const char* key, Check check) {
  // An absent map gives none and an empty one gives an empty map. The writer keeps them apart too:
  // it erases the key for the first and saves {} for the second.
  std::optional<Value> v = in.Record(key);
  if (!v) return std::nullopt;
  NameMap<T> out;
  for (auto it = v->begin(); it != v->end(); ++it) {
    // A bad entry costs only itself; the loop goes on with the others.
    if (std::optional<T> item = check(it.value()))
      out.emplace(it.key(), std::move(*item));
    else
      in.Damaged(fmt::format("{}.{}", key, it.key()), "has the wrong kind");
  }
  return out;
}

std::optional<int> AnyInt(const Value& v) {
  // The range is checked before narrowing, so 3000000000 gives none instead of a wrapped int.
  if (IntegerIn(v, kIntMin, kIntMax)) return static_cast<int>(v.get<long long>());
  return std::nullopt;
}

// {done: true}
std::optional<bool> PartDone(const Value& v) {
  if (!v.is_object()) return std::nullopt;
  auto it = v.find("done");
  // {done: 1} is refused, as a number is no boolean. Members beside `done` are not carried over.
  if (it == v.end() || !it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

std::optional<NameMap<std::string>> RoomTexts(const Value& v) {
  if (!v.is_object()) return std::nullopt;
  NameMap<std::string> out;
  for (auto it = v.begin(); it != v.end(); ++it) {
    // One room with a value that is no text refuses the whole progress type, and MapFromValue then
    // traces it under that type's key.
    if (!it.value().is_string()) return std::nullopt;
    out.emplace(it.key(), it.value().get<std::string>());
  }
  return out;
}

// A room name or false.
std::optional<Value> RoomOrFalse(FieldReader& in, const char* key) {
  // Any() takes the field whatever its kind, so the kind is judged here: "hall" and false pass,
  // true and numbers are traced and dropped. The result stays JSON, which keeps false distinct
  // from an absent field.
  std::optional<Value> v = in.Any(key);
  if (!v) return std::nullopt;
  if (v->is_string() || (v->is_boolean() && !v->get<bool>())) return v;
  in.Damaged(key, "is neither a text nor false");
  return std::nullopt;
}

void ReadProgress(FieldReader& in, ProfileRecord& r, platform::Log& log) {
  std::optional<Value> progress = in.Record("progress");
  if (!progress) return;
  for (auto it = progress->begin(); it != progress->end(); ++it) {
    // A set that is no object is traced and skipped without losing the others. The map key goes
    // along as the set's type, so trace lines of nested fields can name it.
    if (it.value().is_object())
      r.progress.emplace(it.key(), ProgressSetFromValue(it.value(), it.key(), log, in.defaulted()));
    else
      in.Damaged("progress." + it.key(), "is not a progress set");
  }
}

constexpr std::string_view kProgressCountSuffix = "_progress_count";

std::string ProgressCountKey(std::string_view chapter) {
  return std::string(chapter) + std::string(kProgressCountSuffix);
}

// The chapter a field "<chapter>_progress_count" counts for; none for any other field.
std::optional<std::string> ProgressCountChapter(std::string_view key) {
  if (!key.ends_with(kProgressCountSuffix)) return std::nullopt;
  // "level_progress_count" gives "level". A key whose front part IsStartWord refuses is not taken
  // from the reader, so it ends up in the profile's `extra`.
  const std::string_view chapter = key.substr(0, key.size() - kProgressCountSuffix.size());
  if (!platform::IsStartWord(chapter)) return std::nullopt;
  return std::string(chapter);
}

NameMap<int> ReadProgressCounts(const Value& v, FieldReader& in) {
  NameMap<int> counts;
  if (!v.is_object()) return counts;
  // Walks the caller's `v` while taking from `in`. The reader holds its own copy of the record, so
  // taking a field does not disturb this iterator.
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::optional<std::string> chapter = ProgressCountChapter(it.key());
    if (!chapter) continue;
    if (const std::optional<int> count = in.Int(it.key(), kIntMin, kIntMax))
      counts.emplace(*chapter, *count);
  }
  return counts;
}

}  // namespace

ProfileRecord ProfileRecordFromValue(const Value& v, platform::Log& log,
                                     DefaultedFields* defaulted) {
  FieldReader in(v, "profile", log, defaulted);
  ProfileRecord r;
  if (std::optional<Value> p = in.Record("project"))
    r.project = ProjectFromValue(*p, log, defaulted);
  // A number outside 0 to 3 falls back to casual, so a record read here always names a mode.
  r.gamemode = in.Int("gamemode", 0, 3).value_or(0);
  r.gamemode_custom =
      CustomFromValue(in.Record("gamemode_custom").value_or(Value()), log, defaulted);
  r.inventory_autohide = in.Bool("inventory_autohide").value_or(false);
  r.currentprogress = in.Text("currentprogress").value_or("std");
  ReadProgress(in, r, log);
  r.task_current = in.Text("task_current").value_or("none");
  // These four are only checked to be records; their contents stay raw JSON for their users to
  // check.
  r.tutorial = in.Record("tutorial");
  r.achievements = in.Record("achievements");
  r.collectibles2 = in.Record("collectibles2");
  r.collect = in.Record("collect");
  r.investigation = in.Int("investigation", kIntMin, kIntMax).value_or(1);
  r.progress_count = ReadProgressCounts(v, in);
  // An unlock saved as the text "true" or as 1 is read as true and written back as a JSON boolean.
  r.bonusunlock = in.Flag("bonusunlock");
  r.secretunlock = in.Flag("secretunlock");
  r.expedition = ExpeditionFromValue(in.Record("expedition"), log, defaulted);
  r.strategy_guide_page = in.Int("strategy_guide_page", -1, kIntMax);
  r.bbt = MapFromValue<int>(in, "bbt", AnyInt);
  r.wrongapply = MapFromValue<int>(in, "wrongapply", AnyInt);
  r.hint_counter = in.Int("hint_counter", 0, kIntMax);
  r.complete_all_progress = MapFromValue<bool>(in, "complete_all_progress", PartDone);
  r.complete_all_progress_send_event = in.Bool("complete_all_progress_send_event");
  r.moregameIsOpen = in.Bool("moregameIsOpen");
  r.game_door = in.Bool("game_door");
  r.bot = in.Record("bot");
  r.minibackpostfix = MapFromValue<NameMap<std::string>>(in, "minibackpostfix", RoomTexts);
  r.MOD_MASTERSCR_GOTO_ROOM = RoomOrFalse(in, "MOD_MASTERSCR_GOTO_ROOM");
  r.is_scr = in.Bool("is_scr");
  // Keep this after every read above: a known field taken later would find the record already
  // moved away.
  r.extra = std::move(in).Rest();
  return r;
}

Value ProfileRecordToValue(const ProfileRecord& r) {
  Value v = r.extra.is_object() ? r.extra : Value::object();
  if (r.project)
    v["project"] = ProjectToValue(*r.project);
  else
    v.erase("project");
  v["gamemode"] = r.gamemode;
  v["gamemode_custom"] = CustomToValue(r.gamemode_custom);
  v["inventory_autohide"] = r.inventory_autohide;
  v["currentprogress"] = r.currentprogress;
  // Built from an empty object, so a set removed from r.progress is also gone from the save.
  Value progress = Value::object();
  for (const auto& [type, set] : r.progress) progress[type] = ProgressSetToValue(set);
  v["progress"] = std::move(progress);
  v["task_current"] = r.task_current;
  PutOptional(v, "tutorial", r.tutorial);
  PutOptional(v, "achievements", r.achievements);
  PutOptional(v, "collectibles2", r.collectibles2);
  PutOptional(v, "collect", r.collect);
  v["investigation"] = r.investigation;
  for (const auto& [chapter, count] : r.progress_count) v[ProgressCountKey(chapter)] = count;
  PutOptional(v, "bonusunlock", r.bonusunlock);
  PutOptional(v, "secretunlock", r.secretunlock);
  // Erasing matters because `v` began as `extra`, where a stale copy could otherwise be saved
  // again.
  if (r.expedition)
    v["expedition"] = ExpeditionToValue(*r.expedition);
  else
    v.erase("expedition");
  PutOptional(v, "strategy_guide_page", r.strategy_guide_page);
  PutOptional(v, "bbt", r.bbt);
  PutOptional(v, "wrongapply", r.wrongapply);
  PutOptional(v, "hint_counter", r.hint_counter);
  if (r.complete_all_progress) {
    // Wraps each flag as {done: ...} again. PutOptional would save bare booleans, which PartDone
    // refuses at the next read.
    Value parts = Value::object();
    for (const auto& [part, done] : *r.complete_all_progress) parts[part] = {{"done", done}};
    v["complete_all_progress"] = std::move(parts);
  } else {
    v.erase("complete_all_progress");
  }
  PutOptional(v, "complete_all_progress_send_event", r.complete_all_progress_send_event);
  PutOptional(v, "moregameIsOpen", r.moregameIsOpen);
  PutOptional(v, "game_door", r.game_door);
  PutOptional(v, "bot", r.bot);
  PutOptional(v, "minibackpostfix", r.minibackpostfix);
  PutOptional(v, "MOD_MASTERSCR_GOTO_ROOM", r.MOD_MASTERSCR_GOTO_ROOM);
  PutOptional(v, "is_scr", r.is_scr);
  return v;
}

}  // namespace game
