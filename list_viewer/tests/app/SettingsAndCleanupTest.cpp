// The fonts, the recent files and the Open dialog's folder kept in the settings file, and the
// line-pointer work files: one per view, never with a name beside the lists.
#include "AppFixture.h"

#include "list_viewer/app/CFontMyDialog.h"
#include "list_viewer/app/FontSampleBox.h"
#include "list_viewer/app/WenuxIds.h"

#include "common/process/RuntimeDirectory.h"
#include "platform/core/ProfileFile.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/DialogScript.h"
#include "platform/ui/QtText.h"
#include "testsupport/LineEndFolder.h"
#include "testsupport/ui/Journey.h"
#include "testsupport/ui/TestApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>
#include <filesystem>
#include <unistd.h>

namespace wenux::test {
namespace {

using SettingsAndCleanup = AppTest;

// The list viewer took no look at the suite's runtime folder and ran in one of another user, where
// the base menu, the editors and the analysis program name the folder and stop: now it stops alike
// and leaves its settings as they are.
TEST_F(SettingsAndCleanup, AnotherUsersRuntimeFolderIsNamedAndTheViewerEndsWithAFailure) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can give a folder to another user";
    }
    const std::string suite = runtime_.File("verrant");
    ASSERT_TRUE(std::filesystem::create_directory(suite));
    ASSERT_EQ(::chown(suite.c_str(), 65534, 65534), 0);
    EXPECT_FALSE(app_->InitInstance());
    EXPECT_EQ(app_->m_pMainWnd, nullptr);
    EXPECT_EQ(app_->ExitInstance(), process::kRuntimeDirectoryExitCode);
    EXPECT_EQ(sink_->MessagesUtf8(),
              std::vector<std::string>{
                  suite + platform::Utf8(u8"\n作業ﾃﾞｨﾚｸﾄﾘを使用できません (他のﾕｰｻﾞｰのﾃﾞｨﾚｸﾄﾘです)")});
    EXPECT_FALSE(std::filesystem::exists(program_.File("verrant/wenux.INI")))
        << "the settings stay as they are";
}

TEST_F(SettingsAndCleanup, ViewsKeepTheirWorkFilesWithoutAnyNameBesideTheLists) {
    Start();
    CMainListView* first = Open(lists_.Write("a.log", JapaneseLog(30)));
    CMainListView* second = Open(lists_.Write("b.log", JapaneseLog(30)));
    CMainListView* third = Open(lists_.Write("c.lst", JapaneseLog(30)));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_GT(first->Index().LineCount(), 0);
    EXPECT_EQ(WorkFileCount(), 0);
    EXPECT_EQ(lists_.EntryCount(), 3);

    Frame()->GetWidget()->close();
    app_->ExitInstance();
    ProcessEvents();
    EXPECT_EQ(lists_.EntryCount(), 3);
}

TEST_F(SettingsAndCleanup, FontsOfTheLastClosedViewAreSavedAndReadBack) {
    Start();
    CMainListView* view = Open(lists_.Write("a.log", JapaneseLog(30)));
    ASSERT_NE(view, nullptr);
    // A fresh start: no font stored, the display height chosen by the view (10 points).
    EXPECT_LT(view->DisplayFont().height, 0);

    platform::DialogScript::Queue([](CDialog& dialog) {
        auto& font = dynamic_cast<CFontMyDialog&>(dialog);
        font.SelectSize(12);
        font.OnOK();
    });
    Frame()->RouteCommand(ID_FONT_DISPLAY);
    const int height = view->DisplayFont().height;
    EXPECT_EQ(height, -(12 * 96 + 36) / 72);
    const int textHeight = view->TextHeight();
    EXPECT_GT(textHeight, 12);
    Quit();

    const platform::ProfileFile profile((program_.Path() / "verrant/wenux.INI").string());
    EXPECT_EQ(profile.GetInt("List Screen", "Height", 0), height);
    EXPECT_FALSE(profile.GetString("List Screen", "FaceName", "").IsEmpty());
    // The print font was never printed with: nothing of it is written.
    EXPECT_EQ(profile.GetString("List Printer", "Height", "none"), CString("none"));

    app_ = std::make_unique<CWenuxApp>();
    app_->SetProgramDirectory(program_.Path().string(), "wenux");
    Start();
    EXPECT_EQ(app_->State().displayFont.height, height);
    CMainListView* again = Open(lists_.Write("b.log", JapaneseLog(30)));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->TextHeight(), textHeight);
}

// What the font dialog showed when it opened, and how its sample drew each frame.
struct FontDialogSeen {
    std::string templateName;
    std::string caption;
    std::vector<int> shown; // of the controls asked about
    std::vector<std::string> radioTexts;
    QImage unframed, rectangle, rounded;
    QRect text;
};

