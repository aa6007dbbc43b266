/*
 * Drives numeric parameters of scene objects along keyframes sorted by time. Both forms of Play
 * end in the typed one, which first stops the object's tracks that share a parameter, so two
 * tracks never compete for it. Tick moves each track on, works out the value between the two keys
 * around its time and writes it with SetNum. live_ and per_object_ count the live tracks, so
 * adding or ending one must update both.
 */
#include "platform/tracks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/easing.h"
#include "platform/time_slack.h"

namespace platform {

namespace {

// Only the first `arity` values of a key are checked, as Apply writes no others.
bool KeysFinite(const std::vector<TrackPlayer::Key>& keys, std::size_t arity) {
  for (const auto& k : keys) {
    if (!std::isfinite(k.time)) return false;
    for (std::size_t i = 0; i < arity; ++i)
      if (!std::isfinite(k.v[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<TrackTarget> TrackTarget::Parse(std::string_view text) {
  if (text == "pos") return Pos();
  if (text == "scale") return ScalePair();
  if (text == "color") return Colour();
  if (auto n = NumFromName(text)) return Of(*n);
  return std::nullopt;
}

std::size_t TrackTarget::Arity() const {
  switch (channel) {
    case Channel::Position:
    case Channel::Scale:
      return 2;
    case Channel::Color:
      return 3;
    default:
      return 1;
  }
}

Num TrackTarget::Param(std::size_t i) const {
  static constexpr Num kPos[] = {Num::pos_x, Num::pos_y};
  static constexpr Num kScale[] = {Num::scale_x, Num::scale_y};
  static constexpr Num kColor[] = {Num::color_r, Num::color_g, Num::color_b};
  switch (channel) {
    case Channel::Position:
      return kPos[std::min<std::size_t>(i, 1)];
    case Channel::Scale:
      return kScale[std::min<std::size_t>(i, 1)];
    case Channel::Color:
      return kColor[std::min<std::size_t>(i, 2)];
    default:
      return num;
  }
}

// Compares parameters, not channels: Position overlaps a Single on pos_y, but not one on scale_x.
bool TrackTarget::Overlaps(const TrackTarget& other) const {
  for (std::size_t i = 0; i < Arity(); ++i)
    for (std::size_t j = 0; j < other.Arity(); ++j)
      if (Param(i) == other.Param(j)) return true;
  return false;
}

TrackPlayer::TrackPlayer(SceneGraph& scene, Invoker& invoker) : scene_(scene), invoker_(invoker) {
  std::weak_ptr<bool> alive = alive_;
  scene_.AddDeleteListener([this, alive](Object& o) {
    if (!alive.expired()) OnDelete(o);
  });
}

bool TrackPlayer::Play(std::string_view object, TrackTarget target, std::vector<Key> keys,
                       bool loop, std::function<void()> on_end) {
  Object* o = scene_.Find(object);
  if (!o) {
    scene_.Trace("track play", object);
    return false;
  }
  if (keys.empty() || !KeysFinite(keys, target.Arity())) {
    scene_.GetLog().Write(fmt::format("tracks: play on '{}': no usable keys", object));
    return false;
  }
  // ValueAt and the length taken from the last key need time order. The sort is stable, so of keys
  // with equal times the one given last stays last.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
  StopWhere(o, [&](const Track& t) { return t.target.Overlaps(target); });
  Track track;
  track.object = o;
  track.target = target;
  track.keys = std::move(keys);
  track.loop = loop;
  track.on_end = {invoker_.CurrentOwner(), std::move(on_end)};
  tracks_.Add(std::move(track));
  ++per_object_[o];
  ++live_;
  return true;
}

bool TrackPlayer::Play(std::string_view object, std::string_view target, const Value& keys,
                       bool loop, std::function<void()> on_end) {
  const std::optional<TrackTarget> t = TrackTarget::Parse(target);
  if (!t) {
    scene_.GetLog().Write(
        fmt::format("tracks: play on '{}': unknown parameter '{}'", object, target));
    return false;
  }
  const std::size_t arity = t->Arity();
  std::vector<Key> parsed;
  bool ok = keys.is_array() && !keys.empty();
  for (std::size_t i = 0; ok && i < keys.size(); ++i) {
    const Value& k = keys[i];
    // A colour key has five items: time, kind and three values. One malformed key rejects the
    // whole list before any running track is stopped.
    ok = k.is_array() && k.size() == 2 + arity &&
         std::all_of(k.begin(), k.end(), [](const Value& x) { return x.is_number(); });
    if (!ok) break;
    Key key;
    key.time = k[0].get<double>();
    const double kind = k[1].get<double>();
    // Converting a double outside the range of int is undefined, so a huge or non-finite kind
    // becomes 0; a fraction is cut, 2.7 giving 2.
    key.kind = std::isfinite(kind) && std::abs(kind) < 1e6 ? static_cast<int>(kind) : 0;
    for (std::size_t j = 0; j < arity; ++j) key.v[j] = k[2 + j].get<double>();
    parsed.push_back(key);
  }
  if (!ok) {
    scene_.GetLog().Write(fmt::format(
        "tracks: play on '{}': keys must be [[time, kind, {} value(s)], ...]", object, arity));
    return false;
  }
  return Play(object, *t, std::move(parsed), loop, std::move(on_end));
}

bool TrackPlayer::Stop(std::string_view object, TrackTarget target) {
  const Object* o = scene_.Find(object);
  if (!o) return false;
  // StopWhere returns nothing, so a change in live_ shows whether a track was stopped.
  const std::size_t before = live_;
  StopWhere(o, [&](const Track& t) { return t.target.Overlaps(target); });
  return live_ != before;
}

void TrackPlayer::StopAll(std::string_view object) {
  if (const Object* o = scene_.Find(object)) StopWhere(o, [](const Track&) { return true; });
}

bool TrackPlayer::IsPlaying(std::string_view object, TrackTarget target) const {
  const Object* o = scene_.Find(object);
  if (!o || !per_object_.count(o)) return false;
  return tracks_.Find([&](const Track& t) { return t.object == o && t.target.Overlaps(target); });
}

void TrackPlayer::Tick(double dt) {
  tracks_.TickWarming([&](Track& t) { Advance(t, dt); },
                      [](const Track& t) {
                        // These are cache hints for the data Advance reads; they change no result.
                        t.object->Prefetch();
                        __builtin_prefetch(t.keys.data());
                      });
}

void TrackPlayer::Advance(Track& t, double dt) {
  if (!scene_.Advances(*t.object)) return;
  t.elapsed += dt;
  const double length = t.keys.back().time;
  if (t.loop) {
    // With a length of 2 s, 5 s elapsed gives 1 s into the loop. A length of zero or less has no
    // remainder to take, so the last key's time is used.
    const double at = length > 0 ? std::fmod(t.elapsed, length) : length;
    Apply(t, ValueAt(t.keys, at));
    return;
  }
  if (t.elapsed + kTimeSlack < length) {
    Apply(t, ValueAt(t.keys, t.elapsed));
    return;
  }
  // The last key's values are written as they stand, so a long step cannot overshoot them.
  Apply(t, t.keys.back().v);
  // Callback and name are taken out before Kill. Ending the track first lets the callback play the
  // same target again without this track still being counted.
  OwnedCallback done = std::move(t.on_end);
  const std::string where = fmt::format("track end of '{}'", t.object->Name());
  Kill(t);
  // `t` may be gone once the callback has run.
  invoker_.Call(done, where);
}

std::array<double, 3> TrackPlayer::ValueAt(const std::vector<Key>& keys, double t) {
  // Time before the first key holds its value. Past this line t is later than the first key, so
  // upper_bound never returns the beginning and `next - 1` is valid.
  if (t <= keys.front().time) return keys.front().v;
  const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                     [](double x, const Key& k) { return x < k.time; });
  if (next == keys.end()) return keys.back().v;
  const Key& b = *next;
  const Key& a = *(next - 1);
  const double span = b.time - a.time;
  // For keys at 1 s with value 10 and 3 s with value 20, t = 2 gives the fraction 0.5; if Ease
  // returns 0.5 for it, the value is 15.
  const double e = span > 0 ? Ease(b.kind, (t - a.time) / span) : 1.0;
  std::array<double, 3> out{};
  for (std::size_t i = 0; i < 3; ++i) out[i] = a.v[i] + (b.v[i] - a.v[i]) * e;
  return out;
}

void TrackPlayer::Apply(Track& track, const std::array<double, 3>& v) {
  for (std::size_t i = 0; i < track.target.Arity(); ++i)
    scene_.SetNum(*track.object, track.target.Param(i), v[i]);
}

void TrackPlayer::Kill(Track& track) {
  // Without this check a second Kill of the same track would lower the counts twice.
  if (track.dead) return;
  tracks_.End(track);
  --live_;
  auto it = per_object_.find(track.object);
  // Entries go at zero, so a key in per_object_ means the object has a live track; IsPlaying and
  // StopWhere use that to skip the search.
  if (it != per_object_.end() && --it->second <= 0) per_object_.erase(it);
}

// Ends the object's matching tracks without calling their end callbacks.
void TrackPlayer::StopWhere(const Object* object, const std::function<bool(const Track&)>& match) {
  if (!per_object_.count(object)) return;
  tracks_.ForEach([&](Track& t) {
    if (t.object == object && match(t)) Kill(t);
  });
  tracks_.Compact();
}

// Tracks hold a plain pointer to the object, so they must all go when it is deleted.
void TrackPlayer::OnDelete(const Object& object) {
  StopWhere(&object, [](const Track&) { return true; });
}

}  // namespace platform
