#pragma once
// `ld`: the level-design toolkit, published by `ld_impl` at its Init. Its
// namespaces are nested records; the operations content calls most are also
// published under flat names (TableCopy is Copy of Table). Tables whose
// shape is open are platform::Value (a list is a JSON array, a map an object).
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs/apply_options.h"
#include "game/shared/hubs/bbt_options.h"
#include "game/shared/hubs/copy_obj_options.h"
#include "game/shared/hubs/ld_anim_options.h"
#include "game/shared/hubs/ld_debug_options.h"
#include "game/shared/hubs/ld_extras.h"
#include "game/shared/hubs/ld_math_options.h"
#include "game/shared/hubs/ld_places.h"
#include "game/shared/hubs/ld_sound_options.h"
#include "game/shared/hubs/ld_types.h"
#include "game/shared/hubs/start_timer_options.h"
#include "game/shared/hubs/zoom_init_options.h"
#include "platform/geometry.h"
#include "platform/value.h"

namespace game {

class GameModule;

// A hub entry over any number of values, which callers may also give as a
// braced list: ld.LogTrace({"text", 5}).
template <typename R>
struct ValuesHubFn : HubFn<R(const std::vector<platform::Value>&)> {
  using Base = HubFn<R(const std::vector<platform::Value>&)>;
  using Base::Base;
  using Base::operator=;
  using Base::operator();
  R operator()(std::initializer_list<platform::Value> values) const {
    return Base::operator()(std::vector<platform::Value>(values));
  }
};

struct LdTable {
  HubFn<GridStep(const platform::Value& grid)> Iterate2d{"ld.Table.Iterate2d"};
  HubFn<void(platform::Value& list)> Reverse{"ld.Table.Reverse"};
  // (table, value, key flag) -> true/false, or with the key flag the key (0 when absent)
  HubFn<platform::Value(const platform::Value&, const platform::Value&, bool)> Contains{
      "ld.Table.Contains"};
  HubFn<TableEqualsResult(const platform::Value&, const platform::Value&)> Equals{
      "ld.Table.Equals"};
  HubFn<platform::Value(const platform::Value& list)> Shuffle{"ld.Table.Shuffle"};
  HubFn<double(const platform::Value&)> Sum{"ld.Table.Sum"};
  HubFn<platform::Value(const platform::Value&)> Copy{"ld.Table.Copy"};
  HubFn<int(const platform::Value&)> ValuesCount{"ld.Table.ValuesCount"};
  // (table, recursive, start count)
  HubFn<int(const platform::Value&, bool, std::optional<int>)> Count{"ld.Table.Count"};
  HubFn<std::optional<platform::Value>(const platform::Value& n)> Chain{"ld.Table.Chain"};
  // A new table, false, or null for nothing.
  HubFn<platform::Value(const platform::Value&, const platform::Value&, const TableOperation&)>
      Action{"ld.Table.Action"};
  // (grid, {row, column}, value flag) -> true, the cell's value, or false
  HubFn<platform::Value(const platform::Value&, const platform::Value&, bool)> CellExist{
      "ld.Table.CellExist"};
  HubFn<std::optional<platform::Value>(const platform::Value& grid)> Transpose{
      "ld.Table.Transpose"};
};

struct LdString {
  // (text, divider, default "_")
  HubFn<std::vector<std::string>(const std::string&, std::optional<std::string>)> Divide{
      "ld.String.Divide"};
  HubFn<std::optional<std::string>(const std::string&, std::optional<std::string>)> Prefix{
      "ld.String.Prefix"};
  HubFn<std::optional<std::string>(const std::string&, std::optional<std::string>)> Postfix{
      "ld.String.Postfix"};
  HubFn<std::string(const std::string&)> UpperFirst{"ld.String.UpperFirst"};
  HubFn<std::optional<long long>(const platform::Value&)> Getnumber{"ld.String.Getnumber"};
};

struct LdMath {
  // (max, weights indexed 1..max or null) -> 1..max
  HubFn<int(int, const platform::Value&)> CustomRandom{"ld.Math.CustomRandom"};
  HubFn<double(double, double, double)> Clamp{"ld.Math.Clamp"};
  // (value, {bound, bound}); bounds given high first are swapped in the list
  HubFn<bool(const platform::Value&, platform::Value&)> InBorders{"ld.Math.InBorders"};
  HubFn<std::optional<std::vector<double>>(const platform::Value& n)> RotTable{"ld.Math.RotTable"};
  HubFn<double(double)> AngNorm{"ld.Math.AngNorm"};
  HubFn<double(double, double)> AngCloser{"ld.Math.AngCloser"};
  HubFn<AngGipResult(double, double, double, double, std::optional<double>)> AngGip{
      "ld.Math.AngGip"};
  HubFn<double(double, double, const LenOptions&)> Len{"ld.Math.Len"};
  HubFn<std::optional<platform::Vec2>(double, double, double, double, double, double)> CircleCentre{
      "ld.Math.CircleCentre"};
  // (centre, radius, count, angle offset)
  HubFn<std::vector<CirclePoint>(platform::Vec2, double, int, std::optional<double>)> OnCircle{
      "ld.Math.OnCircle"};
  HubFn<double(double)> Round{"ld.Math.Round"};
};

struct LdQuick {
  // (width, height), ({width, height}) or (object name) -> input-rectangle record
  ValuesHubFn<std::optional<platform::Value>> GetInputRect{"ld.Quick.GetInputRect"};
  // (object name or {r, g, b}) -> colour record, or false
  HubFn<platform::Value(const platform::Value&)> GetColor{"ld.Quick.GetColor"};
  // (object, objByObj, angByObj) -> {pos_x, pos_y[, ang]}
  HubFn<std::optional<platform::Value>(const std::string&, const platform::Value&,
                                       const platform::Value&)>
      GetPos{"ld.Quick.GetPos"};
  // (indices, cell sizes or null, origins or null) -> {pos_y, pos_x, pos_z}
  HubFn<platform::Value(const platform::Value&, const platform::Value&, const platform::Value&)>
      GetPosByGrid{"ld.Quick.GetPosByGrid"};
};

// Anim.ObjDrop: every field optional (speeds in tenths of a pixel per
// 0.05 s step; v_x -40..40, v_y -80..-40, v_a [0, 0.75) drawn when absent).
struct DropParams {
  std::optional<double> v_x, v_y, v_a;
  std::optional<double> g;
  std::optional<double> y_max, y_min;
  std::optional<double> scale;
  bool reverse = false;
  std::optional<double> pause;
  EndFn func_end;
};

// Anim.ObjsDropWave: a drop that spreads from a point at a speed in pixels
// a second (from 512, 384 at 1000 unless told otherwise).
struct DropWaveOptions {
  std::optional<double> wave_x{};
  std::optional<double> wave_y{};
  EndFn end{};
  std::optional<double> speed{};
  DropParams drop{};
};

// Anim.FlyStarMode: a record is used as given (an absent isClearTarget
// leaves the target alone); a callback alone or nothing clear the target.
struct StarFlightParams {
  EndFn func_end;
  std::optional<bool> isClearTarget;
  std::optional<std::string> root;
};
using StarFlightArgs = std::variant<std::monostate, StarFlightParams, EndFn>;

// Anim.FallingSinusoid: time 1 s, iter_count 1 (20 steps each),
// interpolation kind 0.
struct SinusoidParams {
  std::optional<double> time;
  std::optional<int> iter_count;
  std::optional<int> interpolation;
  EndFn func_end;
};

// Anim.ObjsDrop: the members start one step apart (0 s when absent).
struct DropGroupOptions {
  std::optional<double> step{};
  DropParams drop{};
};

// A reminder's follow-up: a black-bar text id or a callback.
using BbtOrEnd = std::variant<std::string, EndFn>;

// What a note does around its opening and closing; each optional.
struct NoteHooks {
  EndFn func_preopen, func_open, func_preclose, func_close;
};
// A note's reaction: nothing, a function called when it has opened, a
// black-bar text id shown then, or hooks.
using NoteReaction = std::variant<std::monostate, EndFn, std::string, NoteHooks>;

// NoteInit: the opened picture (closed + "_big" when absent), the reaction,
// the sounds (null for the default, false for none, or a name) and the
// reset flag, used only from within.
struct NoteInitOptions {
  std::optional<std::string> opened{};
  NoteReaction reaction{};
  platform::Value open_sound{};
  platform::Value close_sound{};
  bool reset = false;
};

// Anim.Vortex: every setting optional (flight 0.4 s, half a turn, radius 200,
// five glints, scale 0 to 1, gone after 2 s; a root turns 4 times over the
// flight time and shrinks to half).
struct VortexSettings {
  std::optional<double> animTime, Rot, R;
  std::optional<int> P;
  std::optional<double> start_scale, end_scale;
  std::optional<std::string> res;
  std::optional<bool> expand, straight;
  std::optional<std::string> parent;
  std::optional<double> animEnd, ang0;
  std::optional<std::string> galactic_root;
  std::optional<double> galactic_Rot;
  std::optional<bool> galactic_createroot;
  std::optional<double> galactic_dir, galactic_scaleend, galactic_animtime;
};

// Anim.Need_Simple: a hop of "pos_y" 0, -10, 0 over 0.4 s unless told
// otherwise; keys, when given, are the track as it stands.
struct ReminderAnim {
  std::optional<std::string> anim_type;
  std::optional<double> T, value0, dvalue;
  TrackKeys keys;
};

// Anim.Need_Simple: what the reminder says and plays beside its hop.
struct ReminderOptions {
  std::optional<std::string> bbt{};  // a black-bar text id
  std::optional<std::string> sfx{};
  ReminderAnim anim{};
  EndFn end{};
};

// A tuner's reader (nothing shows "n/a") and changer (takes the signed step).
using TunerReader = std::function<std::optional<platform::Value>()>;
using TunerChanger = std::function<void(double)>;

struct LdAnim {
  // (object, properties, timing, how)
  HubFn<void(const std::string&, const platform::Value&, const AnimTiming&, const AnimSetOptions&)>
      Set{"ld.Anim.Set"};
  // (animation object, end callback, how)
  HubFn<void(const std::string&, EndFn, const AnimReverseOptions&)> Reverse{"ld.Anim.Reverse"};
  // (fading out, fading in, how)
  HubFn<void(const std::string&, const std::string&, const SwitchByAlphaOptions&)> SwitchByAlpha{
      "ld.Anim.SwitchByAlpha"};
  HubFn<void(const std::string&, const BlinkSettings&)> Blink{"ld.Anim.Blink"};
  // (baked, val, time) or (baked, alphed, val, time)
  ValuesHubFn<void> BakedSwitch{"ld.Anim.BakedSwitch"};
  // (start, end, how) -> position track
  HubFn<TrackKeys(platform::Vec2, platform::Vec2, const SpiralOptions&)> Spiral{"ld.Anim.Spiral"};

