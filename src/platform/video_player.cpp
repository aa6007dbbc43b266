/*
 * Runs the clocks of video objects and writes the frame to show into the scene. Each video that
 * has been used keeps an entry with its position, state and end callback; changes of position go
 * through Seek, which keeps position and frame in step. Tick first reports the ends of plays asked
 * of missing videos, then advances the entries that are playing. Deleting an object drops its
 * entry together with its callback.
 */
#include "platform/video_player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/time_slack.h"

namespace platform {

namespace {

// A duration that is not finite or not positive counts as 0, so such a video ends on the first
// tick that advances it, unless looped.
double Duration(const Object& o) {
  const double d = o.video_duration;
  return std::isfinite(d) && d > 0 ? d : 0.0;
}

// Frames count from 0: 2 s at 30 frames per second is 60 frames, so the last is 59. The slack
// keeps a rounding error just above 60 from adding a frame, and a video with no duration gives 0.
double LastFrame(const Object& o) {
  return std::max(0.0, std::ceil(Duration(o) * VideoPlayer::kFramesPerSecond - kTimeSlack) - 1.0);
}

}  // namespace

VideoPlayer::VideoPlayer(SceneGraph& scene, Invoker& invoker) : scene_(scene), invoker_(invoker) {
  // Expires with alive_, so a deletion after the player is gone does not reach Forget.
  std::weak_ptr<bool> alive = alive_;
  scene_.AddDeleteListener([this, alive](Object& o) {
    if (!alive.expired()) Forget(o);
  });
}

Object* VideoPlayer::Vid(std::string_view object, std::string_view op) const {
  Object* o = scene_.Find(object);
  if (!o) {
    scene_.Trace(op, object);
    return nullptr;
  }
  if (o->Kind() != ObjectKind::Vid) {
    scene_.GetLog().Write(fmt::format("video: {}: '{}' is not a video", op, object));
    return nullptr;
  }
  return o;
}

// Adds an idle entry on first use, so pausing or seeking a video that was never played works too;
// Count passes over such entries.
VideoPlayer::Video& VideoPlayer::Entry(Object& o) {
  if (Video* v = videos_.Find([&o](const Video& v) { return v.object == &o; })) return *v;
  Video v;
  v.object = &o;
  return videos_.Add(std::move(v));
}

const VideoPlayer::Video* VideoPlayer::Entry(const Object* o) const {
  return videos_.Find([o](const Video& v) { return v.object == o; });
}

void VideoPlayer::Seek(Video& v, double position) {
  v.position = std::clamp(position, 0.0, Duration(*v.object));
  // The slack stops a product a hair under a whole number from showing the frame before: 0.5 s
  // gives 15. At the very end 2 s gives 60, which is then cut to the last frame, 59.
  const double frame = std::floor(v.position * kFramesPerSecond + kTimeSlack);
  scene_.SetNum(*v.object, Num::frame, std::min(frame, LastFrame(*v.object)));
}

bool VideoPlayer::Play(std::string_view object, std::function<void()> on_end) {
  Object* o = Vid(object, "video play");
  if (!o) {
    // The end is not reported from inside this call; it is stamped with the current tick count and
    // left for EndOrphans.
    orphans_.push_back({{invoker_.CurrentOwner(), std::move(on_end)}, videos_.Now()});
    return false;
  }
  Video& v = Entry(*o);
  if (v.position + kTimeSlack >= Duration(*o)) Seek(v, 0.0);
  v.playing = true;
  v.paused = false;
  // Replaces the callback of a play still under way, which then never runs.
  v.on_end = {invoker_.CurrentOwner(), std::move(on_end)};
  videos_.Restart(v);
  scene_.SetNum(*o, Num::playing, 1.0);
  return true;
}

bool VideoPlayer::Pause(std::string_view object) {
  Object* o = Vid(object, "video pause");
  if (!o) return false;
  Video& v = Entry(*o);
  // Pausing an idle video changes nothing and still answers true; playing stays set under a pause,
  // which is what Resume looks for.
  if (v.playing) {
    v.paused = true;
    scene_.SetNum(*o, Num::playing, 0.0);
  }
  return true;
}

bool VideoPlayer::Resume(std::string_view object) {
  Object* o = Vid(object, "video resume");
  if (!o) return false;
  Video& v = Entry(*o);
  if (v.playing && v.paused) {
    v.paused = false;
    scene_.SetNum(*o, Num::playing, 1.0);
  }
  return true;
}

bool VideoPlayer::Stop(std::string_view object) {
  Object* o = Vid(object, "video stop");
  if (!o) return false;
  Video& v = Entry(*o);
  v.playing = false;
  v.paused = false;
  v.on_end = {};
  Seek(v, 0.0);
  scene_.SetNum(*o, Num::playing, 0.0);
  return true;
}

bool VideoPlayer::Rewind(std::string_view object) {
  Object* o = Vid(object, "video rewind");
  if (!o) return false;
  Seek(Entry(*o), 0.0);
  return true;
}

bool VideoPlayer::SetFrame(std::string_view object, int frame) {
  Object* o = Vid(object, "video set frame");
  if (!o) return false;
  // Frame 45 is 1.5 s. Seek clamps negative frames and frames past the end.
  Seek(Entry(*o), frame / kFramesPerSecond);
  return true;
}

bool VideoPlayer::SetLooped(std::string_view object, bool looped) {
  Object* o = Vid(object, "video loop");
  if (!o) return false;
  scene_.SetNum(*o, Num::looped, looped ? 1.0 : 0.0);
  return true;
}

bool VideoPlayer::IsPlaying(std::string_view object) const {
  const Video* v = Entry(scene_.Find(object));
  return v && v->playing && !v->paused;
}

double VideoPlayer::Position(std::string_view object) const {
  const Video* v = Entry(scene_.Find(object));
  return v ? v->position : 0.0;
}

std::size_t VideoPlayer::Count() const {
  return orphans_.size() + videos_.CountWhere([](const Video& v) { return v.playing; });
}

std::size_t VideoPlayer::Finishing() const {
  return videos_.CountWhere([this](const Video& v) {
    return v.playing && !v.paused && v.object && !v.object->Flag(Num::looped) &&
           scene_.Advances(*v.object);
  });
}

void VideoPlayer::Tick(double dt) {
  // Missing videos end first, once the tick has begun.
  videos_.Tick([&](Video& v) { Advance(v, dt); }, [this] { EndOrphans(); });
}

void VideoPlayer::EndOrphans() {
  const std::uint64_t now = videos_.Now();
  // Callbacks are moved out before any of them runs, since one may call Play on another missing
  // video and grow orphans_. That new entry carries the current count and waits for a later tick.
  std::vector<OwnedCallback> due;
  for (Orphan& o : orphans_)
    if (o.born < now) due.push_back(std::move(o.on_end));
  std::erase_if(orphans_, [now](const Orphan& o) { return o.born < now; });
  for (const OwnedCallback& cb : due) invoker_.Call(cb, "end of a missing video");
}

void VideoPlayer::Advance(Video& v, double dt) {
  if (!v.playing || v.paused || !scene_.Advances(*v.object)) return;
  Object* o = v.object;
  const double duration = Duration(*o);
  if (o->Flag(Num::looped)) {
    // Keeps the overshoot: at 1.9 s of a 2 s video a step of 0.3 s leads to 0.2 s. A zero duration
    // is kept away from fmod, which would give NaN.
    Seek(v, duration > 0 ? std::fmod(v.position + dt, duration) : 0.0);
    return;
  }
  // With the slack, a remainder left by rounding ends the video now rather than one tick later.
  if (v.position + dt + kTimeSlack < duration) {
    Seek(v, v.position + dt);
    return;
  }
  Seek(v, duration);
  // The state is settled before the callback runs, so the callback can play the same video again;
  // with the position at the end, Play starts it over.
  v.playing = false;
  OwnedCallback done = std::move(v.on_end);
  v.on_end = {};
  scene_.SetNum(*o, Num::playing, 0.0);
  invoker_.Call(done, fmt::format("video end of '{}'", o->Name()));
}

void VideoPlayer::Forget(const Object& o) {
  videos_.ForEach([&](Video& v) {
    if (v.object != &o) return;
    v.on_end = {};
    videos_.End(v);
  });
  videos_.Compact();
}

}  // namespace platform
