/*
 * Merges JSON text tables into one map and fills parameters into the texts looked up there. Each
 * map entry names the source whose text it holds, and each source counts how many of its ids it
 * still holds; Load uses that count with the file stamp to decide whether a file must be read
 * again. LoadTable checks a game name and turns it into a path for Load. Text finds an entry and
 * passes it through Fill.
 */
#include "platform/string_tables.h"

#include <fmt/format.h>


#include "platform/atomic_file.h"
#include "platform/bounded_json.h"
#include "platform/value.h"

namespace platform {
namespace {

constexpr int kMaxTableDepth = 8;

bool ValidTableName(std::string_view name) {
  constexpr std::string_view kPrefix = "assets/";
  if (!name.starts_with(kPrefix) || name.size() == kPrefix.size()) return false;
  // Refusing "//" also keeps the part after the prefix from starting with a slash: joined to the
  // root, such an absolute path would replace it. Dots fail the character test below, so ".."
  // cannot appear.
  if (name.ends_with('/') || name.find("//") != std::string_view::npos) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '/';
    if (!ok) return false;
  }
  return true;
}

void AppendParam(std::string& out, std::span<const std::string> params, std::size_t index) {
  if (index < params.size()) out += params[index];
}

// Only "%s" moves next on: "%s %2 %s" with the parameters a and b gives "a b b". Inserted
// parameters are not scanned for markers.
std::string Fill(const std::string& text, std::span<const std::string> params) {
  std::string out;
  out.reserve(text.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char n = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c != '%') {
      out += c;
    } else if (n == 's') {
      AppendParam(out, params, next++);
      ++i;
    } else if (n >= '1' && n <= '5') {
      AppendParam(out, params, static_cast<std::size_t>(n - '1'));
      ++i;
    } else if (n == '%') {
      out += '%';
      ++i;
    } else {
      out += c;  // a stray percent sign is kept as written
    }
  }
  return out;
}

}  // namespace

bool StringTables::Load(const std::filesystem::path& json_file) {
  // Looked at before the read, so that a change while it is read is seen next time.
  const std::optional<FileStamp> stamp = StampOf(json_file);
  if (stamp && Unchanged(json_file, *stamp)) {
    LogSkipped(sources_[SourceOf(json_file.string())]);
    return true;
  }
  const std::optional<std::string> file_text = ReadFile(json_file);
  if (!file_text) {
    log_.Write(fmt::format("StringTables: cannot open {}", json_file.string()));
    return false;
  }
  // A table is one flat object of texts: anything nested deeper is refused
  // while it is read.
  const Value table = ParseBoundedJson(*file_text, kMaxTableDepth).value.value_or(Value());
  if (!table.is_object()) {
    log_.Write(fmt::format("StringTables: {} is not a JSON object of texts", json_file.string()));
    return false;
  }
  // An index, not a reference, as the vector may grow and move its elements. It is taken only
  // after the parse, so a refused file adds no source.
  const std::size_t me = SourceOf(json_file.string());
  Source fresh;
  fresh.file = json_file.string();
  fresh.stamp = stamp.value_or(FileStamp{});
  for (const auto& [id, text] : table.items()) {
    if (!text.is_string()) {
      ++fresh.skipped;
      continue;
    }
    auto [it, added] = texts_.try_emplace(id);
    // When a second table overrides one id of a table with 3 ids, the first is left with held 2
    // and ids 3, so its next Load reads it again. A new entry has source 0 by default and must not
    // cost that source a count.
    if (!added && it->second.source != me) --sources_[it->second.source].held;
    it->second = {text.get<std::string>(), me};
    ++fresh.ids;
  }
  fresh.held = fresh.ids;
  // Without a stamp the file is read again next time.
  if (!stamp) fresh.held = 0;
  sources_[me] = std::move(fresh);
  LogSkipped(sources_[me]);
  return true;
}

bool StringTables::Unchanged(const std::filesystem::path& json_file,
                             const FileStamp& stamp) const {
  const std::string file = json_file.string();
  for (const Source& source : sources_)
    if (source.file == file) return source.stamp == stamp && source.held == source.ids;
  return false;
}

std::size_t StringTables::SourceOf(const std::string& file) {
  for (std::size_t i = 0; i < sources_.size(); ++i)
    if (sources_[i].file == file) return i;
  Source fresh;
  fresh.file = file;
  sources_.push_back(std::move(fresh));
  return sources_.size() - 1;
}

void StringTables::LogSkipped(const Source& source) const {
  if (source.skipped == 0) return;
  log_.Write(fmt::format("StringTables: {} entries of {} are not texts and were skipped",
                         source.skipped, source.file));
}

bool StringTables::LoadTable(const std::filesystem::path& assets_root,
                             std::string_view table_name) {
  if (!ValidTableName(table_name)) {
    log_.Write(fmt::format("StringTables: refused table name '{}'", table_name));
    return false;
  }
  const std::string_view rest = table_name.substr(std::string_view("assets/").size());
  return Load(assets_root / (std::string(rest) + ".json"));
}

bool StringTables::Has(std::string_view id) const { return Find(id) != nullptr; }

std::string StringTables::Text(std::string_view id, std::span<const std::string> params) const {
  const std::string* text = Find(id);
  // The id comes back unfilled, percent signs included.
  if (!text) return std::string(id);
  return Fill(*text, params);
}

const std::string* StringTables::Find(std::string_view id) const {
  // The map has std::string keys and no transparent hash, so the view is copied for the lookup.
  const auto it = texts_.find(std::string(id));
  return it == texts_.end() ? nullptr : &it->second.text;
}

}  // namespace platform
