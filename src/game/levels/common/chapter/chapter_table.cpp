/*
 * Builds module names and paths from a chapter's table by filling shared path formats, so
 * registering and loading a module arrive at the same string.
 */
#include "game/levels/common/chapter/chapter_table.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "game/shared/module_paths.h"

namespace game {

namespace {

std::string_view KindPrefix(SceneKind kind) {
  switch (kind) {
    case SceneKind::HiddenObject:
      return "ho";
    case SceneKind::MiniGame:
      return "mg";
    case SceneKind::Room:
      break;
  }
  return "rm";
}

}  // namespace

std::string SceneModuleName(const SceneModuleRow& row) {
  return fmt::format("{}_{}", KindPrefix(row.kind), row.name);
}

std::string SceneModulePath(const ChapterSpec& spec, const SceneModuleRow& row) {
  // The bare name goes in twice: {HiddenObject, "attic"} gives ho_attic as the folder and
  // mod_attic as the last part.
  return fmt::sprintf(paths::kChapterModuleFormat, spec.name, SceneModuleName(row), row.name);
}

std::string ChapterModulePath(const ChapterSpec& spec) {
  return fmt::sprintf(paths::kChapterFormat, spec.name, spec.name);
}

std::string InventoryModulePath(const ChapterSpec& spec) {
  return fmt::sprintf(paths::kChapterFormat, spec.name, spec.inventory.name);
}

}  // namespace game
