// The leak checker's stack of an allocation made inside SANE's test backend ends in the backend
// (built without frame pointers, and unloaded when the report is made) unless allocations are
// unwound the slow way; only then does the report reach SANE's front-end library, which the
// suppressions name. The scanner tests are few, so the slower allocations do not matter.
// The backend's reader thread never passes the front end, and once the backend is unloaded its
// frames have no name: what a thread leaks is left out here. Besides SANE's, the only thread is the
// one the scan command's work runs on, which the other test programs check for leaks.

extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:start_thread\n";
}
