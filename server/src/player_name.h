#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brimvale::server {

// Names are stored as typed and compared ignoring (ASCII) case.
std::string foldPlayerName(std::string_view name);

// The reason a name cannot be registered, or nothing when it can.
std::optional<std::string> playerNameProblem(std::string_view name);

} // namespace brimvale::server
