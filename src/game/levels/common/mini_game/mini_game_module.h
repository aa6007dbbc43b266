#pragma once
// The contract every mini-game of every chapter fulfils, run from its
// record: entry and leaving with the HUD, the first-entry save, the win
// handler that rebuilds from progress, skip and reset from the HUD buttons,
// the win flow (once), the rewards and the mystery room's replay. A game
// adds its model, view and controller through MiniGame (mini_game.h).
#include <optional>
#include <string>

#include "game/levels/common/mini_game/mini_game_controller.h"
#include "game/levels/common/mini_game/mini_game_record.h"
#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/shared/common/neighbour_calls.h"
#include "game/shared/protocols.h"
#include "platform/value.h"

namespace game {

class MiniGameModule : public SceneModule {
 public:
  explicit MiniGameModule(MiniGameRecord record);

  bool Init() override;
  bool PreOpen() override;
  bool Open() override;
  bool PreClose() override;
  bool Close() override;
  bool Skip(const std::string& event) override;
  bool Reset(const std::string& event) override;

  ContentDeclaration DeclaredContent() const override;
  const MiniGameRecord& record() const { return record_; }
  // Whether the game has begun its win (animation or flow).
  bool Finishing() const { return finishing_; }

 protected:
  // --- what each game provides (MiniGame, over its three classes) ---
  // Makes the view and the controller over the stage; the controller stays
  // the module's for the world's life.
  virtual MiniGameController& MakeParts(MiniGameStage& stage, MiniGameHooks hooks) = 0;
  // Its own keys into the entry (the model's Save).
  virtual void WriteState(platform::Value& entry) const = 0;
  // Reads its keys from the entry; false, with the reason, when they fail
  // a check: then nothing was taken over.
  virtual bool ReadState(const platform::Value& entry, std::string& why) = 0;
  // The objects, events and texts its own tables name.
  virtual ContentDeclaration GameContent() const = 0;

 private:
  // The game's state into its entry.
  void SaveState();
  // The scene from the entry; a damaged record is traced and replaced by
  // the start layout.
  void LoadState();
  // The locked win animation, then the win flow; runs once.
  void WinAnim();
  bool EventDone(const std::string& event) const;
  platform::Value* EntryState() const;
  bool InReplay() const;
  void RegisterHints();
  void Subscribe();
  void SubscribeReward(const MiniGameReward& reward);
  void BindRewards();
  void EnableRewards();
  void WinHandler();
  void Win();
  void TakeReward(const MiniGameReward& reward);
  void TakeOne(const MiniGameReward& reward);
  void LeaveWhenAllTaken();
  bool Playable(std::string_view op) const;
  ContentActions Act() const;

  MiniGameRecord record_;
  std::string root_;
  std::string win_event_;
  std::unique_ptr<MiniGameStage> stage_;
  std::unique_ptr<NeighbourCalls> calls_;
  MiniGameController* controller_ = nullptr;
  MiniGameFrame* frame_ = nullptr;
  bool finishing_ = false;
  bool win_anim_started_ = false;
  bool won_ = false;
  bool left_ = false;
};

}  // namespace game
