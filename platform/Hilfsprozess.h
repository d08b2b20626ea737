#pragma once
// What every helper process of the program (`Begrenzterlauf.h`) does first and last.

#include <chrono>
#include <cstdint>
#include <string>

namespace platform::hilfsprozess {

// Ends with the program that started it, and bounds its own address space and the processor time
// it takes from here on, which no load of the machine stretches (the sanitizers' shadow reserves
// terabytes: under them only time is bound, four times as long, as they slow the work so much).
void Beginne(uint64_t speicherBytes, std::chrono::milliseconds rechenzeit);

// Sets the bounds once the work is known: the address space to what is mapped now and
// `weitereBytes` more (never wider than `Beginne`'s), and the processor time to `rechenzeit` from
// here on. Under the sanitizers only the time, four times as long.
void Begrenze(uint64_t weitereBytes, std::chrono::milliseconds rechenzeit);

// Writes one answer line to the program.
void Antworte(const std::string& zeile);

}  // namespace platform::hilfsprozess
