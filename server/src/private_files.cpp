#include "private_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace brimvale::server {

std::string makeDatabasePrivate(const std::string& databasePath) {
    std::error_code ignored;
    const auto folder = std::filesystem::absolute(databasePath, ignored).parent_path();
    std::string problem;
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
        if (info.st_uid == ::geteuid() && !(info.st_mode & S_ISVTX))
            ::chmod(folder.c_str(), 0700);
        else
            problem = "the folder " + folder.string() +
                      " is open to other users; keep the database in a folder of its own";
    }
    // A missing folder is left to the database open, which reports it.
    const int fd = ::open(databasePath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    for (const char* companion : {"-wal", "-shm", "-journal"})
        ::chmod((databasePath + companion).c_str(), 0600); // absent ones stay absent
    return problem;
}

DatabaseLock::DatabaseLock(const std::string& databasePath) {
    const std::string path = databasePath + "-lock";
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        problem_ = "cannot open its lock file " + path + ": " + std::strerror(errno);
        return;
    }
    // A lock of its own file, not of the database: SQLite's locks on the database are
    // byte ranges, which a whole-file lock would meet where locks are emulated (NFS).
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        problem_ = errno == EWOULDBLOCK ? "another server is using it (it holds " + path + ")"
                                        : "cannot lock " + path + ": " + std::strerror(errno);
        ::close(fd_);
        fd_ = -1;
    }
}

DatabaseLock::~DatabaseLock() {
    // The file stays: removing it would let a server starting now lock a file that the next
    // one no longer sees.
    if (fd_ >= 0) ::close(fd_);
}

} // namespace brimvale::server
