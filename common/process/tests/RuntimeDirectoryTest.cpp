// Runtime names that another user took first: the start-up check names the path and the
// program ends with a non-zero status, in a child process as a program would. The squats are
// the shapes a taken name has: a symbolic link, a file, a lock file that is not ours to open,
// and, where the tests run as the superuser, a lock file that another user's process holds.

#include "common/process/RuntimeDirectory.h"
#include "common/process/CNamedMutex.h"
#include "common/process/InstanceControl.h"
#include "platform/core/RecordingSink.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/TempDir.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct StartResult {
    int exitCode = -1;
    std::string message; // UTF-8, the last message shown
};

// Runs the programs' start-up checks in a child (as a user without the superuser's rights when
// asked) and collects its message and status.
StartResult RunStartUpInChild(bool asUser = false) {
    int pipeEnds[2];
    EXPECT_EQ(::pipe(pipeEnds), 0);
    const auto startUp = [&pipeEnds] {
        ::close(pipeEnds[0]);
        platform::RecordingSink sink;
        int code = 0;
        if (!process::ConfirmSuiteRuntimeDirectory() || !CheckDoubleStart("Verrant", "SQUAT", FALSE)) {
            code = process::kRuntimeDirectoryExitCode;
        }
        const std::string text = sink.LastMessageUtf8();
        (void)!::write(pipeEnds[1], text.data(), text.size());
        return code;
    };
    const pid_t child = asUser ? testsupport::StartChildAsUser(startUp) : ::fork();
    if (child == 0) {
        ::_exit(startUp());
    }
    ::close(pipeEnds[1]);
    StartResult result;
    char buffer[1024];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        result.message.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class RuntimeDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1); }
    std::string Suite() const { return dir_ + "/verrant"; }
    // Gives the runtime folder, the suite's and the display's that mode (named without a look at
    // them, which would close them again).
    void OpenFolders(mode_t mode) const {
        for (const std::string& folder : {dir_, Suite(), Suite() + "/" + process::DisplayEntryName()}) {
            ::chmod(folder.c_str(), mode);
        }
    }
    testsupport::TempDir temp_{"vrun"};
    const std::string dir_ = temp_.Path().string();
};

TEST_F(RuntimeDirectoryTest, ATakenDirectoryIsNamedAndTheProgramEndsWithAFailure) {
    struct Squat {
        const char* what;
        std::function<void(const std::string& suite, const std::string& other)> plant;
        std::string reason;
    };
    const Squat squats[] = {
        {"symbolic link",
         [](const std::string& suite, const std::string& other) {
             fs::create_directory_symlink(other, suite);
         },
         platform::Utf8(u8"ｼﾝﾎﾞﾘｯｸﾘﾝｸです")},
        {"dangling link",
         [](const std::string& suite, const std::string& other) {
             fs::create_symlink(other + "/none", suite);
         },
         platform::Utf8(u8"ｼﾝﾎﾞﾘｯｸﾘﾝｸです")},
        {"file", [](const std::string& suite, const std::string&) { fclose(fopen(suite.c_str(), "w")); },
         platform::Utf8(u8"ﾃﾞｨﾚｸﾄﾘではありません")},
    };
    for (const Squat& squat : squats) {
        SCOPED_TRACE(squat.what);
        const std::string other = dir_ + "/other";
        fs::create_directory(other);
        squat.plant(Suite(), other);
        const StartResult result = RunStartUpInChild();
        EXPECT_EQ(result.exitCode, process::kRuntimeDirectoryExitCode);
        EXPECT_EQ(result.message,
                  Suite() + "\n" + platform::Utf8(u8"作業ﾃﾞｨﾚｸﾄﾘを使用できません (") + squat.reason + ")");
        EXPECT_TRUE(fs::is_empty(other)); // nothing was made through the link
        fs::remove_all(Suite());
        fs::remove_all(other);
    }
}

TEST_F(RuntimeDirectoryTest, ADirectoryOfOursOpenToOthersIsClosedAndUsed) {
    fs::create_directory(Suite());
    fs::permissions(Suite(), fs::perms::all);
    const StartResult result = RunStartUpInChild();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(fs::status(Suite()).permissions(), fs::perms::owner_all);
}

TEST_F(RuntimeDirectoryTest, ALockFileThatCannotBeOpenedIsNamed) {
    const std::string lock = process::SuiteRuntimeDirectory() + "/Verrant SQUAT 01.lock";
    fs::create_symlink(dir_ + "/elsewhere", lock);
    const StartResult result = RunStartUpInChild();
    EXPECT_EQ(result.exitCode, process::kRuntimeDirectoryExitCode);
    EXPECT_EQ(result.message,
              lock + "\n" + platform::Utf8(u8"排他制御ﾌｧｲﾙを作成できません (") + std::strerror(ELOOP) + ")");
    EXPECT_FALSE(fs::exists(dir_ + "/elsewhere"));
}

