#include "game/shared/interface/widgets/int_popup/popup_request.h"

namespace game {

PopupRequest PopupRequest::FromArgs(const platform::Value& args) {
  PopupRequest request;
  if (!args.is_array()) return request;
  auto text_at = [&](std::size_t i) {
    return i < args.size() && args[i].is_string() ? args[i].get<std::string>() : std::string();
  };
  request.text = text_at(0);
  for (std::size_t i = 0; i < request.params.size(); ++i) request.params[i] = text_at(i + 1);
  return request;
}

}  // namespace game
