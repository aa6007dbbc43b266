#pragma once
// How the toolkit writes values into its trace: the text form of one value,
// the identity text of a table and the multi-line dump of a table.
#include <string>
#include <vector>

#include "platform/value.h"

namespace game::toolkit {

// Lists and maps; everything else is a plain value.
bool IsTable(const platform::Value& v);

// A text unchanged, numbers in decimal (whole numbers without a fraction),
// "true"/"false", "nil" for null; a table gives its identity text.
std::string ValueText(const platform::Value& v);

// Tells different tables apart: equal tables are one value here, so the
// text is made from the content.
std::string IdentityText(const platform::Value& table);

// The multi-line dump of a table with an indent.
std::string TableString(const platform::Value& table, const std::string& indent);

// One trace entry of LogTrace's values; trailing nulls count as absent.
std::string TraceText(const std::vector<platform::Value>& values);

}  // namespace game::toolkit
