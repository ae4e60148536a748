#pragma once
// Names that another user cannot guess: a segment's name in the system's shared directory, a
// temporary socket's name in a folder that may hold what someone else left there.

#include <cstddef>
#include <string>

namespace process {

// byteCount random bytes as lower-case hex digits; empty (errno set) when the system gives none.
std::string RandomToken(std::size_t byteCount);

} // namespace process
