/*
 * Plays the composite items of an inventory: parts are used on an item, optional clicks follow in
 * a chain, and the finished item yields its result. SetUp stores an item and wires its clicks,
 * events, step predicates and hints to closures that refer to the stored copy. A live part goes
 * from Use through PlayPart, the follow steps and PartEnded to Finish, with input locked from
 * start to end. The scene changes themselves sit in event handlers, so the same handlers can also
 * rebuild the state of a step that is already done.
 */
#include "game/levels/common/composite/composite_runner.h"

#include <algorithm>

#include "game/levels/common/counted_part.h"
#include "game/shared/hubs.h"
#include "game/shared/hubs/common_impl_hints.h"
#include "game/shared/world.h"

namespace game {

namespace {

// Optional fields of the tables are empty strings when unused; skipping them keeps empty names out
// of the declaration.
void Append(std::vector<std::string>& to, const std::vector<std::string>& names) {
  for (const std::string& n : names)
    if (!n.empty()) to.push_back(n);
}

constexpr double kGleamFade = 0.1;

bool Names(const std::vector<std::string>& steps, const std::string& step) {
  return std::find(steps.begin(), steps.end(), step) != steps.end();
}

// Swaps a leading "spr_" for "bbt_": "spr_note" gives "bbt_note", and so does a plain "note". A
// "spr_" further inside the name is left alone.
std::string NoteText(const std::string& note) {
  const std::string prefix = "spr_";
  return "bbt_" + (note.rfind(prefix, 0) == 0 ? note.substr(prefix.size()) : note);
}

}  // namespace

void CompositeRunner::SetUp(CompositeItem item) {
  // The item lives on the heap because the closures below keep references to it and to elements of
  // its vectors. Growing `items_` moves only the pointers, but the vectors of a stored item must
  // not be changed afterwards.
  items_.push_back(std::make_unique<CompositeItem>(std::move(item)));
  const CompositeItem& it = *items_.back();
  // With `result_on_last_step` set, PartEnded takes the result itself and the sprite needs no
  // click.
  if (!it.result_on_last_step) Bind(it.result_sprite, [this, &it] { TakeResult(it); });
  for (const CompositeOpening& opening : it.openings)
    Bind(opening.place, [this, &opening] {
      // The place goes before the reaction starts, so it cannot be opened twice.
      stage_.Delete(opening.place);
      React(opening.reaction);
    });
  for (const std::string& note : it.notes) world_.hubs().cmn.NoteSet(note, true);
  for (const CompositePart& part : it.parts) {
    Bind(part.use_place, [this, &part] { React(part.reaction); });
    Subscribe(it, part);
    // The step's own name becomes a predicate whose answer is whether the part was accepted.
    definers_.predicate(part.step,
                        [this, &it, &part](const platform::Value&) { return Use(it, part); });
  }
  SetUpClicks(it);
  // The giving hangs on the event and not on the click, so each way of firing the event gives the
  // same thing. An item with `counted` set adds to that multi-part slot in place of giving a
  // separate item.
  act_.Subscribe(it.result_event, [this, &it] {
    if (!it.counted.empty())
      AddCountedPart(world_, {.slot = it.counted, .fly_from = it.result_sprite});
    else
      act_.GiveItem({.item = it.result_item, .from = it.result_sprite});
  });
  // Lets other code take the result by event name; it goes through TakeResult, so the check
  // against taking it twice still applies.
  if (it.public_result)
    definers_.operation(it.result_event, [this, &it](const platform::Value&) { TakeResult(it); });
  SetUpResults(it);
  RegisterHints(it);
}

void CompositeRunner::SetUpResults(const CompositeItem& item) {
  for (const CompositeResult& result : item.more_results) {
    Bind(result.sprite, [this, &result] { TakeMore(result); });
    act_.Subscribe(result.event,
                   [this, &result] { act_.GiveItem({.item = result.item, .from = result.sprite}); });
  }
}

// The handlers carry the index and not just the click, because ending one click also brings up the
// next in the list.
void CompositeRunner::SetUpClicks(const CompositeItem& item) {
  for (std::size_t at = 0; at < item.clicks.size(); ++at) {
    const CompositeClick& click = item.clicks[at];
    Bind(click.object, [this, &item, at] { Click(item, at); });
    Bind(click.gleam_area, [this, &item, &click] { Gleam(click, item.gleam_sound); });
    act_.Subscribe(click.step, [this, &item, at] { Clicked(item, at); });
  }
}

// Lists the part steps first and the click steps after them, each in table order. The extra
// results are not entered; only the main result event is.
DeployInventoryEntry CompositeRunner::Entry(const CompositeItem& item) {
  DeployInventoryEntry entry;
  for (const CompositePart& part : item.parts) entry.events.push_back(part.step);
  for (const CompositeClick& click : item.clicks) entry.events.push_back(click.step);
  entry.result = item.result_event;
  return entry;
}

// Must name what SetUp, the handlers and the hints use. A new name field in one of the composite
// structs needs a line here too, or its name stays undeclared.
ContentDeclaration CompositeRunner::Declared(const CompositeItem& item) {
  ContentDeclaration d;
  Append(d.objects, {item.Item(), item.Content(), item.result_sprite, item.result_item});
  const StepNames names{d.objects, d.events, d.texts};
  const auto reaction = [&d](const CompositeReaction& r) {
    Append(d.objects, {r.anim});
    Append(d.events, {r.anim_until, r.after});
    Append(d.texts, {r.text});
  };
  const auto sprites = [&d](const CompositeSprites& s) {
    Append(d.objects, s.show);
    Append(d.objects, s.hide);
  };
  for (const CompositePart& part : item.parts) {
    Append(d.objects, {part.item, part.use_place, part.anim});
    reaction(part.reaction);
    sprites(part.image.sprites);
    for (const CompositeImageCase& c : part.image.cases) sprites(c.sprites);
    Append(d.objects, part.inv_shows);
    Append(d.objects, part.beg_deletes);
    CollectNames(part.inv_sets, d.objects, d.events);
    CollectNames(part.beg_sets, d.objects, d.events);
    CollectNames(part.follow, names);
    d.events.push_back(part.step);
  }
  for (const CompositeOpening& opening : item.openings) {
    Append(d.objects, {opening.place});
    reaction(opening.reaction);
  }
  for (const std::string& note : item.notes) {
    Append(d.objects, {note, note + "_big"});
    d.texts.push_back(NoteText(note));
  }
  for (const CompositePose& pose : item.poses) {
    CollectNames(pose.show, d.objects, d.events);
    Append(d.events, pose.when);
  }
  for (const CompositeClick& click : item.clicks) {
    Append(d.objects, {click.object, click.anim, click.replaces, click.gleam, click.gleam_area});
    CollectNames(click.sets, d.objects, d.events);
    d.events.push_back(click.step);
  }
  for (const CompositeResult& result : item.more_results) {
    Append(d.objects, {result.sprite, result.item});
    d.events.push_back(result.event);
  }
  CollectNames(item.build, names);
  CollectNames(item.after_result, names);
  d.events.push_back(item.result_event);
  return d;
}

void CompositeRunner::Bind(const std::string& object, std::function<void()> click) {
  platform::Platform& p = world_.platform();
  // A missing object costs only its own click: it is logged and the rest of the item is still set
  // up.
  if (!p.scene().Exists(object)) {
    world_.log().Write("composite item: no object '" + object + "' to bind");
    return;
  }
  p.scene().SetHandler(
      object, platform::InputEvent::MouseDown,
      platform::Handler{p.lifetime().Current(),
                        [click = std::move(click)](const platform::Value&) { click(); }});
}

// Gives each step and each result event a hint record, all in the window room and gated by the
// item. Results are "get", parts "use" and clicks "click"; the extra results copy the main record
// and change only the object.
void CompositeRunner::RegisterHints(const CompositeItem& item) {
  HintRecord result;
  result.type = "get";
  result.room = kWindowRoom;
  result.zz = item.Content();
  result.zz_gate = item.Item();
  result.get_obj = item.result_sprite;
  act_.Hint(item.result_event, result);
  for (const CompositeResult& more : item.more_results) {
    HintRecord get = result;
    get.get_obj = more.sprite;
    act_.Hint(more.event, get);
  }
  for (const CompositePart& part : item.parts) {
    HintRecord use;
    use.type = "use";
    use.room = kWindowRoom;
    use.zz = item.Content();
    use.zz_gate = item.Item();
    use.inv_obj = part.item;
    use.use_place = part.use_place;
    act_.Hint(part.step, use);
  }
  for (const CompositeClick& click : item.clicks) {
    HintRecord record;
    record.type = "click";
    record.room = kWindowRoom;
    record.zz = item.Content();
    record.zz_gate = item.Item();
    record.clk_obj = click.object;
    act_.Hint(click.step, record);
  }
}

// Each handler under its own event for the live step, and all three under
// the step itself for the replay of a chapter load.
void CompositeRunner::Subscribe(const CompositeItem& item, const CompositePart& part) {
  // In live play Use calls the "_inv" and "_beg" events and Finish calls "_end". The registrations
  // under the bare step keep that same order.
  const auto inv = [this, &item, &part] { OnInv(item, part); };
  const auto beg = [this, &part] { OnBeg(part); };
  const auto end = [this, &item] { Pose(item); };
  act_.Subscribe(part.step + "_inv", inv);
  act_.Subscribe(part.step + "_beg", beg);
  act_.Subscribe(part.step + "_end", end);
  act_.Subscribe(part.step, inv);
  act_.Subscribe(part.step, beg);
  act_.Subscribe(part.step, end);
}

// A pose stands when its steps are done, but once all parts are done only a pose naming every part
// still stands. With parts a and b, a pose for a alone stands after a and drops out when b is done
// too, leaving the one for a and b.
bool CompositeRunner::Stands(const CompositeItem& item, const CompositePose& pose) const {
  for (const std::string& step : pose.when)
    if (!stage_.IsDone(step)) return false;
  bool finished = true;
  bool names_all = true;
  for (const CompositePart& part : item.parts) {
    if (!stage_.IsDone(part.step)) finished = false;
    if (!Names(pose.when, part.step)) names_all = false;
  }
  return !finished || names_all;
}

// Applies every standing pose in table order, so where two touch the same object the later one
// wins. A pose with no image leaves the item's picture as it is.
void CompositeRunner::Pose(const CompositeItem& item) {
  for (const CompositePose& pose : item.poses) {
    if (!Stands(item, pose)) continue;
    ApplyEndState(world_, pose.show);
    if (!pose.image.empty()) stage_.SetImage(item.Item(), pose.image);
  }
}

// Both lists empty means the case holds at once, so such a case ends the search in PictureAfter
// and belongs last.
bool CompositeRunner::Holds(const CompositeImageCase& image) const {
  for (const std::string& step : image.done)
    if (!stage_.IsDone(step)) return false;
  for (const std::string& step : image.not_done)
    if (stage_.IsDone(step)) return false;
  return true;
}

// The first case that holds wins, then the `when_done` picture, then the default. The `when_done`
// picture brings no sprites with it, so none are shown or hidden in that case.
CompositeImageCase CompositeRunner::PictureAfter(const CompositeImageRule& rule) const {
  for (const CompositeImageCase& image : rule.cases)
    if (Holds(image)) return image;
  const bool other = !rule.when_done.empty() && stage_.IsDone(rule.when_done);
  if (other) return {.image = rule.when_done_image};
  return {.image = rule.image, .sprites = rule.sprites};
}

// In live play the part's own step is not done yet at this point, since Finish marks it later, so
// the picture is chosen by the other steps. An empty picture name keeps the current image.
void CompositeRunner::OnInv(const CompositeItem& item, const CompositePart& part) {
  act_.TakeItem(part.item);
  const CompositeImageCase picture = PictureAfter(part.image);
  if (!picture.image.empty()) stage_.SetImage(item.Item(), picture.image);
  for (const std::string& shown : picture.sprites.show) stage_.SetAlpha(shown, 1.0);
  // Hiding follows showing, so a sprite in both lists ends hidden. The part's own `inv_shows` come
  // after and can bring it back, and `inv_sets` have the last word.
  for (const std::string& hidden : picture.sprites.hide) stage_.SetAlpha(hidden, 0.0);
  for (const std::string& shown : part.inv_shows) stage_.SetAlpha(shown, 1.0);
  ApplyEndState(world_, part.inv_sets);
}

void CompositeRunner::OnBeg(const CompositePart& part) {
  stage_.Delete(part.use_place);
  for (const std::string& deleted : part.beg_deletes) stage_.Delete(deleted);
  ApplyEndState(world_, part.beg_sets);
}

// Returns false with nothing changed when the item is not on its place or the parent steps are not
// done. True means the part is accepted and its item taken, though the animation is still running.
bool CompositeRunner::Use(const CompositeItem& item, const CompositePart& part) {
  if (!world_.hubs().common_impl.DeployInvIntersect(part.item, part.use_place, std::nullopt))
    return false;
  if (!act_.ParentsDone(part.step)) return false;
  act_.Call(part.step + "_inv");
  act_.Call(part.step + "_beg");
  // Finish releases this lock at the end of the chain, so the animation, the follow steps and any
  // build steps must each call their continuation, or input stays locked.
  act_.Lock(true);
  PlayPart(part, [this, &item, &part] {
    steps_.Run(part.follow, [this, &item, &part] { PartEnded(item, part); });
  });
  return true;
}

void CompositeRunner::PlayPart(const CompositePart& part, CompositeStage::EndFn end) {
  if (part.depth) {
    ApplyEndState(world_, {Depth(part.anim, part.depth->playing)});
    // The capture takes over the caller's callback before the assignment replaces it. The depth
    // for afterwards is set first, so the follow steps already see it.
    end = [this, &part, end = std::move(end)] {
      ApplyEndState(world_, {Depth(part.anim, part.depth->after)});
      if (end) end();
    };
  }
  if (part.player == CompositePlayer::PlayFunction) {
    stage_.PlayFunction(part.anim, part.function, part.sound, std::move(end));
    return;
  }
  // In this mode the function is only attached to the animation, which then plays in the ordinary
  // way; an empty name attaches nothing.
  if (!part.function.empty()) stage_.SetFunction(part.anim, part.function);
  stage_.Play(part.anim, part.sound, std::move(end));
}

void CompositeRunner::PartEnded(const CompositeItem& item, const CompositePart& part) {
  bool last = true;
  // The part's own step is skipped because Finish has not marked it yet. With parts a, b and c,
  // ending b while a and c are done makes b the last, whatever the order of the table.
  for (const CompositePart& other : item.parts)
    if (other.step != part.step && !stage_.IsDone(other.step)) last = false;
  const std::string step = part.step;
  if (!last) {
    Finish(step);
    return;
  }
  // The build steps run before the last part is finished, so the lock still covers them. The
  // result is taken only after Finish, when the step is done and its pose is set.
  steps_.Run(item.build, [this, &item, step] {
    Finish(step);
    if (item.result_on_last_step) TakeResult(item);
  });
}

// The unlock, the done flag and the pose follow one another in one callback.
void CompositeRunner::Finish(const std::string& step) {
  act_.Lock(false);
  // The step must be done before "_end" is called, because the handler there is Pose, which
  // decides by the done flags.
  act_.SetDone(step);
  act_.Call(step + "_end");
}

// Does nothing, not even lock, while the `after` step is still open. Otherwise input stays locked
// until the stage reports the end, and the text is said after the unlock.
void CompositeRunner::React(const CompositeReaction& reaction) {
  if (!reaction.after.empty() && !stage_.IsDone(reaction.after)) return;
  act_.Lock(true);
  const std::string text = reaction.text;
  // Once `anim_until` is done the animation name is left empty, while the sound and the text are
  // still handed on.
  const bool posed = !reaction.anim_until.empty() && stage_.IsDone(reaction.anim_until);
  const std::string anim = posed ? std::string() : reaction.anim;
  CompositeStage::EndFn end = [this, text] {
    act_.Lock(false);
    if (!text.empty()) act_.Say(text);
  };
  if (!reaction.function.empty())
    stage_.PlayFunction(anim, reaction.function, reaction.sound, std::move(end));
  else
    stage_.Play(anim, reaction.sound, std::move(end));
}

// Firing the event makes the handlers from SetUp give the item; this function only adds the sound
// and asks whether the window should close.
void CompositeRunner::GrantResult(const std::string& result_event) {
  act_.Fire(result_event);
  act_.Sound(kGetSound);
  world_.hubs().common_impl.CheckDeployInvClose();
}

void CompositeRunner::TakeResult(const CompositeItem& item) {
  // A second click or call stops here, so neither the item nor the `after_result` steps come
  // twice.
  if (stage_.IsDone(item.result_event)) return;
  GrantResult(item.result_event);
  steps_.Run(item.after_result);
}

void CompositeRunner::TakeMore(const CompositeResult& result) {
  if (!stage_.IsDone(result.event)) GrantResult(result.event);
}

// Hides the object the animation stands in for and plays the animation under a lock, which
// ClickEnded lifts.
void CompositeRunner::Click(const CompositeItem& item, std::size_t at) {
  const CompositeClick& click = item.clicks[at];
  act_.Lock(true);
  ApplyEndState(world_, {Visible(click.replaces, false)});
  stage_.Play(click.anim, click.sound, [this, &item, at] { ClickEnded(item, at); });
  // Nothing waits for the gleam going out.
  stage_.Fade(click.gleam, 1.0, 0.0, kGleamFade, {});
}

// Fires the click's step only when the next gleam has faded in, keeping input locked until then.
// Of three clicks, the first two wait for the following gleam, and the third has none and finishes
// at once.
void CompositeRunner::ClickEnded(const CompositeItem& item, std::size_t at) {
  const std::string step = item.clicks[at].step;
  const auto finish = [this, step] {
    act_.Lock(false);
    act_.Fire(step);
  };
  if (at + 1 < item.clicks.size())
    stage_.Fade(item.clicks[at + 1].gleam, 0.0, 1.0, kGleamFade, finish);
  else
    finish();
}

// Sets the complete end state of a click by itself, relying on nothing Click has played, so it
// also holds when the step's event comes without a click. The next click's object and areas are
// switched on here, which keeps the chain in order.
void CompositeRunner::Clicked(const CompositeItem& item, std::size_t at) {
  const CompositeClick& click = item.clicks[at];
  EndState state = {Delete(click.object), Delete(click.replaces),
                    AtFrame(click.anim, CompositeStage::kLastFrame), Delete(click.gleam),
                    Delete(click.gleam_area)};
  if (at + 1 < item.clicks.size()) {
    const CompositeClick& next = item.clicks[at + 1];
    for (const std::string& o : {next.object, next.gleam_area}) {
      state.push_back(Enable(o));
      state.push_back(Visible(o, true));
    }
    state.push_back(Show(next.gleam));
  }
  ApplyEndState(world_, state);
  // Applied last, so the table's own settings override the general ones above.
  ApplyEndState(world_, click.sets);
}

// Plays the gleam with the sound shared by the whole item. It marks no step, so it can be
// repeated.
void CompositeRunner::Gleam(const CompositeClick& click, const std::optional<std::string>& sound) {
  act_.Lock(true);
  stage_.Play(click.gleam, sound, [this] { act_.Lock(false); });
}

}  // namespace game
