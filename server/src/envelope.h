#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace brimvale::server {

// The reply envelope, sent on every answer, refusals included.
struct Reply {
    bool success = false;
    std::string message;
    nlohmann::json data; // null unless the action answers data

    static Reply ok(std::string message, nlohmann::json data = nullptr);
    static Reply refused(std::string message);
    std::string body() const;
};

// Thrown inside an action to refuse it; the dispatcher turns it into a Reply.
struct Refusal {
    std::string message;
};

// The request envelope's fields, read with their types and size limits checked.
class RequestFields {
public:
    explicit RequestFields(const nlohmann::json& envelope) : envelope_(envelope) {}

    bool has(const char* key) const;
    std::string text(const char* key, size_t maxBytes) const;
    std::optional<std::string> optionalText(const char* key, size_t maxBytes) const;
    std::optional<double> optionalNumber(const char* key) const;
    std::optional<std::int64_t> optionalWhole(const char* key) const;
    // A player token as the game sends it: 64 lower-case hexadecimal digits.
    std::string token(const char* key) const;
    const nlohmann::json& value(const char* key) const;

private:
    const nlohmann::json& envelope_;
};

// True when arrays and objects nest deeper than `limit`; checked before parsing.
bool nestedDeeperThan(std::string_view json, int limit);

} // namespace brimvale::server
