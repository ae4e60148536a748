// Start-up beside the base menu, the files of the command line and the hand-back of the
// saved analysis file at exit.

#include "AppFixture.h"
#include "RunningCopy.h"
#include "testsupport/FileBytes.h"
#include "testsupport/LineEndFolder.h"
#include "testsupport/NamedMessage.h"

#include "common/process/BaseMenuExchange.h"
#include "common/process/RuntimeDirectory.h"
#include "common/process/WindowClassServer.h"
#include "common/process/WindowSocketDirectory.h"
#include "platform/core/CodePage.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace torvan_test {
namespace {

using platform::Utf8;

const char kInstanceName[] = "Verrant TORVAN 01";
// The analysis file the base menu named before the run.
constexpr char8_t kEarlierAnalysis[] = u8"/d/以前の.slo";

TEST_F(TorvanAppTest, WithoutTheBaseMenuNothingStartsAndNothingIsHeld) {
    const struct {
        const char* what;
        bool window;
        bool mutex;
    } cases[] = {{"nothing", false, false}, {"window only", true, false}, {"mutex only", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        process_test::FakeBaseMenu window;
        if (c.window) {
            ASSERT_TRUE(window.Start());
        }
        CNamedMutex mutex;
        if (c.mutex) {
            ASSERT_EQ(mutex.Create("Verrant BASNEV 01"), CNamedMutex::CreateResult::Created);
        }
        sink_->Clear();
        EXPECT_FALSE(Start({DataFile("sample.slo")}));
        EXPECT_EQ(sink_->MessagesUtf8(),
                  std::vector<std::string>{Utf8(u8"基本ﾒﾆｭｰｳｨﾝﾄﾞｳが見つかりません。")});
        EXPECT_EQ(Frame(), nullptr);
        EXPECT_TRUE(Documents().empty());
        EXPECT_EQ(Close(), torvan::CTorvanApp::kRefusedExitCode);
        EXPECT_FALSE(CNamedMutex::Exists(kInstanceName));
        // The base menu's own name was only looked at, never taken.
        if (c.mutex) {
            EXPECT_TRUE(mutex.IsHeld());
        } else {
            EXPECT_FALSE(CNamedMutex::Exists("Verrant BASNEV 01"));
        }
    }
}

TEST_F(TorvanAppTest, ASecondStartBringsTheRunningCopyForwardInsteadOfAWindow) {
    StartBaseMenu();
    CNamedMutex first;
    ASSERT_EQ(first.Create(kInstanceName), CNamedMutex::CreateResult::Created);
    process_test::RunningCopy copy;
    process::WindowClassServer server(copy);
    ASSERT_TRUE(server.Register("VerrantCalculation"));
    sink_->QueueAnswer(IDYES); // run a second copy?
    EXPECT_FALSE(Start({DataFile("sample.slo")}));
    EXPECT_EQ(copy.raised, 1);
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(Close(), 0);
    EXPECT_FALSE(CNamedMutex::Exists("Verrant TORVAN 02"));
}

TEST_F(TorvanAppTest, TheBaseMenusFilesOpenAndNothingSavedLeavesItsSlotAlone) {
    ASSERT_TRUE(StartWithBaseMenu(SampleArguments(), Utf8(kEarlierAnalysis)));
    EXPECT_TRUE(CNamedMutex::Exists(kInstanceName));
    ASSERT_EQ(Documents().size(), 1u);
    // The reader took the files without asking: they are the ones the analysis file names.
    EXPECT_EQ(Documents()[0]->Model().GroundPoints().GetCount(), 45) << sink_->LastMessageUtf8();
    EXPECT_EQ(sink_->MessageCount(), 0) << sink_->LastMessageUtf8();
    EXPECT_EQ(Close(), 0);
    EXPECT_EQ(SlotUtf8(process::kAnalysisSlot), Utf8(kEarlierAnalysis));
    EXPECT_EQ(sink_->MessageCount(), 0);
    EXPECT_FALSE(CNamedMutex::Exists(kInstanceName));
}

TEST_F(TorvanAppTest, ANewFileOfTheCommandLineIsSavedUnderItsNameAndHandedBack) {
    const std::string created = DataFile(u8"新しい 解析.slo");
    ASSERT_TRUE(StartWithBaseMenu({"@", created, DataFile("sample.sec"), DataFile("sample.dis")},
                                  Utf8(kEarlierAnalysis)));
    ASSERT_EQ(Documents().size(), 1u);
    torvan::CTorvanDoc* document = Documents()[0];
    EXPECT_EQ(document->GetPathName(), CString(platform::Utf8ToCp932(created).c_str()));
    EXPECT_EQ(document->Model().GroundPoints().GetCount(), 45);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::u8path(created)));

    sink_->QueueAnswer(IDYES); // "...\n更新してもよろしいですか？"
    Frame()->RouteCommand(ID_FILE_SAVE);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(created)));
    EXPECT_EQ(Close(), 0);
    EXPECT_EQ(SlotUtf8(process::kAnalysisSlot), created);
    EXPECT_EQ(sink_->LastMessageUtf8(), Utf8(u8"基本ﾒﾆｭｰの参照ﾌｧｲﾙ名を変更します"));
}