FontDialogSeen SeeFontDialog(CDialog& dialog, const std::vector<int>& controls) {
    FontDialogSeen seen;
    seen.templateName = dialog.GetWidget()->objectName().toStdString();
    seen.caption = dialog.GetWidget()->windowTitle().toStdString();
    for (int id : controls) {
        if (QWidget* control = dialog.GetDlgItemWidget(id); control && control->isVisible()) {
            seen.shown.push_back(id);
        }
    }
    auto* sample = dynamic_cast<FontSampleBox*>(dialog.GetDlgItemWidget(CFontMyDialog::kSampleBox));
    if (!sample) {
        return seen;
    }
    for (int id : {CFontMyDialog::kFrameNone, CFontMyDialog::kFrameRectangle, CFontMyDialog::kFrameRounded}) {
        seen.radioTexts.push_back(
            qobject_cast<QAbstractButton*>(dialog.GetDlgItemWidget(id))->text().toStdString());
    }
    seen.text = sample->TextRect();
    dialog.CheckDlgButton(CFontMyDialog::kFrameNone, 1);
    seen.unframed = sample->grab().toImage();
    dialog.CheckDlgButton(CFontMyDialog::kFrameRectangle, 1);
    seen.rectangle = sample->grab().toImage();
    dialog.CheckDlgButton(CFontMyDialog::kFrameRounded, 1);
    seen.rounded = sample->grab().toImage();
    return seen;
}

// The frame radios stand above OK: Tab goes from them to OK, not round the dialog to its lists.
TEST_F(SettingsAndCleanup, TabGoesFromTheFrameRadiosToOk) {
    Start();
    ASSERT_NE(Open(lists_.Write("a.log", JapaneseLog(30))), nullptr);
    QWidget* reached = nullptr;
    QWidget* ok = nullptr;
    platform::DialogScript::Queue([&](CDialog& dialog) {
        ASSERT_TRUE(testsupport::MakeActiveWindow(*dialog.GetWidget()));
        dialog.GetDlgItemWidget(CFontMyDialog::kFrameNone)->setFocus(Qt::TabFocusReason);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(dialog.GetWidget()->focusWidget(), &tab);
        reached = dialog.GetWidget()->focusWidget();
        ok = dialog.GetDlgItemWidget(IDOK);
        dialog.OnCancel();
    });
    Frame()->RouteCommand(ID_FONT_DISPLAY);
    EXPECT_EQ(reached, ok);
}

TEST_F(SettingsAndCleanup, BothFontDialogsAreTheViewersOwnWithFrameRadiosAroundTheSample) {
    Start();
    ASSERT_NE(Open(lists_.Write("a.log", JapaneseLog(30))), nullptr);
    const std::vector<int> controls{
        CFontDialog::kFaceList,       CFontDialog::kStyleList,   CFontDialog::kSizeList,
        CFontDialog::kColorBox,       CFontDialog::kSizeLabel,   CFontDialog::kColorLabel,
        CFontMyDialog::kNumberCheck,  CFontMyDialog::kFrameNone, CFontMyDialog::kFrameRectangle,
        CFontMyDialog::kFrameRounded, CFontMyDialog::kSampleBox};
    FontDialogSeen display, print;
    platform::DialogScript::Queue([&](CDialog& dialog) {
        display = SeeFontDialog(dialog, controls);
        dialog.OnCancel();
    });
    Frame()->RouteCommand(ID_FONT_DISPLAY);
    platform::DialogScript::Queue([&](CDialog& dialog) {
        print = SeeFontDialog(dialog, controls);
        dialog.OnCancel();
    });
    Frame()->RouteCommand(ID_FONT_PRINT);

    EXPECT_EQ(display.templateName, "1543");
    EXPECT_EQ(print.templateName, "1543");
    EXPECT_EQ(display.caption, platform::Utf8(u8"表示フォント"));
    EXPECT_EQ(print.caption, platform::Utf8(u8"印刷フォント"));
    using D = CFontDialog;
    using M = CFontMyDialog;
    EXPECT_EQ(display.shown,
              (std::vector<int>{D::kFaceList, D::kStyleList, D::kSizeList, D::kSizeLabel, M::kFrameNone,
                                M::kFrameRectangle, M::kFrameRounded, M::kSampleBox}));
    EXPECT_EQ(print.shown, (std::vector<int>{D::kFaceList, D::kStyleList, M::kFrameNone, M::kFrameRectangle,
                                             M::kFrameRounded, M::kSampleBox}));
    EXPECT_EQ(display.radioTexts,
              (std::vector<std::string>{platform::Utf8(u8"なし"), platform::Utf8(u8"矩形"),
                                        platform::Utf8(u8"角の丸い矩形")}));

    // The frame runs two pixels left of the text and one above it, in the text's black.
    const QRect& text = display.text;
    ASSERT_FALSE(display.unframed.isNull());
    const QPoint leftEdge(text.left() - 2, text.center().y());
    const QPoint corner(text.left() - 2, text.top() - 1);
    const QPoint topEdge(text.center().x(), text.top() - 1);
    EXPECT_EQ(display.unframed.pixelColor(leftEdge), QColor(Qt::white));
    EXPECT_EQ(display.unframed.pixelColor(topEdge), QColor(Qt::white));
    EXPECT_EQ(display.rectangle.pixelColor(leftEdge), QColor(Qt::black));
    EXPECT_EQ(display.rectangle.pixelColor(topEdge), QColor(Qt::black));
    EXPECT_EQ(display.rectangle.pixelColor(corner), QColor(Qt::black));
    EXPECT_EQ(display.rounded.pixelColor(leftEdge), QColor(Qt::black));
    EXPECT_EQ(display.rounded.pixelColor(corner), QColor(Qt::white)) << "the corner is rounded off";
}

