#include "platform/ui/FileDialogFolder.h"

#include "platform/core/CodePage.h"
#include "platform/core/DiskNames.h"
#include "platform/core/ProfileFile.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// A folder the user may not list (no read or no search permission) would show as an empty
// list without a word: it is passed over as a missing one, the kept folder for the
// document's, that for the start file's, and the last for none (the working directory).
TEST(FileDialogFolderTest, AFolderThatCannotBeListedIsPassedOverAsAMissingOne) {
    testsupport::TempDir dir;
    fs::permissions(dir.Path(), fs::perms::all);
    const std::string kept =
        platform::Utf8ToCp932(dir.MakeDirectory(reinterpret_cast<const char*>(u8"最後")));
    const std::string document = dir.MakeDirectory("document");
    const std::string start = dir.MakeDirectory("start");
    const platform::ProfileFile settings(dir.File("dialogs.INI"));
    platform::FileDialogFolder folder;
    folder.Read(settings, CString());
    folder.Keep(CString(kept), settings);
    folder.SetStartFile(CString(start + "/new.sec"));
    const CString documentPath(document + "/model.sec");

    struct Case {
        mode_t kept, document, start;
        std::string expected;
    };
    // 0333 may search but not read, 0666 may read but not search.
    const Case cases[] = {
        {0777, 0777, 0777, kept},  {0333, 0777, 0777, document}, {0666, 0777, 0777, document},
        {0000, 0333, 0777, start}, {0000, 0666, 0777, start},    {0000, 0000, 0333, ""},
        {0000, 0000, 0666, ""},
    };
    for (const Case& c : cases) {
        ::chmod(platform::DiskName(kept).c_str(), c.kept);
        ::chmod(document.c_str(), c.document);
        ::chmod(start.c_str(), c.start);
        const int result = testsupport::RunInChildAsUser(
            [&] { return folder.StartFolder(documentPath) == CString(c.expected) ? 0 : 1; });
        EXPECT_EQ(result, 0) << "modes " << std::oct << c.kept << " " << c.document << " " << c.start
                             << ": expected " << platform::Cp932ToUtf8(c.expected);
    }
    for (const std::string& made : {platform::DiskName(kept), document, start}) {
        ::chmod(made.c_str(), 0755);
    }
}

} // namespace