  // Effects: each returns its time (nothing for a missing object); a time
  // left absent follows the distance still to go.
  // (object, target, end, how)
  using ScaleFn =
      HubFn<std::optional<double>(const std::string&, double, EndFn, const ScaleOptions&)>;
  ScaleFn Scale{"ld.Anim.Scale"};
  ScaleFn ScaleX{"ld.Anim.ScaleX"};
  ScaleFn ScaleY{"ld.Anim.ScaleY"};
  HubFn<std::optional<double>(const std::string&, double, double, EndFn, const ScaleOptions&)>
      ScaleXY{"ld.Anim.ScaleXY"};
  // (objects, peak scale, end, wave record) -> total time
  HubFn<double(const std::vector<std::string>&, double, EndFn, const platform::Value&)> ScaleWave{
      "ld.Anim.ScaleWave"};
  // (object, up, how)
  HubFn<std::optional<double>(const std::string&, bool, const LightOptions&)> Light{
      "ld.Anim.Light"};
  HubFn<void(const std::string&, EndFn)> LightBlink{"ld.Anim.LightBlink"};
  // (objects, up, end, how)
  HubFn<void(const std::vector<std::string>&, bool, EndFn, const ObjsLightOptions&)> ObjsLight{
      "ld.Anim.ObjsLight"};
  HubFn<void(const std::vector<std::string>&, const LightWaveParams&)> ObjsLightWave{
      "ld.Anim.ObjsLightWave"};
  // (object, to maximum, end, {min, max, t})
  HubFn<std::optional<ColorResult>(const std::string&, bool, EndFn, const platform::Value&)> Color{
      "ld.Anim.Color"};
  // -> pause plus time
  HubFn<std::optional<double>(const std::string&, const ColorRgbParams&)> ColorRGB{
      "ld.Anim.ColorRGB"};
  // -> flight time without the pause
  HubFn<std::optional<double>(const std::string&, const FlyParams&)> Fly{"ld.Anim.Fly"};

