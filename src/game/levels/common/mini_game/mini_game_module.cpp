#include "game/levels/common/mini_game/mini_game_module.h"

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

namespace {

constexpr const char* kMusic = "audio/aud_mg_mus";
constexpr const char* kPickupSound = "audio/aud_get_inv_sfx";
constexpr const char* kMysteryRoom = "rm_mysteryroom";

}  // namespace

MiniGameModule::MiniGameModule(MiniGameRecord record)
    : SceneModule(MiniGameRoot(record)),
      record_(std::move(record)),
      root_(MiniGameRoot(record_)),
      win_event_(MiniGameWinEvent(record_)) {
  // The HUD's skip and reset buttons reach these by name as well.
  DefineOperation("Skip", [this](const platform::Value&) { Skip(win_event_); });
  DefineOperation("Reset", [this](const platform::Value&) { Reset(win_event_); });
}

bool MiniGameModule::Init() {
  stage_ = std::make_unique<MiniGameStage>(world(), record_.game);
  calls_ = std::make_unique<NeighbourCalls>(world(), root_);
  controller_ = &MakeParts(*stage_, MiniGameHooks{.save = [this] { SaveState(); },
                                                  .win_anim = [this] { WinAnim(); },
                                                  .win = [this] { Win(); }});
  frame_ = controller_->Frame();
  controller_->Bind();
  BindRewards();
  RegisterHints();
  Subscribe();
  if (frame_) frame_->Init();
  return true;
}

bool MiniGameModule::PreOpen() {
  const ContentActions act = Act();
  if (InReplay()) calls_->Call(kMysteryRoom, "LoadHandlerMg");
  if (frame_) frame_->PreOpen();
  // A replay resets the event after each win; the next visit plays afresh.
  if (!act.Done(win_event_)) finishing_ = win_anim_started_ = won_ = left_ = false;
  if (!act.Started(win_event_)) SaveState();
  if (!record_.keeps_sound) {
    world().hubs().cmn.PlayMusEnv({.path = std::string(kMusic), .loop = true});
    std::vector<std::string> ambience = {record_.ambience};
    ambience.insert(ambience.end(), record_.more_ambience.begin(), record_.more_ambience.end());
    act.Ambience(ambience);
  }
  if (controller_->LoadsOnEveryEntry() && !act.Done(win_event_)) LoadState();
  return true;
}

bool MiniGameModule::Open() {
  Cmn& cmn = world().hubs().cmn;
  if (frame_)
    frame_->Open();
  else if (!Act().Done(win_event_))
    cmn.MiniGameShow(std::nullopt, {});
  return true;
}

bool MiniGameModule::PreClose() {
  if (frame_) frame_->PreClose();
  if (!Act().Done(win_event_)) world().hubs().cmn.MiniGameHide(std::nullopt);
  return true;
}

bool MiniGameModule::Close() {
  world().hubs().cmn.PlayMusEnv({});
  if (frame_) frame_->Close();
  return true;
}

bool MiniGameModule::Playable(std::string_view op) const {
  if (!controller_) return false;
  if (finishing_ || EventDone(win_event_)) {
    stage_->Trace(fmt::format("{} after the win is ignored", op));
    return false;
  }
  if (const std::optional<std::string> busy = controller_->Busy()) {
    stage_->Trace(fmt::format("{} during {} is ignored", op, *busy));
    return false;
  }
  return true;
}

bool MiniGameModule::Skip(const std::string&) {
  if (!Playable("skip")) return true;
  if (frame_) {
    frame_->Skip();
    return true;
  }
  finishing_ = controller_->SkipWins();
  controller_->SkipToSolved([this] { WinAnim(); });
  return true;
}

bool MiniGameModule::Reset(const std::string&) {
  if (!Playable("reset")) return true;
  if (frame_) {
    frame_->Reset();
    return true;
  }
  controller_->PlayerReset();
  SaveState();
  return true;
}

platform::Value* MiniGameModule::EntryState() const {
  ProfileRecord& record = world().record();
  auto set = record.progress.find(record.currentprogress);
  if (set == record.progress.end()) return nullptr;
  auto entry = set->second.events.find(win_event_);
  if (entry == set->second.events.end()) return nullptr;
  return &entry->second.extra;
}

void MiniGameModule::SaveState() {
  platform::Value* state = EntryState();
  if (!state) {
    stage_->Trace(fmt::format("no progress entry '{}' to save into", win_event_));
    return;
  }
  if (!state->is_object()) *state = platform::Value::object();
  WriteState(*state);
}

void MiniGameModule::LoadState() {
  platform::Value* state = EntryState();
  std::string why;
  if (state && !state->is_object()) why = "not a record";
  if (state && state->is_object() && ReadState(*state, why)) {
    // A state taken with a mend says what was mended.
    if (!why.empty())
      stage_->Trace(fmt::format("saved state of '{}' taken mended ({})", win_event_, why));
    controller_->PlaceFromModel();
    return;
  }
  stage_->Trace(fmt::format("saved state of '{}' refused ({}); the game starts afresh", win_event_,
                            state ? why : "no entry"));
  controller_->StartLayout();
  SaveState();
}

ContentActions MiniGameModule::Act() const { return ContentActions(world(), root_); }

