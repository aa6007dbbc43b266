#pragma once
// The modal waiting overlay of `cmn`: covers the screen, swallows every tap,
// pauses the level and switches the back key off until it is hidden, then
// gives the window layer and the video dialog back the switches they had.
#include <optional>
#include <string_view>

namespace game {

class World;
struct SavedSwitches;

class WaitingOverlay {
 public:
  static constexpr std::string_view kOverlay = "obj_common_waiting";
  static constexpr std::string_view kBack = "spr_common_waiting_bg";
  static constexpr std::string_view kText = "txt_common_waiting";
  static constexpr double kBackSide = 64.0;
  static constexpr double kFadeTime = 0.3;
  static constexpr int kFadeKind = 3;

  explicit WaitingOverlay(World& world) : world_(world) {}

  // Publishes WaitingShow and WaitingHide on `cmn`.
  void Publish();
  // Makes the hub's state entries: hidden, nothing saved.
  void Init();
  void Show(std::optional<int> position, bool without_pause);
  void Hide();

 private:
  void Fit();
  void Cover(std::optional<int> position);
  void Save(std::string_view object, bool on, bool keep_saved);
  void FadedOut();
  void Restore(std::string_view object);

  World& world_;
  // Hidden, but the fade-out has not yet given the switches back.
  bool restore_pending_ = false;
};

}  // namespace game
