#pragma once
// What an earlier run left behind when it was ended during its work, removed at the next start.
//
// An album save killed on the way leaves the copies, page files and folders it made in the folder
// the user chose; its journal in the program folder names them (`RaeumeSpeicherjournaleAuf`),
// and the user is asked about those changed since; an export, a turn or a batch run killed on the
// way names the folders of its temporary files in its journal too. A save cut off leaves its
// temporary file beside its target, and a program killed with an album open its album's lock
// file, which goes from the recent albums' folders. At the start the program knows only
// the folders it keeps writing to itself: the program folder, its "Temp" (a sound being rendered
// for playing) and its template catalogue (options, command line, templates), the folders of the
// recent albums (album and page files, which are
// written beside the album) and the folders those albums were last exported to as web albums (with
// their menu pictures). Folders picked anew each time (a picture saved from a tool) are not known
// then; a leftover there stays, a hidden file. Of each folder only
// files of the save's own naming that no running save holds go (`platform::RaeumeZwischendateienAuf`),
// and of the AVI maker's working folder only the bitmaps its conversion writes. The working files
// in "Temp" (undo snapshots, sounds made for playing) go too, as the main window's end would
// remove them: a start in the explorer or a tool mode never reaches that end.

namespace hauptfenster {

void RaeumeLiegengebliebenesAuf();

}  // namespace hauptfenster