  // (object, configuration or null for the default, no random phase)
  HubFn<void(const std::string&, const platform::Value&, bool)> ObjLevitationStart{
      "ld.Anim.ObjLevitationStart"};
  HubFn<bool(const std::string&)> ObjLevitationStop{"ld.Anim.ObjLevitationStop"};
  // (object, parameter, {t_min, t_max, delta_min, delta_max}, random phase)
  HubFn<void(const std::string&, const std::string&, const platform::Value&, bool)>
      ObjLevitation{"ld.Anim.ObjLevitation"};
  HubFn<void(const std::string&, const DropParams&)> ObjDrop{"ld.Anim.ObjDrop"};
  // (objects, end, how)
  HubFn<void(const std::vector<std::string>&, EndFn, const DropGroupOptions&)> ObjsDrop{
      "ld.Anim.ObjsDrop"};
  HubFn<void(const std::vector<std::string>&, const DropWaveOptions&)> ObjsDropWave{
      "ld.Anim.ObjsDropWave"};
  // (object, target object name or [x, y], parameters)
  HubFn<void(const std::string&, const platform::Value&, const StarFlightArgs&)> FlyStarMode{
      "ld.Anim.FlyStarMode"};

  // (time, count, the shape of the tracks)
  HubFn<std::vector<TrackKeys>(double, int, const LiquidOptions&)> Liquid{"ld.Anim.Liquid"};
  // (object, value, value, "ang" or "scale", settings)
  HubFn<void(const std::string&, double, double, const std::string&, const SinusoidParams&)>
      FallingSinusoid{"ld.Anim.FallingSinusoid"};

