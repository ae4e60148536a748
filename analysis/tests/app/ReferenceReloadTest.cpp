// "ﾌｧｲﾙ更新" of the title and reference files dialog: the two reference files read again
// replace the open analysis only when both were read whole.

#include "TorvanViewProgram.h"

#include "analysis/app/CBlockView.h"
#include "analysis/app/CTitleRefDlg.h"
#include "analysis/app/CTorvanDoc.h"
#include "analysis/app/SlipLineTreeDlg.h"

#include "analysis/core/AnalysisRun.h"
#include "analysis/core/CNode.h"
#include "platform/ui/DialogScript.h"
#include "testsupport/FileBytes.h"

#include <gtest/gtest.h>
#include <string>

namespace torvan {
namespace {

void ExpectSameRange(const section::WorldRange& actual, const section::WorldRange& expected) {
    EXPECT_EQ(actual.xmin, expected.xmin);
    EXPECT_EQ(actual.xmax, expected.xmax);
    EXPECT_EQ(actual.ymin, expected.ymin);
    EXPECT_EQ(actual.ymax, expected.ymax);
}

// The text with its first from replaced by to.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class ReferenceReloadTest : public TorvanWindowTest<testsupport::RecordingSinkTest> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ProgramViewTest::SetUp());
        ASSERT_TRUE(TorvanViewProgram::OpenSampleCopy(*document_, dir_)) << sink_.LastMessageUtf8();
        InitialUpdate();
    }
    // The analysis as a save would write it, names and all.
    std::string Written() {
        const std::string path = dir_.File("written.slo");
        EXPECT_EQ(Model().WriteSloFile(path.c_str()), 1);
        return dir_.Read("written.slo");
    }
    // "ﾌｧｲﾙ更新" pressed with the title and reference files typed (empty: as shown).
    void UpdateFiles(const std::string& title = "", const std::string& disp = "",
                     const std::string& sec = "") {
        platform::DialogScript::Queue([title, disp, sec](CDialog& dialog) {
            if (!title.empty()) {
                dialog.SetDlgItemText(CTitleRefDlg::kTitle, CString(title.c_str()));
            }
            if (!disp.empty()) {
                dialog.SetDlgItemText(CTitleRefDlg::kDispFile, CString(disp.c_str()));
            }
            if (!sec.empty()) {
                dialog.SetDlgItemText(CTitleRefDlg::kSectionFile, CString(sec.c_str()));
            }
            dialog.RouteCommand(CTitleRefDlg::kUpdateButton);
        });
        view_->OnTitleAndRefFiles();
    }

    testsupport::TempDir dir_{"reference reload"};
};

