// What the rules layer shows by text id, from its own tables.
#include "game/levels/common/common_impl_module.h"
#include "game/levels/common/handlers/mini_game_buttons.h"
#include "game/levels/common/hints/hint_button.h"
#include "game/levels/common/tutorial/tutorial_pages.h"

namespace game {

ContentDeclaration CommonImplModule::DeclaredContent() const {
  ContentDeclaration declared{
      .texts = DeclaredNames({HintButton::kHardcoreText, HintButton::kNotReadyText,
                              MiniGameButtons::kSkipHardcoreText, MiniGameButtons::kNotReadyText})};
  for (const auto& [page, row] : BuildTutorialPages()) declared.texts.push_back(TutorialText(page));
  return declared;
}

}  // namespace game
