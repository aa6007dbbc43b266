#pragma once
// The collectible-items screen: the twelve items, each shown once found in
// its chapter, with a title frame on hover and a large view with its text on
// a click. The close leads back to the game room it was entered from, or to
// the extras. It only reads the profile.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/protocols.h"

namespace game::collectibles {

class CollectiblesRoom : public SceneModule {
 public:
  static constexpr std::string_view kPath = "assets/levels/menu/rm_collectibles/mod_collectibles";
  static constexpr int kLevels = 4;
  static constexpr int kItemsPerLevel = 3;
  static constexpr double kFade = 0.3;

  CollectiblesRoom() : SceneModule("rm_collectibles") {}

  bool Init() override;
  bool PreOpen() override;
  bool Close() override;
  ContentDeclaration DeclaredContent() const override;

  void Hide();
  // The key ("2_2") of the item shown large.
  const std::optional<std::string>& CurrentItem() const { return current_item_; }

 protected:
  void Loaded() override {
    DefineOperation("Hide", [this](const platform::Value&) { Hide(); });
  }

 private:
  void BindItem(const std::string& key);
  void BindScreen();
  void SubscribePerformance();
  void ShowItems();
  // The hovered item, or the one shown large when none is given.
  void ShowTitle(const std::optional<std::string>& key);
  void HideTitle(const std::optional<std::string>& key);
  void OpenLarge(const std::string& key);
  void CloseLarge();
  void ScreenInput(bool on);
  void Fade(std::string_view object, double from, double to);

  std::optional<std::string> current_item_;
};

}  // namespace game::collectibles
