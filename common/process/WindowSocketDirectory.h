#pragma once
// Where the window-class registry's sockets lie: one listening socket per registered
// window and process, "window-<class>-<pid>.sock" in the suite's runtime directory, so
// that two instances of one program (an allowed second start) are both found.
//
// A socket address holds a path of 107 bytes at most, far less than a runtime directory may
// be long. The directory is therefore held open while its sockets are used, and its entries
// are named through that descriptor: a socket is bound and reached by its full path when that
// fits in an address, else by "/proc/self/fd/<descriptor>/<entry>"; renames, status checks and
// removals always go through the descriptor.
//
// A folder once open to others may hold entries another user put there (the start that closes it
// again clears away what it can, RuntimeDirectory.h): a socket whose file or listener is not the
// user's own is never written to nor removed here, as if it were not there.

#include "common/process/UniqueFd.h"

#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace process {

struct WindowSocketEntry {
    std::string name; // the entry's name in the directory
    pid_t pid = 0;
};

enum class SocketProbe {
    Connected, // fd is connected to the window's server
    Busy,      // a server listens but its queue is full
    Dead,      // nobody listens: the file was left by a killed process and is now removed
    Foreign,   // another user's entry or listener: passed over as absent and left where it is
    Failed,    // not a socket, or it could not be reached
};

class WindowSocketDirectory {
public:
    // Opens the suite's runtime directory; IsOpen() tells whether there is one.
    WindowSocketDirectory();

    bool IsOpen() const { return fd_.IsValid(); }
    // The entry's full path (UTF-8), to name it in a message.
    std::string EntryPath(const std::string& entry) const { return path_ + "/" + entry; }

    // Binds the socket to the entry; false with errno set when it cannot be.
    bool Bind(int socketFd, const std::string& entry) const;
    // Renames an entry over another; false with errno set when it cannot be.
    bool Rename(const std::string& from, const std::string& to) const;
    // Removes the entry, whatever it is.
    void Remove(const std::string& entry) const;
    // The inode of the entry when it is a socket (a link is not followed); 0 otherwise.
    ino_t SocketInode(const std::string& entry) const;
    // Removes the entry while it is still the socket of that inode, not a successor renamed in since.
    void RemoveIfStill(const std::string& entry, ino_t inode) const;

    // Every socket registered under the class, lowest process id first.
    std::vector<WindowSocketEntry> List(const std::string& className) const;
    // Connects to one registered socket of this user without blocking.
    SocketProbe Probe(const WindowSocketEntry& entry, UniqueFd& fd) const;
    // Removes the sockets of the class that no process listens on any more.
    void RemoveDead(const std::string& className) const;

private:
    // The entry's status, a link not followed; false when there is none.
    bool EntryStatus(const std::string& entry, struct stat& info) const;
    // Connects the socket to the entry; the result and errno of connect().
    int Connect(int socketFd, const std::string& entry) const;
    // The address path of an entry; empty when no form of it fits in a socket address.
    std::string AddressPath(const std::string& entry) const;

    std::string path_;
    UniqueFd fd_;
};

// The name of a class's socket in this process's registration.
std::string WindowSocketName(const std::string& className, pid_t pid);

// True when the process at the other end of the connected socket runs as this user.
bool PeerIsThisUser(int connectedSocket);

} // namespace process
