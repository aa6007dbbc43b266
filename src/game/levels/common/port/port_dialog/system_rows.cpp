/*
 * Builds the fixed table of system dialogs and looks a row up by name. Two constexpr builders fill
 * the button slots a row uses and leave the others empty, either left and right or the centre
 * alone. A lookup scans the table in order and hands back a pointer into it, which stays valid as
 * long as the program runs.
 */
#include "game/levels/common/port/port_dialog/system_rows.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::optional<SystemButton> kNone = std::nullopt;

constexpr SystemRow Sides(std::string_view name, SystemButton left, SystemButton right) {
  return {name, left, kNone, right};
}

constexpr SystemRow Centre(std::string_view name, SystemButton center) {
  return {name, kNone, center, kNone};
}

}  // namespace

// The size is fixed apart from the list: a new row needs kSystemRowCount raised too, and a count
// above the number of rows would pad the end with nameless ones.
const std::array<SystemRow, kSystemRowCount> kSystemRows = {{
    Sides("serverversion", {"back", "SkipUpdate"}, {"update", "Update"}),
    Centre("anotheruser", {"update", "AnotherUser_Retry"}),
    Sides("login_choice", {"cancel", "LoginCurrentAccount"}, {"continue", "LoginNewAccount"}),
    Sides("contentsaveerror", {"back", "Close"}, {"retry", "ResumeSaveContent"}),
    Sides("netexit", {"back", "Close"}, {"retry", "ReConnect"}),
    Sides("serverexit", {"back", "Close"}, {"retry", "ReConnect"}),
    Centre("connectrestored", {"ok", "Close"}),
    Centre("mail_notfound", {"ok", "Close"}),
    Sides("mail_used", {"cancel", "Close"}, {"retry", "TryChangeMailAgain"}),
    Sides("mail_wrong", {"cancel", "Close"}, {"retry", "TryChangeMailAgain"}),
    Centre("mail_changed", {"ok", "Close"}),
    Centre("name_used", {"ok", "Close"}),
    Sides("personaldata", {"loaddata", "LoadData"}, {"deletedata", "DeleteData"}),
    Centre("loaddata", {"ok", "Close"}),
    Centre("try_sign_error", {"ok", "TrySignErrorOk"}),
    Centre("account_info", {"ok", "AccountInfoAccept"}),
}};

// The match is exact, case included, so "NetExit" finds nothing while "netexit" does.
const SystemRow* FindSystemRow(std::string_view name) {
  const auto it = std::ranges::find(kSystemRows, name, &SystemRow::name);
  return it == kSystemRows.end() ? nullptr : &*it;
}

}  // namespace game
