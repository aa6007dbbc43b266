#pragma once
// The plunderers' story `ho_hoplunderersstory`, after the mace's blow on
// the castle wall: six pictures in turn, two objects to find on each, lit on
// the item panel; after the twelfth find the caretaker speaks, and the end
// of his words wins the scene. The number of finds is its whole state.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/ho_scene/ho_scene.h"
#include "game/levels/common/room_pattern/dialogue_step.h"

namespace game::level3 {

class HoHoplunderersstory : public HoScene {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level3/ho_hoplunderersstory/mod_hoplunderersstory";
  static constexpr int kPictures = 6;
  static constexpr int kObjects = 12;
  static constexpr double kChangeWait = 1.5;
  static constexpr const char* kChangeTimer = "next_image";
  static constexpr const char* kChange = "anm_hoplunderersstory_change";
  static constexpr const char* kCaretakerFigure = "anm_hoplunderersstory_func_static";
  static constexpr const char* kHidden = "dummy";

  HoHoplunderersstory();
  bool PreOpen() override;
  ContentDeclaration DeclaredContent() const override;

  // The panel's order of this module world.
  const std::vector<std::string>& TaskOrder() const { return order_; }
  static std::string Task(int n);
  static std::string Object(int n);
  static std::string Picture(int k);
  static std::string Caption(int k);
  // The picture on screen for a number of finds.
  static int PictureFor(int finds);

 private:
  void BindClicks() override;
  void FirstLooks() override;
  void Restore(const std::vector<HoFind>& finds) override;
  bool FitsAt(const HoFind& find, std::size_t index) const override;
  std::vector<std::string> FindNames() const override;
  void OpenBeforeTutorial() override;
  void LeaveNow() override;
  void Closed() override;

  std::vector<HoListRow> StoryList() const;
  void TaskComplete(int n);
  bool Record(const std::string& task);
  void NextImage(int k);
  void ChangeImage(int k);
  void ImageChanged(int k);
  void ShowPicture(int m);
  void DeleteFoundObjects();
  void dlg_caretaker();

  std::vector<std::string> order_;
  // The picture whose change has begun and not ended.
  std::optional<int> changing_;
  DialogueSpec caretaker_;
};

}  // namespace game::level3