  // (object, target angle, end, {speed, speed_pow, interpolation, t}) -> the time
  HubFn<std::optional<double>(const std::string&, double, EndFn, const platform::Value&)> AngNorm{
      "ld.Anim.AngNorm"};
  // (objects, target angle, wave x, wave y, end, wave speed, turn parameters)
  HubFn<void(const std::vector<std::string>&, double, double, double, EndFn, double,
             const platform::Value&)>
      AngNormWave{"ld.Anim.AngNormWave"};
  // (object, points, speed, end, how)
  HubFn<void(const std::string&, const std::vector<platform::Vec2>&, double, EndFn,
             const PathOptions&)>
      ObjPath{"ld.Anim.ObjPath"};
  // (object or "", animation function or "", text id or callback, sound)
  HubFn<void(const std::string&, const std::string&, const BbtOrEnd&, std::optional<std::string>)>
      Need{"ld.Anim.Need"};
  // (object, animation function, how)
  HubFn<void(const std::string&, const std::string&, const PlayCheckOptions&)> PlayCheck{
      "ld.Anim.PlayCheck"};
  // (object, time of the last frame, end, acceleration default 2) -> the time
  HubFn<std::optional<double>(const std::string&, double, EndFn, std::optional<double>)> ToBegin{
      "ld.Anim.ToBegin"};
  // (object name or {x, y}, settings, end)
  HubFn<void(const platform::Value&, const VortexSettings&, EndFn)> Vortex{"ld.Anim.Vortex"};
  HubFn<void(const std::string&, const ReminderOptions&)> Need_Simple{"ld.Anim.Need_Simple"};
  // (object, one-off function, idle function, follow-up, no lock)
  HubFn<void(const std::string&, const std::string&, const std::string&, EndFn, bool)>
      PlayFromStatic{"ld.Anim.PlayFromStatic"};
  // (baked animation object, group prefix default "obj_")
  HubFn<void(const std::string&, std::optional<std::string>)> ReTag{"ld.Anim.ReTag"};
  // (object, {res} or null)
  HubFn<void(const std::string&, const platform::Value&)> FxFind{"ld.Anim.FxFind"};
};

struct LdCollision {
  // (segment 1, segment 2, in_line) -> the crossing point
  HubFn<std::optional<platform::Vec2>(const Segment&, const Segment&, bool)> LineWithLine{
      "ld.Collision.LineWithLine"};
  // (segment as two points, polygon, nearest)
  HubFn<std::optional<platform::Vec2>(const std::vector<platform::Vec2>&,
                                      const std::vector<platform::Vec2>&, bool)>
      LineWithPolygon{"ld.Collision.LineWithPolygon"};
  // (point, segment, in_line) -> the foot of the perpendicular
  HubFn<std::optional<platform::Vec2>(platform::Vec2, const Segment&, bool)> NormalFromDotToLine{
      "ld.Collision.NormalFromDotToLine"};
  // (segment, circle, first closer to the segment's start) -> two points
  HubFn<std::optional<std::vector<platform::Vec2>>(const Segment&, const Circle&,
                                                   std::optional<bool>)>
      LineWithCircle{"ld.Collision.LineWithCircle"};
};

struct LdPool {
  // Null when the name is taken.
  HubFn<PoolPtr(const std::string&)> New{"ld.Pool.New"};
  // (pool name, delete also the objects in use)
  HubFn<void(const std::string&, bool)> Destroy{"ld.Pool.Destroy"};
};

struct LdClass {
  // The shared class-support module, loaded once per world; null without one.
  HubFn<GameModule*()> Require{"ld.Class.Require"};
};

struct LdDialog {
  // (on, delayed)
  HubFn<void(bool, bool)> CharacterPortrait{"ld.Dialog.CharacterPortrait"};
};

// The sound manager's shortcuts: plain global names that content calls, kept
// beside the hub's entries rather than among them.
struct LdSoundShortcuts {
  // (name, or null/0 to stop all; how)
  HubFn<void(const platform::Value&, const SfxOptions&)> SoundSfx{"SoundSfx"};
  // -> played
  HubFn<bool(const std::string&, const SfxGameOptions&)> SoundSfxGame{"SoundSfxGame"};
  HubFn<void(const std::string&, std::optional<double>)> SoundSfxStop{"SoundSfxStop"};
  // (name, 1 pause / 0 resume)
  HubFn<void(const std::string&, int)> SoundSfxPause{"SoundSfxPause"};
  HubFn<bool(const std::string&)> SoundIsPlaying{"SoundIsPlaying"};
  HubFn<bool(const std::string&, std::optional<double>)> SoundSfxTick{"SoundSfxTick"};
  HubFn<void(const platform::Value&, std::optional<double>)> SoundVid{"SoundVid"};
  HubFn<void(const platform::Value&, const EnvOptions&)> SoundEnv{"SoundEnv"};
  HubFn<void(const platform::Value&)> SoundEnvHide{"SoundEnvHide"};
  // (name, owners, prg_true, prg_false)
  HubFn<void(const std::string&, const platform::Value&, const platform::Value&,
             const platform::Value&)>
      SoundEnvInit{"SoundEnvInit"};
  HubFn<void(const platform::Value&, std::optional<double>)> SoundVoice{"SoundVoice"};
  // (name, or null/0 to stop all; looped)
  HubFn<void(const platform::Value&, bool)> SoundTheme{"SoundTheme"};
  // (null/true on, anything else off) -> true
  HubFn<bool(const platform::Value&)> SoundHoTheme{"SoundHoTheme"};
  HubFn<bool(const platform::Value&)> SoundMgTheme{"SoundMgTheme"};
};

// Debug overlays over the current place, shown only to the super-cheater of
// cheat builds: (name, positions..., how).
struct LdDebug {
  using Draw = const DebugDrawOptions&;
  HubFn<void(const std::string&, double, double, double, double, Draw)> Line{"ld.Debug.Line"};
  HubFn<void(const std::string&, double, double, Draw)> Dot{"ld.Debug.Dot"};
  HubFn<void(const std::string&, double, double, const platform::Value&, Draw)> Text{
      "ld.Debug.Text"};
  // (value, target object, how): a label that follows the target while it
  // exists.
  HubFn<void(const platform::Value&, const std::string&, Draw)> TextTarget{"ld.Debug.TextTarget"};
  // (label or [object, parameter, step], reader, changer, step): a tuner row
  // on the developer panel.
  HubFn<void(const platform::Value&, TunerReader, TunerChanger, std::optional<double>)>
      ControlParam{"ld.Debug.ControlParam"};
};

// A stopwatch of processor time, written to the toolkit trace.
struct LdClock {
  HubFn<void(std::optional<std::string>)> Start{"ld.Clock.Start"};
  HubFn<void()> Show{"ld.Clock.Show"};
  HubFn<void()> Stop{"ld.Clock.Stop"};
  HubFn<void()> Restart{"ld.Clock.Restart"};
};

// A last-in, first-out stack of values; `new` makes another, empty one.
class LdStack {
 public:
  void append(platform::Value item) { content.push_back(std::move(item)); }
  std::optional<platform::Value> pop() {
    if (content.empty()) return std::nullopt;
    platform::Value top = std::move(content.back());
    content.pop_back();
    return top;
  }
  std::optional<platform::Value> top() const {
    if (content.empty()) return std::nullopt;
    return content.back();
  }
  bool find(const platform::Value& item) const {
    for (const platform::Value& v : content)
      if (v == item) return true;
    return false;
  }
  int len() const { return static_cast<int>(content.size()); }
  std::shared_ptr<LdStack> new_() const { return std::make_shared<LdStack>(); }

