/*
 * Builds the service objects and exposes them to the rest of the game. The constructor links the
 * services that depend on one another, PublishEntries fills the `common_impl` hub and defines the
 * operations called by name, and PublishAliases ties entries on `cmn` to their hub counterparts.
 * Most entries just forward to a member, so behaviour is changed in that service and defaults for
 * left-out arguments are changed here. The published lambdas mostly capture `this`, so the layer
 * must stay at the same address and outlive their use.
 */
#include "game/levels/common/services/services_layer.h"

#include "game/levels/common/services/service_tables.h"
#include "game/shared/hubs.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"

namespace game {

// Members are built in the order the class declares them, not the order of this list. channels_
// has to stand before rotation_, anims_ and magnifier_, and delays_ before dialogue_, because
// their constructors take references to them.
ServicesLayer::ServicesLayer(World& world, AudioState& audio, RulesState& rules)
    : world_(world),
      channels_(world, audio),
      rotation_(world, channels_),
      ducking_(world, audio),
      delays_(world),
      anims_(world, channels_),
      zoom_(world),
      sparkles_(world),
      visibility_(world),
      parallax_(world),
      typewriter_(world),
      curve_(world),
      walkthrough_(world),
      magnifier_(world, rules, channels_),
      noise_(world),
      dialogue_(world, delays_) {
  // rotation_ already holds a reference to channels_, so the way back is a callback, set once both
  // exist. It lets the channels stop the rotation without knowing its type; std::nullopt leaves
  // the continuation choice unset.
  channels_.SetRotationStop([this] { rotation_.StopMusEnv(std::nullopt); });
}

void ServicesLayer::PublishEntries(const Define& define) {
  PublishAudio();
  PublishHelpers();
  PublishExtras(define);
  dialogue_.Publish(define);
  // The toolkit plays its sounds by name: (type, path, loop 0/1, fade).
  define("PlayAudio", [this](const platform::Value& args) {
    // ("env", "a/b", 1, 0.5) plays path "a/b" of type "env" with loop 1 and fade_in 0.5. A missing
    // type or path is sent as "", so the call still reaches the channels, the same ones the hub
    // entry uses.
    channels_.PlayAudio(TextArg(args, 0).value_or(""), TextArg(args, 1).value_or(""),
                        {.loop = IntArg(args, 2), .fade_in = NumberArg(args, 3)});
  });
}

void ServicesLayer::PublishAudio() {
  CommonImpl& hub = world_.hubs().common_impl;
  hub.PlayAudio = [this](const std::string& type, const std::string& path,
                         const AudioPlayOptions& options) {
    channels_.PlayAudio(type, path, options);
  };
  hub.StopAudio = [this](const std::string& type, const std::string& path,
                         std::optional<double> fade) { channels_.StopAudio(type, path, fade); };
  hub.EnvPlay = [this](const std::vector<std::string>& paths, const EnvPlayOptions& options) {
    channels_.EnvPlay(paths, options);
  };
  hub.PlayMusEnv = [this](const MusEnvOptions& options) { rotation_.PlayMusEnv(options); };
  hub.StopMusEnv = [this](std::optional<bool> continuation) { rotation_.StopMusEnv(continuation); };
  hub.StopAllEnv = [this](const std::optional<std::string>& keep) {
    // Environment and voice share one method and differ by the type string, while music has a
    // method of its own. `keep` is passed through untouched, so what it spares is decided in the
    // channels.
    channels_.StopAll("env", keep);
  };
  hub.StopAllMus = [this](const std::optional<std::string>& keep) { channels_.StopAllMus(keep); };
  hub.StopAllVoc = [this](const std::optional<std::string>& keep) {
    channels_.StopAll("voc", keep);
  };
  hub.VolumeFadingOn = [this] { ducking_.VolumeFadingOn(); };
  hub.VolumeFadingOff = [this] { ducking_.VolumeFadingOff(); };
  hub.SaveAllEnv = [this] { channels_.SaveAllEnv(); };
}

void ServicesLayer::PublishHelpers() {
  CommonImpl& hub = world_.hubs().common_impl;
  // End functions are taken by value and moved along, here and in the entries below, which saves a
  // second copy of whatever they capture.
  hub.AnimPlay = [this](const std::string& anim, ServiceEndFn end,
                        const std::optional<std::string>& sfx) {
    anims_.AnimPlay(anim, std::move(end), sfx);
  };
  hub.DelayFunc = [this](double time, ServiceEndFn end, const DelayOptions& options) {
    delays_.DelayFunc(time, std::move(end), options);
  };
  hub.AnimDelay = [this](const std::string& anim, double delay, ServiceEndFn after) {
    anims_.AnimDelay(anim, delay, std::move(after));
  };
  hub.RoomZoom = [this](const std::string& room, const std::string& target,
                        const RoomZoomSetup& setup) { zoom_.Zoom(room, target, setup); };
  hub.CopyTable = [this](const platform::Value& in) { return CopyTable(world_, in); };
  hub.FindIndex = [](const platform::Value& arr, const platform::Value& elem,
                     std::optional<bool> reverse) {
    // Leaving `reverse` out means searching from the front.
    return service_tables::FindIndex(arr, elem, reverse.value_or(false));
  };
  hub.ReverseTable = [](const platform::Value& t) { return service_tables::ReverseTable(t); };
  hub.StringDivide = [](const std::string& text, const std::optional<std::string>& div) {
    // The default applies when no separator is given: "key_red" then splits into "key" and "red".
    // An explicit "" is not replaced and returns the text unsplit.
    return service_tables::StringDivide(text, div.value_or("_"));
  };
  hub.NormalizeAngle = [](double ang) { return service_tables::NormalizeAngle(ang); };
  // A constant answer: callers that branch on the first play take the other branch.
  hub.IsFirstPlay = [] { return false; };
  hub.PlayTimer = [this](ServiceEndFn end, std::optional<double> time) {
    delays_.PlayTimer(std::move(end), time);
  };
  hub.StopTimer = [this] { delays_.StopTimer(); };
  // `key` names a cached list of markers. The parents matter on the first call with a key; later
  // calls with it reuse the list, so two different sets of parents need two keys.
  hub.TurnChildGfx = [this](const std::vector<std::string>& parents, const std::string& key,
                            bool state) { sparkles_.TurnChildGfx(parents, key, state); };
  // The visibility service writes its own entries into the same hub, so look there for names not
  // assigned here.
  visibility_.PublishEntries(hub);
}

void ServicesLayer::PublishExtras(const Define& define) {
  // A narrower view of the same hub object: assignments through it land in `common_impl` itself.
  CommonImplServiceExtras& hub = world_.hubs().common_impl;
  hub.AnimForCur = [this](const std::vector<ParallaxLayer>& layers, double x, double y,
                          double x_rel_y) { return parallax_.AnimForCur(layers, x, y, x_rel_y); };
  hub.PrintText = [this](const std::string& obj, const std::string& text_id,
                         std::optional<double> time, ServiceEndFn end) {
    typewriter_.PrintText(obj, text_id, time, std::move(end));
  };
  hub.ShowText = [this](const std::string& obj) { typewriter_.ShowText(obj); };
  hub.CubicInterpolation = [this](const std::string& obj, double t, double speed,
                                  const CurvePoints& points, ServiceEndFn end) {
    curve_.CubicInterpolation(obj, t, speed, points, std::move(end));
  };
  // The entries from here to the video noise need no arguments beyond a count or a room, since
  // their services keep the running state themselves.
  hub.CheckPrgRules = [this] { walkthrough_.CheckPrgRules(); };
  hub.VideoNoise = [this](int count) { noise_.Start(count); };
  hub.VideoNoiseStop = [this](const std::string& room) { noise_.Stop(room); };
  hub.VideoNoisePause = [this] { noise_.Pause(); };
  hub.VideoNoiseContinue = [this] { noise_.Continue(); };
  // The loupe widget binds its handle to these by name.
  define("LoupeStartDrag", [this](const platform::Value&) { magnifier_.LoupeStartDrag(); });
  define("LoupeDrag", [this](const platform::Value&) { magnifier_.LoupeDrag(); });
  define("LoupeDragDrop", [this](const platform::Value&) { magnifier_.LoupeDragDrop(); });
  // This call takes the full hub, not the narrower view used above.
  PublishLoupeExtDrags(world_.hubs().common_impl);
}

// Plain references to the operations: a call through `cmn` is the same call.
void ServicesLayer::PublishAliases() {
  // The hub is read as const, so aliasing cannot replace an entry. A new `common_impl` entry does
  // not show up on `cmn` by itself: FindIndex and PrintText, for example, get no line here. Add a
  // Reach line when callers need the short way.
  const CommonImpl& impl = world_.hubs().common_impl;
  Cmn& cmn = world_.hubs().cmn;
  cmn.AnimDelay.Reach(impl.AnimDelay);
  cmn.DelayFunc.Reach(impl.DelayFunc);
  cmn.PlayMusEnv.Reach(impl.PlayMusEnv);
  cmn.StopMusEnv.Reach(impl.StopMusEnv);
  cmn.CopyTable.Reach(impl.CopyTable);
  cmn.PlayAudio.Reach(impl.PlayAudio);
  cmn.StopAllEnv.Reach(impl.StopAllEnv);
  cmn.StopAllMus.Reach(impl.StopAllMus);
  cmn.StopAllVoc.Reach(impl.StopAllVoc);
  cmn.StopAudio.Reach(impl.StopAudio);
  cmn.AnimPlay.Reach(impl.AnimPlay);
  cmn.RoomZoom.Reach(impl.RoomZoom);
  visibility_.PublishAliases(cmn, impl);
  cmn.VideoNoise.Reach(impl.VideoNoise);
  cmn.VideoNoiseStop.Reach(impl.VideoNoiseStop);
  cmn.VideoNoisePause.Reach(impl.VideoNoisePause);
  cmn.VideoNoiseContinue.Reach(impl.VideoNoiseContinue);
}

}  // namespace game
