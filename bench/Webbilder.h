#pragma once
// The web pictures an export made, by their file numbers: a picture made anew is written to a
// new file, so its number tells it from one left as it was.

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace bench {

inline std::map<std::string, ino_t> Webbilder(const std::string& ordner)
{
    std::map<std::string, ino_t> nummern;
    std::error_code fehler;
    for (const auto& e : std::filesystem::directory_iterator(ordner, fehler)) {
        struct stat info {};
        if (e.path().filename().string().find("_b") != std::string::npos && ::stat(e.path().c_str(), &info) == 0)
            nummern[e.path().filename().string()] = info.st_ino;
    }
    return nummern;
}

}  // namespace bench
