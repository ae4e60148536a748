#include "testsupport/OtherUsersListener.h"

#include "testsupport/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Accepts the connections waiting at the listener, reads what each sent first and answers it.
void TakeConnections(int listener, const std::string& reply, OtherUsersListener::Heard& heard) {
    for (int connection; (connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        ++heard.connections;
        char buffer[4096];
        const ssize_t got = ::read(connection, buffer, sizeof buffer);
        heard.bytes.append(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
        ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(connection);
    }
}

int Listen(const std::string& path, const std::string& reply, int stop, int report) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const bool ready = path.size() < sizeof address.sun_path && listener >= 0 &&
                       path.copy(address.sun_path, path.size()) == path.size() &&
                       ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       ::chmod(path.c_str(), 0777) == 0 && ::listen(listener, 16) == 0;
    if (::write(report, ready ? "1" : "0", 1) != 1 || !ready) {
        return 1;
    }
    OtherUsersListener::Heard heard;
    pollfd watched[] = {{listener, POLLIN, 0}, {stop, POLLIN, 0}};
    while (::poll(watched, 2, -1) >= 0 && watched[1].revents == 0) {
        TakeConnections(listener, reply, heard);
    }
    TakeConnections(listener, reply, heard);
    const std::string told = std::to_string(heard.connections) + "\n" + heard.bytes;
    return ::write(report, told.data(), told.size()) == static_cast<ssize_t>(told.size()) ? 0 : 1;
}

} // namespace

OtherUsersListener::OtherUsersListener(const std::function<std::string(pid_t)>& pathOf, std::string reply,
                                       Group group) {
    int toChild[2];
    int fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0) {
        return;
    }
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return;
    }
    const auto listen = [&] {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        return Listen(pathOf(::getpid()), reply, toChild[0], fromChild[1]);
    };
    child_ = group == Group::Ours ? StartChildAsUserInOurGroup(listen) : StartChildAsUser(listen);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    toChild_ = toChild[1];
    fromChild_ = fromChild[0];
    char ready = '0';
    listening_ = child_ > 0 && ::read(fromChild_, &ready, 1) == 1 && ready == '1';
    path_ = child_ > 0 ? pathOf(child_) : std::string();
}

OtherUsersListener::~OtherUsersListener() {
    Stop();
}

OtherUsersListener::Heard OtherUsersListener::Stop() {
    Heard heard;
    if (toChild_ < 0) {
        return heard;
    }
    ::close(toChild_);
    toChild_ = -1;
    std::string told;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fromChild_, buffer, sizeof buffer)) > 0;) {
        told.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fromChild_);
    fromChild_ = -1;
    if (child_ > 0) {
        ::waitpid(child_, nullptr, 0);
    }
    const std::size_t end = told.find('\n');
    if (end != std::string::npos) {
        heard.connections = std::stoi(told.substr(0, end));
        heard.bytes = told.substr(end + 1);
    }
    return heard;
}

} // namespace testsupport
