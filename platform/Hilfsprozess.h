#pragma once
// What every helper process of the program (`Begrenzterlauf.h`) does first and last.

#include <cstdint>
#include <string>

namespace platform::hilfsprozess {

// Ends with the program that started it, and bounds its own address space and processor time
// (the sanitizers' shadow reserves terabytes: under them only time is bound).
void Beginne(uint64_t speicherBytes, unsigned sekunden);

// Writes one answer line to the program.
void Antworte(const std::string& zeile);

}  // namespace platform::hilfsprozess
