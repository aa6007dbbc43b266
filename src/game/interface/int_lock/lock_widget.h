#pragma once
// The input lock `int_lock`: one plain input-catching layer and any number of
// named ones, each an independent on/off switch (no counting). Input below
// the widget is blocked while any layer is on.
#include <optional>
#include <string>
#include <string_view>

#include "game/interface/int_lock/lock_watch.h"
#include "game/shared/protocols.h"

namespace game {

class LockWidget : public HudWidget {
 public:
  static constexpr std::string_view kName = "int_lock";
  static constexpr std::string_view kPath = "assets/interface/int_lock";
  static constexpr std::string_view kLayer = "obj_int_lock";
  static constexpr std::string_view kCalls = "the lock's calls";

  LockWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kLayer})};
  }

  void Init(int pos_z) override;
  bool Destroy() override { return true; }
  void Show();
  bool Hide() override;
  void CustomShow(const std::string& name);
  void CustomHide(const std::string& name);
  // Some layer, plain or named, takes input now.
  bool AnyLayerOn() const;

 private:
  void SetLayer(std::string_view layer, bool on);

  std::optional<LockWatch> watch_;
};

}  // namespace game
