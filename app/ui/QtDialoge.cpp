/*
 * Implements the album's dialog service with Qt's standard dialogs and installs it together with
 * the message service and picture converter. Each method converts the album's values to Qt types,
 * runs a modal dialog and converts the choice back. A cancelled colour, font or list dialog yields
 * an empty optional, a cancelled file dialog an empty path. RichteDiensteEin connects these
 * classes to the album code, which reaches them through its registered services.
 */
#include "app/ui/QtDialoge.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QStandardPaths>
#include <QStringList>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "app/ui/FrageDialog.h"
#include "app/ui/UngespeichertDialog.h"
#include "imaging/Webbildwandler.h"
#include "platform/Zahlen.h"

namespace ui {

namespace {

// Colours of the album are red in the low byte.
QColor alsQColor(int32_t farbe)
{
    // The value 255 is pure red and 0xFF0000 pure blue; bits above the lowest 24 are ignored.
    return QColor(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF);
}

int32_t alsFarbe(const QColor& farbe)
{
    return farbe.red() | (farbe.green() << 8) | (farbe.blue() << 16);
}

}  // namespace

QString DialogStartordner(const std::string& pfad)
{
    // Tries the requested path, then the user's picture folder, and falls back to the home folder,
    // so the dialog gets a starting place even for an empty or vanished path.
    if (!pfad.empty() && QFileInfo::exists(QString::fromStdString(pfad)))
        return QString::fromStdString(pfad);
    const QString bilder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!bilder.isEmpty() && QFileInfo(bilder).isDir())
        return bilder;
    return QDir::homePath();
}

std::optional<int32_t> QtDialoge::Farbe(int32_t start)
{
    const QColor farbe = QColorDialog::getColor(alsQColor(start));
    // Cancel returns an invalid colour. It must not be converted, since the result would look like
    // a real choice; black, for instance, is the valid value 0.
    if (!farbe.isValid())
        return std::nullopt;
    return alsFarbe(farbe);
}

std::string QtDialoge::Datei(const album::DateiAnfrage& anfrage)
{
    return DateiMitFilter(anfrage).pfad;
}

album::DateiAntwort QtDialoge::DateiMitFilter(const album::DateiAnfrage& anfrage)
{
    QFileDialog dialog;
    const bool speichern = anfrage.art == album::DateiAnfrage::Art::Speichern;
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening demands a file that exists, while saving also accepts a new name.
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!anfrage.titel.empty())
        dialog.setWindowTitle(QString::fromStdString(anfrage.titel));
    // The folder is set before the name, so that a bare file name is preselected in that folder.
    dialog.setDirectory(DialogStartordner(anfrage.ordner));
    dialog.selectFile(QString::fromStdString(anfrage.name));
    QStringList filter;
    for (const auto& f : anfrage.filter)
        filter << QString::fromStdString(album::QtFilter(f));
    dialog.setNameFilters(filter);
    // The filter number counts from 1: a 2 selects filter[1]. Numbers outside the list leave the
    // dialog's own preselection.
    if (anfrage.filterIndex >= 1 && anfrage.filterIndex <= filter.size())
        dialog.selectNameFilter(filter[anfrage.filterIndex - 1]);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {{}, anfrage.filterIndex};
    // Turns the position back into a number from 1; if the chosen filter text isn't in the list,
    // the requested number is returned unchanged.
    const int gewaehlt = static_cast<int>(filter.indexOf(dialog.selectedNameFilter()));
    return {dialog.selectedFiles().first().toStdString(), gewaehlt >= 0 ? gewaehlt + 1 : anfrage.filterIndex};
}

std::optional<album::tSchrift> QtDialoge::Schrift(const album::tSchrift& start)
{
    QFont schrift(QString::fromStdString(start.Schriftart.empty() ? "Arial" : start.Schriftart));
    // A size of zero or less keeps the default size of QFont.
    if (start.Groesse > 0)
        schrift.setPointSize(start.Groesse);
    schrift.setBold(start.Fett != 0);
    schrift.setItalic(start.Kursiv != 0);
    schrift.setUnderline(start.Unterstrichen != 0);
    bool ok = false;
    const QFont gewaehlt = QFontDialog::getFont(&ok, schrift);
    if (!ok)
        return std::nullopt;
    // Qt's font dialog has no colour: the colour dialog follows; its cancel keeps the colour.
    int32_t farbe = start.Farbe;
    if (const auto neu = Farbe(farbe))
        farbe = *neu;
    // Begins as a copy of the start value, so fields that neither dialog changes are carried over.
    album::tSchrift ergebnis = start;
    ergebnis.Farbe = farbe;
    ergebnis.Schriftart = gewaehlt.family().toStdString();
    // Qt may report a fractional size, but the album stores whole points.
    ergebnis.Groesse = platform::Runde32(gewaehlt.pointSizeF());
    ergebnis.Fett = gewaehlt.bold() ? album::kWahr : album::kFalsch;
    ergebnis.Kursiv = gewaehlt.italic() ? album::kWahr : album::kFalsch;
    ergebnis.Unterstrichen = gewaehlt.underline() ? album::kWahr : album::kFalsch;
    return ergebnis;
}

std::string QtDialoge::Bildauswahl(const std::string& startordner)
{
    const QStringList dateien = QFileDialog::getOpenFileNames(
        nullptr, {}, DialogStartordner(startordner),
        QString::fromStdString(album::QtFilter(album::LeseFilter(album::kFilterMedien))));
    if (dateien.isEmpty())
        return {};
    // Only the first entry carries the folder; further ones are bare names after a semicolon, as
    // in "/bilder/a.jpg;b.jpg". That works because the dialog selects files from one folder at a
    // time.
    std::string auswahl = dateien.first().toStdString();
    for (qsizetype i = 1; i < dateien.size(); ++i)
        auswahl += ";" + QFileInfo(dateien[i]).fileName().toStdString();
    return auswahl;
}

// The text passed in is not used; the window gets its contents through its own Form_Load.
std::optional<int16_t> QtDialoge::Ungespeichert(const std::string&)
{
    FrmUngespFiles fenster;
    fenster.Form_Load();
    fenster.exec();
    return fenster.Antwort();
}

std::optional<int32_t> QtDialoge::Auswahl(const std::string& titel, const std::string& frage,
                                          const std::vector<std::string>& zeilen, int32_t start)
{
    QStringList liste;
    for (const std::string& z : zeilen)
        liste << QString::fromStdString(z);
    bool ok = false;
    const QString wahl = QInputDialog::getItem(nullptr, QString::fromStdString(titel), QString::fromStdString(frage),
                                               liste, start, false, &ok);
    if (!ok)
        return std::nullopt;
    // The list is not editable, so the text is one of the rows. The row is found again by its
    // text, counted from 0, and among equal rows the first index is returned.
    return static_cast<int32_t>(liste.indexOf(wahl));
}

void RichteDiensteEin()
{
    // The album code shares ownership of each service, so nothing needs to be kept here.
    album::SetzeMeldungsdienst(std::make_shared<QtMeldungsdienst>());
    album::SetzeDialogdienst(std::make_shared<QtDialoge>());
    album::SetzeBildwandler(std::make_shared<imaging::Webbildwandler>());
}

}  // namespace ui
