/*
 * Picks the developer's name; a variable holding only spaces counts as unset.
 */
#include "core/developer_access.h"

namespace core {

DeveloperAccess DeveloperAccess::fromBuild() {
#ifdef BRIMVALE_DEVELOPER_BUILD
    const QString set = qEnvironmentVariable("BRIMVALE_DEVELOPER_NAME").trimmed();
    return {set.isEmpty() ? QStringLiteral(BRIMVALE_DEVELOPER_NAME) : set};
#else
    return {};
#endif
}

} // namespace core
