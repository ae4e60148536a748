#pragma once
// The names in a folder held open by its descriptor, read through a descriptor of its own so
// that the held one keeps its place; the folder is never looked up again by its path.

#include <string>
#include <vector>

namespace process {

// Every name in the folder but "." and ".."; none when it cannot be listed.
std::vector<std::string> FolderEntryNames(int folder);

} // namespace process
