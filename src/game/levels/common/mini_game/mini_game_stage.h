#pragma once
// What the views and controllers of every mini-game do to the scene: place
// objects, run keyframe tracks with end callbacks, play effects, lock input
// and bind input handlers. A missing object writes a trace line and does
// nothing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/levels/common/content/content_actions.h"
#include "platform/geometry.h"
#include "platform/random.h"
#include "platform/scene_object.h"

namespace game {

class World;
struct DialogueSpec;

class MiniGameStage {
 public:
  using EndFn = std::function<void()>;
  // Interpolation modes of the keyframe tracks.
  static constexpr int kFade = 0;
  static constexpr int kMove = 3;

  MiniGameStage(World& world, std::string game)
      : world_(world), game_(std::move(game)), act_(world_, game_) {}

  World& world() const { return world_; }
  bool Exists(std::string_view object) const;
  double Get(std::string_view object, platform::Num n) const;
  void Set(std::string_view object, platform::Num n, double v);
  void SetInput(std::string_view object, bool on);
  // Makes the object a child of `parent` at (x, y) in the parent's frame.
  void PlaceIn(std::string_view object, std::string_view parent, platform::Vec2 at);
  std::string ParentOf(std::string_view object) const;
  // Makes the object a child of `parent` where it stands on screen.
  void Reparent(std::string_view object, std::string_view parent);
  void Delete(std::string_view object);

  // One parameter from `from` to `to`; the end runs when the last key is reached.
  void Animate(std::string_view object, platform::Num n, double from, double to, double seconds,
               int mode, EndFn end = {});
  void Move(std::string_view object, platform::Vec2 from, platform::Vec2 to, double seconds,
            EndFn end = {});
  // Stops a running track of the parameter without its end.
  void Stop(std::string_view object, platform::Num n);

  void Sound(const std::string& path);
  // The object's own animation with its sound; a missing one ends at once.
  void PlayAnim(const std::string& anim, EndFn end,
                const std::optional<std::string>& sound = std::nullopt);
  // The function of the baked animation, played once with its sound (a bare
  // name, from the chapter's folder); `end` at its end.
  void PlayFunction(std::string_view anim, std::string_view function, EndFn end,
                    const std::optional<std::string>& sound = std::nullopt);
  // Runs `fn` after `seconds` on the services' shared delay.
  void After(double seconds, EndFn fn);
  // The toolkit's sparkle flight of the object to the target object, which
  // is left as it is; `end` at the arrival.
  void FlyStar(const std::string& object, const std::string& target, EndFn end);
  void Lock(bool on);
  // The toolkit's input lock, which answers: false when it was taken already.
  bool TakeLock();
  void FreeLock();
  // A one-shot timer of the toolkit.
  void Timer(double seconds, EndFn end);
  platform::Random& Random() const;
  // The progress type is the mystery room's replay ("scr").
  bool InReplay() const;
  // The HUD's mini-game mode, for a game that enters it later than at entry.
  void ShowMiniGameMode();
  void Bind(std::string_view object, platform::InputEvent event, std::function<void()> fn);
  // A handler that receives the sender record (drops).
  void BindSender(std::string_view object, platform::InputEvent event,
                  std::function<void(const platform::Value&)> fn);
  void Unbind(std::string_view object, platform::InputEvent event);
  void Cursor(std::string_view name);
  // The game's info panel again; it hides the inventory.
  void ShowInfoPanel();
  // A character dialogue in the game; the rows must live as long as it runs.
  void Dialogue(const DialogueSpec& spec);
  // The platform's drop test of the dragged object over the target.
  bool DroppedOver(std::string_view dragged, std::string_view target) const;
  void Trace(std::string_view what) const;

 private:
  bool Check(std::string_view op, std::string_view object) const;

  World& world_;
  std::string game_;
  ContentActions act_;
};

}  // namespace game
