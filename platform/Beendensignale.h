#pragma once
// TERM, HUP and INT (a `kill`, a logout or closed terminal, Ctrl+C) end the program, and no library
// it loads can take them away. They are blocked in every thread from the program's first line on
// (each thread made later inherits that), and one thread of the program's own takes them with
// sigwaitinfo. So a library that sets them to their default or to ignored changes nothing: blocked,
// they wait for that thread all the same (the system keeps a blocked signal also when it is set to
// ignored). A library that unblocks them in a thread of its own finds the program's handler there,
// which hands them on the same way. What the program starts gets back the mask and the handling the
// program itself was started with, so a helper, a browser or a tool still ends on TERM: a process
// started through `platform::Starte`, and a child a library forks.
// A signal that was ignored when the program started (`nohup`, a background job's INT) stays
// ignored: the one who started the program asked for that.

#include <spawn.h>

namespace platform {

// The first call in `main`, before any thread is made. Whether the calling thread was the
// program's only one (a thread made before keeps the signals unblocked).
bool SperreBeendensignale();

// From now on each of the three signals the program takes writes one byte into the descriptor
// `ziel` (a pipe the window's event loop watches). Once; blocks them first where
// `SperreBeendensignale` has not (a thread made before then hears them through the handler).
void LeiteBeendensignaleAn(int ziel);

// Puts back the program's handler of the three where a library changed it (SANE sets TERM to its
// default), so that a thread of that library that unblocks them hands them on
// too, and nothing the program starts after inherits an ignored one.
void NimmBeendensignaleZurueck();

// The attributes of a process to start: the signal mask the program was started with, and the
// three signals as they were at its start.
void SetzeKindsignale(posix_spawnattr_t& attribute);

}  // namespace platform
