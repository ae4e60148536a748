#include "DocumentTestSupport.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/FileBytes.h"
#include "testsupport/NamedMessage.h"
#include "testsupport/TempDir.h"

#include "analysis/core/CVerrant.h"
#include "common/records/CTextFile.h"

#include <filesystem>
#include <fstream>
#include <grp.h>
#include <set>
#include <sstream>
#include <unistd.h>

using section::PointKind;

namespace fs = std::filesystem;
using torvan::CBlockDoc;
using torvan::CNode;

namespace {

// A writer of n lines of text, standing in for the analysis file writer; with fail set
// it gives up after writing them.
torvan::CBlockDoc::AnalysisWriter LinesWriter(const std::string& text, int count, bool fail = false) {
    return [text, count, fail](torvan::CBlockDoc&, platform::SafeFileWriter& writer) {
        CTextFile file;
        if (!file.Open(writer, CFile::modeCreate | CFile::modeWrite)) {
            return 0;
        }
        try {
            for (int i = 0; i < count; ++i) {
                file.WriteLine(text.c_str());
            }
            file.Close();
        } catch (const CFileException&) {
            return 0;
        }
        return fail ? 0 : 1;
    };
}

} // namespace

class DocumentSaveTest : public DocumentTest {
protected:
    void Save(const std::string& text, int count = 1, int expected = 1) {
        doc_.SetAnalysisWriter(LinesWriter(text, count));
        EXPECT_EQ(doc_.SaveWithBackup(path_.c_str()), expected);
    }
    // The names in the directory: no temporary file may be left beside the document.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    const std::set<std::string> kSaved{"a.slo.BAK", "a.slo"};
    testsupport::TempDir temp_{"doc_save"};
    const fs::path dir_ = temp_.Path();
    const std::string path_ = temp_.File("a.slo");
};

TEST_F(DocumentSaveTest, EachSaveKeepsThePreviousVersionAsBak) {
    doc_.SetModifiedFlag();
    Save("one");
    EXPECT_FALSE(doc_.IsModified());
    EXPECT_FALSE(fs::exists(dir_ / "a.slo.BAK"));
    Save("two");
    Save("three");
    EXPECT_EQ(testsupport::ReadBytes(dir_ / "a.slo"), "three\r\n");
    EXPECT_EQ(testsupport::ReadBytes(dir_ / "a.slo.BAK"), "two\r\n");
    EXPECT_EQ(Names(), kSaved);
    EXPECT_EQ(doc_.Title(), "a");
}

TEST_F(DocumentSaveTest, AFailedWriteLeavesTheFileAndItsBakAsTheyWere) {
    Save("one");
    Save("two");
    doc_.SetModifiedFlag();
    doc_.SetAnalysisWriter(LinesWriter("three", 1, true)); // gives up after writing
    EXPECT_EQ(doc_.SaveWithBackup(path_.c_str()), 0);
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_EQ(testsupport::ReadBytes(dir_ / "a.slo"), "two\r\n");
    EXPECT_EQ(testsupport::ReadBytes(dir_ / "a.slo.BAK"), "one\r\n");
    EXPECT_EQ(Names(), kSaved);
}

// The new file cannot be renamed into place after the old one became the ".BAK": the older
// ".BAK" goes back and the document stays modified.
TEST_F(DocumentSaveTest, AFailedRenameOfTheNewFilePutsTheBakBack) {
    Save("one");
    Save("two");
    doc_.SetModifiedFlag();
    platform::SafeFileWriter::SetStepHookForTesting([](platform::SafeWriteStep step) {
        return step == platform::SafeWriteStep::ReplaceTarget ? EIO : 0;
    });
    Save("three", 1, 0);
    platform::SafeFileWriter::SetStepHookForTesting(nullptr);
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_EQ(testsupport::ReadBytes(dir_ / "a.slo"), "two\r\n");
    EXPECT_EQ(testsupport::ReadBytes(dir_ / "a.slo.BAK"), "one\r\n");
    EXPECT_EQ(Names(), kSaved);
    EXPECT_EQ(sink_.MessageCount(), 1);
}

