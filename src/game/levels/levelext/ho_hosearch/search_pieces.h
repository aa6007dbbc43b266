#pragma once
// The key of finds' small steps: the small key that opens the book, the two
// pieces dragged from the right half onto the left, the bag and the cover.
#include <string>

#include "platform/geometry.h"

namespace game::levelext {

class HoHosearch;

class SearchPieces {
 public:
  static constexpr const char* kKey = "spr_hosearch_key";
  static constexpr const char* kKeyTarget = "obj_hosearch_key_target";
  static constexpr const char* kBook = "anm_hosearch_book";
  static constexpr const char* kBookClick = "obj_hosearch_book_click";
  static constexpr const char* kBagClick = "obj_hosearch_bag_click";
  static constexpr const char* kCoverClick = "obj_hosearch_cover_click";
  static constexpr int kDragDepth = 50;
  static constexpr int kKeyDepth = 6;
  static constexpr int kBookDepth = 3;
  static constexpr double kPlacing = 1.0;

  // A dragged piece: the task it completes and its names and sounds.
  struct Piece {
    const char* task;
    const char* drag;
    const char* area;
    const char* home;
    const char* take_sound;
    const char* place_sound;
    platform::Vec2 target;
    bool turns;
    double angle;
  };
  static const Piece& PieceOf(const std::string& task);

  explicit SearchPieces(HoHosearch& scene) : scene_(scene) {}

  void Bind();
  // The book closes as the fourth task's part sets off; no end step.
  void CloseBookForGood() const;
  // What a found task leaves of the small steps, at an entry.
  void Found(const std::string& task) const;

 private:
  void KeyTaken();
  void KeyDropped();
  void OpenBook();
  void CloseBook();
  void TargetClicked();
  void PieceTaken(const Piece& piece);
  void PieceDropped(const Piece& piece);
  void Opener(const char* click, const char* anim, const char* sound, const std::string& task);

  HoHosearch& scene_;
  platform::Vec2 homes_[2]{};
};

}  // namespace game::levelext
