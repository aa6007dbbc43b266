/*
 * Records the zoom and multitouch switches in members and a bounded journal; only multitouch is
 * also passed on to the native bridge.
 */
#include "platform/touch_state.h"

#include <string>

namespace platform {

// At 20000 entries the oldest 5000 go at once, so the remaining ones are not shifted on every
// note. resets_ is unaffected and keeps the full count.
void TouchState::Note(Value entry) {
  // Room switches reset the zoom each time; keep the newest entries only.
  if (journal_.size() >= kMaxJournal)
    journal_.erase(journal_.begin(), journal_.begin() + kMaxJournal / 4);
  journal_.push_back(std::move(entry));
}

void TouchState::SetZoom(bool enabled) {
  zoom_ = enabled;
  Note(Value{{"what", "zoom"}, {"enabled", enabled}});
}

void TouchState::ResetZoom() {
  ++resets_;
  Note(Value{{"what", "zoom_reset"}});
}

void TouchState::SetMultitouch(bool enabled) {
  multitouch_ = enabled;
  Note(Value{{"what", "multitouch"}, {"enabled", enabled}});
  bridge_.Call("setMultitouch", Value{{"enabled", enabled ? 1 : 0}});
}

std::vector<bool> TouchState::Switches(std::string_view what) const {
  std::vector<bool> out;
  for (const Value& entry : journal_) {
    if (entry["what"].get_ref<const std::string&>() != what) continue;
    out.push_back(entry.contains("enabled") ? entry["enabled"].get<bool>() : true);
  }
  return out;
}

}  // namespace platform
