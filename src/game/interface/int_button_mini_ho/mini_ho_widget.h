#pragma once
// The mini hidden-object counter `int_button_mini_ho`: a small counter for
// a search inside a zoom zone. It shows a picture of what is sought and how
// many objects are found, keeps the finds in the task's progress entry,
// points the task's hint at the next object, plays the find effect and
// completes the task when the last object is found, with or without the
// completion dialog. Content calls its operations directly; it takes no
// input of its own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/protocols.h"
#include "platform/geometry.h"
#include "platform/message_bus.h"

namespace game {

struct ProgressEntry;

struct MiniHoShowParams {
  std::string task;     // the search's progress event ("get_..." or "use_...")
  std::string ho_name;  // the zone is "zz_<ho_name>"
  int item_count = 0;
  std::string picture;                 // a scene object whose image the counter shows
  std::vector<std::string> obj_array;  // the objects in hint order
  std::optional<platform::Vec2> pos;   // replaces the counter's place in the zone
  bool noDialog = false;
};

struct MiniHoFindParams {
  std::string task;
  std::string ho_name;
  std::string item;  // the object found
  int item_count = 0;
  std::optional<std::string> picture_loc;  // a room-view object to delete
  bool noDialog = false;
};

class MiniHoWidget : public HudWidget {
 public:
  static constexpr std::string_view kName = "int_button_mini_ho";
  static constexpr std::string_view kPath = "assets/interface/int_button_mini_ho";
  static constexpr std::string_view kCounter = "obj_int_button_mini_ho";
  static constexpr std::string_view kRoot = "obj_int_button_mini_ho_root";
  static constexpr std::string_view kCrop = "obj_int_button_mini_ho_crop";
  static constexpr std::string_view kPicture = "spr_int_button_mini_ho_picture";
  static constexpr std::string_view kCount = "txt_int_button_mini_ho_count";
  static constexpr std::string_view kItems = "obj_int_button_mini_ho_items";
  static constexpr std::string_view kEffect = "assets/interface/resources/effects_ho";
  static constexpr std::string_view kFindSound = "common/audio/aud_hide_sfx";
  static constexpr std::string_view kWinSound = "audio/aud_win_miniho";
  static constexpr std::string_view kCloseSound = "audio/aud_get_inv_sfx";
  static constexpr double MOVE_ANIM_TIME = 0.3;
  static constexpr double kFindFade = 0.5;
  static constexpr double kDialogHold = 0.7;
  static constexpr double kZ = 150;

  MiniHoWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kCounter, kRoot, kCrop, kPicture, kCount, kItems})};
  }

  void Init(int pos_z) override;
  bool Destroy() override;
  void Show(const MiniHoShowParams& params);
  bool Hide() override;
  void MiniHoTaskFind(const MiniHoFindParams& params);
  void UpdateLocation(const std::optional<std::string>& task, const std::string& picture_loc);
  void RefreshHint(const std::string& task);
  void DialogHo_Show(const std::string& ho_name, const std::string& task);
  void DialogHo_Hide(const std::string& task);

  static std::string ZoneOf(const std::string& ho_name) { return "zz_" + ho_name; }

 private:
  struct WinCheck {
    std::string task;
    std::string ho_name;
    int item_count = 0;
    bool noDialog = false;
    bool leave_lock = false;
  };

  void CheckWin(const WinCheck& check);
  void CompleteWithoutDialog(const std::string& task);
  void RunRoomOperation(const std::string& task);
  void CallTaskHandlers(const std::string& task);
  ProgressEntry* FindEntry(const std::string& task);
  // The task's entry in the current progress set; none (traced) without one.
  ProgressEntry* Entry(const std::string& task, std::string_view op);
  // The plain object names of `found`; anything else is traced and left out.
  std::vector<std::string> Found(const ProgressEntry& entry) const;
  void ShowCount(std::size_t found, int item_count);
  void PlaceCounter(const std::string& zone, const std::optional<platform::Vec2>& pos);
  void DeleteFoundInZone(const std::vector<std::string>& found, const std::string& zone);
  bool LiesInZone(const std::string& object, const std::string& zone) const;
  void StartFindEffect(const std::string& item);
  void BindDialogAreas(const std::string& task);
  std::string RoomOnScreen() const;
  void Trace(std::string_view op, const std::string& what) const;

  std::vector<std::string> hints_;
  // Counts the shows, so the end of an older hide leaves a newer show alone.
  std::uint64_t shows_ = 0;
  platform::SubscriptionId textures_ = platform::kNoSubscription;
};

}  // namespace game
