#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brimvale::server {

// A name as it is kept: NFKC, so that a full-width or compatibility form of a letter is
// the letter itself.
std::string normalisedPlayerName(std::string_view name);

// What decides whether two names are the same account: the confusable skeleton of the
// name after NFKC and full case folding (so "Victim", "victim" and "Victіm" with a
// Cyrillic і are one name). Also the key of the login limits.
std::string playerNameSkeleton(std::string_view name);

// The key names were matched by before skeletons: the name with ASCII letters in lower
// case. Kept so that every name stored under it still signs in as typed.
std::string foldPlayerName(std::string_view name);

// The reason a name cannot be registered, or nothing when it can. Checks the normalised
// form.
std::optional<std::string> playerNameProblem(std::string_view name);

} // namespace brimvale::server