  std::vector<platform::Value> content;
};

// The scenery-video operations stand on `ld` itself.
struct Ld : LdExtras, LdStaticVideos {
  LdTable Table;
  LdString String;
  LdMath Math;
  LdQuick Quick;
  LdAnim Anim;
  LdCollision Collision;
  LdPool Pool;
  LdClass Class;
  LdDialog Dialog;
  LdSoundShortcuts sound;

  // (object, function, end callback, sound name)
  HubFn<void(const std::string&, const std::string&, EndFn, std::optional<std::string>)> AnimPlay{
      "ld.AnimPlay"};
  HubFn<void(const std::string&, EndFn, const AnimReverseOptions&)> AnimReverse{"ld.AnimReverse"};
  // (widget ids or a preset name, visible, fast)
  HubFn<void(const platform::Value&, const platform::Value&, bool)> SetWidgetsVisible{
      "ld.SetWidgetsVisible"};
  // (seconds, end function, name and lock)
  HubFn<void(const platform::Value&, EndFn, const StartTimerOptions&)> StartTimer{"ld.StartTimer"};
  HubFn<void(int)> ShCur{"ld.ShCur"};
  HubFn<void(int)> SetCursor{"ld.SetCursor"};
  // The rules layer's black-bar text of `cmn`.
  HubFn<void(const std::string&, const BbtOptions&)> ShowBbt{"ld.ShowBbt"};
  // (1 take, 0 release) -> false only when 1 finds the lock taken
  HubFn<bool(const platform::Value&)> Lock{"ld.Lock"};
  HubFn<void(const std::string&, int)> LockCustom{"ld.LockCustom"};
  // Trailing nulls count as absent.
  ValuesHubFn<void> LogTrace{"ld.LogTrace"};
  HubFn<std::string(const platform::Value&, const std::string&)> TableString{"ld.TableString"};

