#pragma once
// The dialogue view's panel of choices: up to three rows with their texts,
// pictures and clicks, laid out on its frame grid, waiting at its hidden x
// and sliding in and out. Its sizes and places are the view look's.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class DialogueMotion;
class World;

struct ChoiceRow {
  std::string text_id;
  std::optional<std::string> icon;
  std::function<void()> click;
};

class ChoicePanel {
 public:
  static constexpr std::string_view kPanel = "grd_int_dialog_character_choise";
  static constexpr std::string_view kFrame = "int_dialog_character_choise";
  static constexpr std::string_view kIconFolder =
      "assets/interface/resources/dialog_character/icons/";
  static constexpr int kMaxRows = 3;

  ChoicePanel(World& world, DialogueMotion& motion) : world_(world), motion_(motion) {}

  // Fills and lays out the rows (the first three), the panel at its hidden x
  // without input.
  void Prepare(const std::vector<ChoiceRow>& rows);
  // Stays hidden for the time, then `then`; a slide started meanwhile
  // replaces the wait.
  void Wait(double seconds, std::function<void()> then);
  void SlideIn(std::function<void()> end);
  void SlideOut(std::function<void()> end);
  void SetInput(bool on);
  // Every row hides and stops taking input.
  void HideRows();
  // Back to hidden and still, as between dialogues.
  void Reset();

  static std::string Row(int i);

 private:
  bool Loaded() const;
  double Constant(std::string_view key, double fallback) const;
  double HiddenX() const;
  double ShownX() const;
  double FillRow(int i, const ChoiceRow& row);
  void Layout(int count, double text_heights);

  World& world_;
  DialogueMotion& motion_;
};

}  // namespace game
