#include "common/process/WindowSocketDirectory.h"

#include "common/process/FolderEntries.h"
#include "common/process/RuntimeDirectory.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace process {

namespace {

std::string Prefix(const std::string& className) {
    return "window-" + SafeEntryName(className) + "-";
}

constexpr const char* kSuffix = ".sock";

// The process id of an entry named prefix + digits + suffix; 0 for any other name.
pid_t EntryPid(const std::string& entry, const std::string& prefix) {
    std::string suffix = kSuffix;
    if (entry.size() <= prefix.size() + suffix.size() || entry.compare(0, prefix.size(), prefix) != 0 ||
        entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return 0;
    }
    const char* first = entry.data() + prefix.size();
    const char* last = entry.data() + entry.size() - suffix.size();
    pid_t pid = 0;
    auto [end, error] = std::from_chars(first, last, pid);
    return (error == std::errc() && end == last && pid > 0) ? pid : 0;
}

// False (errno ENAMETOOLONG) when the path does not fit in a socket address.
bool FillAddress(const std::string& path, sockaddr_un& address) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.empty()) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

} // namespace

WindowSocketDirectory::WindowSocketDirectory() : path_(SuiteRuntimeDirectory()) {
    if (!path_.empty()) {
        fd_.Reset(::open(path_.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    if (!fd_.IsValid()) {
        path_.clear();
    }
}

std::string WindowSocketDirectory::AddressPath(const std::string& entry) const {
    constexpr std::size_t kRoom = sizeof(sockaddr_un{}.sun_path);
    std::string full = EntryPath(entry);
    if (full.size() < kRoom) {
        return full;
    }
    std::string held = "/proc/self/fd/" + std::to_string(fd_.Get()) + "/" + entry;
    return held.size() < kRoom ? held : std::string();
}

bool WindowSocketDirectory::Bind(int socketFd, const std::string& entry) const {
    sockaddr_un address;
    return FillAddress(AddressPath(entry), address) &&
           ::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

int WindowSocketDirectory::Connect(int socketFd, const std::string& entry) const {
    sockaddr_un address;
    if (!FillAddress(AddressPath(entry), address)) {
        return -1;
    }
    return ::connect(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address);
}

bool WindowSocketDirectory::Rename(const std::string& from, const std::string& to) const {
    return ::renameat(fd_.Get(), from.c_str(), fd_.Get(), to.c_str()) == 0;
}

bool WindowSocketDirectory::EntryStatus(const std::string& entry, struct stat& info) const {
    return ::fstatat(fd_.Get(), entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

ino_t WindowSocketDirectory::SocketInode(const std::string& entry) const {
    struct stat info {};
    return EntryStatus(entry, info) && S_ISSOCK(info.st_mode) ? info.st_ino : 0;
}

void WindowSocketDirectory::Remove(const std::string& entry) const {
    ::unlinkat(fd_.Get(), entry.c_str(), 0);
}

void WindowSocketDirectory::RemoveIfStill(const std::string& entry, ino_t inode) const {
    if (inode != 0 && SocketInode(entry) == inode) {
        Remove(entry);
    }
}

std::vector<WindowSocketEntry> WindowSocketDirectory::List(const std::string& className) const {
    std::vector<WindowSocketEntry> entries;
    const std::string prefix = Prefix(className);
    for (const std::string& name : FolderEntryNames(fd_.Get())) {
        if (pid_t pid = EntryPid(name, prefix); pid != 0) {
            entries.push_back({name, pid});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.pid < b.pid; });
    return entries;
}

SocketProbe WindowSocketDirectory::Probe(const WindowSocketEntry& entry, UniqueFd& fd) const {
    struct stat info {};
    if (!EntryStatus(entry.name, info)) {
        return SocketProbe::Failed;
    }
    if (info.st_uid != ::getuid()) {
        return SocketProbe::Foreign;
    }
    if (!S_ISSOCK(info.st_mode)) {
        return SocketProbe::Failed;
    }
    fd.Reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd.IsValid()) {
        return SocketProbe::Failed;
    }
    if (Connect(fd.Get(), entry.name) == 0) {
        // The file is ours, yet the listener behind it may not be: nothing is sent to that one.
        if (!PeerIsThisUser(fd.Get())) {
            fd.Reset();
            return SocketProbe::Foreign;
        }
        return SocketProbe::Connected;
    }
    if (errno == EAGAIN || errno == EINPROGRESS) {
        return SocketProbe::Busy;
    }
    if (errno != ECONNREFUSED) {
        return SocketProbe::Failed;
    }
    RemoveIfStill(entry.name, info.st_ino);
    return SocketProbe::Dead;
}

void WindowSocketDirectory::RemoveDead(const std::string& className) const {
    for (const WindowSocketEntry& entry : List(className)) {
        if (entry.pid != ::getpid()) {
            UniqueFd fd;
            Probe(entry, fd);
        }
    }
}

std::string WindowSocketName(const std::string& className, pid_t pid) {
    return Prefix(className) + std::to_string(pid) + kSuffix;
}

bool PeerIsThisUser(int connectedSocket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(connectedSocket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
}

} // namespace process
