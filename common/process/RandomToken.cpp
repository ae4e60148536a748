#include "common/process/RandomToken.h"

#include <cstdio>
#include <sys/random.h>
#include <vector>

namespace process {

std::string RandomToken(std::size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    if (::getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        return {};
    }
    std::string token;
    char hex[3];
    for (unsigned char byte : bytes) {
        std::snprintf(hex, sizeof hex, "%02x", byte);
        token += hex;
    }
    return token;
}

} // namespace process
