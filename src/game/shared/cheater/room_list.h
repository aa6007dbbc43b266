#pragma once
// The panel's room list: every module of the chapter in load order; a press
// goes straight there, a hover shows its background and title.
#ifdef HOG_CHEATS

#include <optional>
#include <string>
#include <string_view>

namespace game {

class CheaterModule;
class ListRecords;

class RoomList {
 public:
  static constexpr std::string_view kType = "room";
  static constexpr std::string_view kPreview = "cheater_preview";
  static constexpr std::string_view kPreviewImage = "spr_cheater_preview_room";
  static constexpr std::string_view kPreviewTitle = "txt_cheater_preview_room_pop";

  RoomList(CheaterModule& console, ListRecords& records) : console_(console), records_(records) {}

  void Show(std::optional<int> shift = std::nullopt);
  // Hover of record n (from 1): tint and preview; leave takes them back.
  void Enter(int n);
  void Leave(int n);
  // The preview image of a module; none unless the saved chapter is a known
  // one and the module is one of this chapter's.
  std::optional<std::string> PreviewPath(int n) const;

 private:
  CheaterModule& console_;
  ListRecords& records_;
};

}  // namespace game

#endif  // HOG_CHEATS
