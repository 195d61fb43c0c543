#pragma once

#include <string>

namespace brimvale::server {

// Makes the database file and its companions (-wal, -shm) readable by the server's user
// only, creating the database file so that SQLite, which gives the companions the
// database's mode, never makes them readable by others. The folder is made 0700 too
// when it is ours and not a shared one (sticky, like /tmp). Returns what it could not do,
// for the log, or an empty text.
std::string makeDatabasePrivate(const std::string& databasePath);

} // namespace brimvale::server
