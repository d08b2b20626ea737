#pragma once
// The printer of the windowed program: Qt's printing, following the system's default printer.
// The printable area is the page layout's paint rectangle; painting is scaled to centimetres with
// the origin at its top-left corner. Without any printer installed, and whenever PDF output is
// asked for, the sheet goes to a PDF file (A4, 1 cm margins unless set otherwise): its name is
// asked for when printing starts unless one was given, and the file is written under a temporary
// name and renamed over the target only when the document is complete.
//
// The program keeps one for its whole run and hands it to every print window, so that the printer,
// orientation and copies chosen in the printer dialog stay for later windows.

#include <memory>
#include <string>

#include <QPrinter>

#include "tools/print/Drucker.h"

class QPainter;

namespace druck {

class QtDrucker : public IDrucker {
public:
    QtDrucker();
    ~QtDrucker() override;

    // PDF output to that file from now on ("" asks at every print run).
    void SetzePdf(const std::string& datei);
    [[nodiscard]] bool Pdf() const { return mPdf; }
    [[nodiscard]] QPrinter& printer() { return mPrinter; }

    [[nodiscard]] std::string Geraetename() override;
    [[nodiscard]] Flaeche Druckbereich() override;
    [[nodiscard]] double Aufloesung() override;
    bool Beginne() override;
    bool Zeichne(const imaging::cDIBSection& bild, double links, double oben, double breite, double hoehe) override;
    bool Beende() override;
    void Abbrechen() override;
    bool Eigenschaften() override;
    void Vorschau(const std::function<void()>& druckLauf) override;

private:
    QPrinter mPrinter{QPrinter::HighResolution};
    std::unique_ptr<QPainter> mMaler;
    QPrinter* mVorschau = nullptr;  // the preview's printer while a preview draws
    bool mPdf = false;
    std::string mPdfDatei;   // the target, "" to ask
    std::string mZieldatei;  // the target of the document under way
    std::string mTemporaer;  // where Qt writes it meanwhile
};

}  // namespace druck
