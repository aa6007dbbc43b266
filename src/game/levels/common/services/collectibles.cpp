/*
 * Records picked-up pieces and items in the profile, shows the pickup, and replays stored pickups
 * into a loaded chapter. A pickup marks its event done, is stored and counted for the
 * achievements, and fires the event's handler, after the effect when there is a sprite to fade.
 * The two replay methods, Collectibles2Load and SetCollectEventDone, only mark and fire, and they
 * need the game's progress name lists to be filled first. Pieces are stored under their full event
 * name beside a running count, items by the last three characters of theirs.
 */
#include "game/levels/common/services/collectibles.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "game/levels/common/runs/run_context.h"
#include "game/levels/common/services/achievements.h"
#include "game/levels/common/services_records.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/profile/saved_state.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {

// This offset and the next must equal the lengths of kPiecePrefix and kItemPrefix, both 17
// characters; a changed prefix needs a changed offset.
constexpr std::size_t kPieceNumberFrom = 17;  // after "get_collect2_obj_"
constexpr std::size_t kItemNameFrom = 17;     // after "get_collect_item_"
// Fits one digit on each side: "get_collect_item_2_4" gives "2_4", but a chapter 10 would be cut
// to "0_4".
constexpr std::size_t kSuffixLength = 3;      // "<chapter>_<n>"

std::optional<int> PieceNumber(const Value& v) {
  // Judged before it is narrowed: a piece number is small.
  if (v.is_number_integer()) return saved::Int(v, -saved::kMostCount, saved::kMostCount);
  if (v.is_number()) {
    const std::optional<double> d = saved::Real(v, -saved::kMostCount, saved::kMostCount);
    if (!d) return std::nullopt;
    return static_cast<int>(*d);
  }
  if (!v.is_string()) return std::nullopt;
  const std::string text = v.get<std::string>();
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// A shorter event comes back whole, as the subtraction would wrap below zero and substr would
// throw.
std::string Suffix(const std::string& event) {
  return event.size() < kSuffixLength ? event : event.substr(event.size() - kSuffixLength);
}

}  // namespace

Value& Collectibles::Pieces() {
  ProfileRecord& record = context_.world().record();
  ServicesRecords::Collectibles2Init(record);
  return *record.collectibles2;
}

// Puts the stored value into shape before handing it out: whatever is not an object, or has no
// array under "objects_name", is replaced by an empty one. Callers can therefore append or iterate
// without checks of their own.
Value& Collectibles::Items() {
  ProfileRecord& record = context_.world().record();
  ServicesRecords::CollectInit(record);
  Value& items = *record.collect;
  if (!items.is_object()) items = Value::object();
  if (!items["objects_name"].is_array()) items["objects_name"] = Value::array();
  return items;
}

void Collectibles::Fire(const std::string& event) {
  context_.hubs().cmn.CallEventHandler(event, {});
}

// No number, or a null one, answers true; a number that cannot be read answers false, as does a
// piece with no entry.
bool Collectibles::IsGetCollect2(const std::optional<Value>& number) {
  if (!number || number->is_null()) return true;
  const std::optional<int> n = PieceNumber(*number);
  if (!n) return false;
  const Value& pieces = Pieces();
  const std::string key = fmt::format("{}{}", kPiecePrefix, *n);
  if (!pieces.is_object() || !pieces.contains(key)) return false;
  return pieces[key].value("done", Value(false)) == Value(true);
}

