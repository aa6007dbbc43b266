#pragma once
// Pictures a test draws are written to the folder HOG_TEST_PICTURES names,
// so a person can look at them; without it nothing is written.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "presenter/screenshot.h"

namespace testing_support {

inline void KeepPicture(presenter::OffscreenView& view, const std::string& name) {
  if (const char* dir = std::getenv("HOG_TEST_PICTURES")) {
    EXPECT_TRUE(view.SavePng(std::filesystem::path(dir) / name));
  }
}

}  // namespace testing_support
