// The content helper's close-ups and looks: the toolkit's notes, tweens,
// reversed animations and highlights, each in one line for a scene.
#include <fmt/format.h>

#include "game/levels/common/content/content_actions.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

// When the scene has no object named `closed`, the call ends after a trace line and neither hook
// is handed on, so a room must not count on `hooks.opened` or `hooks.closing` for a missing
// picture.
void ContentActions::CloseUp(const std::string& closed, const std::string& opened,
                             const CloseUpHooks& hooks) const {
  if (!world_.platform().scene().Exists(closed)) {
    Trace(fmt::format("no close-up picture '{}'", closed));
    return;
  }
  NoteHooks reaction;
  reaction.func_open = hooks.opened;
  reaction.func_preclose = hooks.closing;
  world_.hubs().ld.NoteInit(closed, {.opened = opened, .reaction = reaction});
}

void ContentActions::BindNote(const std::string& note, bool with_text) const {
  world_.hubs().cmn.NoteSet(note, with_text);
}

void ContentActions::StopVoice(const std::string& path, double fade) const {
  world_.hubs().cmn.StopAudio("voc", path, fade);
}

void ContentActions::Tween(std::string_view object, const platform::Value& values,
                           double seconds) const {
  world_.hubs().ld.Anim.Set(std::string(object), values, platform::Value(seconds), {});
}

// With the animation missing, `end` still runs, and it does so before PlayBack returns, so a chain
// of steps goes on instead of stalling. An empty `end` is allowed, hence the test before the call.
void ContentActions::PlayBack(const std::string& anim, End end) const {
  if (!world_.platform().scene().Exists(anim)) {
    Trace(fmt::format("no animation '{}' to play back; the step ends at once", anim));
    if (end) end();
    return;
  }
  // `end` is moved away here, so nothing after this line may call it.
  world_.hubs().ld.AnimReverse(anim, std::move(end), {});
}

void ContentActions::Highlight(const std::string& object, bool on) const {
  world_.hubs().ld.Anim.Light(object, on, {});
}

}  // namespace game
