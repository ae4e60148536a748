#include "common/process/CNamedMutex.h"

#include "common/process/RuntimeDirectory.h"
#include "platform/core/CodePage.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct flock WholeFileWriteLock() {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    lock.l_pid = 0; // required by the open-file-description lock calls
    return lock;
}

// Set by OpenOwnLockFile when the file at the name is another user's (no system error says so).
constexpr int kForeignLockFile = -1;

// The lock file of the name opened for locking; invalid when there is none of this user's, with
// error set to errno or kForeignLockFile.
process::UniqueFd OpenOwnLockFile(const std::string& path, int flags, int& error) {
    process::UniqueFd fd(::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | flags, 0600));
    error = fd.IsValid() ? 0 : errno;
    struct stat info {};
    if (fd.IsValid() && ::fstat(fd.Get(), &info) != 0) {
        error = errno;
        fd.Reset();
    } else if (fd.IsValid() && info.st_uid != ::getuid()) {
        error = kForeignLockFile;
        fd.Reset();
    }
    return fd;
}

std::string ReasonText(int error) {
    return error == kForeignLockFile ? process::ForeignEntryText() : process::ErrorText(error);
}

} // namespace

std::string CNamedMutex::LockFilePath(const CString& name) {
    std::string path = process::SuiteRuntimePath(platform::Cp932ToUtf8(name.str()));
    return path.empty() ? path : path + ".lock";
}

CNamedMutex::CreateResult CNamedMutex::Create(const CString& name) {
    Release();
    failureReason_.clear();
    std::string path = LockFilePath(name);
    if (path.empty()) {
        failureReason_ = process::ErrorText(ENOENT);
        return CreateResult::Failed;
    }
    int error = 0;
    process::UniqueFd fd = OpenOwnLockFile(path, O_CREAT, error);
    if (!fd.IsValid()) {
        failureReason_ = ReasonText(error);
        return CreateResult::Failed;
    }
    struct flock lock = WholeFileWriteLock();
    if (::fcntl(fd.Get(), F_OFD_SETLK, &lock) != 0) {
        if (errno == EAGAIN || errno == EACCES) {
            return CreateResult::AlreadyExists;
        }
        failureReason_ = process::ErrorText(errno);
        return CreateResult::Failed;
    }
    lock_ = std::move(fd);
    name_ = name;
    return CreateResult::Created;
}

void CNamedMutex::Release() {
    lock_.Reset(); // closing the last descriptor of the description drops the lock
    name_.Empty();
}

bool CNamedMutex::Exists(const CString& name) {
    std::string path = LockFilePath(name);
    if (path.empty()) {
        return false;
    }
    int error = 0;
    process::UniqueFd fd = OpenOwnLockFile(path, 0, error);
    if (!fd.IsValid()) {
        return false; // never created since the directory was made, or not ours: no program of ours holds it
    }
    // Asking does not take the lock, so a test never gets in the way of a starting holder.
    struct flock lock = WholeFileWriteLock();
    if (::fcntl(fd.Get(), F_OFD_GETLK, &lock) != 0) {
        return false;
    }
    return lock.l_type != F_UNLCK;
}
