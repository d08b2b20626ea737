/*
 * Prints through a QPrinter, either to a system printer or into a PDF file, and shows the print
 * preview. `Beginne` creates the painter, `Zeichne` draws with it, and `Beende` or `Abbrechen`
 * ends and drops it; the painter's presence marks an open document. A PDF is written under a
 * temporary name and takes its final name once it is complete. While `mVorschau` is set, the same
 * calls draw on the preview's printer instead and leave files and the real printer alone.
 */
#include "tools/print/fenster/QtDrucker.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>

#include "album/Dialoge.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "imaging/DibQImage.h"
#include "platform/Dateien.h"
#include "platform/Textteile.h"

namespace druck {

QtDrucker::QtDrucker()
{
    // Without a default printer the object starts in PDF mode, so it can be used on a system that
    // has none.
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (standard.isNull()) {
        SetzePdf("");
    } else {
        mPrinter.setPrinterName(standard.printerName());
    }
}

QtDrucker::~QtDrucker() = default;

void QtDrucker::SetzePdf(const std::string& datei)
{
    mPdf = true;
    mPdfDatei = datei;
    mPrinter.setOutputFormat(QPrinter::PdfFormat);
    mPrinter.setPageSize(QPageSize(QPageSize::A4));
    mPrinter.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

std::string QtDrucker::Geraetename()
{
    return mPdf ? "PDF" : mPrinter.printerName().toStdString();
}

Flaeche QtDrucker::Druckbereich()
{
    // Millimetres to centimetres: upright A4 with 10 mm margins gives 190 × 277 mm, so 19 × 27.7
    // cm.
    const QRectF bereich = mPrinter.pageLayout().paintRect(QPageLayout::Millimeter);
    return {bereich.width() / 10, bereich.height() / 10};
}

double QtDrucker::Aufloesung()
{
    // What a PDF viewer or a print shop needs of a photo; Qt would embed every picture whole.
    constexpr double kPdfAufloesung = 300;
    return mPdf ? kPdfAufloesung : mPrinter.resolution();
}

bool QtDrucker::Beginne()
{
    // Must come before the PDF branch, or each preview run would ask for a file name and set up a
    // temporary file.
    if (mVorschau) {
        mMaler = std::make_unique<QPainter>();
        if (!mMaler->begin(mVorschau)) {
            mMaler.reset();
            return false;
        }
        // Makes one painter unit a centimetre, so `Zeichne` can pass its rectangle on unchanged;
        // at 300 dpi a unit is about 118 dots.
        mMaler->scale(mVorschau->logicalDpiX() / 2.54, mVorschau->logicalDpiY() / 2.54);
        return true;
    }
    if (mPdf) {
        mZieldatei = mPdfDatei;
        // The name chosen here goes into `mZieldatei` and not into `mPdfDatei`, so the next
        // document asks again. Cancelling returns before a painter exists, which leaves nothing
        // for `Abbrechen` to undo.
        if (mZieldatei.empty()) {
            album::DateiAnfrage anfrage;
            anfrage.art = album::DateiAnfrage::Art::Speichern;
            anfrage.ordner = album::Startordner("pdf");
            anfrage.dokumente = true;
            anfrage.name = album::Text("Druck.pdf", "Print.pdf");
            anfrage.filter = {{"PDF (*.pdf)", {"*.pdf"}}};
            mZieldatei = album::dialogdienst().Datei(anfrage);
            if (mZieldatei.empty())
                return false;
            album::MerkeOrdner("pdf", mZieldatei);
        }
        // ENOENT is no obstacle: it means that the target does not exist yet.
        if (const auto fehler = platform::PruefeSchreibziel(mZieldatei); fehler && fehler->nummer != ENOENT) {
            album::ZeigeMeldung(album::Text("Die Datei darf nicht überschrieben werden:",
                                            "The file may not be replaced:") +
                                    std::string("\r\n") + mZieldatei,
                                album::Stil::Stopp, album::Text("Drucken", "Printing"));
            return false;
        }
        const auto teile = platform::TeilePfad(mZieldatei);
        // The temporary file lies in the target's folder, so the later rename stays on one file
        // system. "Druck.pdf" becomes ".~Druck.pdf.part"; cutting the name at 200 bytes leaves
        // room for the additions within the usual limit of 255.
        mTemporaer = teile.ordner + ".~" + teile.datei.substr(0, 200) + ".part";
        mPrinter.setOutputFileName(QString::fromStdString(mTemporaer));
    }
    mMaler = std::make_unique<QPainter>();
    if (!mMaler->begin(&mPrinter)) {
        mMaler.reset();
        if (mPdf)
            std::remove(mTemporaer.c_str());
        album::ZeigeMeldung(album::Text("Der Drucker kann nicht geöffnet werden.", "The printer cannot be opened."), album::Stil::Stopp,
                            album::Text("Drucken", "Printing"));
        return false;
    }
    mMaler->scale(mPrinter.logicalDpiX() / 2.54, mPrinter.logicalDpiY() / 2.54);
    return true;
}

bool QtDrucker::Zeichne(const imaging::cDIBSection& bild, double links, double oben, double breite, double hoehe)
{
    // Refuses drawing before `Beginne`, after the end of the document, or once the painter has
    // stopped.
    if (!mMaler || !mMaler->isActive())
        return false;
    const QImage q = imaging::AlsQImage(bild);
    if (q.isNull())
        return false;
    mMaler->drawImage(QRectF(links, oben, breite, hoehe), q);
    return mMaler->isActive();
}

bool QtDrucker::Beende()
{
    if (!mMaler)
        return false;
    // The painter must end before the rename, since ending it is what completes the PDF.
    const bool ok = mMaler->end();
    mMaler.reset();
    if (!mPdf || mVorschau)
        return ok;
    if (!ok) {
        std::remove(mTemporaer.c_str());
        return false;
    }
    // Until this step a file already at the target is untouched, so a print that fails earlier
    // does not cost the user the old one.
    const auto fehler = platform::BenenneUm(mTemporaer, mZieldatei, true);
    if (fehler)
        std::remove(mTemporaer.c_str());
    return !fehler;
}

void QtDrucker::Abbrechen()
{
    if (!mMaler)
        return;
    // The abort comes while the painter is still active, so that ending it does not send the
    // pages. The preview's printer is not aborted.
    if (!mVorschau)
        mPrinter.abort();
    mMaler->end();
    mMaler.reset();
    if (mPdf && !mVorschau)
        std::remove(mTemporaer.c_str());
}

bool QtDrucker::Eigenschaften()
{
    if (!mPdf) {
        const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
        if (!standard.isNull())
            mPrinter.setPrinterName(standard.printerName());
    }
    QPrintDialog dialog(&mPrinter);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog may have switched between a printer and a PDF file.
    mPdf = mPrinter.outputFormat() == QPrinter::PdfFormat;
    // A file name set in the dialog is kept and used without asking; if there is none, `Beginne`
    // asks for one.
    mPdfDatei = mPdf ? mPrinter.outputFileName().toStdString() : std::string();
    return true;
}

void QtDrucker::Vorschau(const std::function<void()>& druckLauf)
{
    QPrintPreviewDialog dialog(&mPrinter);
    // Qt emits this signal whenever the preview needs its pages anew, for instance after a change
    // of orientation. `mVorschau` is set just for the run, so a later `Beginne` reaches the real
    // printer again.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* vorschau) {
        mVorschau = vorschau;
        druckLauf();
        mVorschau = nullptr;
    });
    dialog.exec();
}

}  // namespace druck