TEST_F(SettingsAndCleanup, WithTwoViewsTheViewClosedLastDecidesTheSavedFont) {
    Start();
    CMainListView* first = Open(lists_.Write("a.log", JapaneseLog(30)));
    CMainListView* second = Open(lists_.Write("b.log", JapaneseLog(30)));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->DisplayFont().height = -20;
    first->ApplyDisplayFont();
    const int secondHeight = second->DisplayFont().height;
    ASSERT_NE(secondHeight, -20);
    Quit(); // the documents close in the order they were opened
    const platform::ProfileFile profile((program_.Path() / "verrant/wenux.INI").string());
    EXPECT_EQ(profile.GetInt("List Screen", "Height", 0), secondHeight);
}

TEST_F(SettingsAndCleanup, RecentFilesAreKeptInTheSettingsFile) {
    Start();
    const CString path = lists_.Write("a.log", JapaneseLog(3));
    ASSERT_NE(Open(path), nullptr);
    Quit();
    const platform::ProfileFile profile((program_.Path() / "verrant/wenux.INI").string());
    EXPECT_EQ(profile.GetString("Recent File List", "File1", ""), path);
}

// The analysis log the base menu names, in a folder whose name holds line ends, shows as any
// other, but neither the recent files nor the kept folder put the name's lines into the
// settings file.
TEST_F(SettingsAndCleanup, ALogInAFolderWithLineEndsShowsButTheSettingsNeverTakeItsName) {
    const std::filesystem::path settings = program_.Path() / "verrant/wenux.INI";
    Start({lists_.Write("a.log", JapaneseLog(3))}); // a run that writes every key it keeps
    Quit();
    const std::vector<std::string> keys = testsupport::LineEndFolder::KeysOf(settings);
    const testsupport::LineEndFolder folder(lists_.Path(), {"data/sample.log"});
    app_ = std::make_unique<CWenuxApp>();
    app_->SetProgramDirectory(program_.Path().string(), "wenux");
    Start({CString(folder.File("sample.log"))});
    ASSERT_NE(ActiveView(), nullptr) << sink_->LastMessageUtf8();
    EXPECT_GT(ActiveView()->Index().LineCount(), 0);
    ASSERT_EQ(app_->RecentFiles().GetSize(), 1);
    EXPECT_EQ(app_->RecentFiles()[0], CString(lists_.File("a.log")));
    Quit();
    EXPECT_TRUE(testsupport::LineEndFolder::HoldsOnly(settings, keys));
}

// File > Open starts in the folder of the list the program was started with, then in the
// folder of the list last opened, in the next run too.
TEST_F(SettingsAndCleanup, TheOpenDialogStartsWhereAListWasLastOpenedInThisRunOrTheLast) {
    const std::string started = lists_.MakeDirectory("started");
    const std::string chosen = lists_.MakeDirectory("chosen");
    lists_.Write("started/run.log", JapaneseLog(3));
    const std::string plotLog = lists_.Write("chosen/plot.lop", JapaneseLog(3));
    auto startFolderOfOpen = [this](const std::string& answer) {
        std::string folder;
        EXPECT_TRUE(testsupport::ChooseMenu(*Frame(), {u8"ﾌｧｲﾙ", u8"開く..."}, [&](CDialog& dialog) {
            auto& files = dynamic_cast<CFileDialog&>(dialog);
            folder = files.GetFolderPath().str();
            if (answer.empty()) {
                files.OnCancel();
                return;
            }
            files.SetFileNameText(CString(answer));
            files.OnOK();
        }));
        ProcessEvents();
        return folder;
    };
    Start({CString(started + "/run.log")});
    EXPECT_EQ(startFolderOfOpen(plotLog), started);
    EXPECT_EQ(startFolderOfOpen(""), chosen);
    Quit();

    app_ = std::make_unique<CWenuxApp>();
    app_->SetProgramDirectory(program_.Path().string(), "wenux");
    Start();
    EXPECT_EQ(startFolderOfOpen(""), chosen);
}

} // namespace
} // namespace wenux::test
