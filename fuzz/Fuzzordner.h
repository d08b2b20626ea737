#pragma once
// The folder a fuzz target writes its input into, under the name a reader needs: one per process,
// "/tmp/fuzz-NAME-PID-XXXXXX/" made by mkdtemp (never one someone else put there), removed at a
// normal end. A run that ends by a crash or a timeout cannot remove its own, so each start removes
// those of processes no longer running.

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzhilfe {

inline std::string Ordner(const std::string& name)
{
    namespace fs = std::filesystem;
    const std::string vorn = "fuzz-" + name + "-";
    std::error_code f;
    for (const auto& e : fs::directory_iterator("/tmp", f)) {
        const std::string n = e.path().filename().string();
        if (n.rfind(vorn, 0) != 0)
            continue;
        char* ende = nullptr;
        const long pid = std::strtol(n.c_str() + vorn.size(), &ende, 10);
        if (pid > 0 && *ende == '-' && e.is_directory(f) && !e.is_symlink(f)
            && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            fs::remove_all(e.path(), f);
    }
    static std::string ordner;
    std::string muster = "/tmp/" + vorn + std::to_string(::getpid()) + "-XXXXXX";
    if (!::mkdtemp(muster.data()))
        std::abort();
    ordner = muster + "/";
    std::atexit([] {
        std::error_code g;
        std::filesystem::remove_all(ordner, g);
    });
    return ordner;
}

inline std::string Schreibe(const std::string& ordner, const char* name, const uint8_t* daten, size_t groesse)
{
    const std::string pfad = ordner + name;
    std::ofstream(pfad, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    return pfad;
}

}  // namespace fuzzhilfe
