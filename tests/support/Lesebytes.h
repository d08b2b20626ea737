#pragma once
// The process's reads from the system so far, every thread's, as the kernel counts them
// (/proc/self/io): a file whose bytes come through once is read once, however often it is opened
// or whichever thread reads it.

#include <fstream>
#include <string>

namespace testhilfe {

// The count `feld` of /proc/self/io ("rchar:", "syscr:" …); -1 where the system does not count it.
inline long ProzessIo(const std::string& feld)
{
    std::ifstream io("/proc/self/io");
    std::string wort;
    long wert = -1;
    while (io >> wort)
        if (wort == feld && io >> wert)
            return wert;
    return -1;
}

// The bytes `read` and its kin have handed over.
inline long GeleseneBytes()
{
    return ProzessIo("rchar:");
}

}  // namespace testhilfe
