// Reading and writing one progress set: its common record and its entries.
#include <fmt/format.h>

#include "game/shared/profile/field_reader.h"
#include "game/shared/profile/profile_record.h"

namespace game {

using platform::Value;

namespace {

// done and start are 0 or 1; a boolean from a hand-made record is taken as
// its number.
int TakeFlag(FieldReader& in, std::string_view key) {
  // The value is taken before its kind is known, so a refused one does not linger in the entry's
  // `extra`.
  std::optional<Value> v = in.Any(key);
  if (!v) return 0;
  // 1 and true both give 1; 2 or a text is traced and reads as 0.
  if (IntegerIn(*v, 0, 1)) return static_cast<int>(v->get<long long>());
  if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
  in.Damaged(key, "is not 0 or 1");
  return 0;
}

ProgressEntry EntryFromValue(const Value& v, const std::string& where, platform::Log& log,
                             DefaultedFields* defaulted) {
  FieldReader in(v, where, log, defaulted);
  ProgressEntry e;
  e.done = TakeFlag(in, "done");
  e.start = TakeFlag(in, "start");
  // The optional fields have no fallback: a skiptimer of 1.5 becomes absent, and EntryToValue then
  // leaves the key out.
  e.skiptimer = in.Real("skiptimer", 0.0, 1.0);
  e.time_passing = in.Real("time_passing", 0.0, 1e12);
  e.hint_clk = in.Bool("hint_clk");
  e.skip_clk = in.Bool("skip_clk");
  e.difficulty = in.Int("difficulty", 0, 1);
  e.found = in.List("found");
  e.unmark = in.Record("unmark");
  e.use_object = in.Bool("use_object");
  // The map writes true; another value is kept as it was saved.
  e.anm_map = in.Any("anm_map");
  // Whatever was not taken above is the scene's own state, so a name newly taken above would
  // vanish from what the scene finds here.
  e.extra = std::move(in).Rest();
  return e;
}

Value EntryToValue(const ProgressEntry& e) {
  // The scene's state goes in first and the typed fields over it, so a scene key called "done"
  // cannot override e.done.
  Value v = e.extra.is_object() ? e.extra : Value::object();
  v["done"] = e.done;
  v["start"] = e.start;
  PutOptional(v, "skiptimer", e.skiptimer);
  PutOptional(v, "time_passing", e.time_passing);
  PutOptional(v, "hint_clk", e.hint_clk);
  PutOptional(v, "skip_clk", e.skip_clk);
  PutOptional(v, "difficulty", e.difficulty);
  PutOptional(v, "found", e.found);
  PutOptional(v, "unmark", e.unmark);
  PutOptional(v, "use_object", e.use_object);
  PutOptional(v, "anm_map", e.anm_map);
  return v;
}

ProgressCommon CommonFromValue(const Value& v, const std::string& where, platform::Log& log,
                               DefaultedFields* defaulted) {
  FieldReader in(v, where, log, defaulted);
  ProgressCommon c;
  c.gamestart = in.Bool("gamestart");
  // Flag rather than Bool, so a win saved as 1 or "true" is not lost to the false default.
  c.gamewin = in.Flag("gamewin").value_or(false);
  c.chapter = in.Text("chapter").value_or("level");
  c.currentroom = in.Text("currentroom");
  // An out-of-range timer restarts at 0 instead of being clamped to 1.
  c.hinttimer = in.Real("hinttimer", 0.0, 1.0).value_or(0.0);
  c.extra = std::move(in).Rest();
  return c;
}

Value CommonToValue(const ProgressCommon& c) {
  Value v = c.extra.is_object() ? c.extra : Value::object();
  PutOptional(v, "gamestart", c.gamestart);
  v["gamewin"] = c.gamewin;
  v["chapter"] = c.chapter;
  PutOptional(v, "currentroom", c.currentroom);
  v["hinttimer"] = c.hinttimer;
  return v;
}

// Event names are a kind, an underscore and a name.
bool IsEventKey(const std::string& key) { return key.find('_') != std::string::npos; }

}  // namespace

ProgressSet ProgressSetFromValue(const Value& v, std::string_view type, platform::Log& log,
                                 DefaultedFields* defaulted) {
  ProgressSet s;
  // Trace lines name the run: "progress.std.common.gamewin".
  const std::string where = fmt::format("progress.{}", type);
  FieldReader in(v, where, log, defaulted);
  // A set that is no record returns with its defaults at once, before any single field is asked
  // for.
  if (!in.IsRecord()) return s;
  s.common = CommonFromValue(in.Any("common").value_or(Value()), where + ".common", log, defaulted);
  s.mysteryroom = in.Record("mysteryroom");
  s.hint_clk = in.Bool("hint_clk");
  // The three named fields must be out by now. Left in, `common` would fall into `extra`, as its
  // name has no underscore.
  Value rest = std::move(in).Rest();
  for (auto it = rest.begin(); it != rest.end(); ++it) {
    // Both tests must hold: "ho_hall" with a record becomes an event, while "ho_hall" with 5, or
    // "notes" with a record, is kept unchanged in `extra`.
    if (IsEventKey(it.key()) && it.value().is_object())
      s.events.emplace(it.key(),
                       EntryFromValue(it.value(), where + "." + it.key(), log, defaulted));
    else
      s.extra[it.key()] = it.value();
  }
  return s;
}

Value ProgressSetToValue(const ProgressSet& s) {
  Value v = s.extra.is_object() ? s.extra : Value::object();
  v["common"] = CommonToValue(s.common);
  PutOptional(v, "mysteryroom", s.mysteryroom);
  PutOptional(v, "hint_clk", s.hint_clk);
  // Events go in last, so an entry replaces a leftover of the same name in `extra`.
  for (const auto& [name, e] : s.events) v[name] = EntryToValue(e);
  return v;
}

}  // namespace game
