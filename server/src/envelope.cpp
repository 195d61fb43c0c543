/*
 * Reads typed fields out of a parsed JSON request and writes the reply envelope. Every getter
 * treats a JSON null like a missing key; the optional ones answer nullopt for it, the others throw
 * a Refusal whose message goes to the player. A present field of the wrong type is refused even by
 * the optional getters. The nesting check works on the raw text, before any parsing.
 */
#include "envelope.h"

#include <cmath>
#include <limits>

namespace brimvale::server {

namespace {

bool present(const nlohmann::json& envelope, const char* key) {
    const auto found = envelope.find(key);
    return found != envelope.end() && !found->is_null();
}

[[noreturn]] void refuseField(const char* key) {
    throw Refusal{std::string("The request is missing \"") + key + "\" or it has the wrong form."};
}

} // namespace

Reply Reply::ok(std::string message, nlohmann::json data) {
    return Reply{true, std::move(message), std::move(data)};
}

Reply Reply::refused(std::string message) {
    return Reply{false, std::move(message), nullptr};
}

std::string Reply::body() const {
    const nlohmann::json envelope = {{"success", success}, {"message", message}, {"data", data}};
    // Invalid UTF-8 in a string is replaced with U+FFFD; the default handler would throw while the
    // reply was being written.
    return envelope.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool RequestFields::has(const char* key) const {
    return present(envelope_, key);
}

// The reference points into the envelope, which must outlive it.
const nlohmann::json& RequestFields::value(const char* key) const {
    if (!has(key)) refuseField(key);
    return envelope_.at(key);
}

std::string RequestFields::text(const char* key, size_t maxBytes) const {
    const auto& field = value(key);
    if (!field.is_string()) refuseField(key);
    const auto& text = field.get_ref<const std::string&>();
    // The limit counts bytes, not characters, so accented letters use up more of it.
    if (text.size() > maxBytes) throw Refusal{std::string("\"") + key + "\" is too long."};
    return text;
}

std::optional<std::string> RequestFields::optionalText(const char* key, size_t maxBytes) const {
    if (!has(key)) return std::nullopt;
    return text(key, maxBytes);
}

std::optional<double> RequestFields::optionalNumber(const char* key) const {
    if (!has(key)) return std::nullopt;
    const auto& field = envelope_.at(key);
    if (!field.is_number()) refuseField(key);
    const double number = field.get<double>();
    if (!std::isfinite(number)) refuseField(key);
    return number;
}

std::optional<std::int64_t> RequestFields::optionalWhole(const char* key) const {
    if (!has(key)) return std::nullopt;
    const auto& field = envelope_.at(key);
    if (field.is_number_integer()) {
        // is_number_integer() also holds for unsigned values. 9223372036854775808 is one past the
        // signed maximum and would turn negative in the conversion, so it is refused.
        if (field.is_number_unsigned() &&
            field.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            refuseField(key);
        return field.get<std::int64_t>();
    }
    // A whole number written as 10.0 is still whole; out-of-range values are refused.
    const auto number = optionalNumber(key);
    // 10.0 passes and 10.5 does not. Up to 9.0e15, just under 2^53, a double holds whole numbers
    // exactly and the cast stays in range.
    if (std::trunc(*number) != *number || std::fabs(*number) > 9.0e15) refuseField(key);
    return static_cast<std::int64_t>(*number);
}

std::string RequestFields::token(const char* key) const {
    std::string value = text(key, 64);
    // Longer values were already refused by text(); this catches short ones, upper-case digits and
    // other characters.
    if (value.size() != 64 || value.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw Refusal{"The password could not be read. Please update the game."};
    return value;
}

bool nestedDeeperThan(std::string_view json, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : json) {
        // Brackets inside strings do not count, and an escaped quote does not end the string:
        // {"a":"[["} has depth 1.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // Stops at the first bracket past the limit: with limit 1, "[[" already answers true.
            if (++depth > limit) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

} // namespace brimvale::server
