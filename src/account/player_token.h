#pragma once

#include <QString>

namespace account {

// The only form in which a password leaves the device or is kept on it: the SHA-256
// digest of its UTF-8 text as 64 lower-case hexadecimal characters.
QString playerToken(const QString& password);

} // namespace account
