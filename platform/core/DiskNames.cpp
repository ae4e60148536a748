#include "platform/core/DiskNames.h"

#include "platform/core/CodePage.h"
#include "platform/core/NameRefusal.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The working directory on disk; empty when it is gone.
std::string WorkingDirectoryOnDisk() {
    const std::unique_ptr<char, decltype(&std::free)> working(::getcwd(nullptr, 0), &std::free);
    return working && working.get()[0] == '/' ? std::string(working.get()) : std::string();
}

// The working directory as the suite names it; nothing when it is gone or CP932 cannot hold it.
std::optional<std::string> WorkingDirectory() {
    const std::string working = WorkingDirectoryOnDisk();
    if (working.empty()) {
        return std::nullopt;
    }
    return SuiteName(working);
}

// Appends one step of a relative name to a full directory name. The working directory is
// the system's own answer, free of links, so a ".." right after it climbs it as the system
// would; after a step of the name itself, which may be a link, the ".." is kept.
void AppendStep(std::string& full, std::string_view step, bool& climbing) {
    if (step.empty() || step == ".") {
        return;
    }
    if (step == ".." && climbing) {
        const std::size_t slash = full.find_last_of('/');
        full.erase(slash == 0 ? 1 : slash);
        return;
    }
    climbing = false;
    if (full.back() != '/') {
        full += '/';
    }
    full += step;
}

} // namespace

std::string DiskName(std::string_view cp932Path) {
    return Cp932ToUtf8(cp932Path);
}

std::optional<std::string> SuiteName(std::string_view diskName) {
    std::optional<std::string> name = Utf8ToCp932Strict(diskName);
    // CP932 takes some characters only as others that it gives back ("〜" U+301C as "～"
    // U+FF5E, "¥" as the backslash): such a text names another file.
    if (name && DiskName(*name) != diskName) {
        return std::nullopt;
    }
    return name;
}

std::optional<std::string> StoredName(const std::string& diskName, std::string_view keptText) {
    if (!keptText.empty() && DiskName(keptText) == diskName) {
        return std::string(keptText);
    }
    return SuiteName(diskName);
}

std::string FieldDiskName(std::string_view text, std::string_view shown, const std::string& diskName) {
    return text == shown && !diskName.empty() ? diskName : DiskName(text);
}

bool FieldShowsUnholdableName(std::string_view text, std::string_view shown, const std::string& diskName) {
    return text == shown && !SuiteName(diskName);
}

std::string UnholdableNameMessage(std::string_view diskName) {
    const auto holdable = [](std::string_view name) { return SuiteName(name).has_value(); };
    // A name SuiteName refuses always has such a part; the file's name stands in otherwise.
    const auto unholdable =
        FirstUnusablePart(diskName, holdable)
            .value_or(std::pair(diskName.substr(diskName.find_last_of('/') + 1), NamePart::kFile));
    return UnusableNameMessage(CString(Utf8ToCp932(unholdable.first)), unholdable.second).str();
}

std::string PathInFolder(std::string_view folder, std::string_view entry) {
    while (!folder.empty() && folder.back() == '/') {
        folder.remove_suffix(1);
    }
    std::string path(folder);
    path += '/';
    path += entry;
    return path;
}

std::string WorkingFolderForChoosing() {
    std::string folder = WorkingDirectoryOnDisk();
    while (!folder.empty()) {
        if (std::optional<std::string> held = SuiteName(folder)) {
            return held->back() == '/' ? *held : *held + "/";
        }
        folder.erase(std::max<std::size_t>(folder.find_last_of('/'), 1));
    }
    return folder;
}

std::string FullPathName(std::string_view cp932Path) {
    if (cp932Path.empty() || cp932Path.front() == '/') {
        return std::string(cp932Path);
    }
    std::optional<std::string> full = WorkingDirectory();
    if (!full) {
        return std::string(cp932Path);
    }
    // '/' and '.' never occur inside a CP932 double-byte character.
    bool climbing = true;
    for (std::size_t start = 0; start <= cp932Path.size();) {
        const std::size_t slash = std::min(cp932Path.find('/', start), cp932Path.size());
        AppendStep(*full, cp932Path.substr(start, slash - start), climbing);
        start = slash + 1;
    }
    return *full;
}