// Another user of a shared directory plants links at the names a save once used; the
// analysis file is private to its owner and stays so.
TEST_F(DocumentSaveTest, ASaveFollowsNoPlantedLinkAndKeepsAPrivateFilePrivate) {
    Save("one");
    fs::permissions(dir_ / "a.slo", fs::perms::owner_read | fs::perms::owner_write);
    std::ofstream(dir_ / "victim") << "private";
    fs::create_symlink(dir_ / "victim", dir_ / "a.slo.tmp");
    fs::create_symlink(dir_ / "victim", dir_ / "a.slo.BAK");
    Save("two");
    EXPECT_EQ(testsupport::ReadBytes(dir_ / "victim"), "private");
    EXPECT_EQ(testsupport::ReadBytes(dir_ / "a.slo"), "two\r\n");
    EXPECT_EQ(testsupport::ReadBytes(dir_ / "a.slo.BAK"), "one\r\n");
    EXPECT_EQ(fs::status(dir_ / "a.slo").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DocumentSaveTest, ADiskFullDuringTheWriteLosesNothing) {
    Save("one");
    Save("two");
    const std::string path = path_;
    const int result = testsupport::RunInChildWithFileSizeLimit(512, [&path] {
        platform::RecordingSink sink;
        torvan::CBlockDoc doc;
        doc.SetAnalysisWriter(LinesWriter(std::string(60, 'x'), 1000));
        return doc.SaveWithBackup(path.c_str()) == 0 && sink.MessageCount() == 1 ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(testsupport::ReadBytes(dir_ / "a.slo"), "two\r\n");
    EXPECT_EQ(testsupport::ReadBytes(dir_ / "a.slo.BAK"), "one\r\n");
    EXPECT_EQ(Names(), kSaved);
}

TEST_F(DocumentSaveTest, ABackupThatCannotBeMadeAsksWhetherToGoOn) {
    Save("one");
    fs::create_directory(dir_ / "a.slo.BAK");
    fs::create_directory(dir_ / "a.slo.BAK" / "keep"); // a non-empty directory: the rename fails
    sink_.QueueAnswer(IDNO);
    Save("two", 1, 0);
    EXPECT_EQ(testsupport::ReadBytes(dir_ / "a.slo"), "one\r\n");
    EXPECT_EQ(sink_.LastMessageUtf8(),
              testsupport::NamedMessage(
                  u8"すべり線解析ﾌｧｲﾙ(.slo)のﾊﾞｯｸｱｯﾌﾟを作成できません。\n保存処理を続けますか？",
                  dir_ / "a.slo.BAK"));
    sink_.QueueAnswer(IDYES);
    Save("two");
    EXPECT_EQ(testsupport::ReadBytes(dir_ / "a.slo"), "two\r\n");
}

// Saves in a child process with the directory made read-only. Root writes through
// permission bits, so there the child first becomes the unprivileged user "nobody".
TEST_F(DocumentSaveTest, AReadOnlyDirectoryLeavesTheFileAndItsBakAsTheyWere) {
    Save("one");
    Save("two");
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const gid_t kNobody = 65534;
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            _exit(2);
        }
        platform::RecordingSink sink;
        torvan::CBlockDoc doc;
        doc.SetAnalysisWriter(LinesWriter("three", 1));
        _exit(doc.SaveWithBackup(path_.c_str()) == 0 && sink.MessageCount() == 1 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    fs::permissions(dir_, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) {
        GTEST_SKIP() << "running as root without the right to become another user: permission bits cannot "
                        "stop the write here (the other failing-write tests still run)";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(testsupport::ReadBytes(dir_ / "a.slo"), "two\r\n");
    EXPECT_EQ(testsupport::ReadBytes(dir_ / "a.slo.BAK"), "one\r\n");
    EXPECT_EQ(Names(), kSaved);
}

// A document filled and edited through its operations and saved with the analysis file
// writer (no writer plugged in) equals the expected file byte for byte; the next save
// keeps exactly that file as ".BAK".
TEST_F(DocumentSaveTest, AFilledAndEditedDocumentIsSavedByteForByte) {
    doc_.SetAnalysisTitle(CString(u8"編集した断面"));
    doc_.SetSectionFile("edited.sec");
    doc_.SetDispFile("edited.dis");
    doc_.Settings().m_nMethod = CBlockDoc::kPolynomial;
    doc_.Settings().m_dGamma = 18.0;
    doc_.Settings().m_dCohesion = 10.0;
    doc_.Settings().m_dPhi = 25.0;
    doc_.Settings().m_dVectorScale = 200.0;
    doc_.ImportPointRun({{0, 20}, {20, 20}, {40, 10}, {60, 0}, {80, 0}});
    doc_.InsertPoint(10, 20, PointKind::kLeftBoundary); // B-1
    doc_.InsertPoint(70, 0, PointKind::kRightBoundary); // B-2
    doc_.InsertPoint(40, 0, PointKind::kInnerBoundary); // B-3
    ASSERT_EQ(doc_.BoundaryPoints().GetCount(), 3);
    double width = 0;
    double height = 0;
    doc_.GetModelExtent(width, height);
    const double xs[2] = {30.0, 50.0};
    const double betas[2] = {1.0, 0.5};
    doc_.MakeVerticalBlockLines(xs, betas, 2);
    const std::vector<std::vector<DPoint>> slipLines = {{{10, 20}, {40, 0}, {70, 0}},
                                                        {{40, 0}, {55, -5}, {70, 0}}};
    for (const std::vector<DPoint>& points : slipLines) {
        auto* line = new torvan::CVerrant;
        for (const DPoint& p : points) {
            line->x.push_back(p.x);
            line->y.push_back(p.y);
        }
        line->pointCount = 3;
        for (int i = 0; i < 3; ++i) {
            line->boundary[i] = static_cast<CNode*>(doc_.BoundaryPoints()[static_cast<WORD>(i)]);
        }
        doc_.AddSlipLine(line);
    }
    doc_.ResetMarks();
    // Edits: a new left boundary point switches B-1 off (a slip line keeps it), the
    // second slip line is selected and deleted, a ground point goes.
    doc_.InsertPoint(12, 20, PointKind::kLeftBoundary); // B-4
    doc_.SelectSlipLinesInRect(30, -10, 80, 20);
    static_cast<CNode*>(doc_.GroundPoints()[2])->state = CNode::kSelected;
    doc_.DeleteSelection();
    ASSERT_EQ(doc_.SlipLines().GetCount(), 1);
    ASSERT_EQ(doc_.BoundaryPoints().GetCount(), 4);
    ASSERT_EQ(doc_.GroundLines().GetCount(), 3);

    ASSERT_EQ(doc_.SaveWithBackup(path_.c_str()), 1);
    std::string expected = testsupport::ReadBytes(fs::path(VERRANT_TEST_DATA_DIR) / "edited_expected.slo");
    EXPECT_EQ(testsupport::ReadBytes(dir_ / "a.slo"), expected);
    doc_.Settings().m_dPhi = 30.0;
    ASSERT_EQ(doc_.SaveWithBackup(path_.c_str()), 1);
    EXPECT_EQ(testsupport::ReadBytes(dir_ / "a.slo.BAK"), expected);
    EXPECT_NE(testsupport::ReadBytes(dir_ / "a.slo"), expected);
}
