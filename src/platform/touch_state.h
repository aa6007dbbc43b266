#pragma once
// The touch screen's pinch zoom and multitouch switches as the game last set
// them, and a journal of every switch and zoom reset. Multitouch is asked of
// the native side; the zoom command reaches here as the zoom notice. The
// desktop has no pinch: its presenter reads nothing of this.
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/native_bridge.h"
#include "platform/value.h"

namespace platform {

class TouchState {
 public:
  explicit TouchState(NativeBridge& bridge) : bridge_(bridge) {}

  void SetZoom(bool enabled);
  // Back to the unzoomed view; the switch itself stays as it is.
  void ResetZoom();
  // Asks the native side ("setMultitouch" {enabled: 1 or 0}) and keeps it.
  void SetMultitouch(bool enabled);

  bool ZoomEnabled() const { return zoom_; }
  bool MultitouchEnabled() const { return multitouch_; }
  std::size_t ZoomResets() const { return resets_; }

  // {"what": "zoom" | "multitouch", "enabled"} or {"what": "zoom_reset"}, oldest first.
  const std::vector<Value>& Journal() const { return journal_; }
  // The entries of one kind, as their "enabled" flags ("zoom_reset" gives true).
  std::vector<bool> Switches(std::string_view what) const;
  void ClearJournal() { journal_.clear(); }

 private:
  static constexpr std::size_t kMaxJournal = 20000;
  void Note(Value entry);

  NativeBridge& bridge_;
  bool zoom_ = false;
  bool multitouch_ = false;
  std::size_t resets_ = 0;
  std::vector<Value> journal_;
};

}  // namespace platform
