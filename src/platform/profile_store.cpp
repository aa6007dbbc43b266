/*
 * Keeps the list of profiles in an index file and each profile's record in a file named by its id.
 * The constructor reads the index; SetCurrent picks a profile, LoadCurrent fills record_, and
 * SaveAll writes the record and the list. loaded_ says which profile's record may be written and
 * what text its file is known to hold, so SaveRecord leaves alone a stored record that this run
 * has not loaded. A list with no good copy sets damaged_, and the calls that need the list refuse
 * until ResetDamagedList has moved its files aside.
 */
#include "platform/profile_store.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <set>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/atomic_file.h"
#include "platform/profile_name.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr int kIndexFormat = 1;
constexpr std::string_view kIndexName = "profiles";
constexpr std::size_t kMaxIdLength = 32;

// Ids name files: short, lower-case letters and digits only, and never the
// index's own name.
bool IsValidId(std::string_view id) {
  // "profiles" would pass the letter test, and its record would then be the index file itself.
  if (id.empty() || id.size() > kMaxIdLength || id == kIndexName) return false;
  return std::all_of(id.begin(), id.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

bool Exists(const fs::path& file) {
  // Looks at the link and not at its target, so a dangling link still counts as a file that holds
  // the name.
  std::error_code ec;
  return fs::exists(fs::symlink_status(file, ec));
}

std::uint64_t SplitMix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// Ids need only be unique, not secret; this keeps the game's seeded random
// source untouched.
std::uint64_t IdDraw() {
  static std::atomic<std::uint64_t> counter{0};
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
  return SplitMix(static_cast<std::uint64_t>(wall) ^ SplitMix(static_cast<std::uint64_t>(mono)) ^
                  SplitMix(counter.fetch_add(1) + 1));
}

}  // namespace

bool IsProfileIndexText(std::string_view text) {
  return ProfileStore::DecodeIndex(text).has_value();
}

bool IsProfileRecordText(std::string_view text) {
  const std::optional<Value> v = ParseStored(text);
  return v && v->is_object();
}

ProfileStore::ProfileStore(Log& log, fs::path folder) : log_(log), folder_(std::move(folder)) {
  RemoveStaleTemporaries();
  ReadIndex();
}

// A write killed before its rename leaves "<file>.tmp" (or "<file>.bak.tmp")
// beside the index or a record; only those names are touched.
void ProfileStore::RemoveStaleTemporaries() {
  // Names are gathered first, so the folder is not changed while it is being read, and
  // "p1.json.tmp" and "p1.json.bak.tmp" both come down to one "p1.json".
  std::set<std::string> stored;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    std::string name = entry.path().filename().string();
    if (!name.ends_with(".tmp")) continue;
    name.resize(name.size() - 4);
    if (name.ends_with(".bak")) name.resize(name.size() - 4);
    if (!name.ends_with(".json")) continue;
    const std::string_view id = std::string_view(name).substr(0, name.size() - 5);
    if (id == kIndexName || IsValidId(id)) stored.insert(name);
  }
  for (const std::string& name : stored) platform::RemoveStaleTemporaries(folder_ / name, log_);
}

fs::path ProfileStore::IndexPath() const { return folder_ / (std::string(kIndexName) + ".json"); }

fs::path ProfileStore::RecordPath(const std::string& id) const { return folder_ / (id + ".json"); }

// All or nothing: one bad entry, a repeated id or name, or a current id that is not in the list
// refuses the whole text, so ReadIndex turns to the backup and does not work with half a list. A
// missing or null current is fine and means that no profile is chosen.
std::optional<ProfileStore::Index> ProfileStore::DecodeIndex(std::string_view text) {
  const std::optional<Value> v = ParseStored(text);
  if (!v || !v->is_object()) return std::nullopt;
  const auto format = v->find("format");
  if (format == v->end() || !format->is_number_integer() || *format != kIndexFormat)
    return std::nullopt;
  const auto profiles = v->find("profiles");
  if (profiles == v->end() || !profiles->is_array()) return std::nullopt;
  Index out;
  std::set<std::string> ids;
  std::set<std::string> names;
  for (const Value& p : *profiles) {
    if (!p.is_object()) return std::nullopt;
    const auto id = p.find("id");
    const auto name = p.find("name");
    if (id == p.end() || name == p.end() || !id->is_string() || !name->is_string())
      return std::nullopt;
    Entry e{id->get<std::string>(), name->get<std::string>()};
    if (!IsValidId(e.id) || e.name.empty() || !ids.insert(e.id).second ||
        !names.insert(e.name).second)
      return std::nullopt;
    out.entries.push_back(std::move(e));
  }
  const auto current = v->find("current");
  if (current == v->end() || current->is_null()) return out;
  if (!current->is_string() || !ids.count(current->get<std::string>())) return std::nullopt;
  out.current_id = current->get<std::string>();
  return out;
}