// The root folder as the runtime folder was named "//verrant".
TEST_F(RuntimeDirectoryTest, TheRootFolderAsTheRuntimeFolderIsNamedWithOneSlash) {
    ::setenv("XDG_RUNTIME_DIR", "/", 1);
    const StartResult result = RunStartUpInChild(true); // one who may make nothing there
    EXPECT_EQ(result.exitCode, process::kRuntimeDirectoryExitCode);
    EXPECT_EQ(result.message.substr(0, result.message.find('\n')), "/verrant");
}

// A lock file another user left in the folder while it was open to others passed, held by that
// user's process, for a running copy of ours (and was taken as ours when free). Where the folder
// was closed again by hand, so that it is still there, it is named as a lock file that cannot be
// made and why, and stands for no program of ours.
TEST_F(RuntimeDirectoryTest, AnotherUsersLockFileIsNamedAndHeldByNoProgramOfOurs) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can run a process of another user";
    }
    const std::string folder = process::SuiteRuntimeDirectory();
    OpenFolders(0777);
    const std::string lock = folder + "/Verrant SQUAT 01.lock";
    int ready[2];
    int stop[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(stop), 0);
    const pid_t holder = testsupport::StartChildAsUser([&] {
        ::close(stop[1]);
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0666);
        struct flock whole {};
        whole.l_type = F_WRLCK;
        const char held = fd >= 0 && ::fchmod(fd, 0666) == 0 && ::fcntl(fd, F_OFD_SETLK, &whole) == 0;
        char end = 0;
        return ::write(ready[1], &held, 1) == 1 && ::read(stop[0], &end, 1) == 0 ? 0 : 1;
    });
    ::close(ready[1]);
    ::close(stop[0]);
    char held = 0;
    EXPECT_TRUE(::read(ready[0], &held, 1) == 1 && held);
    OpenFolders(0700);
    EXPECT_FALSE(CNamedMutex::Exists("Verrant SQUAT 01"));
    const StartResult result = RunStartUpInChild();
    EXPECT_EQ(result.exitCode, process::kRuntimeDirectoryExitCode);
    EXPECT_EQ(result.message,
              lock + "\n" + platform::Utf8(u8"排他制御ﾌｧｲﾙを作成できません (他のﾕｰｻﾞｰのﾌｧｲﾙです)"));
    ::close(stop[1]);
    ::close(ready[0]);
    int status = -1;
    ::waitpid(holder, &status, 0);
    EXPECT_EQ(status, 0);
}

// What another user left in the display folder while it was open to others stopped every later
// start: a lock file at the program's name ("排他制御ﾌｧｲﾙを作成できません"). The start that closes the
// folder again removes what others left there, each entry itself, never what a link names; a
// directory with contents is passed by, and nothing of ours goes.
TEST_F(RuntimeDirectoryTest, WhatAnotherUserLeftGoesWhenAStartClosesTheFolder) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can run a process of another user";
    }
    const std::string folder = process::SuiteRuntimeDirectory();
    const std::string ours = folder + "/ours";
    std::ofstream(ours) << "kept";
    OpenFolders(0777);
    ASSERT_EQ(testsupport::RunInChildAsUser([&] {
                  const int lock =
                      ::open((folder + "/Verrant SQUAT 01.lock").c_str(), O_RDWR | O_CREAT, 0666);
                  const bool made = lock >= 0 && ::close(lock) == 0 &&
                                    ::mkdir((folder + "/empty").c_str(), 0777) == 0 &&
                                    ::mkdir((folder + "/full").c_str(), 0777) == 0 &&
                                    ::mkdir((folder + "/full/in").c_str(), 0777) == 0 &&
                                    ::symlink(ours.c_str(), (folder + "/link").c_str()) == 0 &&
                                    ::symlink(folder.c_str(), (folder + "/folder").c_str()) == 0;
                  return made ? 0 : 1;
              }),
              0);
    const StartResult result = RunStartUpInChild();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    struct stat lock {};
    ASSERT_EQ(::lstat((folder + "/Verrant SQUAT 01.lock").c_str(), &lock), 0);
    EXPECT_EQ(lock.st_uid, ::getuid()) << "the start's own lock file";
    for (const char* gone : {"empty", "link", "folder"}) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder + "/" + gone))) << gone;
    }
    EXPECT_TRUE(fs::exists(folder + "/full/in"));
    std::ifstream kept(ours);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}

} // namespace