bool MiniGameModule::EventDone(const std::string& event) const { return Act().Done(event); }

bool MiniGameModule::InReplay() const {
  const std::optional<std::string>& type = world().hubs().prg.current;
  return type && *type == "scr";
}

void MiniGameModule::WinAnim() {
  if (won_ || win_anim_started_) return;
  finishing_ = win_anim_started_ = true;
  if (record_.win_anim.empty()) {
    controller_->BeforeWinAnim();
    Win();
    return;
  }
  stage_->Lock(true);
  controller_->BeforeWinAnim();
  Act().Play(
      record_.win_anim,
      [this] {
        stage_->Lock(false);
        Win();
      },
      record_.win_sound);
}

void MiniGameModule::Win() {
  if (won_) return;
  won_ = true;
  Hubs& hubs = world().hubs();
  hubs.cmn.MiniGameHide(std::nullopt);
  Act().Fire(win_event_);
  if (InReplay()) {
    calls_->Call(kMysteryRoom, "ResetMg");
    hubs.common_impl.PassingSecretWin();
    return;
  }
  hubs.common_impl.PassingMgWin(std::nullopt);
  if (!record_.stays_open) Act().Travel(record_.owner_room);
  if (frame_) frame_->AfterWin();
}

void MiniGameModule::WinHandler() {
  if (EventDone(win_event_)) {
    controller_->ShowSolved();
    EnableRewards();
    return;
  }
  if (Act().Started(win_event_)) LoadState();
}

void MiniGameModule::RegisterHints() {
  const ContentActions act = Act();
  HintRecord win;
  win.type = "win";
  win.room = record_.owner_room;
  win.zz = root_;
  win.zz_gate = MiniGameEntryGate(record_);
  act.Hint(win_event_, win);
  for (const MiniGameReward& reward : record_.rewards) {
    HintRecord get;
    get.type = "get";
    get.room = root_;
    get.get_obj = reward.sprite;
    act.Hint(reward.event, get);
  }
}

void MiniGameModule::Subscribe() {
  Act().Subscribe(
      win_event_, [this] { WinHandler(); }, root_);
  for (const MiniGameReward& reward : record_.rewards) SubscribeReward(reward);
}

// Looked up at call time: a replay swaps the inventory entries meanwhile.
void MiniGameModule::SubscribeReward(const MiniGameReward& reward) {
  World* w = &world();
  Cmn& cmn = w->hubs().cmn;
  cmn.AddSubscriber(
      reward.event,
      [w, reward] {
        Hubs& hubs = w->hubs();
        if (reward.shows && w->platform().scene().Exists(*reward.shows))
          w->platform().scene().SetNum(*reward.shows, platform::Num::alp, 1.0);
        hubs.interface.InventoryItemAdd(reward.item, {.object = reward.sprite});
        if (reward.counter) hubs.common_impl.CountInv(*reward.counter);
      },
      std::nullopt);
  cmn.AddSubscriber(
      reward.event, [] {}, root_);
}

void MiniGameModule::BindRewards() {
  for (const MiniGameReward& reward : record_.rewards)
    stage_->Bind(reward.sprite, platform::InputEvent::MouseDown,
                 [this, reward] { TakeReward(reward); });
}

// The rewards lie in the data inactive until the win; a taken one is gone.
void MiniGameModule::EnableRewards() {
  for (const MiniGameReward& reward : record_.rewards) {
    if (EventDone(reward.event) || !stage_->Exists(reward.sprite)) continue;
    stage_->Set(reward.sprite, platform::Num::active, 1.0);
    stage_->Set(reward.sprite, platform::Num::alp, 1.0);
    stage_->SetInput(reward.sprite, true);
  }
}

void MiniGameModule::TakeReward(const MiniGameReward& reward) {
  if (!EventDone(win_event_) || EventDone(reward.event)) return;
  TakeOne(reward);
  if (reward.takes_rest)
    for (const MiniGameReward& other : record_.rewards)
      if (!EventDone(other.event)) TakeOne(other);
  LeaveWhenAllTaken();
}

void MiniGameModule::TakeOne(const MiniGameReward& reward) {
  Act().Fire(reward.event);
  stage_->Sound(kPickupSound);
}

void MiniGameModule::LeaveWhenAllTaken() {
  for (const MiniGameReward& reward : record_.rewards)
    if (!EventDone(reward.event)) return;
  if (left_) return;
  left_ = true;
  Act().Travel(record_.owner_room);
  if (record_.follow_up_task) Act().KeyTask(*record_.follow_up_task);
}

ContentDeclaration MiniGameModule::DeclaredContent() const {
  ContentDeclaration declared = GameContent();
  declared.objects.push_back(root_);
  declared.objects.push_back(MiniGameExitGate(record_));
  if (!record_.win_anim.empty()) declared.objects.push_back(record_.win_anim);
  declared.events.push_back(win_event_);
  declared.texts.push_back("ifo_" + record_.game);
  for (const MiniGameReward& reward : record_.rewards) {
    declared.objects.push_back(reward.sprite);
    declared.objects.push_back(reward.item);
    declared.events.push_back(reward.event);
  }
  return declared;
}

}  // namespace game
