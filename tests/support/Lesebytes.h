#pragma once
// The bytes the process has read from the system so far, every thread's (the kernel's count of
// what `read` and its kin handed over): a file whose bytes come through once is read once, however
// often it is opened or whichever thread reads it.

#include <fstream>
#include <string>

namespace testhilfe {

// -1 where the system does not count them.
inline long GeleseneBytes()
{
    std::ifstream io("/proc/self/io");
    std::string wort;
    long wert = -1;
    while (io >> wort)
        if (wort == "rchar:" && io >> wert)
            return wert;
    return -1;
}

}  // namespace testhilfe
