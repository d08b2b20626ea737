#pragma once
// What a folder holds, for a test that looks whether a work left it as it was.

#include <filesystem>
#include <set>
#include <string>

namespace testhilfe {

// Every name below `ordner`, hidden ones too, relative to it.
inline std::set<std::string> AllesUnter(const std::string& ordner)
{
    std::set<std::string> namen;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ordner))
        namen.insert(std::filesystem::relative(e.path(), ordner).string());
    return namen;
}

}  // namespace testhilfe
