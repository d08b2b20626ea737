#pragma once
// What a test leaves behind its end is the test's fault, found there and not in the test after it:
// calls posted to the window's thread that have not run (they may hold the ended test's fixture),
// through the program's post or the toolkit's queue, jobs whose continuation has not run, timers of
// objects it made that outlive it, and folders it made. Every test program checks at each
// test's end (the fixtures' base `AlbumTest` already in its tear-down, while its fixture still
// lives): what is left fails the test and is run then; its folders go either way.

namespace testhilfe {

// Counts the calls handed to the post installed now (a program's, platform/Fensterfaden.h) until
// each has run. Once, right after the post is installed, before any worker runs.
void ZaehleFensterpost();

// Drops the test's window steps that have not run (support/Sobald.h). Fails the test that runs now
// when it left calls posted (through the program's post or queued in the toolkit) or jobs running,
// and lets them run; then lets the program's own reads a window started beside it (a preview, a
// page's pictures) end.
void RaeumeNachlassAuf();

// Once the test's fixture is gone: fails the test that runs now when an object it made is still
// there with a timer running, and stops that timer (support/Qtnachlass.h).
void HalteZeitgeberAn();

// A program's end asks the application's loop to end (`QCoreApplication::exit`). Where a test drove
// the program without that loop, the request stays, and every loop started later in the process (a
// modal window's `exec`) would end as it starts: it is taken back at the test's end.
void NimmProgrammendeZurueck();

}  // namespace testhilfe
