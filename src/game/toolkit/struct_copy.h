#pragma once
// The structure copy: a tree of scene objects multiplied into a row or a
// grid of numbered copies beside the source.
#include <optional>
#include <string>

#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class StructCopy {
 public:
  explicit StructCopy(World& world) : world_(world) {}

  // (source, count n or {rows, columns}, step: pixels along x for a row,
  // {row step along y, column step along x} for a grid; null for none)
  void CopyStruct(const std::string& source, const platform::Value& count,
                  const platform::Value& step);

  // The name of a copy: a row index replaces the name's last digit when it
  // is "1", a grid index its last "1_1"; other names stay as they are.
  static std::string RowName(const std::string& name, int k);
  static std::string GridName(const std::string& name, int i, int j);

 private:
  struct Index {
    int row = 1;
    int column = 1;
  };
  std::optional<Index> Shape(const platform::Value& count, const platform::Value& step);
  void CopyTree(const std::string& name, const std::string& parent, Index at, bool grid, bool root,
                const platform::Value& step);
  std::string KindFor(const std::string& name);
  void Fail(int n, const platform::Value& offending);

  World& world_;
  std::string source_;
  double source_x_ = 0.0;
  double source_y_ = 0.0;
};

}  // namespace game::toolkit
