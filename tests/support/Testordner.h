#pragma once
// The build's folders the tests read from. Their names are compiled into one small file that the
// build writes, so that no test object depends on where the sources were checked out.

namespace testhilfe {

extern const char* const kSteuerelementeOrdner;  // the build tree's control libraries
extern const char* const kRessourcenOrdner;      // the source tree's resources
extern const char* const kExportTestquellen;     // the export tests' source folder (their fixtures)

}  // namespace testhilfe