void ProfileStore::ReadIndex() {
  const fs::path main = IndexPath();
  const fs::path bak = BackupPath(main);
  const bool main_present = Exists(main);
  if (main_present) {
    const std::optional<std::string> text = ReadStored(main);
    if (std::optional<Index> index = text ? DecodeIndex(*text) : std::nullopt) {
      entries_ = std::move(index->entries);
      current_id_ = std::move(index->current_id);
      known_good_[main] = *text;
      return;
    }
    log_.Write(fmt::format("profiles: the profile list {} is damaged", ForTrace(main)));
  }
  const bool bak_present = Exists(bak);
  if (bak_present) {
    const std::optional<std::string> text = ReadStored(bak);
    if (std::optional<Index> index = text ? DecodeIndex(*text) : std::nullopt) {
      log_.Write(fmt::format("profiles: using the backup profile list {}", ForTrace(bak)));
      // The damaged main file is moved away to keep its bytes, since the next index is written
      // under that name.
      if (main_present) MoveAside(main, log_);
      entries_ = std::move(index->entries);
      current_id_ = std::move(index->current_id);
      return;
    }
  }
  if (!main_present && !bak_present) return;  // A first run: no profiles yet.
  damaged_ = true;
  log_.Write(
      fmt::format("profiles: the profile list in {} is damaged and has no good backup; "
                  "its files are kept as they are",
                  ForTrace(folder_)));
}

bool ProfileStore::WriteIndex() {
  Value profiles = Value::array();
  for (const Entry& e : entries_) profiles.push_back({{"id", e.id}, {"name", e.name}});
  Value index = {{"format", kIndexFormat}, {"current", nullptr}, {"profiles", std::move(profiles)}};
  if (current_id_) index["current"] = *current_id_;
  if (HoldsStored(IndexPath(), index)) return true;
  return WriteChecked(IndexPath(), DumpStored(index, log_), IsProfileIndexText);
}

bool ProfileStore::WriteChecked(const fs::path& file, std::string text,
                                bool (*is_good)(std::string_view)) {
  const auto known = known_good_.find(file);
  // Tells WriteFileAtomic whether the bytes it is about to replace are good: either they match
  // what this run last read or wrote for that file, or is_good decodes them.
  const ContentCheck previous_is_good = [&](std::string_view previous) {
    return (known != known_good_.end() && previous == known->second) || is_good(previous);
  };
  if (!WriteFileAtomic(file, text, log_, previous_is_good)) return false;
  known_good_[file] = std::move(text);
  return true;
}

std::vector<ProfileStore::Entry>::const_iterator ProfileStore::FindName(
    std::string_view name) const {
  return std::find_if(entries_.begin(), entries_.end(),
                      [&](const Entry& e) { return e.name == name; });
}

const ProfileStore::Entry* ProfileStore::CurrentEntry() const {
  if (damaged_ || !current_id_) return nullptr;
  for (const Entry& e : entries_)
    if (e.id == *current_id_) return &e;
  return nullptr;
}

ProfileStore::Current ProfileStore::GetCurrent() const {
  if (damaged_) return {CurrentState::ListDamaged, ""};
  if (const Entry* e = CurrentEntry()) return {CurrentState::Ok, e->name};
  return {CurrentState::NoProfile, ""};
}

std::vector<std::string> ProfileStore::Names() const {
  std::vector<std::string> out;
  if (damaged_) return out;
  for (const Entry& e : entries_) out.push_back(e.name);
  return out;
}

// Chooses in memory only; the choice reaches the disk with the next WriteIndex. The carried record
// is dropped because it belongs to the profile that was current before, and LoadCurrent would hand
// it to the new one.
bool ProfileStore::SetCurrent(std::string_view name) {
  const auto it = damaged_ ? entries_.end() : FindName(name);
  if (it == entries_.end()) {
    log_.Write(fmt::format("profiles: set current: no profile '{}'", ForTrace(name)));
    return false;
  }
  current_id_ = it->id;
  carried_.reset();
  told_not_loaded_ = false;
  // A profile added in this run and not yet saved has no file that could be lost, so it counts as
  // loaded with no known text and its first save goes through. Others must be loaded before
  // SaveRecord writes them.
  if (fresh_ids_.count(it->id))
    loaded_ = Loaded{it->id, std::nullopt};
  else
    loaded_.reset();
  return true;
}

// Files are tested as well as the list, because a record whose removal failed in Delete can still
// lie under an id that no entry holds. After 64 taken ids the answer is nothing, and TryAdd
// refuses.
std::optional<std::string> ProfileStore::NewId() const {
  for (int attempt = 0; attempt < 64; ++attempt) {
    std::string id = fmt::format("p{:016x}", IdDraw());
    const bool taken =
        std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    const fs::path file = RecordPath(id);
    if (!taken && !Exists(file) && !Exists(BackupPath(file))) return id;
  }
  return std::nullopt;
}

