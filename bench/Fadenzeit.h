#pragma once
// Processor time for the drivers that tell what a run costs the window's thread and the process.

#include <ctime>

#include <sys/resource.h>

namespace bench {

// The processor time of the calling thread so far, in seconds.
inline double Fadenzeit()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The processor time of every thread of the process so far (user and system), in seconds.
inline double Prozesszeit()
{
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return s(r.ru_utime) + s(r.ru_stime);
}

}  // namespace bench
