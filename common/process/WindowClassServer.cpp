#include "common/process/WindowClassServer.h"

#include "common/process/RandomToken.h"
#include "common/process/WindowSocketDirectory.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace process {

namespace {

constexpr int kPeerTimeoutMs = 1000;

struct LocalServers {
    std::mutex lock;
    std::vector<WindowClassServer*> servers;
};

LocalServers& Local() {
    static LocalServers local;
    return local;
}

constexpr int kTemporaryNameAttempts = 8;
constexpr std::size_t kTemporaryTokenBytes = 8;

// A socket listening under the entry's name; invalid (errno set) on failure, and then nothing
// of it is left at the name, nor was anything that stood there touched.
UniqueFd Listen(const WindowSocketDirectory& directory, const std::string& entry) {
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd.IsValid() || !directory.Bind(fd.Get(), entry)) {
        return UniqueFd();
    }
    if (::listen(fd.Get(), 16) != 0) {
        const int error = errno;
        directory.Remove(entry);
        errno = error;
        return UniqueFd();
    }
    return fd;
}

// A socket listening under a temporary name beside name that nobody can guess; a name already
// taken (what another user left in a folder once open to others, say) is passed by for another.
UniqueFd ListenUnderTemporaryName(const WindowSocketDirectory& directory, const std::string& name,
                                  std::string& temporary) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const std::string token = RandomToken(kTemporaryTokenBytes);
        if (token.empty()) {
            break;
        }
        temporary = name + ".new-" + token;
        UniqueFd fd = Listen(directory, temporary);
        if (fd.IsValid() || errno != EADDRINUSE) {
            return fd;
        }
    }
    return UniqueFd();
}

} // namespace

WindowClassServer::WindowClassServer(WindowTextProvider& provider) : provider_(provider) {}

WindowClassServer::~WindowClassServer() {
    Unregister();
}

bool WindowClassServer::Register(const char* className) {
    Unregister();
    error_ = 0;
    failedPath_.clear();
    auto directory = std::make_unique<WindowSocketDirectory>();
    if (!directory->IsOpen()) {
        error_ = ENOENT;
        return false;
    }
    const std::string name = WindowSocketName(className, ::getpid());
    std::string fresh;
    errno = 0;
    UniqueFd listener = ListenUnderTemporaryName(*directory, name, fresh);
    const ino_t inode = listener.IsValid() ? directory->SocketInode(fresh) : 0;
    if (inode == 0 || !directory->Rename(fresh, name)) {
        error_ = errno != 0 ? errno : EIO;
        // What stands in the way is at the registered name once the temporary socket stood.
        const std::string& failed = inode != 0 ? name : fresh;
        failedPath_ = failed.empty() ? std::string() : directory->EntryPath(failed);
        directory->RemoveIfStill(fresh, inode);
        return false;
    }
    directory->RemoveDead(className);
    directory_ = std::move(directory);
    listener_ = std::move(listener);
    className_ = className;
    name_ = name;
    inode_ = inode;
    std::lock_guard<std::mutex> guard(Local().lock);
    Local().servers.push_back(this);
    return true;
}

void WindowClassServer::Unregister() {
    if (!listener_.IsValid()) {
        return;
    }
    {
        std::lock_guard<std::mutex> guard(Local().lock);
        auto& servers = Local().servers;
        servers.erase(std::remove(servers.begin(), servers.end(), this), servers.end());
    }
    directory_->RemoveIfStill(name_, inode_);
    directory_.reset();
    listener_.Reset();
    className_.clear();
    name_.clear();
}

bool WindowClassServer::ServeOnce(int timeoutMs) {
    if (!listener_.IsValid()) {
        return false;
    }
    pollfd entry{listener_.Get(), POLLIN, 0};
    if (timeoutMs != 0 && ::poll(&entry, 1, timeoutMs) <= 0) {
        return false;
    }
    UniqueFd connection(::accept4(listener_.Get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (!connection.IsValid()) {
        return false;
    }
    if (PeerIsThisUser(connection.Get())) {
        Serve(connection.Get());
    }
    return true;
}

void WindowClassServer::Serve(int connection) {
    WindowRequest request;
    if (ReadRequest(connection, request, kPeerTimeoutMs)) {
        WriteAll(connection, EncodeReply(Answer(request)), kPeerTimeoutMs);
    }
}

WindowReply WindowClassServer::Answer(const WindowRequest& request) {
    WindowReply reply;
    CString text;
    switch (request.kind) {
    case WindowRequestKind::Exists:
        reply.accepted = true;
        break;
    case WindowRequestKind::BringToFront:
        reply.accepted = provider_.BringToFront();
        break;
    case WindowRequestKind::GetText:
        // A text the protocol cannot carry whole is refused rather than cut.
        reply.accepted = provider_.GetControlText(request.controlId, text) &&
                         static_cast<std::size_t>(text.GetLength()) <= kMaxWindowText;
        reply.text = reply.accepted ? text.str() : std::string();
        break;
    case WindowRequestKind::SetText:
        reply.accepted = provider_.SetControlText(request.controlId, CString(request.text));
        break;
    }
    return reply;
}

bool WindowClassServer::AnswerLocally(const std::string& className, const WindowRequest& request,
                                      WindowReply& reply) {
    WindowClassServer* server = nullptr;
    {
        std::lock_guard<std::mutex> guard(Local().lock);
        for (WindowClassServer* candidate : Local().servers) {
            if (candidate->className_ == className) {
                server = candidate;
                break;
            }
        }
    }
    if (server == nullptr) {
        return false;
    }
    reply = server->Answer(request);
    return true;
}

} // namespace process