// Stores the piece before any effect starts, so the record does not depend on the fade reaching
// its end. The total grows by `count`, or by 1 without it: from 5 to 6, or to 7 with a count of 2.
// It grows on each call, whether or not the piece was already done, so call this once per piece.
// Without a sprite the handler fires at once, and there is no sound, button update or tutorial.
void Collectibles::GetCollect2(int number, const CollectOptions& options) {
  const std::optional<std::string>& sprite = options.sprite;
  const std::optional<int>& count = options.count;
  const std::string event = fmt::format("{}{}", kPiecePrefix, number);
  Hubs& hubs = context_.hubs();
  hubs.common_impl.SetEventDone(event);
  achievements_.CountGetCollect2();
  Value& pieces = Pieces();
  pieces[event]["done"] = true;
  const int total = saved::Count(pieces.value("count", Value(0))) + count.value_or(1);
  pieces["count"] = total;
  if (!sprite) {
    Fire(event);
    return;
  }
  context_.platform().scene().SetNum(*sprite, Num::input, 0.0);
  hubs.common_impl.PlayAudio("sfx", "audio/aud_get_coin", {.loop = 0, .fade_in = 0.0});
  // The handler waits for the end of the fade, or runs at once if the effect cannot play; the
  // button below is updated without waiting.
  PlayEffectHO(*sprite, [this, event] { Fire(event); }, {});
  context_.calls().Call("int_button_collectibles2", "Show", Value::array({total}));
  hubs.common_impl.TutorialShow("tutorial_collectibles2");
}

void Collectibles::GetCollectItem(const std::string& event) {
  Hubs& hubs = context_.hubs();
  hubs.common_impl.PlayAudio("sfx", "audio/aud_hide_sfx", {.loop = 0, .fade_in = 0.0});
  hubs.common_impl.SetEventDone(event);
  Items()["objects_name"].push_back(Suffix(event));
  achievements_.CountGetCollect();
  const std::string room = RunContext::WithoutPrefix(hubs.common.GetCurrentRoom().value_or(""));
  // The sprite is found by name alone: for a room name stripped to "attic" it is
  // "spr_attic_collect". A room without one still fires the event, only without the fade.
  const std::string sprite = "spr_" + room + "_collect";
  platform::SceneGraph& scene = context_.platform().scene();
  if (scene.Exists(sprite)) {
    scene.SetNum(sprite, Num::input, 0.0);
    PlayEffectHO(sprite, [this, event] { Fire(event); }, {.seconds = kItemEffectSeconds});
  } else {
    Fire(event);
  }
  // Everything after the prefix is passed on, "2_4" for "get_collect_item_2_4", and an event no
  // longer than the prefix gives an empty name.
  const std::string name = event.size() > kItemNameFrom ? event.substr(kItemNameFrom) : "";
  context_.calls().Call("int_button_collectibles", "Show", Value::array({ItemsFound(), name}));
  hubs.common_impl.TutorialShow("tutorial_collectibles");
}

// Items of chapters 1 to 3 are kept in the story set, the bonus chapter's in "ext".
int Collectibles::ItemsFound() {
  // Counts from the progress events, not from the "objects_name" list. A progress set or an event
  // that is not there adds nothing.
  int n = 0;
  const auto& progress = context_.world().record().progress;
  for (int chapter = 1; chapter <= 4; ++chapter) {
    const auto set = progress.find(chapter <= 3 ? "std" : "ext");
    if (set == progress.end()) continue;
    for (int item = 1; item <= 4; ++item) {
      const auto& events = set->second.events;
      const auto entry = events.find(fmt::format("{}{}_{}", kItemPrefix, chapter, item));
      if (entry != events.end() && entry->second.done == 1) ++n;
    }
  }
  return n;
}

bool Collectibles::IsCollectEventDone(const std::string& event) {
  // Only the last three characters are compared, so the answer comes from the stored list and not
  // from the event's done mark in the progress.
  const std::string suffix = Suffix(event);
  for (const Value& v : Items()["objects_name"])
    if (v == Value(suffix)) return true;
  return false;
}

void Collectibles::Collectibles2Load() {
  // Found events are gathered first and fired in a second loop, so a handler that changes the rows
  // cannot upset the iteration over them.
  std::vector<std::string> found;
  for (const ProgressRow& row : context_.world().game().progress_names_room) {
    if (row.event.find(kPiecePrefix) == std::string::npos || row.event.size() <= kPieceNumberFrom)
      continue;
    if (IsGetCollect2(Value(row.event.substr(kPieceNumberFrom)))) found.push_back(row.event);
  }
  for (const std::string& event : found) {
    context_.hubs().common_impl.SetEventDone(event);
    Fire(event);
  }
}

