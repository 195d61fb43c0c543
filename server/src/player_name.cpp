/*
 * Checks player names and derives the forms used to compare them, with ICU doing the Unicode work.
 * Names come in as UTF-8, are normalised as UTF-16 UnicodeStrings and go out as UTF-8 again.
 * playerNameProblem() returns the first rule a name breaks as a message for the player, or nothing
 * if it is acceptable. The two skeleton functions map look-alike characters to one form but treat
 * upper and lower case at different stages, so they can differ for the same name. A failure inside
 * ICU is thrown as std::runtime_error, not returned as a problem with the name.
 */
#include "player_name.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <memory>
#include <stdexcept>

namespace brimvale::server {

namespace {

// Counted in code points, not in bytes or UTF-16 units.
constexpr int32_t kMaxNameLength = 32;

struct SpoofCheckerClose {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

// One checker for every thread: ICU allows concurrent skeleton calls on a configured one.
const USpoofChecker& spoofChecker() {
    // Built on first use, once even if several threads arrive together. If opening throws, the
    // static stays unset and the next call tries again.
    static const std::unique_ptr<USpoofChecker, SpoofCheckerClose> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* opened = uspoof_open(&status);
        if (U_FAILURE(status)) throw std::runtime_error("ICU's spoof checker could not start");
        return std::unique_ptr<USpoofChecker, SpoofCheckerClose>(opened);
    }();
    return *checker;
}

// Unicode's recommended identifier characters (which leave out spaces, invisible fillers and
// most signs), and the printable ASCII every keyboard has: generated names carry - / $ *.
const icu::UnicodeSet& allowedCharacters() {
    static const icu::UnicodeSet allowed = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::UnicodeSet* recommended =
            icu::UnicodeSet::fromUSet(uspoof_getRecommendedSet(&status));
        if (U_FAILURE(status)) throw std::runtime_error("ICU's identifier data is missing");
        // The recommended set comes frozen, and a copy of a frozen set is frozen too.
        std::unique_ptr<icu::UnicodeSet> set(recommended->cloneAsThawed());
        // Space through tilde. This takes in [ and ] as well, which playerNameProblem() refuses by
        // a test of its own.
        set->add(0x20, 0x7e);
        // A frozen set cannot change any more, which lets threads share it without a lock.
        set->freeze();
        return icu::UnicodeSet(*set);
    }();
    return allowed;
}

icu::UnicodeString skeletonOf(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, text, skeleton, &status);
    if (U_FAILURE(status)) throw std::runtime_error("a name has no skeleton");
    return skeleton;
}

bool hasLetterOrDigit(const icu::UnicodeString& text) {
    // Steps by whole code points, because a character outside the basic plane takes two UTF-16
    // units.
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1))
        if (u_isalnum(text.char32At(at))) return true;
    return false;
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
        // Moves `at` past the sequence it read, even an ill-formed one, for which it sets c
        // negative. Empty text passes.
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
    // Has to start as success: ICU functions do nothing when handed a status that already holds a
    // failure.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = form(status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU's normalisation data is missing");
    icu::UnicodeString out = normalizer->normalize(fromUtf8(name), status);
    if (U_FAILURE(status)) throw std::runtime_error("a name could not be normalised");
    return out;
}

icu::UnicodeString foldSkeleton(std::string_view name) {
    return skeletonOf(normalised(icu::Normalizer2::getNFKCCasefoldInstance, name));
}

icu::UnicodeString typedSkeleton(std::string_view name) {
    const icu::UnicodeString asTyped =
        skeletonOf(normalised(icu::Normalizer2::getNFKCInstance, name));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU's normalisation data is missing");
    const icu::UnicodeString folded = fold->normalize(asTyped, status);
    if (U_FAILURE(status)) throw std::runtime_error("a name could not be normalised");
    // Folding can produce a letter that has a look-alike form of its own: M passes the first
    // skeleton unchanged, folds to m, and only now becomes rn, as a typed m does.
    return skeletonOf(folded);
}

} // namespace

std::string normalisedPlayerName(std::string_view name) {
    // NFKC replaces compatibility forms with plain ones: the single-character fi ligature becomes
    // the two letters f and i.
    return toUtf8(normalised(icu::Normalizer2::getNFKCInstance, name));
}

std::string playerNameSkeleton(std::string_view name) {
    return toUtf8(foldSkeleton(name));
}

std::string typedNameSkeleton(std::string_view name) {
    return toUtf8(typedSkeleton(name));
}

std::string foldPlayerName(std::string_view name) {
    std::string folded(name);
    // Changes ASCII letters only. The bytes of a multi-byte UTF-8 character are all 0x80 or above,
    // so they are never touched, and É stays É.
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

std::optional<std::string> playerNameProblem(std::string_view typed) {
    // Has to look at the raw bytes, as fromUtf8() would replace ill-formed sequences with U+FFFD
    // and hide them.
    if (!validUtf8(typed)) return "Names must be valid text.";
    // The rules below judge the normalised name, so a full-width bracket counts as [ and an
    // ideographic space as a plain one.
    const icu::UnicodeString name = fromUtf8(normalisedPlayerName(typed));
    // Stays true for an empty name, which is refused here; the first and last character tests
    // below rely on there being at least one.
    bool blank = true;
    for (int32_t at = 0; at < name.length(); at = name.moveIndex32(at, 1))
        blank = blank && u_isUWhiteSpace(name.char32At(at));
    if (blank) return "Please enter a name.";
    bool lastWasSpace = false;
    for (int32_t at = 0; at < name.length(); at = name.moveIndex32(at, 1)) {
        const UChar32 c = name.char32At(at);
        // Tested before the space rules, so a tab, which is both a control and white space, is
        // reported as a control.
        if (unprintable(c)) return "Names cannot contain control or invisible characters.";
        if (c == '[' || c == ']') return "Names cannot contain [ or ].";
        const bool space = u_isUWhiteSpace(c);
        if (space && lastWasSpace) return "Names cannot contain two spaces in a row.";
        lastWasSpace = space;
    }
    // char32At() gives the whole code point even when the index is on the second half of a
    // surrogate pair, so length() - 1 works for any last character.
    if (u_isUWhiteSpace(name.char32At(0)) || u_isUWhiteSpace(name.char32At(name.length() - 1)))
        return "Names cannot start or end with a space.";
    if (name.countChar32() > kMaxNameLength) return "Names can be at most 32 characters long.";
    if (!allowedCharacters().containsAll(name))
        return "Names can only use letters, digits, spaces and common signs.";
    const std::string kept = toUtf8(name);
    // Asked of both skeletons, since those are what names are compared by: *** has no letter or
    // digit in either and is refused.
    if (!hasLetterOrDigit(foldSkeleton(kept)) || !hasLetterOrDigit(typedSkeleton(kept)))
        return "Names need at least one letter or digit.";
    return std::nullopt;
}

} // namespace brimvale::server
