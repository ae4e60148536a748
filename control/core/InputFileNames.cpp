#include "control/core/InputFileNames.h"

#include "common/records/TextHelpers.h"
#include "platform/core/DiskNames.h"
#include "platform/core/ProfileFile.h"

#include <optional>
#include <vector>

namespace basnev {

namespace {

const char kSection[] = "Input File";
const char* const kKeys[] = {"FileName1", "FileName2", "FileName3", "FileName4"};

CString DirectoryOf(const CString& path) {
    CString directory;
    SplitPath(path, &directory, nullptr, nullptr);
    return directory;
}

} // namespace

InputFileNames LoadInputFileNames(const std::string& settingsPath) {
    platform::ProfileFile profile(settingsPath);
    InputFileNames names;
    names.plan = profile.GetString(kSection, kKeys[0]);
    names.section = profile.GetString(kSection, kKeys[1]);
    names.measurement = profile.GetString(kSection, kKeys[2]);
    names.analysis = profile.GetString(kSection, kKeys[3]);
    if (!names.measurement.IsEmpty()) {
        names.defaultDirectory = DirectoryOf(names.measurement);
    }
    if (!names.analysis.IsEmpty()) {
        names.defaultDirectory = DirectoryOf(names.analysis);
    }
    return names;
}

bool SaveInputFileNames(const std::string& settingsPath, const InputFileNames& asRead,
                        const InputFileNames& names) {
    const CString* read[] = {&asRead.plan, &asRead.section, &asRead.measurement, &asRead.analysis};
    const CString* values[] = {&names.plan, &names.section, &names.measurement, &names.analysis};
    std::vector<platform::ProfileFile::Entry> changed;
    for (int i = 0; i < 4; ++i) {
        if (*values[i] != *read[i]) {
            changed.push_back({kSection, kKeys[i], *values[i]});
        }
    }
    return changed.empty() || platform::ProfileFile(settingsPath).WriteStrings(changed);
}

CString DataDirectoryBesideProgram(const std::string& programDirectory) {
    std::string directory = programDirectory;
    if (directory.empty() || directory.back() != '/') {
        directory += "/";
    }
    const std::size_t length = directory.size();
    if (length < 5) {
        return CString();
    }
    CString last(directory.substr(length - 4).c_str());
    last.MakeLower();
    if (last != "bin/" || directory[length - 5] != '/') {
        return CString();
    }
    const std::optional<std::string> data = platform::SuiteName(directory.substr(0, length - 4) + "data/");
    return data ? CString(*data) : CString();
}

} // namespace basnev
