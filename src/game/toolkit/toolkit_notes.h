#pragma once
// Zoomable notes: a small picture (the closed note) opens on a click into
// its large view (the opened note), flying out of it over a darkening
// backdrop; a click on the large view or beside it flies it back.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/ld.h"

namespace game {
class World;
}

namespace game::toolkit {

class ZoneHooks;

class ToolkitNotes {
 public:
  static constexpr std::string_view kBackdrop = "spr_note_init_black_back";
  static constexpr std::string_view kCatcher = "obj_note_init_overlay_back";
  static constexpr const char* kLock = "noteanim";
  static constexpr double kTime = 0.45;

  ToolkitNotes(World& world, ZoneHooks& hooks, bool& use_item_lock)
      : world_(world), hooks_(hooks), use_item_lock_(use_item_lock) {}

  void NoteInit(const std::string& closed, const NoteInitOptions& note);
  void NoteRelaseLock(const std::string& closed);
  void NoteRemovable(const std::string& closed, EndFn end);
  // 0.45 for an opening or closing, nothing for a reset.
  std::optional<double> NoteMDown(const std::string& closed, const std::string& opened, bool reset,
                                  const NoteReaction& reaction, const platform::Value& open_sound,
                                  const platform::Value& close_sound);
  void NoteMEnter(const std::string& part);
  void NoteMLeave();
  void NoteHide();
  void NoteSetActiveInScr(const std::string& closed) { replay_[closed] = true; }
  void NoteUnSetActiveInScr(const std::string& closed) { replay_[closed] = false; }

  // The opened note while one is open.
  const std::optional<std::string>& NoteOpened() const { return opened_; }
  // Places by closed + "___" + opened; absent before the first NoteInit.
  const std::optional<std::map<std::string, std::string>>& NoteInitLetters() const {
    return letters_;
  }
  // The notes an owner ("zz_...", "rm_"...) still holds; 0 for none.
  int NoteHoldCount(const std::string& owner) const;

 private:
  struct Pair {
    std::optional<platform::Handler> closed_down, opened_down;
  };
  void MakeBackdrop();
  void RecordPlace(const std::string& closed, const std::string& opened, const NoteReaction& r,
                   const platform::Value& open_sound, const platform::Value& close_sound);
  void Open(const std::string& closed, const std::string& opened, const NoteReaction& reaction,
            const platform::Value& open_sound, const platform::Value& close_sound);
  void Close(const std::string& closed, const std::string& opened, const NoteReaction& reaction,
             const platform::Value& close_sound);
  void ReadWithoutBigPicture(const std::string& closed, const std::string& opened,
                             const NoteReaction& reaction);
  void Reset(const std::string& closed, const std::string& opened);
  void SetHandlers(const std::string& closed, const std::string& opened,
                   const NoteReaction& reaction, const platform::Value& open_sound,
                   const platform::Value& close_sound);
  void Sound(const platform::Value& sound, const char* fallback);
  std::string Owner(const std::string& obj) const;
  std::string Progress() const;
  void DetachBackdrop();

  World& world_;
  ZoneHooks& hooks_;
  bool& use_item_lock_;
  std::optional<std::map<std::string, std::string>> letters_;
  std::map<std::string, Pair> pairs_;
  std::map<std::string, int> holds_;
  std::map<std::string, EndFn> removable_;
  std::map<std::string, bool> replay_;
  std::optional<std::string> opened_;
};

}  // namespace game::toolkit
