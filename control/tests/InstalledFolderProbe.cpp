// Stands in for the installed base menu: copied over "bin/basnev" of an install, it starts the
// program of each launch button as the base menu does, loads the solver library as the analysis
// program does and reads the base menu's slots from its settings, seeded from beside it as the
// base menu's are. It prints what it did, one line each:
//   started <program file name> | refused <message>
//   solver <loaded path> | no solver
//   mapped <file of this process's memory that lies under the folder of the first argument>
//   section <FileName2 of the settings>

#include "analysis/core/SolverLibrary.h"
#include "common/process/ChildLauncher.h"
#include "control/core/ChildLaunch.h"
#include "control/core/InputFileNames.h"
#include "platform/core/CodePage.h"
#include "platform/core/ModulePath.h"
#include "platform/core/RecordingSink.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

void StartEveryButtonsProgram() {
    const basnev::SlotTexts slots{"/data/a.sec", "/data/a.dis", "/data/a.slo"};
    const auto exists = [](const CString&) { return true; };
    const std::vector<basnev::LaunchRequest> requests = {
        basnev::SectionModelRequest(slots, exists), basnev::MeasureInputRequest(slots, exists),
        basnev::SlipAnalysisRequest(slots, exists), basnev::DrawingEditRequest(),
        basnev::AnalysisLogRequest(slots)};
    platform::RecordingSink sink;
    for (const basnev::LaunchRequest& request : requests) {
        const CString program = basnev::ChildProgramFile(request.programId);
        if (LaunchChildProgram(program, request.arguments) > 0) {
            std::printf("started %s\n", program.GetString());
        }
    }
    for (const std::string& message : sink.MessagesUtf8()) {
        std::printf("refused %s\n", message.c_str());
    }
}

void LoadTheSolver(const std::string& watchedFolder) {
    torvan::SolverLibrary library;
    if (library.Load() && library.Entry() != nullptr) {
        std::printf("solver %s\n", library.LoadedPath().c_str());
    } else {
        std::printf("no solver\n");
    }
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t at = line.find(watchedFolder);
        if (!watchedFolder.empty() && at != std::string::npos) {
            std::printf("mapped %s\n", line.substr(at).c_str());
        }
    }
}

void ReadTheSlots() {
    std::string directory;
    std::string name;
    const std::string settings = platform::ProgramProfilePath(directory, name, "basnev");
    const basnev::InputFileNames names = basnev::LoadInputFileNames(settings);
    std::printf("section %s\n", names.section.GetString());
}

} // namespace

int main(int argc, char** argv) {
    StartEveryButtonsProgram();
    LoadTheSolver(argc > 1 ? argv[1] : "");
    ReadTheSlots();
    return 0;
}