// Cut short, damaged or missing after the analysis was opened, a reference file is named and
// refused: the analysis keeps its boundary points, vectors, exclusions and slip line, its
// names, the view its range and selection, and the close question has nothing to write. Other
// files read whole replace the analysis as clearing it and reading them does, also in what a
// save does not write.
TEST_F(ReferenceReloadTest, ARefusedReloadLeavesTheAnalysisAsItWas) {
    ASSERT_EQ(AnalysisRun(Model(), nullptr).RunPolygonMethod(0, 1), 1) << sink_.LastMessageUtf8();
    Model().SetModifiedFlag(false); // as saved
    SlipLineTreeDlg* tree = view_->TreeDialog();
    ASSERT_NE(tree, nullptr);
    tree->FillTree();
    CNode* left = Model().FindBoundaryPoint(section::PointKind::kLeftBoundary);
    ASSERT_NE(left, nullptr);
    left->state = 1;
    view_->Selection().AddTail(left);
    const std::string analysis = Written();
    ASSERT_NE(analysis.find("BOUND    2"), std::string::npos);
    ASSERT_NE(analysis.find("EXCPT    8"), std::string::npos);
    ASSERT_NE(analysis.find("QOBRE    1"), std::string::npos);
    const section::WorldRange range = view_->DrawRange();
    const std::string dis = dir_.Read("sample.dis");
    const std::string sec = dir_.Read("sample.sec");
    const struct {
        const char* what;
        const char* file;
        std::string bytes; // written over the file; empty: the file typed in the dialog is missing
        std::string named;
    } cases[] = {
        {"measurements: 26 of 48 lines", "sample.dis", testsupport::FirstLines(dis, 26),
         dir_.File("sample.dis")},
        {"section model: cut before SITE", "sample.sec", sec.substr(0, sec.find("SITE")),
         dir_.File("sample.sec")},
        {"measurements: missing", "missing.dis", "", dir_.File("missing.dis")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.bytes.empty()) {
            testsupport::WriteBytes(dir_.File(c.file), c.bytes);
        }
        sink_.Clear();
        UpdateFiles("", c.bytes.empty() ? c.file : "");
        EXPECT_NE(sink_.LastMessageUtf8().find(c.named), std::string::npos) << sink_.LastMessageUtf8();
        EXPECT_EQ(Written(), analysis);
        EXPECT_FALSE(Model().IsModified());
        ExpectSameRange(view_->DrawRange(), range);
        ASSERT_EQ(view_->Selection().GetCount(), 1);
        EXPECT_EQ(view_->Selection().GetHead(), left);
        EXPECT_EQ(tree->ItemBranch(10), 1);
        sink_.Clear();
        EXPECT_TRUE(document_->SaveModified());
        EXPECT_EQ(sink_.MessageCount(), 0) << sink_.LastMessageUtf8();
        testsupport::WriteBytes(dir_.File("sample.dis"), dis);
        testsupport::WriteBytes(dir_.File("sample.sec"), sec);
    }

    // A title typed with the refused update stays, and is a change to save.
    testsupport::WriteBytes(dir_.File("sample.dis"), testsupport::FirstLines(dis, 26));
    UpdateFiles("new title");
    EXPECT_EQ(Model().AnalysisTitle(), CString("new title"));
    EXPECT_EQ(Model().DispFile(), CString("sample.dis"));
    EXPECT_TRUE(Model().IsModified());
    EXPECT_EQ(Model().SlipLines().GetCount(), 1);

    // Other files read whole: the result of emptying the analysis and reading them, down to what
    // a save does not write (the measurements' title, dates and column form, the largest
    // boundary and measurement point numbers, the number the next slip line takes).
    const std::string otherDis =
        Replaced(Replaced(Replaced(dis, "A-A' 2026", "B-B' 2027"), "ANGLE               \r\n", ""),
                 "2026,8,20,9,15", "2026,8,21,9,15");
    std::string otherSec = sec;
    otherSec.insert(otherSec.rfind("END"), "    3    2    80.000    60.000     B3\r\n");
    otherSec.insert(otherSec.rfind("BOUND"), "   12    1    90.000    50.000     K12\r\n");
    testsupport::WriteBytes(dir_.File("other.dis"), otherDis);
    testsupport::WriteBytes(dir_.File("other.sec"), otherSec);
    testsupport::WriteBytes(dir_.File("sample.dis"), dis);
    CBlockDoc cleared;
    ASSERT_EQ(cleared.OnOpenDocument(dir_.File("sample.slo").c_str()), 1);
    cleared.DeleteContents();
    cleared.Settings() = Model().Settings(); // the method of the run
    cleared.SetAnalysisTitle("new title");
    cleared.SetSectionFile("other.sec");
    cleared.SetDispFile("other.dis");
    ASSERT_EQ(cleared.ReloadReferenceFiles(), 1);
    ASSERT_NE(cleared.DispTitle(), Model().DispTitle());
    ASSERT_NE(cleared.ReadingDates(), Model().ReadingDates());
    ASSERT_NE(cleared.HasFourColumns(), Model().HasFourColumns());
    ASSERT_NE(cleared.MaxBound(), Model().MaxBound());
    ASSERT_NE(cleared.MaxSite(), Model().MaxSite());
    ASSERT_NE(cleared.SlipLineNo(), Model().SlipLineNo());
    UpdateFiles("", "other.dis", "other.sec");
    EXPECT_EQ(Model().SlipLines().GetCount(), 0);
    EXPECT_EQ(view_->Selection().GetCount(), 0);
    EXPECT_EQ(tree->ItemBranch(10), -1);
    EXPECT_TRUE(Model().IsModified());
    EXPECT_EQ(Model().DispTitle(), cleared.DispTitle());
    EXPECT_EQ(Model().ReadingDates(), cleared.ReadingDates());
    EXPECT_EQ(Model().HasFourColumns(), cleared.HasFourColumns());
    EXPECT_EQ(Model().MaxBound(), cleared.MaxBound());
    EXPECT_EQ(Model().SlipLineNo(), cleared.SlipLineNo());
    const std::string reread = Written();
    ASSERT_EQ(cleared.WriteSloFile(dir_.File("cleared.slo").c_str()), 1);
    EXPECT_EQ(reread, dir_.Read("cleared.slo"));
    EXPECT_NE(reread.find("BOUND    3"), std::string::npos);
    EXPECT_NE(reread.find("EXCPT    8"), std::string::npos);
    // A measurement point placed now is numbered as in the document that read the files.
    int placed = -1;
    int placedDirectly = -1;
    Model().InsertSitePoint(70.0, 45.0, placed);
    cleared.InsertSitePoint(70.0, 45.0, placedDirectly);
    EXPECT_EQ(placed, placedDirectly) << "the new measurement point's key";
    EXPECT_EQ(placed, 12) << "number 13, after the largest of other.sec";
}

} // namespace
} // namespace torvan
