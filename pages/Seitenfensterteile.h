#pragma once
// What the program's page windows share: the copy buffer (copy on one page, paste on another) and
// the main window's format bar. The program keeps one set and hands it to every page window it
// opens; each window keeps its share, since it may outlive whoever opened it. A set made by
// default holds a fresh one of each, for a program of its own (tests, benches).

#include <memory>

#include "pages/bearbeiten/Kopierpuffer.h"
#include "pages/seitenfenster/Formatleiste.h"

namespace seiten {

struct Seitenfensterteile {
    std::shared_ptr<bearbeiten::tKopierpuffer> Kopierpuffer = std::make_shared<bearbeiten::tKopierpuffer>();
    std::shared_ptr<seitenfenster::Formatleiste> Formatleiste = std::make_shared<seitenfenster::Formatleiste>();
};

}  // namespace seiten
