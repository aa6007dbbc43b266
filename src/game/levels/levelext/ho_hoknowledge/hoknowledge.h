#pragma once
// The book of knowledge `ho_hoknowledge` in the hideout: four pages turned
// by two arrows, only the open page's objects clickable, each later page's
// text once; one item is four flowers, counted down on the page. The open
// page, the texts still to show and the flowers are saved with the finds.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/ho_scene/ho_scene.h"

namespace game::levelext {

class HoHoknowledge : public HoScene {
 public:
  static constexpr std::string_view kPath = "assets/levels/levelext/ho_hoknowledge/mod_hoknowledge";
  static constexpr int kPages = 4;
  static constexpr int kFlowers = 4;
  static constexpr int kTurnFrames = 36;
  static constexpr double kTurnTime = 0.6;
  static constexpr const char* kFlowerItem = "obj_6";
  static constexpr const char* kBook = "anm_hoknowledge_book";
  static constexpr const char* kCounter = "txt_hoknowledge_obj_6_counter";

  HoHoknowledge();
  ContentDeclaration DeclaredContent() const override;
  std::optional<std::vector<std::string>> CustomHint() override;

  void ArrowMDown(int id);
  void ArrowMEnter(int id);
  void ArrowMLeave(int id);
  void UpdatePage();
  void UpdateCounter();

  int CurrentPage() const { return page_; }
  // The panel's items in panel order.
  static const std::vector<std::string>& PanelOrder();
  // The objects' names after "spr_hoknowledge_" on page p (1 to 4).
  static const std::vector<std::string>& PageObjects(int p);
  static std::string Object(const std::string& name) { return "spr_hoknowledge_" + name; }
  static std::string Page(int p);
  static std::string Arrow(int id);
  static std::string Flower(int k);

 private:
  void BindClicks() override;
  void Restore(const std::vector<HoFind>& finds) override;
  bool FitsAt(const HoFind& find, std::size_t index) const override;

  void ReadSaved();
  void SavePage() const;
  void SaveTexts() const;
  void SaveFlowers() const;
  void TaskComplete(const std::string& item, const std::string& object);
  void TurnEnded();
  // Whether the object was found: its item's, or a flower in the list.
  bool Taken(const std::string& object) const;
  bool IsFlower(const std::string& object) const;

  int page_ = 1;
  std::array<bool, kPages> show_text_{false, true, true, true};
  std::vector<std::string> flowers_;
};

}  // namespace game::levelext
