/*
 * Serves the album core's requests for colours, files, fonts, text, choices and button questions
 * with modal Qt dialogs. Each request builds its dialog on the stack, ties it to the front window
 * before running it, and turns the result back into the core's own types. A cancel comes back as
 * an empty optional, an empty path or an empty text, depending on the request. The input dialogs
 * share one setup function, and the font request runs the colour request as its second step.
 * RichteDiensteEin hands the finished service to the core.
 */
#include "ui/QtDialoge.h"

#include <algorithm>
#include <utility>

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "platform/Farbwert.h"
#include "platform/Programmordner.h"
#include "platform/Zahlen.h"
#include "ui/FrageDialog.h"
#include "ui/Modalanzeige.h"
#include "ui/UngespeichertDialog.h"

namespace ui {

QString DialogStartordner(const std::string& pfad, bool dokumente)
{
    if (!pfad.empty() && QFileInfo::exists(QString::fromStdString(pfad)))
        return QString::fromStdString(pfad);
    const QString ablage = dokumente ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                     : QDir::cleanPath(QString::fromStdString(platform::Bilderordner()));
    // A configured folder that was never created, or whose name belongs to a file, falls through
    // to the home folder.
    if (!ablage.isEmpty() && QFileInfo(ablage).isDir())
        return ablage;
    return QDir::homePath();
}

std::optional<int32_t> QtDialoge::Farbe(int32_t start)
{
    QColorDialog dialog(platform::AlsQColor(start));
    GehoertZumVorderfenster(dialog);
    // An accepted dialog without a valid colour counts as a cancel, so only valid colours are
    // converted.
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return std::nullopt;
    return platform::AlsFarbwert(dialog.selectedColor());
}

std::string QtDialoge::Datei(const album::DateiAnfrage& anfrage)
{
    // The chosen filter is dropped here; a cancel shows only as an empty path.
    return DateiMitFilter(anfrage).pfad;
}

album::DateiAntwort QtDialoge::DateiMitFilter(const album::DateiAnfrage& anfrage)
{
    QFileDialog dialog;
    GehoertZumVorderfenster(dialog);
    const bool speichern = anfrage.art == album::DateiAnfrage::Art::Speichern;
    // Saving allows a name that does not exist yet; opening accepts a single existing file only.
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!anfrage.titel.empty())
        dialog.setWindowTitle(QString::fromStdString(anfrage.titel));
    // The folder is set before the name, so that a bare file name refers to this folder.
    dialog.setDirectory(DialogStartordner(anfrage.ordner, anfrage.dokumente));
    dialog.selectFile(QString::fromStdString(anfrage.name));
    QStringList filter;
    for (const auto& f : anfrage.filter)
        filter << QString::fromStdString(album::QtFilter(f));
    dialog.setNameFilters(filter);
    // The caller counts filters from 1: index 2 selects filter[1]. Zero or an index past the end
    // leaves the dialog's own preselection.
    if (anfrage.filterIndex >= 1 && anfrage.filterIndex <= filter.size())
        dialog.selectNameFilter(filter[anfrage.filterIndex - 1]);
    // On cancel the path is empty and the caller's filter index goes back unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {{}, anfrage.filterIndex};
    // Converts back to counting from 1: the third filter is found at 2 and returned as 3. A filter
    // not in the list, as when none were given, yields -1 and keeps the requested index.
    const int gewaehlt = static_cast<int>(filter.indexOf(dialog.selectedNameFilter()));
    return {dialog.selectedFiles().first().toStdString(), gewaehlt >= 0 ? gewaehlt + 1 : anfrage.filterIndex};
}

