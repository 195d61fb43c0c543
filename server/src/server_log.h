#pragma once

#include <string_view>

namespace brimvale::server {

// One line to stderr with the time. Callers pass no tokens, records or request bodies.
void logLine(std::string_view text);

} // namespace brimvale::server
