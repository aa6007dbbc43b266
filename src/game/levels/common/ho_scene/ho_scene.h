#pragma once
// The hidden-object scene template: one base that runs every operation a
// scene has (registration, restore, entry, leaving, completion, replay in
// the mystery room) from the scene's record. A scene adds only its hooks:
// how a find shows, how it restores, and what its entry, completion and
// leaving add.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/common/ho_scene/ho_finds.h"
#include "game/levels/common/ho_scene/ho_scene_record.h"
#include "game/levels/common/ho_scene/ho_stage.h"
#include "game/shared/protocols.h"
#include "platform/scene_object.h"

namespace game {

struct ProgressEntry;

class HoScene : public SceneModule {
 public:
  static constexpr const char* kMusic = "audio/aud_ho_mus";
  static constexpr const char* kMysteryRoom = "rm_mysteryroom";
  static constexpr int kMaxDepth = 64;

  explicit HoScene(HoSceneRecord record);

  bool Init() final;
  bool Load() final;
  bool PreOpen() override;
  bool Open() final;
  bool PreClose() final;
  bool Close() final;
  bool HoComplete() final;

  const HoSceneRecord& record() const { return record_; }
  // The root's name after its first underscore ("homediumagatha").
  const std::string& SceneName() const { return scene_; }
  std::string WinEvent() const { return "win_" + scene_; }
  // The names on the list, in list order.
  std::vector<std::string> ListNames() const;

  // The record's objects, events and texts; a scene adds its own tables.
  ContentDeclaration DeclaredContent() const override;

  // Calls fn on a click of the object (the scene's own clicks).
  void OnClick(const std::string& object, std::function<void()> fn);
  // The same for any pointer event of the object.
  void OnPointer(const std::string& object, platform::InputEvent event, std::function<void()> fn);
  HoStage stage() const;
  // The scene's one way to the hubs.
  ContentActions Act() const;
  // Whether the task of this scene is found.
  bool IsFound(const std::string& task) const;

 protected:
  // Hooks, each a no-op unless the scene has the step.
  virtual void BindClicks() {}
  virtual void FirstLooks() {}
  // Further hint records and handlers of the scene's own steps.
  virtual void RegisterSteps() {}
  // Rebuilds the scene's displays from the valid finds of a started scene.
  virtual void Restore(const std::vector<HoFind>& /*finds*/) {}
  // Whether a saved find may take its object away at the start; a scene
  // whose finds name one object each refuses a row that names another.
  virtual bool OwnsFind(const HoFind& /*find*/) const { return true; }
  // Whether a well-formed saved find may stand at its place among the finds
  // before it; the first that may not ends the finds that count.
  virtual bool FitsAt(const HoFind& /*find*/, std::size_t /*index*/) const { return true; }
  // The names a saved find may carry, once per find: the list's, each as
  // often as its count, unless the scene records finds beyond it.
  virtual std::vector<std::string> FindNames() const;
  virtual void OpenBeforeTutorial() {}
  virtual void OpenAfterTutorial() {}
  // At once when the player leaves: a pending step ends here, silently.
  virtual void LeaveNow() {}
  virtual void Closed() {}
  // Story completion only (never in the mystery room).
  virtual void Completed() {}
  // When the win is done, wherever the player is.
  virtual void Rewarded() {}

  // The template's entry steps, for a scene whose entry waits on a phase.
  void ReplayHook();
  void StartEntry();
  void ShowList();
  void StartSound();

  // An entry of an item panel of still items: lit (pointer and hint) or dimmed.
  void LightItem(const std::string& name, bool lit) const;
  // Takes the hidden entry off the panel's count, which may win the scene.
  void RemoveHiddenEntry() const;
  // The list's entry off the item panel and its count, which may win.
  void RemoveItem(const std::string& name) const;
  // The panel item dropped on its own place is placed there, without
  // letting the panel win; false where it does not lie on a place that
  // takes input.
  bool PlaceItem(const std::string& name) const;
  // The panel's picture of the entry no longer dragged.
  void StillItem(const std::string& name) const;
  // The named function of the animation played with its sound; one that
  // cannot play ends at once, so the steps after it go on.
  void PlayFunction(const std::string& anim, const std::string& function, std::function<void()> end,
                    const std::string& sound = {}) const;
  // The hidden-object vanish, which takes the object's input at once.
  void Vanish(const std::string& object) const;
  // The small note opened big, or closed, without its text.
  void ScaleNote(const std::string& small, bool open) const;
  // A task panel line marked or unmarked.
  void MarkTask(const std::string& task, bool marked) const;
  // The item panel shows these rows alone, its count theirs.
  void ShowItems(const std::vector<HoListRow>& rows) const;
  // A timed change of the object's parameters from their current values
  // ({"pos_x": .., "ang": ..}); the end runs also when it cannot start.
  void Tween(const std::string& object, const platform::Value& to, double seconds,
             std::function<void()> end = {}) const;
  // The sparkle masked by the object: kept (its name returned) or a short
  // one with its sound.
  std::string Sparkle(const std::string& object, const std::string& res, bool keep) const;
  // The names in a new order from the game's random source.
  std::vector<std::string> Shuffled(const std::vector<std::string>& names) const;
  // The item panel gives way to a task panel of the rows, the scene's own
  // object in the place of its text.
  void SwitchToTasks(const std::vector<HoListRow>& rows) const;
  // Writes back only the saved rows of the given finds, so that the panels
  // count what the scene shows.
  void KeepFinds(const std::vector<HoFind>& finds) const;

  // The scene's win entry in the current progress set, or null.
  ProgressEntry* Entry() const;
  // The valid finds; traced, each skipped row writes its line.
  std::vector<HoFind> Finds(bool traced) const;
  // The number of valid finds.
  int FindCount() const;
  bool InReplay() const;
  // A find through the rules layer: recorded, counted, collected.
  void Find(const std::string& task, const std::string& object, bool no_anim = false);
  // A find the scene records itself, {item, object} after the saved finds,
  // the scene started; no quick-find count. False without an entry.
  bool RecordFind(const std::string& item, const std::string& object) const;
  // One of the candidates from the game's random source; none for none.
  std::vector<std::string> PickOne(const std::vector<std::vector<std::string>>& candidates) const;
  // A wait on a named timer, so that leaving can cancel it; true from Cancel
  // when the wait was still pending.
  void Delay(const std::string& timer, double seconds, std::function<void()> fn);
  bool Cancel(const std::string& timer);

 private:
  void SetExitRoom();
  void DeleteFound();
  // Whether the object lies inside the scene root or carries its name.
  bool Holds(const std::string& object) const;
  void BindItemDrops();
  void RegisterWin();
  void ShowTaskPanel();
  void ShowItemPanel();
  void AddHiddenEntry(ItemPanelList& items) const;
  void HideHiddenEntry() const;
  std::string ItemId(const std::string& name) const { return "itm_" + scene_ + "_" + name; }

  HoSceneRecord record_;
  std::string scene_;
};

}  // namespace game
