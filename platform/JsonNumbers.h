#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace tavik {

// The first number of a stored record that is not a 32-bit integer (a fraction, 1e300, 2^40),
// as "PATH holds VALUE, ...", PATH being a JSON pointer; none when every number is one. Records
// hold only such integers, and converting any other number to one is undefined.
std::optional<std::string> FindNonInt32Number(const nlohmann::json& document);

// The same for a document whose integers may be written with a fraction (converting 2.5 to an
// integer is well defined): only numbers outside the 32-bit range are found.
std::optional<std::string> FindNumberPastInt32(const nlohmann::json& document);

} // namespace tavik
