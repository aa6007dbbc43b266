#pragma once
// Where the subroom frame finds its look (int_frame_subroom_impl): the frame
// reads the grid's sizes from the look's constants (ConstantLook).
#include <string_view>

namespace game {

class FrameSubroomLookCalls {
 public:
  static constexpr std::string_view kName = "int_frame_subroom_impl";
  virtual ~FrameSubroomLookCalls() = default;
};

}  // namespace game
