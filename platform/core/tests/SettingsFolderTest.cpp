// Settings live in the user's folder, first filled from the copy beside the program, which is
// never written: a packaged install (a read-only program directory) keeps every setting.

#include "platform/core/SettingsFolder.h"
#include "platform/core/ModulePath.h"
#include "platform/core/ProfileFile.h"
#include "platform/core/RecordingSink.h"

#include "testsupport/FileBytes.h"
#include "testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class SettingsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", config_.Path().c_str(), 1);
        program_.Write("torvan.INI", "[Title]\r\nFile=\r\n");
    }
    std::string UserFile(const std::string& name) const { return config_.File("verrant/" + name); }

    testsupport::TempDir config_{"settings-config"};
    testsupport::TempDir program_{"settings-program"};
    platform::RecordingSink sink_;
};

TEST_F(SettingsFolderTest, TheProgramsSettingsFileIsTheUsersSeededFromTheOneBesideTheProgram) {
    struct Case {
        const char* what;
        const char* userBefore; // null: no user file yet
        const char* expected;
    };
    const Case cases[] = {
        {"first use takes the copy beside the program", nullptr, "[Title]\r\nFile=\r\n"},
        {"a user file already there is kept", "[Mine]\r\nA=1\r\n", "[Mine]\r\nA=1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(config_.File("verrant"));
        if (c.userBefore) {
            fs::create_directory(config_.File("verrant"));
            config_.Write("verrant/torvan.INI", c.userBefore);
        }
        std::string directory = program_.Slash();
        std::string name = "torvan";
        const std::string path = platform::ProgramProfilePath(directory, name, std::string());
        EXPECT_EQ(path, UserFile("torvan.INI"));
        EXPECT_EQ(config_.Read("verrant/torvan.INI"), c.expected);
        struct stat info {};
        ASSERT_EQ(::stat(config_.File("verrant").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, c.userBefore ? info.st_mode & 0777 : 0700u);

        ASSERT_TRUE(platform::ProfileFile(path).WriteString("Title", "File", "x.idx"));
        EXPECT_EQ(program_.Read("torvan.INI"), "[Title]\r\nFile=\r\n"); // never written
    }
}

TEST_F(SettingsFolderTest, WithoutXdgConfigHomeTheFolderIsInTheHomeConfigFolder) {
    testsupport::TempDir home("settings-home");
    const char* saved = std::getenv("HOME");
    const std::string savedHome = saved ? saved : "";
    ::setenv("HOME", (home.Path().string() + "/").c_str(), 1); // a home written with its slash, as some are
    for (const char* config : {"", "relative/config"}) {       // unset, and a relative one (ignored)
        SCOPED_TRACE(config);
        ::setenv("XDG_CONFIG_HOME", config, 1);
        EXPECT_EQ(platform::SettingsFolder(), home.File(".config/verrant/"));
        EXPECT_TRUE(fs::is_directory(home.File(".config/verrant")));
    }
    ::setenv("HOME", savedHome.c_str(), 1);
}

// HOME and XDG_CONFIG_HOME are the system's names: a folder CP932 cannot hold ("é") is used as
// itself, never as its CP932 text ("?"), which names another folder that may be there.
TEST_F(SettingsFolderTest, AHomeOrConfigHomeCp932CannotHoldKeepsTheSettingsThere) {
    testsupport::TempDir base("settings-unheld");
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    struct Case {
        const char* what;
        const char* variable;
        const char8_t* folder;     // the variable's folder in base
        const char* spelled;       // that folder as CP932 shows it, made with settings of its own
        const char* settingsBelow; // the settings folder below the variable's folder
    };
    const Case cases[] = {
        {"home", "HOME", u8"homé", "hom?", ".config/verrant/"},
        {"configuration home", "XDG_CONFIG_HOME", u8"cfgé", "cfg?", "verrant/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = base.MakeDirectory(platform::Utf8(c.folder));
        const std::string spelledSettings = base.File(std::string(c.spelled) + "/" + c.settingsBelow);
        fs::create_directories(spelledSettings);
        base.Write(std::string(c.spelled) + "/" + c.settingsBelow + "torvan.INI",
                   "[Title]\r\nFile=spelled.idx\r\n");
        ::unsetenv("XDG_CONFIG_HOME");
        ::setenv(c.variable, folder.c_str(), 1);

        const std::string path = platform::SettingsFile("torvan.INI", program_.Slash());
        EXPECT_EQ(path, folder + "/" + c.settingsBelow + "torvan.INI");
        EXPECT_EQ(platform::ProfileFile(path).GetString("Title", "File", "none"), "");
        EXPECT_TRUE(platform::ProfileFile(path).WriteString("Title", "File", "mine.idx"));
        // The next start finds what this one kept.
        const platform::ProfileFile next(platform::SettingsFile("torvan.INI", program_.Slash()));
        EXPECT_EQ(next.GetString("Title", "File", "none"), "mine.idx");
        EXPECT_EQ(sink_.MessageCount(), 0);
        EXPECT_EQ(testsupport::ReadBytes(spelledSettings + "torvan.INI"), "[Title]\r\nFile=spelled.idx\r\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(spelledSettings), fs::directory_iterator()), 1);
    }
    ::setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(SettingsFolderTest, AConfigHomeEndingInSlashesNamesItsFolderWithOneSlash) {
    ::setenv("XDG_CONFIG_HOME", (config_.Path().string() + "//").c_str(), 1);
    EXPECT_EQ(platform::SettingsFolder(), config_.Path().string() + "/verrant/");
}

TEST_F(SettingsFolderTest, AStateFileBesideTheProgramBecomesTheUsersOthersStay) {
    program_.Write("title.idx", "OLD\r\n");
    const std::string programDir = program_.Slash();
    EXPECT_EQ(platform::SettingsFileFor(programDir + "title.idx", programDir), UserFile("title.idx"));
    EXPECT_EQ(config_.Read("verrant/title.idx"), "OLD\r\n");
    const std::string elsewhere = program_.Slash() + "sub/title.idx";
    EXPECT_EQ(platform::SettingsFileFor(elsewhere, programDir), elsewhere);
}

TEST_F(SettingsFolderTest, AFifoBesideTheProgramSeedsNothingAndNeverBlocks) {
    ASSERT_EQ(::mkfifo(program_.File("zapho.INI").c_str(), 0600), 0);
    const std::string path = platform::SettingsFile("zapho.INI", program_.Slash());
    EXPECT_EQ(path, UserFile("zapho.INI"));
    EXPECT_FALSE(fs::exists(UserFile("zapho.INI")));
}

TEST_F(SettingsFolderTest, AFailedSettingsWriteIsToldOnceNamingTheFile) {
    program_.Write("not-a-folder", "");
    const std::string path = program_.File("not-a-folder/wenux.INI");
    const platform::ProfileFile settings(path);
    EXPECT_FALSE(settings.WriteString("List Screen", "Height", "-12"));
    EXPECT_FALSE(settings.WriteString("List Screen", "Width", "0"));
    ASSERT_EQ(sink_.MessageCount(), 1);
    EXPECT_EQ(sink_.LastMessageUtf8(),
              path + platform::Utf8(u8"\n設定ﾌｧｲﾙに書き込めません。設定は保存されません"));
}

} // namespace
