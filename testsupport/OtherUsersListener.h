#pragma once
// A listening socket of another user's process, as someone else could leave one in a folder
// of ours that was once open to others. It runs as the user of RunInChildAsUser, so only a
// test run by the superuser has it belong to another user. It answers every connection with
// a reply of its own and tells at its end what it heard.

#include <functional>
#include <string>
#include <sys/types.h>

namespace testsupport {

class OtherUsersListener {
public:
    struct Heard {
        int connections = 0; // accepted
        std::string bytes;   // read from them all
    };
    // The listener's group: that user's own, or the test's (a user who shares our group).
    enum class Group { Theirs, Ours };

    // Listens at the path made of the listener's process id (a socket anyone may connect to,
    // its path short enough for a socket address), in a folder open to that user.
    OtherUsersListener(const std::function<std::string(pid_t)>& pathOf, std::string reply,
                       Group group = Group::Theirs);
    ~OtherUsersListener();
    OtherUsersListener(const OtherUsersListener&) = delete;
    OtherUsersListener& operator=(const OtherUsersListener&) = delete;

    bool IsListening() const { return listening_; }
    const std::string& Path() const { return path_; }
    // Ends the listener once it has taken every connection made so far; what it heard.
    Heard Stop();

private:
    pid_t child_ = -1;
    int toChild_ = -1;   // closed to end it
    int fromChild_ = -1; // its readiness, then what it heard
    std::string path_;
    bool listening_ = false;
};

} // namespace testsupport
