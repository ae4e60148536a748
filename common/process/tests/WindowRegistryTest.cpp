#include "ChildProcessTest.h"
#include "common/process/ChildLauncher.h"
#include "common/process/RuntimeDirectory.h"
#include "common/process/WindowClassClient.h"
#include "common/process/WindowClassServer.h"
#include "common/process/WindowSocketDirectory.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/OtherUsersListener.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using process::WindowAnswer;
using process_test::ChildProcessTest;
using process_test::WaitForFile;
using process_test::WaitUntilGone;
namespace fs = std::filesystem;

// The inode of the file at path; 0 when there is none.
ino_t InodeAt(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class OwnWindow : public process::WindowTextProvider {
public:
    bool BringToFront() override { return ++fronted > 0; }
    bool GetControlText(int controlId, CString& result) override {
        result = text;
        return controlId == 7;
    }
    bool SetControlText(int controlId, const CString& value) override {
        text = value;
        return controlId == 7;
    }
    int fronted = 0;
    CString text = "seven";
};

class WindowRegistryTest : public ChildProcessTest {
protected:
    // A socket file nobody listens on at path, as a killed process leaves it. It is bound in the
    // scratch folder, whose path fits in a socket address, and renamed into place.
    void LeaveDeadSocket(const std::string& path) const {
        const std::string dead = Scratch("dead");
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(dead.size(), sizeof address.sun_path);
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        dead.copy(address.sun_path, dead.size());
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
        std::filesystem::rename(dead, path);
    }
    // Registers the class over a dead socket left under this process's id, at path, which the
    // registration replaces.
    void RegisterOverOwnDeadSocket(process::WindowClassServer& server, const char* className,
                                   std::string& path) const {
        path = process::SuiteRuntimePath(process::WindowSocketName(className, ::getpid()));
        LeaveDeadSocket(path);
        const ino_t dead = InodeAt(path);
        ASSERT_NE(dead, 0u);
        ASSERT_TRUE(server.Register(className));
        EXPECT_NE(InodeAt(path), dead);
    }
    // Gives the runtime folder, the suite's and the display's that mode (named without a look at
    // them, which would close them again).
    void SetFolderModes(mode_t mode) const {
        for (const std::string& folder :
             {runtime_, runtime_ + "/verrant", runtime_ + "/verrant/" + process::DisplayEntryName()}) {
            ::chmod(folder.c_str(), mode);
        }
    }
    // Starts a child that answers for the class; its id, or -1.
    pid_t StartServingChild(const char* className) {
        pid_t child =
            LaunchChildProgram(process_test::kChildProgram,
                               {"serve", className, ScratchArgument("ready"), ScratchArgument("front")});
        return WaitForFile(Scratch("ready")) == "1" ? child : -1;
    }
};

TEST_F(WindowRegistryTest, AnotherProcesssWindowIsFoundAskedAndBroughtToFront) {
    pid_t child = StartServingChild("VerrantSection");
    ASSERT_GT(child, 0);
    EXPECT_TRUE(process::FindWindowClass("VerrantSection"));
    EXPECT_FALSE(process::FindWindowClass("VerrantCalculation"));
    CString text;
    EXPECT_EQ(process::GetWindowClassText("VerrantSection", 1, text), WindowAnswer::Done);
    EXPECT_EQ(text, CString("child " + std::to_string(child)));
    EXPECT_EQ(process::GetWindowClassText("VerrantSection", 2, text), WindowAnswer::Refused);
    EXPECT_EQ(process::SetWindowClassText("VerrantCalculation", 1, "x"), WindowAnswer::NoWindow);
    EXPECT_EQ(process::BringWindowClassToFront("VerrantSection"), WindowAnswer::Done);
    EXPECT_EQ(WaitForFile(Scratch("front")), "front");
    ::kill(child, SIGKILL);
    ASSERT_TRUE(WaitUntilGone(child));
}

TEST_F(WindowRegistryTest, AKilledProcesssSocketIsFoundDeadRemovedAndReplaced) {
    pid_t child = StartServingChild("VerrantTableInput");
    ASSERT_GT(child, 0);
    std::string socket = process::SuiteRuntimePath(process::WindowSocketName("VerrantTableInput", child));
    ::kill(child, SIGKILL);
    ASSERT_TRUE(WaitUntilGone(child));
    ASSERT_TRUE(std::filesystem::exists(socket)) << "SIGKILL leaves the socket file";

    EXPECT_FALSE(process::FindWindowClass("VerrantTableInput"));
    EXPECT_FALSE(std::filesystem::exists(socket));

    std::filesystem::remove(Scratch("ready"));
    pid_t next = StartServingChild("VerrantTableInput");
    ASSERT_GT(next, 0);
    EXPECT_TRUE(process::FindWindowClass("VerrantTableInput"));
    ::kill(next, SIGKILL);
    ASSERT_TRUE(WaitUntilGone(next));
}

TEST_F(WindowRegistryTest, ADeadSocketUnderThisProcesssIdIsReplacedAtRegistration) {
    OwnWindow window;
    process::WindowClassServer server(window);
    std::string path;
    ASSERT_NO_FATAL_FAILURE(RegisterOverOwnDeadSocket(server, "VerrantCalculation", path));
    server.Unregister();
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(WindowRegistryTest, AClassOfThisVeryProcessIsAnsweredWithoutWaitingForItself) {
    OwnWindow window;
    process::WindowClassServer server(window);
    ASSERT_TRUE(server.Register("VerrantControl"));
    EXPECT_TRUE(process::FindWindowClass("VerrantControl"));
    EXPECT_EQ(process::SetWindowClassText("VerrantControl", 7, CString(u8"新しい 名前")), WindowAnswer::Done);
    CString text;
    EXPECT_EQ(process::GetWindowClassText("VerrantControl", 7, text), WindowAnswer::Done);
    EXPECT_EQ(text, CString(u8"新しい 名前"));
    EXPECT_EQ(process::BringWindowClassToFront("VerrantControl"), WindowAnswer::Done);
    EXPECT_EQ(window.fronted, 1);
    server.Unregister();
    EXPECT_FALSE(process::FindWindowClass("VerrantControl"));
}

// The socket paths of a runtime folder this long do not fit in a socket address: no window
// was registered, found or cleaned up there.
TEST_F(WindowRegistryTest, ARuntimeFolderLongerThanASocketAddressServesAsAShortOne) {
    const std::string folder = runtime_ + "/" + std::string(120, 'l') + "/" + std::string(80, 'm');
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    const std::string socket = process::SuiteRuntimePath(process::WindowSocketName("VerrantSection", 0));
    ASSERT_GT(socket.size(), sizeof(sockaddr_un{}.sun_path));

    pid_t child = StartServingChild("VerrantSection");
    ASSERT_GT(child, 0);
    CString text;
    EXPECT_EQ(process::GetWindowClassText("VerrantSection", 1, text), WindowAnswer::Done);
    EXPECT_EQ(text, CString("child " + std::to_string(child)));
    ::kill(child, SIGKILL);
    ASSERT_TRUE(WaitUntilGone(child));
    const std::string left = process::SuiteRuntimePath(process::WindowSocketName("VerrantSection", child));
    ASSERT_TRUE(std::filesystem::exists(left));
    EXPECT_FALSE(process::FindWindowClass("VerrantSection"));
    EXPECT_FALSE(std::filesystem::exists(left));

    // A dead socket under this process's id is replaced, and only our own is removed.
    OwnWindow window;
    process::WindowClassServer server(window);
    std::string own;
    ASSERT_NO_FATAL_FAILURE(RegisterOverOwnDeadSocket(server, "VerrantSection", own));
    process::UniqueFd connection;
    EXPECT_EQ(process::WindowSocketDirectory().Probe(
                  {process::WindowSocketName("VerrantSection", ::getpid()), ::getpid()}, connection),
              process::SocketProbe::Connected);
    server.Unregister();
    EXPECT_FALSE(std::filesystem::exists(own));
}

// Another user could leave a listener in the display folder while it was open to others: the
// analysis program sent it its request, took its answer for its own window's and started nothing.
// The peer's user is what counts, not its group: one who shares our group is another user too.
TEST_F(WindowRegistryTest, AnotherUsersListenerIsPassedOverAsNoWindowAndHearsNothing) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can run a process of another user";
    }
    const std::string folder = process::SuiteRuntimeDirectory();
    const auto socketOf = [&folder](pid_t pid) {
        return folder + "/" + process::WindowSocketName("VerrantCalculation", pid);
    };
    using Group = testsupport::OtherUsersListener::Group;
    struct Case {
        const char* what;
        bool fileMadeOurs;
        Group group;
    };
    // Its socket file, then (made ours) only the process listening behind it, is another user's.
    for (const Case& c : {Case{"socket file of another user", false, Group::Theirs},
                          Case{"listener of another user", true, Group::Theirs},
                          Case{"listener of another user in our group", true, Group::Ours}}) {
        SCOPED_TRACE(c.what);
        // Open as an earlier tool may have left it, and closed again by hand, so that the socket
        // is still there when the programs look (closing the folder themselves, they clear away
        // what another user left in it).
        SetFolderModes(0777);
        testsupport::OtherUsersListener listener(socketOf, "OK 0\n", c.group);
        ASSERT_TRUE(listener.IsListening());
        if (c.fileMadeOurs) {
            ASSERT_EQ(::chown(listener.Path().c_str(), ::getuid(), ::getgid()), 0);
        }
        SetFolderModes(0700);
        EXPECT_FALSE(process::FindWindowClass("VerrantCalculation"));
        EXPECT_EQ(process::BringWindowClassToFront("VerrantCalculation"), WindowAnswer::NoWindow);
        EXPECT_EQ(process::SetWindowClassText("VerrantCalculation", 1, "x"), WindowAnswer::NoWindow);
        OwnWindow window;
        process::WindowClassServer server(window);
        ASSERT_TRUE(server.Register("VerrantCalculation")); // passes the other sockets by
        server.Unregister();
        EXPECT_TRUE(fs::exists(listener.Path())) << "not ours to remove";
        const testsupport::OtherUsersListener::Heard heard = listener.Stop();
        EXPECT_EQ(heard.bytes, "");
        if (!c.fileMadeOurs) {
            EXPECT_EQ(heard.connections, 0);
        }
    }
}

