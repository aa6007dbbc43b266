// What the rules layer shows by text id, from its own tables. The tutorial's
// page table is data: its texts are checked with the table.
#include "game/levels/common/common_impl_module.h"
#include "game/levels/common/handlers/mini_game_buttons.h"
#include "game/levels/common/hints/hint_button.h"
#include "game/levels/common/interaction/wrong_use.h"
#include "game/levels/common/runs/item_use.h"

namespace game {

ContentDeclaration CommonImplModule::DeclaredContent() const {
  ContentDeclaration declared{
      .texts = DeclaredNames({HintButton::kHardcoreText, HintButton::kNotReadyText,
                              MiniGameButtons::kSkipHardcoreText, MiniGameButtons::kNotReadyText})};
  for (int n = 1; n <= WrongUse::kTexts; ++n) declared.texts.push_back(WrongUse::TextId(n));
  declared.texts.emplace_back(ItemUse::kCounterText);
  return declared;
}

}  // namespace game
