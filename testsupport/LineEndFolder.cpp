#include "testsupport/LineEndFolder.h"

#include "testsupport/FileBytes.h"

#include <algorithm>
#include <sstream>

namespace testsupport {

namespace {

const char kName[] = "x\n[Probe]\nKeep=INJECTED";

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    const std::size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

} // namespace

LineEndFolder::LineEndFolder(const std::filesystem::path& parent, std::initializer_list<std::string> sources)
    : path_(parent / kName) {
    std::filesystem::create_directory(path_);
    for (const std::string& source : sources) {
        const std::filesystem::path file = std::filesystem::path(VERRANT_SOURCE_DIR) / source;
        std::filesystem::copy_file(file, path_ / file.filename());
    }
}

std::vector<std::string> LineEndFolder::KeysOf(const std::filesystem::path& settings) {
    std::vector<std::string> keys;
    std::istringstream lines(ReadBytes(settings));
    std::string section;
    for (std::string line; std::getline(lines, line);) {
        const std::string text = Trimmed(line);
        if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
            section = text;
        } else if (const std::size_t eq = text.find('='); eq != std::string::npos && !text.starts_with(";")) {
            keys.push_back(section + Trimmed(text.substr(0, eq)));
        }
    }
    return keys;
}

::testing::AssertionResult LineEndFolder::HoldsOnly(const std::filesystem::path& settings,
                                                    const std::vector<std::string>& keys) {
    const std::string bytes = ReadBytes(settings);
    if (bytes.find("Probe") != std::string::npos || bytes.find("INJECTED") != std::string::npos) {
        return ::testing::AssertionFailure() << "a line of the folder's name in " << settings << ":\n"
                                             << bytes;
    }
    const std::vector<std::string> now = KeysOf(settings);
    if (now != keys) {
        ::testing::AssertionResult failure = ::testing::AssertionFailure();
        failure << "other keys than before in " << settings << ":";
        for (const std::string& key : now) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                failure << "\n+ " << key;
            }
        }
        for (const std::string& key : keys) {
            if (std::find(now.begin(), now.end(), key) == now.end()) {
                failure << "\n- " << key;
            }
        }
        return failure;
    }
    return ::testing::AssertionSuccess();
}

} // namespace testsupport
