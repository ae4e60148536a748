#include "testsupport/NamedMessage.h"

namespace testsupport {

std::string NamedMessage(const char8_t* text, const std::filesystem::path& file) {
    return std::string(reinterpret_cast<const char*>(text)) + "\n" + file.string();
}

} // namespace testsupport
