#include "game/levels/common/composite/composite_runner.h"

#include "game/shared/hubs/common_impl_hints.h"
#include "game/shared/world.h"

namespace game {

namespace {

void Append(std::vector<std::string>& to, const std::vector<std::string>& names) {
  for (const std::string& n : names)
    if (!n.empty()) to.push_back(n);
}

}  // namespace

void CompositeRunner::SetUp(CompositeItem item) {
  items_.push_back(std::make_unique<CompositeItem>(std::move(item)));
  const CompositeItem& it = *items_.back();
  Bind(it.result_sprite, [this, &it] { TakeResult(it); });
  for (const CompositePart& part : it.parts) {
    Bind(part.use_place, [this, &part] { React(part.reaction); });
    Subscribe(it, part);
    definers_.predicate(part.step,
                        [this, &it, &part](const platform::Value&) { return Use(it, part); });
  }
  world_.hubs().cmn.AddSubscriber(
      it.result_event,
      [this, &it] {
        world_.hubs().interface.InventoryItemAdd(it.result_item, it.result_sprite, std::nullopt,
                                                 HudEndFn{});
      },
      std::nullopt);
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
  for (const CompositePart& part : item.parts) {
    Append(d.objects, {part.item, part.use_place, part.anim, part.reaction.anim});
    Append(d.objects, part.inv_shows);
    Append(d.objects, part.beg_deletes);
    d.events.push_back(part.step);
    if (!part.reaction.text.empty()) d.texts.push_back(part.reaction.text);
  }
  Append(d.objects, item.pose_objects);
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
  CommonImpl& impl = world_.hubs().common_impl;
  HintRecord result;
  result.type = "get";
  result.room = kWindowRoom;
  result.zz = item.Content();
  result.zz_gate = item.Item();
  result.get_obj = item.result_sprite;
  impl.AddHintRecord(item.result_event, result);
  for (const CompositePart& part : item.parts) {
    HintRecord use;
    use.type = "use";
    use.room = kWindowRoom;
    use.zz = item.Content();
    use.zz_gate = item.Item();
    use.inv_obj = part.item;
    use.use_place = part.use_place;
    impl.AddHintRecord(part.step, use);
  }
}

// Each handler under its own event for the live step, and all three under
// the step itself for the replay of a chapter load.
void CompositeRunner::Subscribe(const CompositeItem& item, const CompositePart& part) {
  CmnBus& bus = world_.hubs().cmn;
  const auto inv = [this, &item, &part] { OnInv(item, part); };
  const auto beg = [this, &part] { OnBeg(part); };
  const auto end = [this, &part] {
    if (part.end) part.end(stage_);
  };
  bus.AddSubscriber(part.step + "_inv", inv, std::nullopt);
  bus.AddSubscriber(part.step + "_beg", beg, std::nullopt);
  bus.AddSubscriber(part.step + "_end", end, std::nullopt);
  bus.AddSubscriber(part.step, inv, std::nullopt);
  bus.AddSubscriber(part.step, beg, std::nullopt);
  bus.AddSubscriber(part.step, end, std::nullopt);
}

void CompositeRunner::OnInv(const CompositeItem& item, const CompositePart& part) {
  world_.hubs().interface.InventoryItemRemove(part.item);
  const CompositeImageRule& rule = part.image;
  const bool other = !rule.when_done.empty() && stage_.IsDone(rule.when_done);
  const std::string& image = other ? rule.when_done_image : rule.image;
  if (!image.empty()) stage_.SetImage(item.Item(), image);
  for (const std::string& shown : part.inv_shows) stage_.SetAlpha(shown, 1.0);
}

void CompositeRunner::OnBeg(const CompositePart& part) {
  stage_.Delete(part.use_place);
  for (const std::string& deleted : part.beg_deletes) stage_.Delete(deleted);
}

bool CompositeRunner::Use(const CompositeItem& item, const CompositePart& part) {
  Hubs& hubs = world_.hubs();
  if (!hubs.common_impl.DeployInvIntersect(part.item, part.use_place, std::nullopt)) return false;
  if (!hubs.cmn.IsParentEventsDone(part.step)) return false;
  hubs.cmn.CallEventHandler(part.step + "_inv", std::nullopt, std::nullopt);
  hubs.cmn.CallEventHandler(part.step + "_beg", std::nullopt, std::nullopt);
  hubs.cmn.Lock(true);
  stage_.Play(part.anim, part.sound, [this, &item, &part] { PartEnded(item, part); });
  return true;
}

void CompositeRunner::PartEnded(const CompositeItem& item, const CompositePart& part) {
  bool last = true;
  for (const CompositePart& other : item.parts)
    if (other.step != part.step && !stage_.IsDone(other.step)) last = false;
  const std::string step = part.step;
  if (!last || !item.build) {
    Finish(step);
    return;
  }
  item.build(stage_, step, [this, step] { Finish(step); });
}

// The unlock, the done flag and the pose follow one another in one callback.
void CompositeRunner::Finish(const std::string& step) {
  Hubs& hubs = world_.hubs();
  hubs.cmn.Lock(false);
  hubs.cmn.SetEventDone(step);
  hubs.cmn.CallEventHandler(step + "_end", std::nullopt, std::nullopt);
}

void CompositeRunner::React(const CompositeReaction& reaction) {
  Hubs& hubs = world_.hubs();
  hubs.cmn.Lock(true);
  const std::string text = reaction.text;
  stage_.Play(reaction.anim, reaction.sound, [this, text] {
    world_.hubs().cmn.Lock(false);
    if (!text.empty()) world_.hubs().cmn.ShowBbt(text, std::nullopt, std::nullopt);
  });
}

void CompositeRunner::GrantResult(const std::string& result_event) {
  Hubs& hubs = world_.hubs();
  hubs.cmn.SetEventDone(result_event);
  hubs.cmn.CallEventHandler(result_event, std::nullopt, std::nullopt);
  hubs.cmn.PlayAudio("sfx", kGetSound, 0, 0.0);
  hubs.common_impl.CheckDeployInvClose();
}

void CompositeRunner::TakeResult(const CompositeItem& item) {
  if (stage_.IsDone(item.result_event)) return;
  GrantResult(item.result_event);
  if (item.after_result) item.after_result();
}

}  // namespace game
