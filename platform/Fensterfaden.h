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

// The end of the program, once its event loop and the pool have ended (`BeendePool`): the calls
// posted to the window's thread that did not run are dropped, and what they hold (a window among
// it) is let go here, before the application object goes. Left to that object's end, they would be
// let go while it holds the lock of its posted events, and a window among them, taking its own
// events off that list, would wait for the lock for good.
void VerwerfeFensterpost();

}  // namespace platform