// Another user could leave directories, in the display folder while it was open to others, at the
// names a registration takes next: at the temporary name it bound first ("Address already in
// use") or at the registered name, and the window was never found. A temporary name is one nobody
// can foresee, and the registration that closes the folder again clears away what it can.
TEST_F(WindowRegistryTest, AnotherUsersDirectoriesAtTheNamesARegistrationTakesStopNoRegistration) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can run a process of another user";
    }
    const std::string name = process::WindowSocketName("VerrantSection", ::getpid());
    const std::string folder = process::SuiteRuntimeDirectory();
    struct Case {
        std::string entry;
        bool withContents; // never cleared away
    };
    for (const Case& c : {Case{name + ".new", true}, Case{name + ".new", false}, Case{name, false}}) {
        SCOPED_TRACE(c.entry + (c.withContents ? " with contents" : ""));
        const std::string path = folder + "/" + c.entry;
        SetFolderModes(0777);
        ASSERT_EQ(testsupport::RunInChildAsUser([&] {
                      const bool made = ::mkdir(path.c_str(), 0777) == 0;
                      return made && (!c.withContents || ::mkdir((path + "/in").c_str(), 0777) == 0) ? 0 : 1;
                  }),
                  0);
        OwnWindow window;
        process::WindowClassServer server(window);
        ASSERT_TRUE(server.Register("VerrantSection")) << std::strerror(server.RegisterError());
        process::UniqueFd connection;
        EXPECT_EQ(process::WindowSocketDirectory().Probe({name, ::getpid()}, connection),
                  process::SocketProbe::Connected);
        EXPECT_EQ(fs::exists(path + "/in"), c.withContents);
        server.Unregister();
        fs::remove_all(path);
    }
}

