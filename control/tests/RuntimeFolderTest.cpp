// The base menu and the programs it starts in a runtime folder whose socket paths are longer
// than a socket address holds, and a window the registry cannot take said at once.

#include "BaseMenuFixture.h"

#include "common/process/CNamedMutex.h"
#include "common/process/RuntimeDirectory.h"
#include "common/process/WindowClassClient.h"
#include "common/process/WindowSocketDirectory.h"
#include "platform/core/CodePage.h"
#include "testsupport/FileBytes.h"

#include <QMainWindow>
#include <QPushButton>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace basnev_test {
namespace {

namespace fs = std::filesystem;
using platform::Utf8;

constexpr int kSlipAnalysisButton = 106;
constexpr std::size_t kRuntimeFolderLength = 90;

// The analysis program the base menu starts: the one linked beside this test.
fs::path AnalysisProgram() {
    return fs::canonical("/proc/self/exe").parent_path() / "torvan";
}

// The running children of this process started from that program.
std::vector<pid_t> ChildrenOf(const fs::path& program) {
    std::vector<pid_t> children;
    const fs::path target = fs::canonical(program);
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::error_code error;
        const std::string stat = testsupport::ReadBytes(entry.path() / "stat");
        const std::size_t close = stat.rfind(')');
        if (fs::read_symlink(entry.path() / "exe", error) == target && close != std::string::npos &&
            std::stoi(stat.substr(stat.find(' ', close + 2) + 1)) == ::getpid()) {
            children.push_back(std::stoi(name));
        }
    }
    return children;
}

class RuntimeFolderTest : public BaseMenuTest {
protected:
    void SetUp() override {
        BaseMenuTest::SetUp();
        // A folder as a system may give it: its sockets' paths do not fit in an address.
        std::string folder = runtime_.Path().string() + "/";
        folder += std::string(kRuntimeFolderLength - folder.size(), 'r');
        ASSERT_EQ(folder.size(), kRuntimeFolderLength);
        ASSERT_TRUE(fs::create_directory(folder));
        ::chmod(folder.c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
    void TearDown() override {
        for (pid_t child : ChildrenOf(AnalysisProgram())) {
            ::kill(child, SIGKILL);
        }
        SpinUntil([] { return ChildrenOf(AnalysisProgram()).empty(); });
        BaseMenuTest::TearDown();
    }
};

// With the runtime folder longer than about 53 characters the base menu registered no window
// and said nothing, and the analysis program it started stopped at "基本ﾒﾆｭｰｳｨﾝﾄﾞｳが見つかりません。".
TEST_F(RuntimeFolderTest, TheAnalysisButtonOpensTheSampleInTheAnalysisProgramThatFindsTheBaseMenu) {
    for (const char* sample : {"sample.sec", "sample.dis", "sample.slo"}) {
        fs::copy_file(fs::path(BASNEV_SAMPLE_DIR) / sample, DataFile(sample));
    }
    // The base menu's name, as its start takes it before the window opens.
    CNamedMutex instance;
    ASSERT_EQ(instance.Create("Verrant BASNEV 01"), CNamedMutex::CreateResult::Created);
    OpenBaseMenu();
    EXPECT_EQ(sink_->MessageCount(), 0) << sink_->LastMessageUtf8();
    SetSlotUtf8(kSectionSlot, DataFile("sample.sec"));
    SetSlotUtf8(kMeasurementSlot, DataFile("sample.dis"));
    SetSlotUtf8(kAnalysisSlot, DataFile("sample.slo"));
    Button(kSlipAnalysisButton)->click();

    // Past the check for the base menu, the program holds its name and registers its window;
    // the file it opened enters its recent files.
    const std::string torvanSettings = DataFile("verrant/torvan.INI");
    const bool opened = SpinUntil(
        [&] {
            return CNamedMutex::Exists("Verrant TORVAN 01") &&
                   process::FindWindowClass("VerrantCalculation") &&
                   platform::Cp932ToUtf8(testsupport::ReadBytes(torvanSettings))
                           .find(DataFile("sample.slo")) != std::string::npos;
        },
        60000);
    ASSERT_TRUE(opened) << "the analysis program did not come up on the sample: held "
                        << CNamedMutex::Exists("Verrant TORVAN 01") << ", window "
                        << process::FindWindowClass("VerrantCalculation") << ", settings "
                        << testsupport::ReadBytes(torvanSettings) << ", running "
                        << ChildrenOf(AnalysisProgram()).size();
    // The base menu sees it running.
    EXPECT_TRUE(basnev::CMainFrame::IsProcessingProgramOpen());

    const std::vector<pid_t> children = ChildrenOf(AnalysisProgram());
    ASSERT_EQ(children.size(), 1u);
    ::kill(children.front(), SIGTERM);
    EXPECT_TRUE(SpinUntil([] { return !CNamedMutex::Exists("Verrant TORVAN 01"); }, 30000));
    EXPECT_FALSE(basnev::CMainFrame::IsProcessingProgramOpen());
    EXPECT_EQ(sink_->MessageCount(), 0) << sink_->LastMessageUtf8();
}

// A window the registry could not take used to be left unseen without a word, and then named
// only the folder, not the directory another user could have left at its socket's name.
TEST_F(RuntimeFolderTest, AWindowTheRegistryCannotTakeIsSaidWithTheFileInItsWayAndTheBaseMenuRunsOn) {
    const std::string socket =
        process::SuiteRuntimePath(process::WindowSocketName("VerrantControl", ::getpid()));
    ASSERT_FALSE(socket.empty());
    ASSERT_TRUE(fs::create_directory(socket));
    OpenBaseMenu();
    EXPECT_EQ(sink_->MessagesUtf8(),
              std::vector<std::string>{socket + Utf8(u8"\n作業ﾃﾞｨﾚｸﾄﾘにｳｨﾝﾄﾞｳを登録できません (") +
                                       std::strerror(EISDIR) + ")"});
    EXPECT_TRUE(Frame()->MainWindow()->isVisible());
    EXPECT_FALSE(process::FindWindowClass("VerrantControl"));
}

} // namespace
} // namespace basnev_test
