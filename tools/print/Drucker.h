#pragma once
// The printer the print sheet prints on, as the sheet sees it: a name, the printable area in
// centimetres, one document of one page on which pictures are drawn stretched into rectangles
// given in centimetres from the top-left corner of the printable area, and the system's printer
// dialog. The windowed program prints through Qt's printing (to any system printer or a PDF
// file; there is no Windows printer object here); tests use the same class with PDF output, or a recording double.

#include <functional>
#include <string>

#include "imaging/cDIBSection.h"

namespace druck {

struct Flaeche {
    double breite = 0;  // cm
    double hoehe = 0;   // cm
};

class IDrucker {
public:
    virtual ~IDrucker() = default;
    [[nodiscard]] virtual std::string Geraetename() = 0;
    // The printable area of the page in the current orientation.
    [[nodiscard]] virtual Flaeche Druckbereich() = 0;
    // The dots per inch a picture is handed over at: the printer's resolution (a PDF file's is
    // 300). A picture is never handed over with more pixels than that gives its printed size.
    [[nodiscard]] virtual double Aufloesung() = 0;
    // Opens the document and its page; false when the printer cannot start one (also when the
    // user cancels a question the printer asks, such as a PDF file's name).
    virtual bool Beginne() = 0;
    // Draws the whole picture (24-bit BGR, bottom-up, rows padded to 4 bytes; copied as needed)
    // stretched into the rectangle; false when the printer failed.
    virtual bool Zeichne(const imaging::cDIBSection& bild, double links, double oben, double breite, double hoehe) = 0;
    // Ends the document and sends it; false when that failed.
    virtual bool Beende() = 0;
    // Throws away a document that was begun.
    virtual void Abbrechen() = 0;
    // The printer dialog: printer, orientation and copies; false when cancelled (nothing changes).
    virtual bool Eigenschaften() = 0;
    // The system's print preview of the pages `druckLauf` prints (through this printer, from
    // `Beginne` to `Beende`); it may run more than once. Nothing reaches the printer or a file.
    virtual void Vorschau(const std::function<void()>& druckLauf) = 0;
};

}  // namespace druck