// Named relative to the shell's folder, the file to be made keeps that folder: the save made
// after the working directory changed lands there.
TEST_F(TorvanAppTest, ANewFileNamedRelativeIsSavedInTheFolderItWasNamedIn) {
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::u8path(DataFile("")));
    const std::string folder = std::filesystem::current_path().string() + "/";
    const bool begun = StartWithBaseMenu({"@", Utf8(u8"相対.slo"), "sample.sec", "sample.dis"});
    std::filesystem::current_path(started);
    ASSERT_TRUE(begun);
    ASSERT_EQ(Documents().size(), 1u);
    EXPECT_EQ(Documents()[0]->Model().Directory(), CString(platform::Utf8ToCp932(folder).c_str()));
    sink_->QueueAnswer(IDYES); // "...\n更新してもよろしいですか？"
    Frame()->RouteCommand(ID_FILE_SAVE);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(DataFile(u8"相対.slo"))))
        << sink_->LastMessageUtf8();
    EXPECT_EQ(Close(), 0);
}

// An analysis in a folder whose name holds line ends opens and saves as any other, but neither
// the recent files nor the kept folder put the name's lines into the settings file.
TEST_F(TorvanAppTest, AnAnalysisInAFolderWithLineEndsOpensAndSavesButTheSettingsNeverTakeItsName) {
    StartBaseMenu();
    ASSERT_TRUE(Start({}));
    EXPECT_EQ(Close(), 0);
    const std::vector<std::string> keys = testsupport::LineEndFolder::KeysOf(SettingsFile());
    const testsupport::LineEndFolder folder(data_.Path(),
                                            {"data/sample.slo", "data/sample.sec", "data/sample.dis"});
    const std::string analysis = folder.File("sample.slo");
    const auto before = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(analysis, before);

    ASSERT_TRUE(Start({analysis, folder.File("sample.sec"), folder.File("sample.dis")}));
    ASSERT_EQ(Documents().size(), 1u);
    EXPECT_EQ(Documents()[0]->Model().GroundPoints().GetCount(), 45) << sink_->LastMessageUtf8();
    sink_->QueueAnswer(IDYES); // "...\n更新してもよろしいですか？"
    Frame()->RouteCommand(ID_FILE_SAVE);
    EXPECT_GT(std::filesystem::last_write_time(analysis), before) << sink_->LastMessageUtf8();
    EXPECT_EQ(TheApp().RecentFiles().GetSize(), 0);
    EXPECT_EQ(Close(), 0);
    EXPECT_TRUE(testsupport::LineEndFolder::HoldsOnly(SettingsFile(), keys));
}

