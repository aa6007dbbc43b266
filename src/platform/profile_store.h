#pragma once
// The player profiles: an index "profiles.json" listing {id, name} in the
// player's order plus the current id, and one record file "<id>.json" per
// profile. Ids are generated, so a typed name never reaches a path. The
// platform holds one in-memory record, which survives level switches.
//
// A record file is only ever written from a record that this run loaded from
// it (or made new, for a profile that has no record), and only when it
// changed since: whatever a world holds otherwise never replaces the
// player's saved progress.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/value.h"

namespace platform {

class ProfileStore {
 public:
  enum class CurrentState { Ok, NoProfile, ListDamaged };
  struct Current {
    CurrentState state = CurrentState::NoProfile;
    std::string name;
  };

  // Removes the temporaries that killed writes left, then reads the index of
  // the folder (which is created on the first write).
  ProfileStore(Log& log, std::filesystem::path folder);

  Current GetCurrent() const;
  // The names in the store's order; empty while the list is damaged.
  std::vector<std::string> Names() const;
  // False for an unknown name. Cancels a pending carry-over. The in-memory
  // record belongs to no loaded record afterwards, unless the profile was
  // added in this run and has no record yet: then it is that profile's new one.
  bool SetCurrent(std::string_view name);
  // Adds a profile last and writes the index; answers its 1-based position,
  // or 0 for a name that cannot name a profile (ProfileNameRefusal), a
  // duplicate, a damaged list or a failed write. The new profile has no
  // record until the next SaveAll.
  int Add(std::string_view name) { return TryAdd(name).position; }
  // Why an add was refused, for a caller that tells the player.
  enum class AddFault { None, Refused, NameExists, NotWritten };
  struct AddOutcome {
    int position = 0;  // as Add answers
    AddFault fault = AddFault::None;
  };
  AddOutcome TryAdd(std::string_view name);
  // Removes the profile, writes the index and deletes its record files. If it
  // was current, no profile is current afterwards.
  bool Delete(std::string_view name);

  // While both index files are damaged they are kept untouched; this moves
  // them aside and starts an empty list.
  bool ResetDamagedList();

  Value& Record() { return record_; }
  const Value& Record() const { return record_; }

  // Replaces the in-memory record with the current profile's stored one
  // (falling back to its backup); false, record unchanged, when there is no
  // current profile or no good record. A profile left with no record file at
  // all (none saved yet, or the damaged ones moved aside) may then be saved
  // from the in-memory record, as a new one.
  bool LoadCurrent();
  // Writes the in-memory record as the current profile's record when it was
  // loaded (or made new) in this run and changed since, then the index when
  // it changed. A record that was not loaded is left as it is on disk, with a
  // trace line; that is no failure.
  bool SaveAll();
  // The game had to mend the loaded record (a field read as its default):
  // before the record's file is first rewritten, its bytes are kept aside
  // as they were, so nothing the mend replaced is lost.
  void KeepAsideBeforeRewrite();
  // Takes the in-memory record as it stands: the next LoadCurrent, once,
  // yields it instead of the stored record (the level switch calls this, so
  // the new world's first load sees what the old world left, saved or not).
  // It may be saved only if the record it came from was loaded. Writes
  // nothing; making a profile current or deleting it cancels it.
  void CarryOver();

 private:
  struct Entry {
    std::string id;
    std::string name;
  };

  struct Index {
    std::vector<Entry> entries;
    std::optional<std::string> current_id;
  };

  // The profile whose record the in-memory record is, as this run loaded it
  // or made it new, and that record's text as its file holds it (nothing
  // while the file does not hold it yet).
  struct Loaded {
    std::string id;
    std::optional<std::string> text;
    // The file the record was read from, and whether its bytes are to be
    // kept aside before the next write.
    std::optional<std::filesystem::path> source{};
    bool keep_aside = false;
  };

  struct Carried {
    Value record;
    std::optional<Loaded> loaded;
  };
  static std::optional<Index> DecodeIndex(std::string_view text);
  friend bool IsProfileIndexText(std::string_view text);

  void RemoveStaleTemporaries();
  void ReadIndex();
  bool WriteIndex();
  bool WriteChecked(const std::filesystem::path& file, std::string text,
                    bool (*is_good)(std::string_view));
  // A stored file's text, refused with a trace line when it is too large.
  std::optional<std::string> ReadStored(const std::filesystem::path& file);
  std::optional<Value> ReadGoodRecord(const std::filesystem::path& file);
  bool LoadCarried(Carried carried, const Entry& e);
  bool LoadStored(const Entry& e);
  bool SaveRecord(const Entry& e);
  bool KeptAside();
  bool IsLoaded(const std::string& id) const { return loaded_ && loaded_->id == id; }
  std::optional<std::string> NewId() const;
  std::filesystem::path IndexPath() const;
  std::filesystem::path RecordPath(const std::string& id) const;
  std::vector<Entry>::const_iterator FindName(std::string_view name) const;
  const Entry* CurrentEntry() const;

  Log& log_;
  std::filesystem::path folder_;
  bool damaged_ = false;
  std::vector<Entry> entries_;
  std::optional<std::string> current_id_;
  Value record_ = Value::object();
  std::optional<Carried> carried_;
  std::optional<Loaded> loaded_;
  // Profiles added in this run that have no record file yet.
  std::set<std::string> fresh_ids_;
  // A save that keeps a record it may not write says so once, not at every save.
  bool told_not_loaded_ = false;
  // The text each file held when this store last wrote or read it whole: a
  // file still holding it is known good without parsing it again.
  std::map<std::filesystem::path, std::string> known_good_;
};

// Whether the text is a well-formed profile index / profile record.
bool IsProfileIndexText(std::string_view text);
bool IsProfileRecordText(std::string_view text);

}  // namespace platform
