#pragma once
// The book's pages: the open page's objects take clicks and the others'
// do not, the two arrows turn the pages over the book's 0.6 s animation,
// and each page from the second on shows its text the first time it opens.
#include <string>

namespace game::levelext {

class HoHoknowledge;

class KnowledgePages {
 public:
  static constexpr const char* kBook = "anm_hoknowledge_book";
  static constexpr const char* kTurnFunction = "func_paper";
  static constexpr const char* kTurnSound = "audio/levelext/aud_turn_page";
  static constexpr double kTurnTime = 0.6;
  // The turn's last frame, from which a turn back plays to frame 0.
  static constexpr int kTurnFrames = 36;
  static constexpr int kPrevious = 1;
  static constexpr int kNext = 2;
  static constexpr double kOffTint = 0.5;

  static std::string Group(int page);
  static std::string Arrow(int id);
  static std::string Highlight(int id);
  static std::string PageText(int page);

  explicit KnowledgePages(HoHoknowledge& scene) : scene_(scene) {}

  void Bind();
  // The open page shown: its objects, its group, the book's pose, the
  // arrows, and its text the first time.
  void Update();
  void Turn(int id);
  void Enter(int id);
  void Leave(int id);

 private:
  void Inputs();
  void RestPose();
  void Arrows();
  void FirstText();
  void TurnBook(bool forward);

  HoHoknowledge& scene_;
};

}  // namespace game::levelext