// The analysis file names its references one a line, read back without trailing blanks: a
// new analysis on a section model whose name (or folder's name) holds a line end, or whose
// name ends in a blank or tab, is refused when saved, naming that part, before anything is
// written; the document stays as it was (its reference named whole, also where the save
// beside it would name it by its file's name alone; a changed analysis still changed, so that
// closing asks) and the base menu is handed nothing. Other characters a line holds are
// written as they are.
TEST_F(TorvanAppTest, ANewAnalysisOnAReferenceWithALineEndIsNotSavedButOneWithATabIs) {
    const testsupport::LineEndFolder folder(data_.Path(), {"data/sample.sec"});
    const std::string lineEndName = "a\nb.sec";
    std::filesystem::create_directory(DataFile("sub"));
    for (const std::string& name :
         {lineEndName, "sub/" + lineEndName, std::string("b.sec "), std::string("c.sec\t")}) {
        std::filesystem::copy_file(DataFile("sample.sec"), DataFile(name));
    }
    const std::string refusal = Utf8(u8"使用できない文字が含まれています");
    const std::string created = DataFile(u8"新しい 解析.slo");
    const std::string overwrite = created + Utf8(u8"\n更新してもよろしいですか？");
    const struct {
        std::string section;
        std::string message;
        std::string savedAs; // empty: saved under its own name
    } cases[] = {
        {DataFile(lineEndName), lineEndName + Utf8(u8"\nﾌｧｲﾙ名に") + refusal, ""},
        {DataFile("sub/" + lineEndName), lineEndName + Utf8(u8"\nﾌｧｲﾙ名に") + refusal,
         DataFile("sub/new.slo")},
        {folder.File("sample.sec"), folder.Path().filename().string() + Utf8(u8"\nﾌｫﾙﾀﾞ名に") + refusal, ""},
        {DataFile("b.sec "), "b.sec " + Utf8(u8"\nﾌｧｲﾙ名に") + refusal, ""},
        {DataFile("c.sec\t"), "c.sec\t" + Utf8(u8"\nﾌｧｲﾙ名に") + refusal, ""},
    };
    StartBaseMenu(Utf8(kEarlierAnalysis));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        ASSERT_TRUE(Start({"@", created, c.section, DataFile("sample.dis")}));
        ASSERT_EQ(Documents().size(), 1u);
        torvan::CTorvanDoc* document = Documents()[0];
        ASSERT_EQ(document->Model().GroundPoints().GetCount(), 45) << sink_->LastMessageUtf8();
        document->Model().SetModifiedFlag();
        const std::string caption = CaptionOf(document);
        sink_->Clear();
        if (c.savedAs.empty()) {
            sink_->QueueAnswer(IDYES); // "...\n更新してもよろしいですか？"
            Frame()->RouteCommand(ID_FILE_SAVE);
        } else {
            AnswerFileDialog(c.savedAs);
            Frame()->RouteCommand(ID_FILE_SAVE_AS);
        }
        const std::vector<std::string> said = c.savedAs.empty()
                                                  ? std::vector<std::string>{overwrite, c.message}
                                                  : std::vector<std::string>{c.message};
        EXPECT_EQ(sink_->MessagesUtf8(), said);
        for (const std::string& written : {created, c.savedAs}) {
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::u8path(written)));
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::u8path(written + ".BAK")));
        }
        EXPECT_EQ(document->Model().SectionFile().GetString(), c.section);
        EXPECT_TRUE(document->Model().IsModified());
        EXPECT_EQ(CaptionOf(document), caption);
        EXPECT_EQ(TheApp().RecentFiles().GetSize(), 0);
        sink_->Clear();
        sink_->QueueAnswer(IDNO); // the closing question: leave without saving
        EXPECT_EQ(Close(), 0);
        EXPECT_EQ(sink_->MessagesUtf8(),
                  std::vector<std::string>{caption + Utf8(u8" に行った変更を保存しますか?")});
        EXPECT_EQ(SlotUtf8(process::kAnalysisSlot), Utf8(kEarlierAnalysis));
    }

    // A tab, '\\', ';' and '=' end no line: such a name is written as it is.
    const std::string kept = DataFile("a\tb\\c;d=e.sec");
    std::filesystem::copy_file(DataFile("sample.sec"), kept);
    ASSERT_TRUE(Start({"@", created, kept, DataFile("sample.dis")}));
    sink_->QueueAnswer(IDYES); // "...\n更新してもよろしいですか？"
    Frame()->RouteCommand(ID_FILE_SAVE);
    EXPECT_NE(testsupport::ReadBytes(std::filesystem::u8path(created)).find("SEFIL     " + kept + "\r\n"),
              std::string::npos)
        << sink_->LastMessageUtf8();
    EXPECT_EQ(Close(), 0);
}

TEST_F(TorvanAppTest, BadCommandLinesLeaveAnEmptyWindow) {
    StartBaseMenu();
    std::filesystem::create_directory(DataFile("folder.slo"));
    data_.Write("broken.slo", "not an analysis file\r\n");
    const std::string notFound = Utf8(u8"\nﾌｧｲﾙが見つかりません");
    const struct {
        std::vector<std::string> args;
        std::string message; // empty: none
    } cases[] = {
        {{DataFile("missing.slo")}, DataFile("missing.slo") + notFound},
        {{DataFile("folder.slo")},
         Utf8(u8"ﾌｧｲﾙを開く際にｴﾗｰが発生しました(ｴﾗｰ番号5)\n ") + DataFile("folder.slo")},
        {{DataFile("broken.slo")},
         testsupport::NamedMessage(u8"解析ﾌｧｲﾙの形式エラーのため、読み込みできません",
                                   DataFile("broken.slo"))},
        {{"@"}, ""},
        {{"@", DataFile("notes.txt")}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        sink_->Clear();
        ASSERT_TRUE(Start(c.args));
        EXPECT_NE(Frame(), nullptr);
        EXPECT_TRUE(Documents().empty());
        EXPECT_EQ(sink_->LastMessageUtf8(), c.message);
        EXPECT_EQ(Close(), 0);
    }
}

// A window the registry could not take used to leave the program unseen without a word, and then
// named only the folder, not the directory another user could have left at its socket's name.
TEST_F(TorvanAppTest, AWindowTheRegistryCannotTakeIsSaidWithTheFileInItsWayAndTheProgramRunsOn) {
    const std::string socket =
        process::SuiteRuntimePath(process::WindowSocketName("VerrantCalculation", ::getpid()));
    ASSERT_FALSE(socket.empty());
    ASSERT_TRUE(std::filesystem::create_directory(socket));
    ASSERT_TRUE(StartWithBaseMenu({}));
    EXPECT_EQ(sink_->MessagesUtf8(),
              std::vector<std::string>{socket + Utf8(u8"\n作業ﾃﾞｨﾚｸﾄﾘにｳｨﾝﾄﾞｳを登録できません (") +
                                       std::strerror(EISDIR) + ")"});
    EXPECT_NE(Frame(), nullptr);
    EXPECT_EQ(Close(), 0);
}

} // namespace
} // namespace torvan_test