ProfileStore::AddOutcome ProfileStore::TryAdd(std::string_view name) {
  std::optional<std::string_view> refusal;
  AddFault fault = AddFault::Refused;
  if (damaged_) {
    refusal = "the profile list is damaged";
  } else if (!(refusal = ProfileNameRefusal(name)) && FindName(name) != entries_.end()) {
    refusal = "the name exists already";
    fault = AddFault::NameExists;
  }
  std::optional<std::string> id;
  if (!refusal && !(id = NewId())) refusal = "no free id";
  if (refusal) {
    log_.Write(fmt::format("profiles: add '{}' refused: {}", ForTrace(name), *refusal));
    return {.position = 0, .fault = fault};
  }
  // The entry is added before the write because WriteIndex stores entries_; a failed write takes
  // it out again, so the list in memory does not show a profile that was not stored.
  entries_.push_back({*id, std::string(name)});
  if (!WriteIndex()) {
    entries_.pop_back();
    log_.Write(
        fmt::format("profiles: add '{}' failed: the profile list was not written", ForTrace(name)));
    return {.position = 0, .fault = AddFault::NotWritten};
  }
  fresh_ids_.insert(std::move(*id));
  // Positions count from 1, so the third profile gives 3, and 0 is left to mean that nothing was
  // added.
  return {.position = static_cast<int>(entries_.size()), .fault = AddFault::None};
}

bool ProfileStore::Delete(std::string_view name) {
  const auto it = damaged_ ? entries_.end() : FindName(name);
  if (it == entries_.end()) {
    log_.Write(fmt::format("profiles: delete: no profile '{}'", ForTrace(name)));
    return false;
  }
  const auto pos = it - entries_.begin();
  const Entry removed = *it;
  const std::optional<std::string> old_current = current_id_;
  entries_.erase(it);
  if (current_id_ == removed.id) current_id_.reset();
  // The list is written before the files go. Stopping in between leaves stray files that NewId
  // steps around, where the other order could leave a listed profile without its record.
  if (!WriteIndex()) {
    entries_.insert(entries_.begin() + pos, removed);
    current_id_ = old_current;
    log_.Write(fmt::format("profiles: delete '{}' failed: the profile list was not written",
                           ForTrace(name)));
    return false;
  }
  if (old_current == removed.id) carried_.reset();
  if (IsLoaded(removed.id)) loaded_.reset();
  fresh_ids_.erase(removed.id);
  const fs::path file = RecordPath(removed.id);
  known_good_.erase(file);
  for (const fs::path& f : {file, BackupPath(file), TemporaryPath(file)}) {
    std::error_code ec;
    fs::remove(f, ec);
    if (ec) log_.Write(fmt::format("profiles: cannot remove {}: {}", ForTrace(f), ec.message()));
  }
  return true;
}

bool ProfileStore::ResetDamagedList() {
  if (!damaged_) return false;
  const fs::path main = IndexPath();
  for (const fs::path& f : {main, BackupPath(main)}) {
    // A failed move ends the reset with damaged_ still set. A later try skips a file that has been
    // moved already, as it no longer exists under its name.
    if (Exists(f) && !MoveAside(f, log_)) return false;
  }
  damaged_ = false;
  entries_.clear();
  current_id_.reset();
  carried_.reset();
  loaded_.reset();
  fresh_ids_.clear();
  log_.Write("profiles: the damaged profile list was set aside; starting an empty list");
  return true;
}

std::optional<std::string> ProfileStore::ReadStored(const fs::path& file) {
  StoredText read = ReadStoredFile(file);
  if (read.too_large)
    log_.Write(fmt::format("profiles: {} refused unread: larger than {} bytes", ForTrace(file),
                           kMaxStoredBytes));
  return std::move(read.text);
}

// Good means that the text parses to an object; the fields inside are not looked at. The bytes are
// remembered under the file they came from, so a backup's text does not vouch for the main file.
std::optional<Value> ProfileStore::ReadGoodRecord(const fs::path& file) {
  std::optional<std::string> text = ReadStored(file);
  if (!text) return std::nullopt;
  std::optional<Value> v = ParseStored(*text);
  if (!v || !v->is_object()) return std::nullopt;
  known_good_[file] = std::move(*text);
  return v;
}

// Platform::EndWorld calls this so that the next world's LoadCurrent gets the record from memory,
// with changes not yet saved. When the record was not loaded for the current profile, nullopt goes
// along, and the next world cannot save it by mistake.
void ProfileStore::CarryOver() {
  const bool loaded = current_id_ && IsLoaded(*current_id_);
  carried_ = Carried{record_, loaded ? loaded_ : std::nullopt};
}

