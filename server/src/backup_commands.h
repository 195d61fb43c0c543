#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brimvale::server {

// "backups" and "restore": the kept revisions of one account's save record, listed or
// put back, on a database file (the server may be running on it meanwhile).
bool isBackupCommand(const std::vector<std::string>& arguments);
// The exit status: 0 done, 1 refused (no such database, player or revision), 2 usage.
int runBackupCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& errors);
std::string backupUsageText();

} // namespace brimvale::server
