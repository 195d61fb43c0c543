#include "player_name.h"

#include <cstdint>

namespace brimvale::server {

namespace {

constexpr size_t kMaxNameLength = 32;

// Decodes one UTF-8 sequence at text[at]; false on a malformed one.
bool nextCodePoint(std::string_view text, size_t& at, std::uint32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int extra = 0;
    if (lead < 0x80) {
        codePoint = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        codePoint = lead & 0x1F;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        codePoint = lead & 0x0F;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        codePoint = lead & 0x07;
        extra = 3;
    } else {
        return false;
    }
    if (at + extra >= text.size()) return false;
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return false;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    at += extra + 1;
    return true;
}

bool isControl(std::uint32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

} // namespace

std::string foldPlayerName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

std::optional<std::string> playerNameProblem(std::string_view name) {
    if (name.empty()) return "Please enter a name.";
    size_t length = 0;
    for (size_t at = 0; at < name.size();) {
        std::uint32_t codePoint = 0;
        if (!nextCodePoint(name, at, codePoint)) return "Names must be valid text.";
        if (isControl(codePoint)) return "Names cannot contain control characters.";
        if (codePoint == '[' || codePoint == ']') return "Names cannot contain [ or ].";
        if (++length > kMaxNameLength) return "Names can be at most 32 characters long.";
    }
    return std::nullopt;
}

} // namespace brimvale::server
