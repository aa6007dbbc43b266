/*
 * Gives callers that hold `cmn` typed entries for locking, notes and related interaction calls.
 * Each entry ties a call signature to its `cmn.` name.
 */
#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs/bbt_options.h"
#include "game/shared/hubs/common_impl_interaction.h"
#include "platform/value.h"

namespace game {

// Aliases of the rules layer's interaction services on `cmn`.
struct CmnInteraction {
  // The flag has three states: none is a different input from false, whereas CustomLock requires a
  // value.
  HubFn<void(std::optional<bool>)> Lock{"cmn.Lock"};
  HubFn<void(bool, const std::string&)> CustomLock{"cmn.CustomLock"};
  HubFn<void(const std::string&, std::optional<bool>)> NoteSet{"cmn.NoteSet"};
  HubFn<void(const NoteRequest&)> NoteScale{"cmn.NoteScale"};
  HubFn<void(const std::string&)> NoteScaleClose{"cmn.NoteScaleClose"};
  HubFn<bool()> NoteIsClose{"cmn.NoteIsClose"};
  HubFn<void(const std::string&, const BbtOptions&)> ShowBbt{"cmn.ShowBbt"};
  HubFn<void(const std::string&, const std::string&, std::optional<int>)> CheckZz{"cmn.CheckZz"};
};

}  // namespace game
