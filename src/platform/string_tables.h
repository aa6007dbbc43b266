#pragma once
// Localised texts by text id, loaded from JSON tables ({"id": "text", ...}).
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/file_stamp.h"
#include "platform/log.h"

namespace platform {

class StringTables {
 public:
  explicit StringTables(Log& log) : log_(log) {}

  // Adds the ids of one table; ids already known are overridden. A missing
  // or damaged file adds nothing and answers false. A file loaded before,
  // unchanged since and with every one of its ids still holding its text is
  // not read again: every world's start loads the same tables, and reading
  // them would change nothing.
  bool Load(const std::filesystem::path& json_file);
  // Loads a table by the game's name: "assets/strings" is the file
  // assets_root/strings.json. Names outside [a-z0-9_/] or not under
  // "assets/" are refused.
  bool LoadTable(const std::filesystem::path& assets_root, std::string_view table_name);

  bool Has(std::string_view id) const;
  // The text of id with its markers filled: "%s" takes the next parameter,
  // "%1".."%5" a parameter by position, "%%" is a percent sign. Markers
  // without a parameter become empty. An unknown id answers the id itself.
  std::string Text(std::string_view id, std::span<const std::string> params = {}) const;

 private:
  // A table file as last loaded, and how many of its ids hold its text.
  struct Source {
    std::string file;
    FileStamp stamp;
    std::size_t ids = 0;
    std::size_t held = 0;
    std::size_t skipped = 0;  // entries that are not texts
  };
  struct Entry {
    std::string text;
    std::size_t source = 0;
  };

  const std::string* Find(std::string_view id) const;
  bool Unchanged(const std::filesystem::path& json_file, const FileStamp& stamp) const;
  std::size_t SourceOf(const std::string& file);
  void LogSkipped(const Source& source) const;

  Log& log_;
  std::unordered_map<std::string, Entry> texts_;
  std::vector<Source> sources_;
};

}  // namespace platform
