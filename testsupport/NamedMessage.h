#pragma once
// A message about a file as every program shows one, in UTF-8 as the recording sink gives
// it back: the message's text, then the file's full name on a line of its own.

#include <filesystem>
#include <string>

namespace testsupport {

std::string NamedMessage(const char8_t* text, const std::filesystem::path& file);

} // namespace testsupport
