#pragma once
// A folder whose name holds line ends, as a user's folder may: each line of its name written
// into a settings file would be a line of that file ("[Probe]", "Keep=INJECTED"), read as a
// section and a key on the next start. It holds copies of files of the source tree (the
// sample data), so that a test can run a program on them and then see that the program's
// settings file took none of the name's lines.

#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace testsupport {

class LineEndFolder {
public:
    // Made in parent, with copies of the files (paths in the source tree, "data/sample.sec")
    // under their own names.
    LineEndFolder(const std::filesystem::path& parent, std::initializer_list<std::string> sources);

    const std::filesystem::path& Path() const { return path_; }
    // The path of a file of that name inside the folder.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    // Every key of a settings file as "[section]key", in the file's order.
    static std::vector<std::string> KeysOf(const std::filesystem::path& settings);
    // Success when the settings file has exactly these keys (as KeysOf gives them) and holds
    // no line of the folder's name.
    static ::testing::AssertionResult HoldsOnly(const std::filesystem::path& settings,
                                                const std::vector<std::string>& keys);

private:
    std::filesystem::path path_;
};

} // namespace testsupport
