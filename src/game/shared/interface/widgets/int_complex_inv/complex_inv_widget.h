#pragma once
// The complex inventory window `int_complex_inv`: holds one given scene
// object (the close-up of a complex item) under its look while it is open
// and tells whether it is fully on screen and which object it shows last.
// Its look (int_complex_inv_impl) animates and reports each end by id.
#include <string>
#include <string_view>

#include "game/shared/protocols.h"

namespace game {

class ComplexInvWidget : public HudWidget {
 public:
  enum class State { hidden, showing, shown, hiding };

  static constexpr std::string_view kName = "int_complex_inv";
  static constexpr std::string_view kPath = "assets/shared/interface/int_complex_inv";
  static constexpr std::string_view kLookRoot = "int_complex_inv_impl";

  ComplexInvWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName})};
  }

  void Init(int pos_z) override;
  bool Destroy() override { return true; }
  // (the scene object to show); only while hidden.
  void Show(const std::string& inv_obj);
  // Only while fully shown.
  bool Hide() override;
  void EventAnimEnd(const std::string& event_id) override;

  bool IsOnScreen() const { return state_ == State::shown; }
  const std::string& GetCurrentName() const { return current_object_; }
  State GetState() const { return state_; }

 private:
  State state_ = State::hidden;
  std::string current_object_;
};

}  // namespace game
