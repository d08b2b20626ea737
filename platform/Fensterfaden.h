#pragma once
// Which thread is the window's: the thread a program with windows (one with a `QGuiApplication`)
// runs its event loop on, the process's first. Workers and programs without windows have none.

namespace platform {

// True on the window's thread of a program with windows; asks Qt nothing on any other thread.
[[nodiscard]] bool IstFensterfaden();

// Installs the post of a program with windows (platform/Fensterpost.h): calls go into the Qt
// event loop of the window's thread, and the nested wait runs that loop. Once the application
// object is made.
void RichteFensterpostEin();

}  // namespace platform
