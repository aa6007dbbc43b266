#pragma once
// Zoomable notes: a small picture "spr_" + n in a scene opens, on a click,
// into its big version "spr_" + n + "_big" and closes on the next click
// anywhere. The state lives for one module world.
#include <map>
#include <string>

#include "game/shared/game_module.h"
#include "game/shared/hubs/common_impl_interaction.h"
#include "platform/geometry.h"

namespace game {

class World;

class ScaledNotes {
 public:
  static constexpr double kTime = 0.3;

  explicit ScaledNotes(World& world) : world_(world) {}

  void Publish(const GameModule::OperationDefiner& define);
  void Reset();

  void NoteSet(const std::string& small, bool show_text);
  void NoteScale(const NoteRequest& request);
  void NoteScaleClose(const std::string& small);
  bool NoteIsClose() const { return current_note_.empty(); }
  const std::string& GetOpenedNoteName() const { return current_note_; }

 private:
  struct Parts {
    std::string small, big, shadow, dark, n;
  };
  static Parts PartsOf(const std::string& small);
  platform::Vec2 StartPoint(const NoteRequest& request) const;
  void Open(const Parts& p, const NoteRequest& request);
  void Close(const Parts& p, const NoteRequest& request);
  void AnimEnd(const NoteRequest& request);
  void Fade(const std::string& object, double from, double to);
  void Zoom(const std::string& big, platform::Vec2 from, platform::Vec2 to, double scale_from,
            double scale_to, std::function<void()> on_end);
  void SetHover(const std::string& object);

  World& world_;
  std::string current_note_;
  // Note name without its prefix -> "open" or "close".
  std::map<std::string, std::string, std::less<>> note_;
  // Where each big picture rests while closed.
  std::map<std::string, platform::Vec2, std::less<>> rest_;
  // Where the last opened note started from; its close returns there.
  platform::Vec2 note_scale_{};
};

}  // namespace game
