#pragma once
// What a test reads of a picture file itself it reads on a thread of its own, as the program reads
// every file away from the window's thread (`platform::Fadenregel`).

#include <future>
#include <utility>

namespace testhilfe {

// `lies()` run on a thread of its own; its result (or what it throws) once it has run.
template <class Lesen>
auto AufArbeiter(Lesen lies)
{
    return std::async(std::launch::async, std::move(lies)).get();
}

}  // namespace testhilfe
