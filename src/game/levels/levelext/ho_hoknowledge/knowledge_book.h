#pragma once
// The book of knowledge's fixed table and saved fields: which objects lie on
// which of the four pages, the flowers that make one item, and the page,
// black-bar flags and flowers read back from a save that comes from outside.
#include <array>
#include <string>
#include <vector>

#include "platform/value.h"

namespace platform {
class Log;
}

namespace game::levelext {

inline constexpr int kBookPages = 4;
inline constexpr const char* kFlowerItem = "obj_6";
inline constexpr std::size_t kFlowerCount = 4;

// The objects of page p (1 to 4), named after "spr_hoknowledge_"; none for
// any other page.
const std::vector<std::string>& PageObjects(int page);
// The page an object lies on, or 0.
int PageOf(const std::string& name);
// "obj_6_1" to "obj_6_4".
const std::vector<std::string>& FlowerNames();
bool IsFlower(const std::string& name);
// The item an object stands for: the flower item for a flower, else itself.
std::string ItemOf(const std::string& name);
// The twelve items in the panel's order.
const std::vector<std::string>& PanelOrder();

// What the book shows, as saved.
struct BookState {
  int page = 1;
  // One flag per page: its black-bar text is still to be shown.
  std::array<bool, kBookPages> show_bbt{{false, true, true, true}};
  // The flowers found, in find order.
  std::vector<std::string> flowers{};
};

struct SavedBookRequest {
  const platform::Value* extra = nullptr;  // the entry's own fields
  std::string scene;                       // for the trace lines
};
// The saved page, flags and flowers where they are well formed; each field
// that is not is taken as absent, with one trace line.
BookState CheckedBook(const SavedBookRequest& request, platform::Log& log);
// The fields as they are saved.
platform::Value FlagsValue(const std::array<bool, kBookPages>& flags);
platform::Value FlowersValue(const std::vector<std::string>& flowers);

}  // namespace game::levelext