bool ProfileStore::LoadCurrent() {
  std::optional<Carried> carried = std::exchange(carried_, std::nullopt);
  const Entry* e = CurrentEntry();
  if (!e) {
    log_.Write(damaged_ ? "profiles: load: the profile list is damaged"
                        : "profiles: load: no current profile");
    return false;
  }
  if (carried) return LoadCarried(std::move(*carried), *e);
  return LoadStored(*e);
}

bool ProfileStore::LoadCarried(Carried carried, const Entry& e) {
  record_ = std::move(carried.record);
  loaded_ = std::move(carried.loaded);
  if (!loaded_)
    log_.Write(
        fmt::format("profiles: load: the record carried over for '{}' was never loaded; "
                    "it will not be saved",
                    ForTrace(e.name)));
  return true;
}

bool ProfileStore::LoadStored(const Entry& e) {
  const fs::path main = RecordPath(e.id);
  const fs::path bak = BackupPath(main);
  if (std::optional<Value> v = ReadGoodRecord(main)) {
    // The text kept is the parsed value dumped again, not the file's bytes, so that SaveRecord
    // compares like with like and different spacing alone causes no write. It is made before
    // record_ takes the value.
    loaded_ = Loaded{e.id, DumpStored(*v, log_), main};
    record_ = std::move(*v);
    return true;
  }
  const bool main_present = Exists(main);
  const bool bak_present = Exists(bak);
  if (std::optional<Value> v = ReadGoodRecord(bak)) {
    log_.Write(fmt::format("profiles: the record of '{}' in {} is {}; using its backup",
                           ForTrace(e.name), ForTrace(main), main_present ? "damaged" : "missing"));
    if (main_present) MoveAside(main, log_);
    // The main file does not hold it: the next save writes it there.
    loaded_ = Loaded{e.id, std::nullopt, bak};
    record_ = std::move(*v);
    return true;
  }
  if (!main_present && !bak_present) {
    log_.Write(fmt::format("profiles: load: '{}' has no saved record", ForTrace(e.name)));
    // Nothing is on disk to lose, so saving is allowed though the load answers false; record_
    // keeps what it held.
    loaded_ = Loaded{e.id, std::nullopt};
    return false;
  }
  log_.Write(fmt::format("profiles: load: the record of '{}' and its backup are damaged",
                         ForTrace(e.name)));
  if (main_present) MoveAside(main, log_);
  if (bak_present) MoveAside(bak, log_);
  // Only once the damaged bytes are safe aside may a new record take the name.
  if (!Exists(main) && !Exists(bak)) loaded_ = Loaded{e.id, std::nullopt};
  return false;
}

bool ProfileStore::SaveRecord(const Entry& e) {
  // Answers true, since there was nothing to write and so nothing failed; the trace comes once
  // until SetCurrent clears the mark.
  if (!IsLoaded(e.id)) {
    if (!std::exchange(told_not_loaded_, true))
      log_.Write(
          fmt::format("profiles: save: the record of '{}' was not loaded in this run; "
                      "its saved record is kept",
                      ForTrace(e.name)));
    return true;
  }
  if (!record_.is_object()) {
    log_.Write(fmt::format("profiles: save: the record of '{}' is not a record; not written",
                           ForTrace(e.name)));
    return false;
  }
  std::string text = DumpStored(record_, log_);
  // An absent text is equal to no string, so a new record or one read from a backup is written
  // even if nothing in it changed.
  if (loaded_->text == text) return true;
  if (!KeptAside()) return false;
  if (!WriteChecked(RecordPath(e.id), text, IsProfileRecordText)) return false;
  loaded_->text = std::move(text);
  fresh_ids_.erase(e.id);
  return true;
}

// Sets a mark only; KeptAside makes the copy at the first save that has something to write. A
// record that came from no file has no source, so it is not marked.
void ProfileStore::KeepAsideBeforeRewrite() {
  if (current_id_ && IsLoaded(*current_id_) && loaded_->source) loaded_->keep_aside = true;
}

// The mended record's source file is kept before anything replaces it; while
// that fails, nothing is written.
bool ProfileStore::KeptAside() {
  if (!loaded_->keep_aside) return true;
  if (Exists(*loaded_->source) && !CopyAside(*loaded_->source, log_)) {
    log_.Write("profiles: save: the mended record could not be kept aside; not written");
    return false;
  }
  loaded_->keep_aside = false;
  return true;
}

bool ProfileStore::SaveAll() {
  if (damaged_) {
    log_.Write("profiles: save: the profile list is damaged; nothing written");
    return false;
  }
  const Entry* e = CurrentEntry();
  // Having no current profile is not a failure. WriteIndex stands first in the return so that the
  // list is written even when the record was not.
  const bool record_ok = !e || SaveRecord(*e);
  return WriteIndex() && record_ok;
}

}  // namespace platform
