#pragma once
// The fight on screen: the whip's three rings with their signs and turning
// animations, the ghost's symbols with glow and fire, the ghost's moods,
// the final button, the win's fading marks and video, and the amulet.
#include <functional>
#include <string>

#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/level3/mg_mgfight3/mgfight3_model.h"
#include "game/shared/content_declaration.h"

namespace game::level3 {

class FightView {
 public:
  using EndFn = std::function<void()>;
  static constexpr const char* kRoot = "obj_mgfight3_mg_root";
  static constexpr const char* kWhip = "spr_mgfight3_whip";
  static constexpr const char* kButtons = "obj_mgfight3_mg_buttons_root";
  static constexpr const char* kFinal = "obj_mgfight3_button_4";
  static constexpr const char* kFinalPicture = "spr_mgfight3_button_4";
  static constexpr const char* kMonster = "anm_mgfight3_monster";
  static constexpr const char* kVideo = "vid_mgfight3_win";
  static constexpr const char* kAmulet = "obj_mgfight3_hostesssamulet";
  static constexpr const char* kAmuletAnim = "anm_mgfight3_hostesssamulet";
  static constexpr const char* kExitFocus = "grm_mgfight3_skysquare_focus";
  static constexpr int kTags = 4;

  explicit FightView(MiniGameStage& stage) : stage_(stage) {}

  static std::string Ring(int ring);
  // Sign n (1 to 5) of a ring shows its value n - 1.
  static std::string Sign(int ring, int sign);
  static std::string Whip(int ring);
  static std::string Symbol(int level, int symbol);
  static std::string Glow(int level, int symbol);
  static std::string Fire(int level, int symbol);
  static std::string Tag(int tag);
  // Every object of the fight that the tables name.
  static ContentDeclaration Content();

  // Every object from the state at once, without a sound.
  void Lay(const FightModel& model);
  void Turn(int ring, int value, EndFn end);
  // A symbol clicked: burnt (the large one flashes), or dimmed when missed.
  void Strike(int level, int symbol, const FightModel& model, bool struck, EndFn end);
  // The ghost's move on to the level the model stands at.
  void LevelUp(const FightModel& model, EndFn end);
  void Final(EndFn end);
  void Reset(const FightModel& model, EndFn end);
  void Skip(EndFn end);
  // The ghost comes closer if it still stands back, the marks fade, the
  // video plays; `end` at its end.
  void Win(EndFn end);
  // The won fight: the ghost dissolved, the game gone, the amulet out.
  void ShowWon();

 private:
  void Fade(std::string_view object, double to, double seconds, EndFn end = {});
  // Fades through keys (time, alpha) from the present alpha.
  void FadeKeys(std::string_view object, std::vector<std::pair<double, double>> keys,
                EndFn end = {});
  // The function the ghost's animation plays or last played.
  std::string GhostFunction() const;
  void Ghost(std::string_view function, EndFn end = {}, const char* sound = nullptr);
  void SymbolLook(int level, int symbol, bool input, double glow, double fire);
  void FadeTags(EndFn end);
  void PlayVideo(EndFn end);

  MiniGameStage& stage_;
};

}  // namespace game::level3