std::optional<album::tSchrift> QtDialoge::Schrift(const album::tSchrift& start)
{
    QFont schrift(QString::fromStdString(start.Schriftart.empty() ? "Arial" : start.Schriftart));
    // Qt takes only point sizes above zero; otherwise the default size stays.
    if (start.Groesse > 0)
        schrift.setPointSize(start.Groesse);
    schrift.setBold(start.Fett != 0);
    schrift.setItalic(start.Kursiv != 0);
    schrift.setUnderline(start.Unterstrichen != 0);
    QFontDialog dialog(schrift);
    GehoertZumVorderfenster(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont gewaehlt = dialog.selectedFont();
    // Qt's font dialog has no colour: the colour dialog follows; its cancel keeps the colour.
    int32_t farbe = start.Farbe;
    if (const auto neu = Farbe(farbe))
        farbe = *neu;
    // Starts from a copy of the input, so whatever the two dialogs do not set keeps its value.
    album::tSchrift ergebnis = start;
    ergebnis.Farbe = farbe;
    ergebnis.Schriftart = gewaehlt.family().toStdString();
    // The dialog may give a fractional point size, while the record takes a whole number.
    ergebnis.Groesse = platform::Runde32(gewaehlt.pointSizeF());
    ergebnis.Fett = gewaehlt.bold() ? album::kWahr : album::kFalsch;
    ergebnis.Kursiv = gewaehlt.italic() ? album::kWahr : album::kFalsch;
    ergebnis.Unterstrichen = gewaehlt.underline() ? album::kWahr : album::kFalsch;
    return ergebnis;
}

std::optional<album::Antwort> QtDialoge::Ungespeichert(const std::string&)
{
    FrmUngespFiles fenster;
    GehoertZumVorderfenster(fenster);
    // Has to run before exec: it fills in the captions and the list, which the window fetches
    // itself, so the argument of this method is not used.
    fenster.Form_Load();
    fenster.exec();
    // Read from the window rather than from exec's result, which is the same for all three
    // buttons; empty when the window was closed without one.
    return fenster.Antwort();
}

void RichteEingabedialogEin(QInputDialog& dialog, const std::string& titel, const std::string& aufforderung)
{
    GehoertZumVorderfenster(dialog);
    dialog.setWindowTitle(QString::fromStdString(titel));
    dialog.setLabelText(QString::fromStdString(aufforderung));
    // A prompt may name a file: it is shown as it is.
    if (auto* text = dialog.findChild<QLabel*>())
        text->setTextFormat(Qt::PlainText);
    // The title bar shows the title in a bolder face than the window's text, beside its icon and
    // its buttons; a window narrower than that has its title cut short.
    QFont schrift = dialog.font();
    schrift.setBold(true);
    constexpr int kTitelleiste = 160;
    // Taken after the prompt is set, so that the hint allows for its length.
    const QSize passend = dialog.sizeHint();
    // The wider demand wins: a title 300 pixels wide asks for 460, so a hint of 320 gives way and
    // a hint of 500 stays.
    dialog.resize(std::max(passend.width(), QFontMetrics(schrift).horizontalAdvance(dialog.windowTitle()) + kTitelleiste),
                  passend.height());
}

std::string QtDialoge::Eingabe(const std::string& aufforderung, const std::string& titel, const std::string& vorgabe)
{
    QInputDialog dialog;
    RichteEingabedialogEin(dialog, titel, aufforderung);
    dialog.setTextValue(QString::fromStdString(vorgabe));
    // A cancel and a confirmed empty field look the same to the caller.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue().toStdString() : std::string();
}

std::optional<int32_t> QtDialoge::Auswahl(const std::string& titel, const std::string& frage,
                                          const std::vector<std::string>& zeilen, int32_t start)
{
    QStringList liste;
    for (const std::string& z : zeilen)
        liste << QString::fromStdString(z);
    QInputDialog dialog;
    RichteEingabedialogEin(dialog, titel, frage);
    dialog.setComboBoxItems(liste);
    // With typing ruled out, the dialog's text is one of the given lines and can be looked up
    // again below.
    dialog.setComboBoxEditable(false);
    // Comes after the items are set, since it selects among them; a start outside the list leaves
    // the preselection alone.
    if (start >= 0 && start < liste.size())
        dialog.setTextValue(liste[start]);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Counts from 0. The lookup goes by text, so among equal lines the first one's index is
    // returned.
    return static_cast<int32_t>(liste.indexOf(dialog.textValue()));
}

std::optional<int32_t> QtDialoge::Knopffrage(const std::string& titel, const std::string& frage,
                                             const std::vector<std::string>& knoepfe, size_t vorgabe)
{
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(titel), QString::fromStdString(frage));
    box.setObjectName(QStringLiteral("Knopffrage"));
    GehoertZumVorderfenster(box);
    box.setTextFormat(Qt::PlainText);  // the question names files
    std::vector<QPushButton*> gezeigt;
    for (const std::string& text : knoepfe)
        gezeigt.push_back(box.addButton(QString::fromStdString(text), QMessageBox::ActionRole));
    // Without this exit the size() - 1 below would wrap around and back() would read an empty
    // vector.
    if (gezeigt.empty())
        return std::nullopt;
    // A default past the end falls on the last button: with three buttons, 5 becomes 2.
    box.setDefaultButton(gezeigt[std::min(vorgabe, gezeigt.size() - 1)]);
    // Escape and the close box count as the last button, so the order of `knoepfe` decides what
    // dismissing the question means.
    box.setEscapeButton(gezeigt.back());
    box.exec();
    const auto gedrueckt = std::find(gezeigt.begin(), gezeigt.end(), box.clickedButton());
    if (gedrueckt == gezeigt.end())
        return std::nullopt;
    // The position in `gezeigt` equals the position in `knoepfe`, because the buttons were added
    // in that order.
    return static_cast<int32_t>(gedrueckt - gezeigt.begin());
}

void RichteDiensteEin(std::shared_ptr<QtDialoge> dialoge)
{
    album::SetzeMeldungsdienst(std::make_shared<QtMeldungsdienst>());
    album::SetzeDialogdienst(std::move(dialoge));
}

}  // namespace ui
