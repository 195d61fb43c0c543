#include "player_name.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <memory>
#include <stdexcept>

namespace brimvale::server {

namespace {

constexpr int32_t kMaxNameLength = 32;

struct SpoofCheckerClose {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

// One checker for every thread: ICU allows concurrent skeleton calls on a configured one.
const USpoofChecker& spoofChecker() {
    static const std::unique_ptr<USpoofChecker, SpoofCheckerClose> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* opened = uspoof_open(&status);
        if (U_FAILURE(status)) throw std::runtime_error("ICU's spoof checker could not start");
        return std::unique_ptr<USpoofChecker, SpoofCheckerClose>(opened);
    }();
    return *checker;
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString fromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

bool validUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t at = 0; at < length;) {
        UChar32 c;
        U8_NEXT(bytes, at, length, c);
        if (c < 0) return false;
    }
    return true;
}

// Controls, format characters (zero-width, bidi controls, the BOM), line and paragraph
// separators, private-use, unpaired surrogate and unassigned code points.
bool unprintable(UChar32 c) {
    switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_UNASSIGNED:
        return true;
    default:
        return false;
    }
}

// `name` in the normal form of the ICU instance `form` (NFKC, or NFKC with case folding).
icu::UnicodeString normalised(const icu::Normalizer2* (*form)(UErrorCode&), std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = form(status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU's normalisation data is missing");
    icu::UnicodeString out = normalizer->normalize(fromUtf8(name), status);
    if (U_FAILURE(status)) throw std::runtime_error("a name could not be normalised");
    return out;
}

} // namespace

std::string normalisedPlayerName(std::string_view name) {
    return toUtf8(normalised(icu::Normalizer2::getNFKCInstance, name));
}

std::string playerNameSkeleton(std::string_view name) {
    const icu::UnicodeString folded = normalised(icu::Normalizer2::getNFKCCasefoldInstance, name);
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, folded, skeleton, &status);
    if (U_FAILURE(status)) throw std::runtime_error("a name has no skeleton");
    return toUtf8(skeleton);
}

std::string foldPlayerName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

std::optional<std::string> playerNameProblem(std::string_view typed) {
    if (!validUtf8(typed)) return "Names must be valid text.";
    const icu::UnicodeString name = fromUtf8(normalisedPlayerName(typed));
    bool blank = true;
    for (int32_t at = 0; at < name.length(); at = name.moveIndex32(at, 1))
        blank = blank && u_isUWhiteSpace(name.char32At(at));
    if (blank) return "Please enter a name.";
    bool lastWasSpace = false;
    for (int32_t at = 0; at < name.length(); at = name.moveIndex32(at, 1)) {
        const UChar32 c = name.char32At(at);
        if (unprintable(c)) return "Names cannot contain control or invisible characters.";
        if (c == '[' || c == ']') return "Names cannot contain [ or ].";
        const bool space = u_isUWhiteSpace(c);
        if (space && lastWasSpace) return "Names cannot contain two spaces in a row.";
        lastWasSpace = space;
    }
    if (u_isUWhiteSpace(name.char32At(0)) || u_isUWhiteSpace(name.char32At(name.length() - 1)))
        return "Names cannot start or end with a space.";
    if (name.countChar32() > kMaxNameLength) return "Names can be at most 32 characters long.";
    return std::nullopt;
}

} // namespace brimvale::server