void Collectibles::SetCollectEventDone() {
  // Rebuilt on each call, so suffixes of the chapter loaded before do not linger.
  chapter_items_.clear();
  for (const std::string& event : context_.world().game().progress_names)
    if (event.find(kItemPrefix) != std::string::npos) chapter_items_.push_back(Suffix(event));
  // Copy: a fired handler may pick up more.
  const Value names = Items()["objects_name"];
  for (const Value& v : names) {
    if (!v.is_string()) continue;
    const std::string suffix = v.get<std::string>();
    // Items of other chapters are passed over. With "1_2" and "2_4" stored and only the latter
    // among the chapter's names, just "get_collect_item_2_4" is marked and fired.
    if (std::find(chapter_items_.begin(), chapter_items_.end(), suffix) == chapter_items_.end())
      continue;
    const std::string event = kItemPrefix + suffix;
    context_.hubs().common_impl.SetEventDone(event);
    Fire(event);
  }
}

// Fades the object out on the top layer under a burst of particles, then deletes it, so the object
// must not be needed afterwards. If the object or the top layer is absent, `func_end` runs at once
// and nothing is deleted.
void Collectibles::PlayEffectHO(const std::string& object, EndFn func_end,
                                const HoEffectOptions& options) {
  const std::optional<double>& time = options.seconds;
  const std::optional<std::string>& resource = options.particle;
  platform::Platform& p = context_.platform();
  platform::SceneGraph& scene = p.scene();
  const double seconds = time.value_or(kEffectSeconds);
  const std::string top(InterfaceWidget_Top_Name);
  if (!scene.Exists(object) || !scene.Exists(top)) {
    if (func_end) func_end();
    return;
  }
  scene.SetNum(object, Num::input, 0.0);
  const std::string mask = object + "_pfx";
  // The copy is never shown; it only lends its name to the particles as their mask. If it or the
  // particle system cannot be made, the fade below still runs.
  if (platform::Object* copy = scene.Clone(object, "_pfx", top)) {
    scene.SetNum(*copy, Num::visible, 0.0);
    scene.SetNum(*copy, Num::input, 0.0);
    scene.SetNum(*copy, Num::pos_x, 0.0);
    scene.SetNum(*copy, Num::pos_y, 0.0);
  }
  scene.Attach(object, top, true);
  const std::string fx = "pfx_effect_ho_" + object;
  if (platform::Object* particles = scene.Create(platform::ObjectKind::PartSys, fx, top)) {
    // Read after Attach, so this is the object's position under its new parent. A position of 100
    // with a draw offset of 30 puts the particles at 130.
    scene.SetNum(*particles, Num::pos_x,
                 scene.GetNum(object, Num::pos_x) + scene.GetNum(object, Num::drawoff_x));
    scene.SetNum(*particles, Num::pos_y,
                 scene.GetNum(object, Num::pos_y) + scene.GetNum(object, Num::drawoff_y));
    scene.SetNum(*particles, Num::pos_z, 10.0);
    scene.SetNum(*particles, Num::blend, 2.0);
    particles->SetRaw(platform::Str::res, resource.value_or(kEffectResource));
    particles->mask = mask;
    // Particles outlast the object: over 1 second they stay full until 0.8 and the object until
    // 0.5, over the 0.7 seconds of an item until 0.56 and 0.35. Both reach zero together.
    p.tracks().Play(fx, platform::TrackTarget::Of(Num::alp),
                    {{0.0, 0, {1.0}}, {0.8 * seconds, 0, {1.0}}, {seconds, 0, {0.0}}}, false);
  }
  p.tracks().Play(object, platform::TrackTarget::Of(Num::alp),
                  {{0.0, 0, {1.0}}, {0.5 * seconds, 0, {1.0}}, {seconds, 0, {0.0}}}, false,
                  [&scene, object, fx, mask, end = std::move(func_end)] {
                    scene.Delete(fx);
                    scene.Delete(object);
                    // The mask served the effect only.
                    scene.Delete(mask);
                    // Runs after the deletions, so a handler finds the object and its helpers
                    // already removed.
                    if (end) end();
                  });
}

}  // namespace game
