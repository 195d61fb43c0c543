#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brimvale::server {

// A name as it is kept: NFKC, so that a full-width or compatibility form of a letter is
// the letter itself.
std::string normalisedPlayerName(std::string_view name);

// Two names are one when either of their skeletons meets. This one, also the key of sign-in
// and of the login limits, is the confusable skeleton of the name after NFKC and full case
// folding (so "Victim", "victim" and "Victіm" with a Cyrillic і are one name).
std::string playerNameSkeleton(std::string_view name);

// The other: the skeleton of the name as typed, before any case
// folding, so that a capital I meets l and a capital O meets 0; then folded and taken
// again, so that "MaIlory" meets "mallory" as well as "Mallory".
std::string typedNameSkeleton(std::string_view name);

// The key names were matched by before skeletons: the name with ASCII letters in lower
// case. Kept so that every name stored under it still signs in as typed.
std::string foldPlayerName(std::string_view name);

// The reason a name cannot be registered, or nothing when it can. Checks the normalised
// form: printable ASCII and the letters, digits and marks Unicode recommends for
// identifiers only, with a letter or digit left in both skeletons.
std::optional<std::string> playerNameProblem(std::string_view name);

} // namespace brimvale::server
