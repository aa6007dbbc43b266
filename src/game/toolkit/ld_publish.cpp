// Init of `ld_impl`: puts every toolkit operation on the hub `ld`. The
// entries capture this module's components; a new world builds new hubs, so
// no entry ever reaches into an ended world.
#include "game/toolkit/collision.h"
#include "game/toolkit/ld_impl.h"
#include "game/toolkit/math.h"
#include "game/toolkit/retag.h"
#include "game/toolkit/string_helpers.h"
#include "game/toolkit/table_helpers.h"
#include "game/toolkit/toolkit_geometry.h"
#include "game/toolkit/track_builders.h"
#include "game/toolkit/value_text.h"
#include "game/shared/world.h"

namespace game {

namespace {

using platform::Value;

}  // namespace

// Needs the components made by Loaded, since each method below captures pointers into them. While
// publishing, a method reads only hub entries that it has set itself, apart from the message entry
// of the `cmn` hub, so no method relies on an earlier one. Running Init again simply overwrites
// the entries.
void LdImpl::Init() {
  Ld& ld = world().hubs().ld;
  PublishTables(ld);
  PublishMath(ld);
  PublishQuick(ld);
  PublishAnim(ld);
  PublishServices(ld);
  PublishSounds(ld.sound);
  PublishCollisionAndPools(ld);
  PublishEffects(ld.Anim);
  PublishMotionEffects(ld.Anim);
  PublishFlourishes(ld);
  PublishUtilities(ld.Anim);
  PublishCloseLooks(ld);
  PublishDeveloperAids(ld);
  PublishExtras(ld);
  PublishPlaces(ld);
}

void LdImpl::PublishTables(Ld& ld) {
  // The entries capture this plain pointer by value, not the local variable or the owning pointer.
  // They own nothing and stay usable as long as this Parts object lives.
  Parts* p = parts_.get();
  Ld* hub = &ld;
  // The trace looks up `LogTrace` on the hub at the moment of each call. That is why it can be
  // created here although `LogTrace` is assigned only at the end of this method, and why a later
  // replacement of that entry takes effect for these helpers too.
  const toolkit::TraceFn trace = [hub](const std::vector<Value>& values) { hub->LogTrace(values); };
  LdTable& t = ld.Table;
  // Helpers that need neither world nor trace are assigned directly as free functions; the others
  // get a small lambda that supplies the extra argument.
  t.Iterate2d = toolkit::Iterate2d;
  t.Reverse = toolkit::Reverse;
  t.Contains = toolkit::Contains;
  t.Equals = [trace](const Value& a, const Value& b) { return toolkit::Equals(a, b, trace); };
  // The random source is fetched from the platform at every call. The shuffle draws from the same
  // generator as CustomRandom, so each use of one shifts the results of the other.
  t.Shuffle = [this](const Value& list) {
    return toolkit::Shuffle(list, world().platform().random());
  };
  t.Sum = toolkit::Sum;
  // Returning by value makes the copy: the caller gets a Value of its own, and changing it leaves
  // the argument as it was.
  t.Copy = [](const Value& v) { return v; };
  t.ValuesCount = toolkit::ValuesCount;
  t.Count = toolkit::Count;
  t.Chain = [trace](const Value& n) { return toolkit::Chain(n, trace); };
  t.Action = toolkit::Action;
  t.CellExist = toolkit::CellExist;
  t.Transpose = [trace](const Value& grid) { return toolkit::Transpose(grid, trace); };

  LdString& s = ld.String;
  s.Divide = toolkit::Divide;
  s.Prefix = toolkit::Prefix;
  s.Postfix = toolkit::Postfix;
  s.UpperFirst = toolkit::UpperFirst;
  s.Getnumber = toolkit::Getnumber;

  // The flat names lead to the grouped entries above, so both spellings give one behaviour. They
  // come after the assignments of the entries they refer to; keep that order when adding a pair.
  ld.TableCopy.Reach(t.Copy);
  ld.TableEquals.Reach(t.Equals);
  ld.TableContains.Reach(t.Contains);
  ld.TableShuffle.Reach(t.Shuffle);
  ld.TableSum.Reach(t.Sum);
  ld.TableValuesCount.Reach(t.ValuesCount);
  ld.TableCount.Reach(t.Count);
  ld.StringDivide.Reach(s.Divide);
  ld.NumberFromString.Reach(s.Getnumber);
  ld.TableString = toolkit::TableString;
  // The end point of the trace lambdas of the table, math and animation helpers: they call this
  // entry, and it hands the values to the lock component.
  ld.LogTrace = [p](const std::vector<Value>& values) { p->lock.LogTrace(values); };
}

void LdImpl::PublishMath(Ld& ld) {
  Ld* hub = &ld;
  const toolkit::TraceFn trace = [hub](const std::vector<Value>& values) { hub->LogTrace(values); };
  LdMath& m = ld.Math;
  // Passes the platform's generator as the last argument, so callers of the hub give just the
  // maximum and the weights.
  m.CustomRandom = [this](int max, const Value& weights) {
    return toolkit::CustomRandom(max, weights, world().platform().random());
  };
  m.Clamp = toolkit::Clamp;
  // `bounds` travels as a non-const reference. If the helper changes it, the change lands in the
  // caller's own value, which a copy in this lambda would lose.
  m.InBorders = [trace](const Value& v, Value& bounds) {
    return toolkit::InBorders(v, bounds, trace);
  };
  m.RotTable = [trace](const Value& n) { return toolkit::RotTable(n, trace); };
  m.AngNorm = toolkit::AngNorm;
  m.AngCloser = toolkit::AngCloser;
  m.AngGip = toolkit::AngGip;
  m.Len = toolkit::Len;
  m.CircleCentre = toolkit::CircleCentre;
  m.OnCircle = toolkit::OnCircle;
  m.Round = toolkit::Round;
  // Belongs to the `Quick` group but is set here, as it is a plain calculation that needs the
  // trace and no component. The other entries of the group are in PublishQuick.
  ld.Quick.GetPosByGrid = [trace](const Value& indices, const Value& sizes, const Value& origins) {
    return toolkit::GetPosByGrid(indices, sizes, origins, trace);
  };
}

void LdImpl::PublishQuick(Ld& ld) {
  Parts* p = parts_.get();
  // The arguments arrive as one list, so the facade itself sorts out how many there are and what
  // form they take.
  ld.Quick.GetInputRect = [p](const std::vector<Value>& args) {
    return p->facade.GetInputRect(args);
  };
  ld.Quick.GetColor = [p](const Value& obj) { return p->facade.GetColor(obj); };
  ld.Quick.GetPos = [p](const std::string& obj, const Value& by_obj, const Value& ang_by_obj) {
    return p->facade.GetPos(obj, by_obj, ang_by_obj);
  };
  // Takes nothing and returns whatever the facade gives; no state is held in the hub entry.
  ld.Class.Require = [p] { return p->facade.ClassRequire(); };
  ld.SetWidgetsVisible = [p](const Value& list, const Value& visible, bool fast) {
    p->facade.SetWidgetsVisible(list, visible, fast);
  };
}

void LdImpl::PublishAnim(Ld& ld) {
  Parts* p = parts_.get();
  LdAnim& a = ld.Anim;
  // `a` is a reference to the hub's animation table, so these assignments change the hub itself.
  // Taking it by value would fill a copy that vanishes at the end of the method.
  a.Set = [p](const std::string& obj, const Value& props, const AnimTiming& timing,
              const AnimSetOptions& how) { p->anim.Set(obj, props, timing, how); };
  // End functions come in by value and are moved on. After the move the parameter is spent, so an
  // entry must not use it again.
  a.Reverse = [p](const std::string& anim, EndFn func_end, const AnimReverseOptions& how) {
    p->anim.Reverse(anim, std::move(func_end), how);
  };
  // Switching, blinking and the baked switch live in the alpha component, while setting, reversing
  // and playing belong to the core one, although all but the last share a group on the hub.
  a.SwitchByAlpha = [p](const std::string& obj1, const std::string& obj2,
                        const SwitchByAlphaOptions& how) {
    p->alpha.SwitchByAlpha(obj1, obj2, how);
  };
  a.Blink = [p](const std::string& obj, const BlinkSettings& params) {
    p->alpha.Blink(obj, params);
  };
  a.BakedSwitch = [p](const std::vector<Value>& args) { p->alpha.BakedSwitch(args); };
  a.Spiral = toolkit::Spiral;
  // Must follow the assignment of `a.Reverse`, which it refers to.
  ld.AnimReverse.Reach(a.Reverse);
  ld.AnimPlay = [p](const std::string& anim, const std::string& animfunc, EndFn func_end,
                    std::optional<std::string> sfx) {
    p->anim.AnimPlay(anim, animfunc, std::move(func_end), std::move(sfx));
  };
}

void LdImpl::PublishServices(Ld& ld) {
  Parts* p = parts_.get();
  // The effects that remove themselves use this entry, passing a timer name in the options so that
  // they can find and cancel the timer later.
  ld.StartTimer = [p](const Value& time, EndFn end, const StartTimerOptions& timer) {
    p->timers.StartTimer(time, std::move(end), timer);
  };
  ld.ShCur = [p](int id) { p->cursor.ShCur(id); };
  // A second name for `ShCur`, set on the line above; both lead to the cursor component.
  ld.SetCursor.Reach(ld.ShCur);
  // The message box is not a toolkit component: this name leads to the entry of the `cmn` hub.
  // Text reactions of dropped items are shown through it.
  ld.ShowBbt.Reach(world().hubs().cmn.ShowBbt);
  // `Lock` hands back the component's result, while `LockCustom` returns nothing and works on a
  // named lock with a whole-number state.
  ld.Lock = [p](const Value& state) { return p->lock.Lock(state); };
  ld.LockCustom = [p](const std::string& name, int state) { p->lock.LockCustom(name, state); };
  // The lambda has no default for `count`, so the flag is passed on exactly as the hub delivers
  // it. The module's own CheckRequirements calls the same component.
  ld.CheckRequirements = [p](const Value& r, bool count) {
    return p->requirements.CheckRequirements(r, count);
  };
  ld.CheckRequirementsLast = [p](const Value& r) {
    return p->requirements.CheckRequirementsLast(r);
  };
  ld.IsLdCheater = [p] { return p->requirements.IsLdCheater(); };
  // Creating and copying single objects share one component; copying a whole structure is the work
  // of another, to which count and step are passed unread.
  ld.ObjCreate = [p](const std::string& name, const std::string& kind, const std::string& parent,
                     const Value& params) { p->copy.ObjCreate(name, kind, parent, params); };
  ld.CopyObj = [p](const std::string& source, const std::string& new_name,
                   const CopyObjOptions& copy) { p->copy.CopyObj(source, new_name, copy); };
  ld.CopyStruct = [p](const std::string& source, const Value& count, const Value& step) {
    p->structs.CopyStruct(source, count, step);
  };
  // The drop handler calls the gates component directly instead of this entry. Replacing the entry
  // on the hub therefore changes the test for content but not for dropped items.
  ld.ObjIntersectCheck = [p](const std::string& obj, const std::string& target) {
    return p->gates.ObjIntersectCheck(obj, target);
  };
  ld.ApplyCheck = [p](const std::string& obj, const std::string& zone,
                      const ApplyOptions& options) {
    return p->gates.ApplyCheck(obj, zone, options);
  };
  ld.Dialog.CharacterPortrait = [p](bool on, bool delayed) { p->portrait.Show(on, delayed); };
  ld.PlayGetSound = [p] { p->effects.PlayGetSound(); };
  ld.FxAnmObj = [p](const std::string& obj, bool with_no_delete, const Value& anim_table) {
    p->vanish.FxAnmObj(obj, with_no_delete, anim_table);
  };
}

void LdImpl::PublishCollisionAndPools(Ld& ld) {
  Parts* p = parts_.get();
  LdCollision& c = ld.Collision;
  // Pure geometry: free functions of their arguments, with no world, trace or component behind
  // them.
  c.LineWithLine = toolkit::LineWithLine;
  c.LineWithPolygon = toolkit::LineWithPolygon;
  c.NormalFromDotToLine = toolkit::NormalFromDotToLine;
  c.LineWithCircle = toolkit::LineWithCircle;
  // Pools are addressed by name on the hub, and the component holds them. `delete_all` is passed
  // through and decides nothing here.
  ld.Pool.New = [p](const std::string& name) { return p->pools.New(name); };
  ld.Pool.Destroy = [p](const std::string& name, bool delete_all) {
    p->pools.Destroy(name, delete_all);
  };
}

void LdImpl::PublishEffects(LdAnim& a) {
  // Captures the address of the one component these entries need. It is a member of Parts, so it
  // lives exactly as long as the pointer the other methods capture.
  toolkit::AnimEffects* fx = &parts_->fx;
  using Names = std::vector<std::string>;
  // The scaling entries return the result of the effect; keep the `return` in each, since a lambda
  // without it would no longer fit a caller that uses the value.
  a.Scale = [fx](const std::string& o, double v, EndFn e, const ScaleOptions& how) {
    return fx->Scale(o, v, std::move(e), how);
  };
  a.ScaleX = [fx](const std::string& o, double v, EndFn e, const ScaleOptions& how) {
    return fx->ScaleX(o, v, std::move(e), how);
  };
  a.ScaleY = [fx](const std::string& o, double v, EndFn e, const ScaleOptions& how) {
    return fx->ScaleY(o, v, std::move(e), how);
  };
  a.ScaleXY = [fx](const std::string& o, double x, double y, EndFn e, const ScaleOptions& how) {
    return fx->ScaleXY(o, x, y, std::move(e), how);
  };
  a.ScaleWave = [fx](const Names& objs, double peak, EndFn e, const Value& params) {
    return fx->ScaleWave(objs, peak, std::move(e), params);
  };
  a.Light = [fx](const std::string& o, bool up, const LightOptions& how) {
    return fx->Light(o, up, how);
  };
  // This entry and the two for groups of objects return nothing, unlike the scaling, light and
  // colour effects around them.
  a.LightBlink = [fx](const std::string& o, EndFn e) { fx->LightBlink(o, std::move(e)); };
  a.ObjsLight = [fx](const Names& objs, bool up, EndFn e, const ObjsLightOptions& how) {
    fx->ObjsLight(objs, up, std::move(e), how);
  };
  a.ObjsLightWave = [fx](const Names& objs, const LightWaveParams& wave) {
    fx->ObjsLightWave(objs, wave);
  };
  a.Color = [fx](const std::string& o, bool to_max, EndFn e, const Value& params) {
    return fx->Color(o, to_max, std::move(e), params);
  };
  a.ColorRGB = [fx](const std::string& o, const ColorRgbParams& params) {
    return fx->ColorRGB(o, params);
  };
  a.Fly = [fx](const std::string& o, const FlyParams& params) { return fx->Fly(o, params); };
}

void LdImpl::PublishMotionEffects(LdAnim& a) {
  Parts* p = parts_.get();
  using Names = std::vector<std::string>;
  // Start and Stop are a pair keyed by the object's name. Only Stop gives a result back, and the
  // caller gets it unchanged.
  a.ObjLevitationStart = [p](const std::string& o, const Value& config, bool no_random) {
    p->levitation.ObjLevitationStart(o, config, no_random);
  };
  a.ObjLevitationStop = [p](const std::string& o) { return p->levitation.ObjLevitationStop(o); };
  a.ObjLevitation = [p](const std::string& o, const std::string& param, const Value& record,
                        bool random) { p->levitation.ObjLevitation(o, param, record, random); };
  a.ObjDrop = [p](const std::string& o, const DropParams& params) {
    p->drops.ObjDrop(o, params);
  };
  // The end function for the group is its own argument here and is moved on; for the single drop
  // and the wave, all settings travel in the parameter record.
  a.ObjsDrop = [p](const Names& objs, EndFn e, const DropGroupOptions& group) {
    p->drops.ObjsDrop(objs, std::move(e), group);
  };
  a.ObjsDropWave = [p](const Names& objs, const DropWaveOptions& wave) {
    p->drops.ObjsDropWave(objs, wave);
  };
  a.FlyStarMode = [p](const std::string& o, const Value& target, const StarFlightArgs& args) {
    p->star.FlyStarMode(o, target, args);
  };
}

void LdImpl::PublishFlourishes(Ld& ld) {
  Parts* p = parts_.get();
  ld.HideAnimHO = [p](const std::string& o) { p->glints.HideAnimHO(o); };
  // The returned name matters: with the keep option it is the caller's only handle for deleting
  // the glint. Without that option the result is empty.
  ld.FxBlickAnmObj = [p](const std::string& o, bool sound, const BlickAnmOptions& how) {
    return p->glints.FxBlickAnmObj(o, sound, how);
  };
  ld.FxBlick = [p](const Value& target, const FxBlickOptions& how) {
    p->glints.FxBlick(target, how);
  };
}

void LdImpl::PublishUtilities(LdAnim& a) {
  Parts* p = parts_.get();
  // The parameter is just the animation table, so the hub that holds `LogTrace` has to come from
  // the world.
  Ld* hub = &world().hubs().ld;
  const toolkit::TraceFn trace = [hub](const std::vector<Value>& values) { hub->LogTrace(values); };
  using Opt = std::optional<double>;
  // Computed by a free function from time, count and shape; the trace is added so that the helper
  // can report through the hub.
  a.Liquid = [trace](double time, int count, const LiquidOptions& shape) {
    return toolkit::Liquid(time, count, shape, trace);
  };
  a.FallingSinusoid = [p](const std::string& o, double a1, double a2, const std::string& param,
                          const SinusoidParams& params) {
    p->builders.FallingSinusoid(o, a1, a2, param, params);
  };
  // Not the same as `Math.AngNorm`: that one is a plain calculation, while this one acts on a
  // named object and takes an end function.
  a.AngNorm = [p](const std::string& o, double target, EndFn e, const Value& params) {
    return p->utilities.AngNorm(o, target, std::move(e), params);
  };
  a.AngNormWave = [p](const std::vector<std::string>& objs, double target, double x, double y,
                      EndFn e, double speed, const Value& params) {
    p->utilities.AngNormWave(objs, target, x, y, std::move(e), speed, params);
  };
  a.ObjPath = [p](const std::string& o, const std::vector<platform::Vec2>& path, double speed,
                  EndFn e, const PathOptions& how) {
    p->utilities.ObjPath(o, path, speed, std::move(e), how);
  };
  // `then` can hold either a message or an end function, and it is passed on without being opened;
  // the choice between them falls in the component.
  a.Need = [p](const std::string& o, const std::string& f, const BbtOrEnd& then,
               std::optional<std::string> sfx) { p->utilities.Need(o, f, then, std::move(sfx)); };
  a.PlayCheck = [p](const std::string& o, const std::string& f, const PlayCheckOptions& how) {
    p->utilities.PlayCheck(o, f, how);
  };
  a.ToBegin = [p](const std::string& o, double last, EndFn e, Opt accel) {
    return p->utilities.ToBegin(o, last, std::move(e), accel);
  };
  a.Vortex = [p](const Value& target, const VortexSettings& settings, EndFn e) {
    p->vortex.Run(target, settings, std::move(e));
  };
  a.Need_Simple = [p](const std::string& o, const ReminderOptions& reminder) {
    p->utilities.Need_Simple(o, reminder);
  };
  a.PlayFromStatic = [p](const std::string& o, const std::string& once, const std::string& idle,
                         EndFn then, bool no_lock) {
    p->utilities.PlayFromStatic(o, once, idle, std::move(then), no_lock);
  };
  // Captures the module instead of Parts, since the free function needs the world, which is asked
  // for at each call. The prefix may be left out.
  a.ReTag = [this](const std::string& o, std::optional<std::string> prefix) {
    toolkit::ReTag(world(), o, std::move(prefix));
  };
  a.FxFind = [p](const std::string& o, const Value& params) { p->find.FxFind(o, params); };
}

void LdImpl::PublishCloseLooks(Ld& ld) {
  Parts* p = parts_.get();
  // Only setup, lock release and removal are on the hub. The mouse handlers of a note are reached
  // through `notes()` on the module, which gives the same component.
  ld.NoteInit = [p](const std::string& closed, const NoteInitOptions& note) {
    p->notes.NoteInit(closed, note);
  };
  ld.NoteRelaseLock = [p](const std::string& closed) { p->notes.NoteRelaseLock(closed); };
  ld.NoteRemovable = [p](const std::string& closed, EndFn end) {
    p->notes.NoteRemovable(closed, std::move(end));
  };
  // Both entries go to one close-up component with the same arguments, and the method called is
  // the only difference. An option added for one kind is thus also accepted by the other.
  ld.mmgZoomInit = [p](const std::string& event, const ZoomInitOptions& how) {
    p->close_ups.mmgZoomInit(event, how);
  };
  ld.mhoZoomInit = [p](const std::string& event, const ZoomInitOptions& how) {
    p->close_ups.mhoZoomInit(event, how);
  };
}

void LdImpl::PublishDeveloperAids(Ld& ld) {
  Parts* p = parts_.get();
  using Opt = std::optional<double>;
  using Draw = const DebugDrawOptions&;
  // `Draw` is an alias for a const reference, so the options are not copied on their way through.
  ld.Debug.Line = [p](const std::string& name, double x1, double y1, double x2, double y2,
                      Draw how) { p->debug.Line(name, x1, y1, x2, y2, how); };
  ld.Debug.Dot = [p](const std::string& name, double x, double y, Draw how) {
    p->debug.Dot(name, x, y, how);
  };
  ld.Debug.Text = [p](const std::string& name, double x, double y, const Value& value, Draw how) {
    p->debug.Text(name, x, y, value, how);
  };
  ld.Debug.TextTarget = [p](const Value& value, const std::string& target, Draw how) {
    p->debug.TextTarget(value, target, how);
  };
  // The reader and the changer are moved into the tuner component. What they capture must remain
  // valid for as long as the tuner may call them.
  ld.Debug.ControlParam = [p](const Value& label, TunerReader reader, TunerChanger changer,
                              Opt step) {
    p->tuners.ControlParam(label, std::move(reader), std::move(changer), step);
  };
  // There is one stopwatch for the whole toolkit. Start may name it, and the other three take no
  // name and act on that same watch.
  ld.Clock.Start = [p](std::optional<std::string> name) { p->clock.Start(std::move(name)); };
  ld.Clock.Show = [p] { p->clock.Show(); };
  ld.Clock.Stop = [p] { p->clock.Stop(); };
  ld.Clock.Restart = [p] { p->clock.Restart(); };
}

void LdImpl::PublishExtras(Ld& ld) {
  Parts* p = parts_.get();
  ld.MicroClick = [p](const MicroClickParams& params) { p->micro_click.Run(params); };
  // Works from a template object that the module lists in its declared content.
  ld.SetGHOMask = [p] { p->gate_mask.SetGHOMask(); };
  // Set and Get use the same component and both take the room and `prg`; pass the same pair to
  // both when reading back a postfix.
  ld.SetMinibackPostfixForRoom = [p](const std::string& room, const std::string& postfix,
                                     const std::string& prg) {
    return p->postfix.SetMinibackPostfixForRoom(room, postfix, prg);
  };
  ld.GetMinibackPostfixForRoom = [p](const std::string& room, const std::string& prg) {
    return p->postfix.GetMinibackPostfixForRoom(room, prg);
  };
}

void LdImpl::PublishSounds(LdSoundShortcuts& sound) {
  Parts* p = parts_.get();
  // The name is a Value, so the component, not this lambda, deals with its form. The drop handler
  // and the glints play their sounds through this entry.
  sound.SoundSfx = [p](const Value& name, const SfxOptions& how) {
    p->effects.SoundSfx(name, how);
  };
  // Unlike SoundSfx, it takes the name as plain text and returns the component's result.
  sound.SoundSfxGame = [p](const std::string& name, const SfxGameOptions& how) {
    return p->effects.SoundSfxGame(name, how);
  };
  sound.SoundSfxStop = [p](const std::string& name, std::optional<double> fade) {
    p->effects.SoundSfxStop(name, fade);
  };
  sound.SoundSfxPause = [p](const std::string& name, int status) {
    p->effects.SoundSfxPause(name, status);
  };
  sound.SoundIsPlaying = [p](const std::string& name) { return p->effects.SoundIsPlaying(name); };
  sound.SoundSfxTick = [p](const std::string& name, std::optional<double> t) {
    return p->effects.SoundSfxTick(name, t);
  };
  sound.SoundVid = [p](const Value& name, std::optional<double> fade) {
    p->effects.SoundVid(name, fade);
  };
  sound.SoundVoice = [p](const Value& name, std::optional<double> fade) {
    p->effects.SoundVoice(name, fade);
  };
  // The three environment entries share one component: Init binds a sound to its owners and two
  // conditions, and the module's SoundEnvInitList reads its list of bindings.
  sound.SoundEnv = [p](const Value& name, const EnvOptions& how) { p->env.Play(name, how); };
  sound.SoundEnvHide = [p](const Value& value) { p->env.Hide(value); };
  sound.SoundEnvInit = [p](const std::string& name, const Value& owners, const Value& prg_true,
                           const Value& prg_false) {
    p->env.Init(name, owners, prg_true, prg_false);
  };
  // The themes component receives the same sound records as the effects and environment
  // components, so the three groups work with common data.
  sound.SoundTheme = [p](const Value& name, bool loop) { p->themes.SoundTheme(name, loop); };
  sound.SoundHoTheme = [p](const Value& play) { return p->themes.SoundHoTheme(play); };
  sound.SoundMgTheme = [p](const Value& play) { return p->themes.SoundMgTheme(play); };
}

}  // namespace game