  HubFn<platform::Value(const platform::Value&)> TableCopy{"ld.TableCopy"};
  HubFn<TableEqualsResult(const platform::Value&, const platform::Value&)> TableEquals{
      "ld.TableEquals"};
  HubFn<platform::Value(const platform::Value&, const platform::Value&, bool)> TableContains{
      "ld.TableContains"};
  HubFn<platform::Value(const platform::Value&)> TableShuffle{"ld.TableShuffle"};
  HubFn<double(const platform::Value&)> TableSum{"ld.TableSum"};
  HubFn<int(const platform::Value&)> TableValuesCount{"ld.TableValuesCount"};
  HubFn<int(const platform::Value&, bool, std::optional<int>)> TableCount{"ld.TableCount"};
  HubFn<std::vector<std::string>(const std::string&, std::optional<std::string>)> StringDivide{
      "ld.StringDivide"};
  HubFn<std::optional<long long>(const platform::Value&)> NumberFromString{"ld.NumberFromString"};

  // (a name or a list; count flag) -> with the flag the number met, else 1 when all are met, 0
  // otherwise
  HubFn<int(const platform::Value&, bool)> CheckRequirements{"ld.CheckRequirements"};
  HubFn<bool(const platform::Value&)> CheckRequirementsLast{"ld.CheckRequirementsLast"};
  // (name, kind, parent, parameters)
  HubFn<void(const std::string&, const std::string&, const std::string&, const platform::Value&)>
      ObjCreate{"ld.ObjCreate"};
  HubFn<void(const std::string&, const std::string&, const CopyObjOptions&)> CopyObj{"ld.CopyObj"};
  // (source, count n or {rows, columns}, step or null)
  HubFn<void(const std::string&, const platform::Value&, const platform::Value&)> CopyStruct{
      "ld.CopyStruct"};
  HubFn<std::optional<bool>()> IsLdCheater{"ld.IsLdCheater"};
  HubFn<bool(const std::string&, const std::string&)> ObjIntersectCheck{"ld.ObjIntersectCheck"};
  // (dragged, target zone, what else the drop checks)
  HubFn<bool(const std::string&, const std::string&, const ApplyOptions&)> ApplyCheck{
      "ld.ApplyCheck"};

