#pragma once
// Where the source tree lies, for a program started from its build tree. The name is compiled into
// a file of its own, written by the build, so that no other file's object depends on the folder
// the sources were checked out to.

namespace platform {

// The source tree's resources folder, without a closing '/'.
[[nodiscard]] const char* QuellRessourcen();

}  // namespace platform
