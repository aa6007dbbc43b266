#include "game/levels/common/composite/composite_runner.h"

#include <algorithm>

#include "game/levels/common/counted_part.h"
#include "game/shared/hubs.h"
#include "game/shared/hubs/common_impl_hints.h"
#include "game/shared/world.h"

namespace game {

namespace {

void Append(std::vector<std::string>& to, const std::vector<std::string>& names) {
  for (const std::string& n : names)
    if (!n.empty()) to.push_back(n);
}

bool Names(const std::vector<std::string>& steps, const std::string& step) {
  return std::find(steps.begin(), steps.end(), step) != steps.end();
}

std::string NoteText(const std::string& note) {
  const std::string prefix = "spr_";
  return "bbt_" + (note.rfind(prefix, 0) == 0 ? note.substr(prefix.size()) : note);
}

}  // namespace

void CompositeRunner::SetUp(CompositeItem item) {
  items_.push_back(std::make_unique<CompositeItem>(std::move(item)));
  const CompositeItem& it = *items_.back();
  if (!it.result_on_last_step) Bind(it.result_sprite, [this, &it] { TakeResult(it); });
  for (const CompositeOpening& opening : it.openings)
    Bind(opening.place, [this, &opening] {
      stage_.Delete(opening.place);
      React(opening.reaction);
    });
  for (const std::string& note : it.notes) world_.hubs().cmn.NoteSet(note, true);
  for (const CompositePart& part : it.parts) {
    Bind(part.use_place, [this, &part] { React(part.reaction); });
    Subscribe(it, part);
    definers_.predicate(part.step,
                        [this, &it, &part](const platform::Value&) { return Use(it, part); });
  }
  act_.Subscribe(it.result_event, [this, &it] {
    if (!it.counted.empty())
      AddCountedPart(world_, {.slot = it.counted, .fly_from = it.result_sprite});
    else
      act_.GiveItem({.item = it.result_item, .from = it.result_sprite});
  });
  if (it.public_result)
    definers_.operation(it.result_event, [this, &it](const platform::Value&) { TakeResult(it); });
  RegisterHints(it);
}

DeployInventoryEntry CompositeRunner::Entry(const CompositeItem& item) {
  DeployInventoryEntry entry;
  for (const CompositePart& part : item.parts) entry.events.push_back(part.step);
  entry.result = item.result_event;
  return entry;
}

ContentDeclaration CompositeRunner::Declared(const CompositeItem& item) {
  ContentDeclaration d;
  Append(d.objects, {item.Item(), item.Content(), item.result_sprite, item.result_item});
  const StepNames names{d.objects, d.events, d.texts};
  const auto reaction = [&d](const CompositeReaction& r) {
    Append(d.objects, {r.anim});
    Append(d.events, {r.anim_until});
    Append(d.texts, {r.text});
  };
  for (const CompositePart& part : item.parts) {
    Append(d.objects, {part.item, part.use_place, part.anim});
    reaction(part.reaction);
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
  CollectNames(item.build, names);
  CollectNames(item.after_result, names);
  d.events.push_back(item.result_event);
  return d;
}

void CompositeRunner::Bind(const std::string& object, std::function<void()> click) {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(object)) {
    world_.log().Write("composite item: no object '" + object + "' to bind");
    return;
  }
  p.scene().SetHandler(
      object, platform::InputEvent::MouseDown,
      platform::Handler{p.lifetime().Current(),
                        [click = std::move(click)](const platform::Value&) { click(); }});
}

void CompositeRunner::RegisterHints(const CompositeItem& item) {
  HintRecord result;
  result.type = "get";
  result.room = kWindowRoom;
  result.zz = item.Content();
  result.zz_gate = item.Item();
  result.get_obj = item.result_sprite;
  act_.Hint(item.result_event, result);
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
}

// Each handler under its own event for the live step, and all three under
// the step itself for the replay of a chapter load.
void CompositeRunner::Subscribe(const CompositeItem& item, const CompositePart& part) {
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

void CompositeRunner::Pose(const CompositeItem& item) {
  for (const CompositePose& pose : item.poses) {
    if (!Stands(item, pose)) continue;
    ApplyEndState(world_, pose.show);
    if (!pose.image.empty()) stage_.SetImage(item.Item(), pose.image);
  }
}

bool CompositeRunner::Holds(const CompositeImageCase& image) const {
  for (const std::string& step : image.done)
    if (!stage_.IsDone(step)) return false;
  for (const std::string& step : image.not_done)
    if (stage_.IsDone(step)) return false;
  return true;
}

const std::string& CompositeRunner::ImageAfter(const CompositeImageRule& rule) const {
  for (const CompositeImageCase& image : rule.cases)
    if (Holds(image)) return image.image;
  const bool other = !rule.when_done.empty() && stage_.IsDone(rule.when_done);
  return other ? rule.when_done_image : rule.image;
}

void CompositeRunner::OnInv(const CompositeItem& item, const CompositePart& part) {
  act_.TakeItem(part.item);
  const std::string& image = ImageAfter(part.image);
  if (!image.empty()) stage_.SetImage(item.Item(), image);
  for (const std::string& shown : part.inv_shows) stage_.SetAlpha(shown, 1.0);
  ApplyEndState(world_, part.inv_sets);
}

void CompositeRunner::OnBeg(const CompositePart& part) {
  stage_.Delete(part.use_place);
  for (const std::string& deleted : part.beg_deletes) stage_.Delete(deleted);
  ApplyEndState(world_, part.beg_sets);
}

bool CompositeRunner::Use(const CompositeItem& item, const CompositePart& part) {
  if (!world_.hubs().common_impl.DeployInvIntersect(part.item, part.use_place, std::nullopt))
    return false;
  if (!act_.ParentsDone(part.step)) return false;
  act_.Call(part.step + "_inv");
  act_.Call(part.step + "_beg");
  act_.Lock(true);
  PlayPart(part, [this, &item, &part] {
    steps_.Run(part.follow, [this, &item, &part] { PartEnded(item, part); });
  });
  return true;
}

void CompositeRunner::PlayPart(const CompositePart& part, CompositeStage::EndFn end) {
  if (part.player == CompositePlayer::PlayFunction) {
    stage_.PlayFunction(part.anim, part.function, part.sound, std::move(end));
    return;
  }
  if (!part.function.empty()) stage_.SetFunction(part.anim, part.function);
  stage_.Play(part.anim, part.sound, std::move(end));
}

void CompositeRunner::PartEnded(const CompositeItem& item, const CompositePart& part) {
  bool last = true;
  for (const CompositePart& other : item.parts)
    if (other.step != part.step && !stage_.IsDone(other.step)) last = false;
  const std::string step = part.step;
  if (!last) {
    Finish(step);
    return;
  }
  steps_.Run(item.build, [this, &item, step] {
    Finish(step);
    if (item.result_on_last_step) TakeResult(item);
  });
}

// The unlock, the done flag and the pose follow one another in one callback.
void CompositeRunner::Finish(const std::string& step) {
  act_.Lock(false);
  act_.SetDone(step);
  act_.Call(step + "_end");
}

void CompositeRunner::React(const CompositeReaction& reaction) {
  act_.Lock(true);
  const std::string text = reaction.text;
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

void CompositeRunner::GrantResult(const std::string& result_event) {
  act_.Fire(result_event);
  act_.Sound(kGetSound);
  world_.hubs().common_impl.CheckDeployInvClose();
}

void CompositeRunner::TakeResult(const CompositeItem& item) {
  if (stage_.IsDone(item.result_event)) return;
  GrantResult(item.result_event);
  steps_.Run(item.after_result);
}

}  // namespace game
