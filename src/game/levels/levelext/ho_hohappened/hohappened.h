#pragma once
// What happened `ho_hohappened` in the private room: 24 pictures on the item
// panel in a shuffled order, clicked in the scene; the 24th brings a zoom
// and a 25th object alone on the panel, whose find wins. The map stays shut
// while the scene is open.
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/ho_scene/ho_scene.h"

namespace game::levelext {

class HoHohappened : public HoScene {
 public:
  static constexpr std::string_view kPath = "assets/levels/levelext/ho_hohappened/mod_hohappened";
  static constexpr int kPictures = 24;
  static constexpr int kFeather = 25;
  static constexpr double kFirstFade = 2.0;
  static constexpr const char* kFindPrefix = "hohappened_";
  static constexpr const char* kHidden = "dummy";
  static constexpr const char* kObjects = "obj_hohappened_objects";
  static constexpr const char* kZoom = "anm_hohappened_zoom";
  static constexpr const char* kClickAnim = "anm_hohappened_click";

  HoHohappened();
  ContentDeclaration DeclaredContent() const override;

  // The panel's order of this module world.
  const std::vector<std::string>& ItemOrder() const { return order_; }
  static std::string Item(int n);
  static std::string Object(int n) { return "spr_hohappened_" + Item(n); }
  static std::string Picture(int n) { return "itm_hohappened_" + Item(n); }

 private:
  void BindClicks() override;
  void Restore(const std::vector<HoFind>& finds) override;
  bool FitsAt(const HoFind& find, std::size_t index) const override;
  std::vector<std::string> FindNames() const override;
  void OpenBeforeTutorial() override;
  void Closed() override;

  std::vector<HoListRow> PictureList() const;
  void TaskComplete(int n);
  void ZoomEnded();
  void AddFeather();

  std::vector<std::string> order_;
};

}  // namespace game::levelext
