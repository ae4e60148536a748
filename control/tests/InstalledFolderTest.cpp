// The suite installed in a folder CP932 cannot hold ("josé") runs its own programs, its own
// solver library and its own first settings, never those of the folder its CP932 text names
// ("jos?"), which anyone who may write beside it can make.

#include "testsupport/TempDir.h"
#include "testsupport/ui/Journey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kButtonPrograms[] = {"merdok", "quilmo", "torvan", "zapho", "wenux"};

// Each program of the folder is a script that notes the path it was started by.
void PlaceNotingPrograms(const fs::path& bin, const fs::path& notes) {
    fs::create_directories(bin);
    for (const char* program : kButtonPrograms) {
        const fs::path script = bin / program;
        fs::remove(script);
        std::ofstream(script) << "#!/bin/sh\necho \"$0\" >> '" << notes.string() << "'\n";
        fs::permissions(script, fs::perms::owner_all);
    }
}

std::vector<std::string> LinesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The started programs end on their own; their notes come when the machine gets to them.
std::vector<std::string> NotesOnceThereAre(const fs::path& notes, std::size_t count) {
    for (int wait = 0; wait < 1200 && LinesOf(notes).size() < count; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return LinesOf(notes);
}

TEST(InstalledFolderTest, AnInstallInAFolderCp932CannotHoldUsesItsOwnProgramsLibraryAndSettings) {
    testsupport::TempDir work("installed-folder");
    const fs::path own = work.Path() / fs::u8path(u8"josé") / "dist";
    const fs::path spelled = work.Path() / "jos?" / "dist"; // "josé" as CP932 shows it
    const testsupport::ToolRun install =
        testsupport::RunTool({"cmake", "--install", VERRANT_BUILD_DIR, "--prefix", own.string()});
    ASSERT_EQ(install.exitCode, 0) << install.output;
    fs::copy_file(BASNEV_FOLDER_PROBE, own / "bin" / "basnev", fs::copy_options::overwrite_existing);
    const fs::path notes = work.Path() / "started.txt";
    PlaceNotingPrograms(own / "bin", notes);
    PlaceNotingPrograms(spelled / "bin", notes);
    fs::create_directories(spelled / "lib");
    fs::copy_file(own / "lib" / "libkalipe.so", spelled / "lib" / "libkalipe.so");
    std::ofstream(own / "bin" / "basnev.INI") << "[Input File]\r\nFileName2=/own.sec\r\n";
    std::ofstream(spelled / "bin" / "basnev.INI") << "[Input File]\r\nFileName2=/spelled.sec\r\n";
    ::setenv("XDG_CONFIG_HOME", work.MakeDirectory("config").c_str(), 1);

    const testsupport::ToolRun probe =
        testsupport::RunTool({(own / "bin" / "basnev").string(), spelled.string()});
    ASSERT_EQ(probe.exitCode, 0) << probe.output;
    std::vector<std::string> expectedNotes;
    std::string expectedOutput;
    for (const char* program : kButtonPrograms) {
        expectedNotes.push_back((own / "bin" / program).string());
        expectedOutput += std::string("started ") + program + "\n";
    }
    expectedOutput += "solver " + (own / "bin" / ".." / "lib" / "libkalipe.so").string() + "\n";
    expectedOutput += "section /own.sec\n";
    EXPECT_EQ(probe.output, expectedOutput);
    std::vector<std::string> started = NotesOnceThereAre(notes, expectedNotes.size());
    std::sort(started.begin(), started.end());
    std::sort(expectedNotes.begin(), expectedNotes.end());
    EXPECT_EQ(started, expectedNotes);
}

} // namespace