  HubFn<void()> PlayGetSound{"ld.PlayGetSound"};
  // (object, keep it shown at the end, alpha keys [[time, kind, alpha], ...] or null)
  HubFn<void(const std::string&, bool, const platform::Value&)> FxAnmObj{"ld.FxAnmObj"};

  // Hidden-object flourishes.
  HubFn<void(const std::string&)> HideAnimHO{"ld.HideAnimHO"};
  // (object, sound, how) -> the particle object when kept
  HubFn<std::optional<std::string>(const std::string&, bool, const BlickAnmOptions&)> FxBlickAnmObj{
      "ld.FxBlickAnmObj"};
  // (object name, [x, y] or null; how)
  HubFn<void(const platform::Value&, const FxBlickOptions&)> FxBlick{"ld.FxBlick"};

  // Zoomable notes: (closed, the rest of the note).
  HubFn<void(const std::string&, const NoteInitOptions&)> NoteInit{"ld.NoteInit"};
  HubFn<void(const std::string&)> NoteRelaseLock{"ld.NoteRelaseLock"};
  HubFn<void(const std::string&, EndFn)> NoteRemovable{"ld.NoteRemovable"};
  // Close-up windows: (event, sounds and stop event)
  using ZoomInitFn = HubFn<void(const std::string&, const ZoomInitOptions&)>;
  ZoomInitFn mmgZoomInit{"ld.mmgZoomInit"};
  ZoomInitFn mhoZoomInit{"ld.mhoZoomInit"};

  // Places and their gates, zone completion.
  LdRoom Room;
  LdSubRoom SubRoom;
  HubFn<bool(const std::string&, const CompleteCheckOptions&)> ZzCompleteCheck{
      "ld.ZzCompleteCheck"};
  HubFn<void()> CloseSubRoom{"ld.CloseSubRoom"};
  // (step, place): the extra lifecycle hooks, run by the room and zone switchers.
  HubFn<void(const std::string&, const std::string&)> ZRMeventRun{"ld.ZRMeventRun"};

  LdDebug Debug;
  LdClock Clock;
  // The toolkit's own stack, made afresh with every module world.
  std::shared_ptr<LdStack> Stack = std::make_shared<LdStack>();

  // Kept by AnimPlay: the animations whose end is being reported; absent
  // until the first end.
  std::optional<std::vector<PlayedAnim>> LastAnimPlayed;

  // `Debag`: the very same namespace as `Debug`, under its second name.
  LdDebug& Debag() { return Debug; }
};

}  // namespace game