// A socket path of exactly an address's size (108 bytes) leaves no room for the terminating NUL:
// such a socket was bound under a name no peer can read back whole.
TEST_F(WindowRegistryTest, SocketPathsAroundTheSizeOfAnAddressAreBoundWholeAndReached) {
    constexpr std::size_t kRoom = sizeof(sockaddr_un{}.sun_path);
    const std::string name = process::WindowSocketName("VerrantSection", ::getpid());
    // Every part of the path but the padding folder's name, whose slash is the first one here.
    const std::size_t fixed =
        (runtime_ + "/" + "/verrant/" + process::DisplayEntryName() + "/" + name).size();
    ASSERT_LT(fixed, kRoom - 8) << "the temporary folder is too long for this test";
    for (std::size_t length = kRoom - 8; length <= kRoom + 1; ++length) {
        SCOPED_TRACE(length);
        const std::string folder = runtime_ + "/" + std::string(length - fixed, 'p');
        ASSERT_TRUE(fs::create_directory(folder));
        ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        ASSERT_EQ(process::SuiteRuntimePath(name).size(), length);
        OwnWindow window;
        process::WindowClassServer server(window);
        ASSERT_TRUE(server.Register("VerrantSection"));
        sockaddr_un bound{};
        socklen_t size = sizeof bound;
        ASSERT_EQ(::getsockname(server.Fd(), reinterpret_cast<sockaddr*>(&bound), &size), 0);
        EXPECT_LE(size, sizeof bound);
        process::UniqueFd connection;
        EXPECT_EQ(process::WindowSocketDirectory().Probe({name, ::getpid()}, connection),
                  process::SocketProbe::Connected);
    }
}

// A registration ends in the folder it was made in, though another folder stands at its path by
// then: the socket's status and removal go through the folder held, never through the path.
TEST_F(WindowRegistryTest, RenamesAndUnregisteringTouchTheFolderMovedAwayAndNotTheOneNowAtItsPath) {
    OwnWindow window;
    process::WindowClassServer server(window);
    ASSERT_TRUE(server.Register("VerrantSection"));
    const process::WindowSocketDirectory held;
    const std::string folder = process::SuiteRuntimeDirectory();
    const std::string name = process::WindowSocketName("VerrantSection", ::getpid());
    const std::string moved = runtime_ + "/moved";
    fs::rename(folder, moved);
    ASSERT_TRUE(fs::create_directory(folder));
    LeaveDeadSocket(folder + "/" + name);
    for (const std::string& place : {folder, moved}) {
        std::ofstream(place + "/fresh.new").put('x');
    }
    EXPECT_TRUE(held.Rename("fresh.new", "fresh"));
    EXPECT_TRUE(fs::exists(moved + "/fresh"));
    EXPECT_TRUE(fs::exists(folder + "/fresh.new"));
    EXPECT_FALSE(fs::exists(folder + "/fresh"));
    server.Unregister();
    EXPECT_FALSE(fs::exists(moved + "/" + name));
    EXPECT_TRUE(fs::exists(folder + "/" + name));
}

} // namespace
