#pragma once
// The shared room runner: a SceneModule that takes its room's RoomSpec and
// does everything else: parks and hooks the zones, binds the clicks, fills
// `room_events`, stores the hint records, registers the handlers in the
// order inventory, zone, room, defines the use operations the item drops
// call, and answers the room switcher.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/common/room_pattern/room_closings.h"
#include "game/levels/common/room_pattern/room_tables.h"
#include "game/levels/common/room_pattern/step_runner.h"
#include "game/shared/protocols.h"

namespace game {

struct Hubs;

// What an in-room puzzle's buttons and scene data call: {win}_init,
// {win}_skip, {win}_reset and {win} itself.
struct PuzzleOperations {
  StepFn init{};
  StepFn skip{};
  StepFn reset{};
  StepFn win{};
};

class RoomBase : public SceneModule, public RoomEventsHolder, private StepOwner {
 public:
  static constexpr const char* kExpedition = "rm_expedition";

  explicit RoomBase(std::string room);

  bool Init() override;
  bool PreOpen() override;
  bool Open() override;
  bool Close() override { return true; }
  bool Skip(const std::string& event) override;
  bool Reset(const std::string& event) override;
  ContentDeclaration DeclaredContent() const override;

  const std::string& room_objname() const { return room_objname_; }
  // The get step of a row, as a click on its pick-up runs it.
  void RunGet(const std::string& event);
  // Whether the current progress type is the expedition's replay.
  bool IsExpedition() const;
  // Plays the steps in order; `end` after the last.
  void RunSteps(const Steps& steps, StepFn end = {});
  // An in-room puzzle's win set done without firing, then its live room and
  // zone steps (the rows' `puzzle_wins`).
  void SetWonLive(const std::string& win, const std::string& zone) const;
  // The room's puzzle piece and collectible item. The chapter reads them of
  // a module it made for the purpose, outside any world: Describe only
  // builds rows.
  const CollectiblesRow& Collectibles() const { return Spec().collectibles; }
  // What the room's events close behind the player, read the same way.
  std::vector<RoomClosing> Closings() const;
  // The room's in-room puzzles, read the same way (the checks over every
  // chapter feed their saved states).
  const std::vector<RoomPuzzle*>& Puzzles() const { return Spec().puzzles; }

 protected:
  virtual RoomSpec Describe() = 0;
  // The rows, built once (Describe's hooks capture this module).
  const RoomSpec& Spec() const;

  Hubs& hubs() const;
  // What content does to the game, one call each.
  ContentActions Act() const;
  bool Done(const std::string& event) const;
  // The room's named hooks and tests, which steps call by name; a waiting
  // hook calls `done` at its end.
  void AddHook(std::string name, StepFn hook);
  void AddWaitingHook(std::string name, AnimateFn hook);
  void AddTest(std::string name, std::function<bool()> test);
  // A callback that plays the steps (for a cut-scene's or dialogue's stages).
  StepFn Later(Steps steps);
  // The room's ambience now: its fixed set, or the one its progress chooses.
  std::vector<std::string> AmbienceNow() const;
  void PlayAmbience() const;
  void DefinePuzzleOperations(const std::string& win, PuzzleOperations ops);

 private:
  void Subscribe(const std::string& event, StepFn fn, const std::optional<std::string>& owner);
  void ParkZones();
  void DefineZoneHooks();
  void BindObjects();
  void Bind(const std::string& object, StepFn fn);
  void FillRoomEvents();
  StepFn Then(StepFn hook, const Steps& steps);
  void RegisterPerformance();
  void RegisterEvents();
  void AskCheck(const std::string& zone) const;
  const ZoneSpec* Zone(const std::string& zone) const;
  // The number of the room's puzzle piece when it lies in this zone.
  std::optional<int> PieceIn(const std::string& zone) const;
  RoomPuzzle* PuzzleFor(const std::string& event) const;

  // Steps, one file each.
  void RegisterFirstVisit();
  void RunFirstVisit();
  void RegisterGet(const GetSpec& get);
  void RegisterUse(const UseSpec& use);
  bool TryUse(const UseSpec& use);
  void EndUse(const UseSpec& use);
  void RunReaction(const ReactionSpec& reaction);
  bool RunReactionCase(const ReactionSpec& reaction);
  const ClickSpec* ClickRow(const std::string& event) const;
  void RegisterClick(const ClickSpec& click);
  void RunClick(const ClickSpec& click);
  void RegisterHandler(const HandlerSpec& handler);
  void RegisterPiece(const PieceSpec& piece);
  void RegisterJointZoneEnd(const JointZoneEnd& part);
  void BindNote(const NoteSpec& note);
  void MakeClickSequences();
  ZoneHooks WithClickSequences(const ZoneSpec& zone);
  void RegisterClickSequences();
  void RegisterAmbience();
  void RegisterPuzzleWins();
  void RegisterSearches();
  void DefineSearches();
  void SearchesBeforeRoomShows();
  void DropGoneOnceDone();
  // The runner's questions to its room (room_sequences.cpp).
  World& StepWorld() const override;
  std::string StepOwnerName() const override;
  void TakeStep(const std::string& event) override;
  void CheckZoneStep(const std::string& zone) override;
  void CutSceneStep(const std::string& name) override;
  void DialogueStep(const std::string& name) override;
  const Steps* SequenceStep(const std::string& name) const override;
  void BuildSequences();
  void PlayCutScene(const std::string& name);
  void PlayNamedDialogue(const std::string& name);

  std::string room_objname_;
  mutable std::optional<RoomSpec> spec_;
  StepRunner runner_{*this};
  // What joining the uses left for Init: strays to trace, zone parts to register.
  mutable JoinedUses joined_;
  CutSceneRunner videos_;
  std::map<std::string, CutSceneSpec, std::less<>> cut_scenes_;
  std::map<std::string, DialogueSpec, std::less<>> dialogues_;
  std::vector<std::unique_ptr<ClickSequence>> ordered_;
};

}  // namespace game
