/*
 * Types a text out by timer: PrintText registers a run, Step shows a growing prefix and arms
 * itself for the next one, and Finish ends the run. Runs are found by id or object name at each
 * entry, since the list may have changed between timer calls. ShowText reaches the same Finish
 * early, so the end function runs on both paths.
 */
#include "game/levels/common/services/typewriter_text.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/levels/common/services/utf8_characters.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;

void TypewriterText::PrintText(const std::string& obj, const std::string& text_id,
                               std::optional<double> time, EndFn func_end) {
  platform::SceneGraph& scene = world_.platform().scene();
  if (!scene.Exists(obj)) {
    world_.log().Write(fmt::format("PrintText: no text object '{}'", obj));
    return;
  }
  double seconds = time.value_or(kDefaultSeconds);
  // The finite check also catches NaN, which would slip past a plain comparison with zero.
  if (!std::isfinite(seconds) || seconds < 0.0) {
    world_.log().Write(fmt::format("PrintText: '{}' has no usable time; it types at once", obj));
    seconds = 0.0;
  }
  const std::uint64_t id = ++next_id_;
  running_.push_back({id, seconds, text_id, obj, std::move(func_end)});
  const std::string timer = TimerOf(obj);
  if (!scene.Exists(timer)) scene.Create(platform::ObjectKind::Timer, timer, obj);
  // Marks the text as raw while prefixes are written; Finish clears it once the text id is back.
  scene.SetNum(obj, Num::raw_text, 1.0);
  Step(id, 1);
}

void TypewriterText::Step(std::uint64_t id, std::size_t n) {
  const auto it =
      std::find_if(running_.begin(), running_.end(), [id](const Running& r) { return r.id == id; });
  // The run may have been finished since the timer was armed; the late call then ends here.
  if (it == running_.end()) return;
  platform::Platform& p = world_.platform();
  // The text is read anew at each step, so the prefix and step time follow the string table's
  // current answer.
  const std::string text = p.strings().Text(it->text_id);
  // A text that cannot be cut between characters stands whole at once.
  const auto starts = Utf8CharacterStarts(text);
  const std::size_t count = starts ? starts->size() : 0;
  // An empty text has count 0, so the first step finishes it and the division below never sees
  // zero.
  if (!starts || n > count) {
    Finish(id);
    return;
  }
  // starts[n] is the byte where the next character begins: "é!" has starts 0 and 2, so n = 1 shows
  // the two bytes of "é". The last character has no successor, hence the whole text.
  const std::string shown = n < count ? text.substr(0, (*starts)[n]) : text;
  p.scene().SetParam(it->obj, "text", shown);
  // Six characters in 3.0 seconds give steps of 0.5: the first shows at once, the sixth at 2.5,
  // and the seventh step finishes at 3.0.
  const double step = it->time / static_cast<double>(count);
  p.timers().Start(TimerOf(it->obj), step, [this, id, n] { Step(id, n + 1); });
}

void TypewriterText::ShowText(const std::string& obj) {
  const auto it = std::find_if(running_.begin(), running_.end(),
                               [&obj](const Running& r) { return r.obj == obj; });
  if (it != running_.end()) Finish(it->id);
}

void TypewriterText::Finish(std::uint64_t id) {
  const auto it =
      std::find_if(running_.begin(), running_.end(), [id](const Running& r) { return r.id == id; });
  if (it == running_.end()) return;
  // Moved out and erased before func_end runs, because that function may start or finish another
  // text and so invalidate `it`.
  const Running done = std::move(*it);
  running_.erase(it);
  platform::SceneGraph& scene = world_.platform().scene();
  scene.Delete(TimerOf(done.obj));
  if (done.func_end) done.func_end();
  // The id again, so the whole text stands in the player's language.
  scene.SetParam(done.obj, "text", done.text_id);
  scene.SetNum(done.obj, Num::raw_text, 0.0);
}

}  // namespace game
