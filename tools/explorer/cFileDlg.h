#pragma once
// `cFileDlg`: the open and save dialogs with the properties the program's tools set and read
// back. The dialogs themselves are the registered `IDialogdienst`'s, so tests script them.
//
// The classic conventions are kept: filters are descriptions and patterns, each separated from the
// next by "|" or ":"; after a cancel the file name and title are a one-character string holding a
// NUL and `FilterIndex` is -1 (open) or 0 (save); after a choice `Filter` holds the chosen pair as
// description, NUL, pattern. Properties written back by a dialog stay for the next one.

#include <cstdint>
#include <string>
#include <string_view>

namespace explorer {

class cFileDlg {
public:
    cFileDlg();

    int32_t OwnerhWnd = -1;  // kept for callers; our dialogs are modal to the active window
    bool FileMustExist = true;
    bool MultiSelect = false;  // the dialogs return one file; the first of a selection
    bool HideReadOnly = true;
    std::string Filter;
    int32_t FilterIndex = 0;
    std::string InitDirectory;  // the user's documents folder at first
    std::string DlgTitle;
    std::string DefaultExt;  // appended (after a '.') to a chosen name without any ending
    int32_t Flags = 0;
    bool OverwritePrompt = true;

    [[nodiscard]] bool ReadOnly() const { return mReadOnly; }
    bool VBGetOpenFileName(std::string& dateiname, std::string& dateititel);
    bool VBGetSaveFileName(std::string& dateiname, std::string& dateititel);

    // The name part of the path; "" for a path that names none.
    [[nodiscard]] static std::string VBGetFileTitle(const std::string& pfad);

private:
    bool zeige(bool speichern, std::string& dateiname, std::string& dateititel);
    bool mReadOnly = false;
};

// The filter text with "|" and ":" as NUL characters and two NULs at the end.
[[nodiscard]] std::string UmgewandelterFilter(std::string_view filter);
// The pair at the 1-based position of a converted filter list: description, NUL, pattern; "" for
// a position that holds none.
[[nodiscard]] std::string LookupChosenFilter(std::string_view umgewandelt, int32_t position);

}  // namespace explorer
