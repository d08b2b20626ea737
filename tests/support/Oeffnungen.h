#pragma once
// Counts, while it lives, how often each file of a folder is opened (the kernel's file events):
// a picture file opened once is decoded once, and a file opened only inside work beside the
// window is read only there.

#include <sys/inotify.h>
#include <unistd.h>

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace testhilfe {

class Oeffnungen {
public:
    explicit Oeffnungen(const std::string& ordner) : mFd(inotify_init1(IN_NONBLOCK))
    {
        EXPECT_GE(inotify_add_watch(mFd, ordner.c_str(), IN_OPEN), 0);
    }
    ~Oeffnungen() { close(mFd); }
    Oeffnungen(const Oeffnungen&) = delete;
    Oeffnungen& operator=(const Oeffnungen&) = delete;

    // The opens so far, by file name.
    std::map<std::string, int> Zaehle()
    {
        alignas(inotify_event) char puffer[8192];
        for (ssize_t n; (n = read(mFd, puffer, sizeof puffer)) > 0;)
            for (char* p = puffer; p < puffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0)
                    ++mGezaehlt[e->name];
                p += sizeof(inotify_event) + e->len;
            }
        return mGezaehlt;
    }

private:
    int mFd;
    std::map<std::string, int> mGezaehlt;
};

}  // namespace testhilfe
