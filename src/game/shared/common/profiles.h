#pragma once
// The framework's profile operations: a fresh record, the reset of one
// progress type, making a profile current and the check of the store when the
// main menu first opens. They work on the world's typed record and on the
// platform's profile store; the module `common` holds one and publishes it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/profile/profile_record.h"

namespace game {

class World;
struct CommonProfiles;

class Profiles {
 public:
  // The progress types, in this order (`types` of `profile`).
  static constexpr std::array<std::string_view, 4> kTypes = {"std", "ext", "scr", "exp"};
  // The frame-rate check's timer, armed by a good profile check.
  static constexpr std::string_view kFpsTimer = "tmr_common_fps";
  static constexpr double kFpsCheckSeconds = 1.0;

  explicit Profiles(World& world);
  Profiles(const Profiles&) = delete;
  Profiles& operator=(const Profiles&) = delete;

  // Puts the operations on the `common` hub (ProfileSetIos is the public one).
  void Publish(CommonProfiles& hub);

  // The project record of this world (made by ProjectSet); a fresh record
  // takes it as its `project`, none when it was never set.
  void SetProject(ProjectRecord project) { project_ = std::move(project); }
  const std::optional<ProjectRecord>& project() const { return project_; }

  // Replaces the in-memory record with a fresh one.
  void ProfileInit();
  // Resets one progress type; of `save` (the set's common record before the
  // reset) only `gamewin` survives.
  void ProgressReset(const std::string& prg, const std::optional<ProgressCommon>& save);
  // Makes `newprofile` current, starts it fresh, loads its saved record over
  // it unless `needcheck` is true, then saves all profiles.
  void ProfileSet(const std::string& newprofile, bool needcheck);
  // The same, run only in the portable layout (on in every build).
  void ProfileSetIos(const std::string& newprofile, bool needcheck);
  // Without leading and trailing blanks (" " only; other white space stays).
  static std::string ProfileNameTrim(std::string_view profile_name);
  // Checks the store and loads the current profile.
  void ProfileCheck();

  // Hands the typed record to the store and writes every profile.
  bool SaveAll();
  // Loads the current profile's saved record into the typed record; false,
  // record unchanged, when it is missing or damaged.
  bool LoadCurrent();

  // The profile dialog's selected entry (1-based), set by the check.
  std::optional<int> selected() const { return selected_; }
  void SetSelected(std::optional<int> position) { selected_ = position; }

 private:
  void Trace(std::string_view text) const;
  void SelectInList(const std::string& name);
  void OpenDialog(const std::string& dialog, const std::string& param);
  void SetMenuProfileText(const std::string& name);
  void ApplyLoadedRecord();
  void StartFpsCheck();

  World& world_;
  std::optional<ProjectRecord> project_;
  std::optional<int> selected_;
};

}  // namespace game