DiskEntry EntryAt(const char* cp932Path) {
    return EntryOnDisk(DiskName(cp932Path).c_str());
}

DiskEntry EntryOnDisk(const char* diskName) {
    struct stat info {};
    if (::stat(diskName, &info) != 0) {
        return DiskEntry::Missing;
    }
    if (S_ISREG(info.st_mode)) {
        return DiskEntry::RegularFile;
    }
    return S_ISDIR(info.st_mode) ? DiskEntry::Directory : DiskEntry::Special;
}

bool PathExists(const char* cp932Path) {
    return EntryAt(cp932Path) != DiskEntry::Missing;
}

bool IsReadableFile(const char* cp932Path) {
    return IsReadableFileOnDisk(DiskName(cp932Path).c_str());
}

bool IsReadableFileOnDisk(const char* diskName) {
    return EntryOnDisk(diskName) == DiskEntry::RegularFile && ::access(diskName, R_OK) == 0;
}

bool IsMissingDocument(const char* cp932Path) {
    const DiskEntry entry = EntryAt(cp932Path);
    return entry == DiskEntry::Missing || (entry == DiskEntry::RegularFile && !IsReadableFile(cp932Path));
}

bool IsWritableFile(const char* cp932Path) {
    return IsWritableFileOnDisk(DiskName(cp932Path).c_str());
}

bool IsWritableFileOnDisk(const char* diskName) {
    struct stat info {};
    return ::stat(diskName, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0222) != 0 &&
           ::access(diskName, W_OK) == 0;
}

bool IsWritableDirectory(const char* cp932Path) {
    return DirectoryWriteError(cp932Path) == 0;
}

int DirectoryWriteError(const char* cp932Path) {
    const std::string name = DiskName(cp932Path);
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0) {
        return errno;
    }
    if (!S_ISDIR(info.st_mode)) {
        return ENOTDIR;
    }
    return ::access(name.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

int ReplaceError(const char* cp932Path) {
    return ReplaceErrorOnDisk(DiskName(cp932Path).c_str());
}

int ReplaceErrorOnDisk(const char* diskName) {
    switch (EntryOnDisk(diskName)) {
    case DiskEntry::Missing:
        return 0;
    case DiskEntry::RegularFile:
        return IsWritableFileOnDisk(diskName) ? 0 : EACCES;
    case DiskEntry::Directory:
        return EISDIR;
    case DiskEntry::Special:
        break;
    }
    return ENXIO;
}

bool IsListableDirectory(const char* cp932Path) {
    return EntryAt(cp932Path) == DiskEntry::Directory &&
           ::access(DiskName(cp932Path).c_str(), R_OK | X_OK) == 0;
}

int OpenRegularFile(const char* cp932Path, int flags, mode_t mode) {
    return OpenRegularFileOnDisk(DiskName(cp932Path).c_str(), flags, mode);
}

int OpenRegularFileOnDisk(const char* diskName, int flags, mode_t mode) {
    const int fd = ::open(diskName, flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    int refusal = 0;
    if (::fstat(fd, &info) != 0) {
        refusal = errno;
    } else if (!S_ISREG(info.st_mode)) {
        refusal = S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
    } else if (!(flags & O_NONBLOCK) && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        refusal = errno;
    }
    if (refusal != 0) {
        ::close(fd);
        errno = refusal;
        return -1;
    }
    return fd;
}

std::optional<std::string> ReadRegularFile(const char* cp932Path) {
    const int fd = OpenRegularFile(cp932Path, O_RDONLY);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string bytes;
    char chunk[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, chunk, sizeof chunk)) != 0) {
        if (got > 0) {
            bytes.append(chunk, static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            break;
        }
    }
    ::close(fd);
    if (got < 0) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace platform
