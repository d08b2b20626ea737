#pragma once
// A runtime error with the number, description and source that the program's error object
// carries; raised only where an operation is documented to pass an error on to its caller.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

class Laufzeitfehler : public std::runtime_error {
public:
    Laufzeitfehler(int32_t nummer, std::string beschreibung, std::string quelle = {})
        : std::runtime_error(beschreibung), Nummer(nummer), Beschreibung(std::move(beschreibung)),
          Quelle(std::move(quelle))
    {
    }
    int32_t Nummer;
    std::string Beschreibung;
    std::string Quelle;
};

}  // namespace platform
