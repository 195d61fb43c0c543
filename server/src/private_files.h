#pragma once

#include <string>

namespace brimvale::server {

// Makes the database file and its companions (-wal, -shm) readable by the server's user
// only, creating the database file so that SQLite, which gives the companions the
// database's mode, never makes them readable by others. The folder is made 0700 too
// when it is ours and not a shared one (sticky, like /tmp). Returns what it could not do,
// for the log, or an empty text.
std::string makeDatabasePrivate(const std::string& databasePath);

// Keeps any other server off the database while it lives: an exclusive lock on a file beside
// it, the database's name with "-lock" added, made readable by the server's user only. The
// database's own locks stay SQLite's, so that `backups` and `restore` can still open it while
// the server runs, and the lock goes with the process however it ends.
class DatabaseLock {
public:
    explicit DatabaseLock(const std::string& databasePath);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    // Empty when the lock is held, otherwise why it is not.
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    std::string problem_;
};

} // namespace brimvale::server
