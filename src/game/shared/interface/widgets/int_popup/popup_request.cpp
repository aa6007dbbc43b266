/*
 * Packs a text id and its parameters into a fixed-size request; given two parameters, the last
 * three stay empty.
 */
#include "game/shared/interface/widgets/int_popup/popup_request.h"

namespace game {

PopupRequest PopupRequest::From(const std::string& text, const std::vector<std::string>& params) {
  PopupRequest request;
  request.text = text;
  for (std::size_t i = 0; i < request.params.size() && i < params.size(); ++i)
    request.params[i] = params[i];
  return request;
}

}  // namespace game
