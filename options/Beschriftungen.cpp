/*
 * Supplies the texts of the options window in German or English. A fixed table pairs each control
 * name with a text per language; it is built on first use and then shared by reference. For a
 * requested language, one column of that table is picked and combined with the window title and
 * the titles of the option tree's nodes, which come from a separate list. The result is handed
 * back as one set, and nothing here touches a control itself.
 */
#include "options/Beschriftungen.h"

#include "options/Optionsbaum.h"
#include "platform/Sprachwort.h"

namespace options {

namespace {

// Builds the rows in two parts: first the literal list, then 15 rows for names that share one of
// three text pairs. The order of the rows matters only in that BeschriftungssatzFuer passes the
// controls on in the same order. Nothing checks for a repeated name, and a second row for one
// control would yield a second entry in the set, so a new name must not be listed already, either
// here or in the loops at the end.
std::vector<Beschriftung> BaueBeschriftungen()
{
    // Each row holds the control's name, its German text and its English text. The name is handed
    // on exactly as spelled, including case and an index such as the (0) in ChkKursiv(0), which
    // makes ChkKursiv(0) and ChkKursiv(1) separate rows. Leading spaces belong to the text and are
    // not trimmed. A nullptr in the English column means that the English set has no entry for
    // that control; six rows use this, and every row has a German text. Equal texts are not
    // linked: changing Label15 leaves Label34 and Label38 as they are.
    std::vector<Beschriftung> zeilen{
        {"cmdTotalOK", "OK", "OK"},
        {"cmdAbbrechen", "Abrechen", "Cancel"},
        {"cmdOK", "Übernehmen", "Apply"},
        {"optLaguageGerman", "German", nullptr},
        {"optLanguageEnglish", "English", nullptr},
        {"lblDeutsch", "     Deutsch (German)", "     German (German)"},
        {"lblEnglisch", "     Englisch (English)", "     English (English)"},
        {"chkGridShow", "Raster anzeigen", "View Grid"},
        {"lblGridShow", "    Raster anzeigen", "    View Grid"},
        {"chkGridUse", "Raster verwenden", "Use Grid"},
        {"lblGridUse", "     Raster verwenden", "     Use Grid"},
        {"Label17", "Anordnen:", "Arranging:"},
        {"optBilderEinfuegenInReihen", "Spalten", "Columns"},
        {"lblSpalten", "    Spalten", "    Columns"},
        {"optBilderEinfuegenMaxBreite", "Breite Max", "Max Width"},
        {"lblBreiteMax", "    Breite Max", "    Max Width"},
        {"optBilderEinfuegenWieAnsicht", "Wie Ansicht", "How view"},
        {"lblWieAnsicht", "    wie Ansicht", "    Like view"},
        {"Label69", "Abstände:", "Distances:"},
        {"Label7", "Waagerecht", "Horizontally"},
        {"Label26", "Senkrecht", "Verticals"},
        {"Label74", "Bildgröße:", "Image Size:"},
        {"chkOriginalgroesse", "Originalgröße", "Original Size"},
        {"LblOriginalgroesse", "  Originalgröße", "  Original Size"},
        {"chkSeitenverhaeltnis", "Seitenverhältnis", "Aspect Ratio"},
        {"LblSeitenverhaeltnis", "  Seitenverhältnis", "  Aspect Ratio"},
        {"Label19", "Unterschrift zum Bild:", "Signature at the picture:"},
        {"chkBildereinfuegenNameunten", "Name des Bildes unten", "Name of the image below"},
        {"lblNameunten", "  Name des Bildes unten;  place name under picture", "  Name of the picture below, place name under picture"},
        {"Label63", "Anordnen:", "Arranging:"},
        {"Label62", "Spalten", "Columns"},
        {"Label65", "Größe Thumbnails:", "Big Thumbnails:"},
        {"Label61", "JPEG Qualität:", "JPEG quality:"},
        {"Label15", "JPEG Qualität", "JPEG Quality"},
        {"Label55", "Überschriften:", "Headlines:"},
        {"lblUeberschriftTest(0)", "Voransicht", "Preview"},
        {"Label54", "Font", "Font"},
        {"ChkFett(0)", "Fett", "Big"},
        {"lblFett(0)", "  Fett", "  Big"},
        {"ChkKursiv(0)", "Kursiv", "Italic"},
        {"Label59(0)", "  Kursiv", "  Italic"},
        {"chkUnterstrichen(0)", "Unterstrichen", "Underline"},
        {"lblUnterstrichen(0)", "  Unterstrichen", "  Underline"},
        {"Label56", "normaler Text:", "Normal text:"},
        {"lblUeberschriftTest(1)", "Voransicht", "Preview"},
        {"Label57", "Font", "Font"},
        {"ChkFett(1)", "Fett", "Bold"},
        {"lblFett(1)", "  Fett", "  Bold"},
        {"ChkKursiv(1)", "Kursiv", "Italic"},
        {"Label59(1)", "  Kursiv", "  Italic"},
        {"chkUnterstrichen(1)", "Unterstrichen", "Underline"},
        {"lblUnterstrichen(1)", "  Unterstrichen", "  Underline"},
        {"Label58", "Text mit Link:", "Text iwth link:"},
        {"ChkLinkformatAktiv", "Aktivieren", "Enable"},
        {"Label60", "  Aktivieren", "  Enable"},
        {"Label1(0)", "Farbe für Verweise zu noch nicht besuchten Dateien: ", "Color for files not yet visited:"},
        {"Label1(1)", "Farbe für Verweise zu bereits besuchten Dateien: ", "Color for already visited files:"},
        {"Label1(2)", "Farbe für Verweise, die der Anwender gerade anklickt:", "Color for the user just clicks files:"},
        {"Label1(6)", "Farben der Menüs: ----------------->", "Colors of the menus: ----------------->"},
        {"Label1(3)", "Farbe für den Text Hover:", "Color for the hover text:"},
        {"Label1(4)", "Farbe für den Text Normal: ", "Color for the normal text:"},
        {"Label1(5)", "Farbe für den Hintergrund: ", "Color for the background:"},
        {"Command1", "Command1", nullptr},
        {"chkStandardMailoeffnen", "Nach dem erstellen Standard Mail öffnen", "After creating open standard mail"},
        {"lblStandardMail", "   Nach dem Erstellen Standard Mail öffnen", "   After creating open standard mail"},
        {"Label53", "E-Mail:", "E-mail:"},
        {"Label52", "Kompression:", "Compression:"},
        {"Label38", "JPEG Qualität", "JPEG Quality"},
        {"Label51", "Parameter packen im ZIP Format:", "Parameters: Pack in ZIP format:"},
        {"Label39", "Dateien mit folgender Endung ignorieren (Endungen durch ; trennen)", "Files with the following end ignore (mor than one End separate by ; )"},
        {"Label40", "Gilt nur für Dateien mit folgender Mindesgröße:", "Applies only to files with the size or higher:"},
        {"chkHTMLverkleinern", "Bilder verkleinern", "Images Decrease"},
        {"lblBilderVerkleinern", "   Bilder verkleinern", "   Images Decrease"},
        {"chkLinkAufVerkleinertesBildHTML", "Link auf das verkleinerte Bild", "Link on the thumbnail"},
        {"Label50", "   Link auf das verkleinerte Bild", "   Link on the thumbnail"},
        {"Label34", "JPEG Qualität", "JPEG Quality"},
        {"chkNurDateienOhneRelBezug", "relativen Bezug erlauben", "Allow relative references "},
        {"lblrelBez", "     relativen Bezug erlauben", "     Allow relative references "},
        {"Label3", "Ab folgendem Pfad erlauben (kein Pfad = im selben Laufwerk)", "From the following location permit (no path = in the same drive)"},
        {"chkVollbildImNeuemFenster", "Vollbild im neuen Fenster", "Full picture in the new window"},
        {"lblVollimFen", "     Vollbild im neuen Fenster", "     Full picture in the new window"},
        {"chkLadenVerkleinert", "Bilder verkleinern", "Images Decrease"},
        {"lblBildKlein", "     Bilder verkleinern", "     Images Decrease"},
        {"lblBildKleinImAlbum",
         "Diese Einstellung gehört zum geöffneten Album: jedes neue Album beginnt wieder mit „Bilder verkleinern“.",
         "This setting belongs to the open album: every new album starts again with \"Images Decrease\" on."},
        {"chkLiveMove", "LiveMove", "Live Move"},
        {"lblLiveMove", "    Live Move", "    Live Move"},
        {"cmdVorlageLaden", "Vorlage laden", "Load template"},
        {"cmdNeueVorlage", "Speichern als neue Vorlage", "Save as new template"},
        {"cmdNeuerStandard", "Speichern als neuen Standard", "Save  as new standard"},
        {"cmdVorlageImport", "Vorlage importieren", "Import template"},
        {"cmdVorlageExport", "Vorlage exportieren", "Export template"},
        {"chkStartFensterNichtMehr", "Startfenster zur Auswahl der Aktivitäten nicht anzeigen", "Don't show startwindow with questions about activities"},
        {"lblStartfenster", "    Startfenster zur Auswahl der Aktivitäten nicht anzeigen", "        Don't show startwindow with questions about activities"},
        {"chkMemoryBeimStart", "Speicher beim Start optimeren", "Optimize memory at startup"},
        {"lblSpeicherBeimStartOptimieren", "    Speicher beim Start optimeren", "        Optimize memory at startup"},
        {"cmdSpeicherOptimieren", "Speicher jetzt optimieren", "Optimize memory now"},
        {"Label18", "Insbesondere per Drag and Drop lassen sich viele Bilder auf einmal einfügen.", "By using drag and drop insert many images at once."},
        {"Label16", "Geben Sie hier die Parameter, wie die Bilder am Anfang positioniert werden, ein.", "Fill in the parameters, as the images are positioned at the beginning,."},
        {"Label43", "Zum HTML Album wird immer eine Auswahlstruktur (Tree) generiert. Hier können die Farben vorgeben werden, welche im linken Rahmen (Frame) erscheinen. Hinweis: Farben zu einem Link finden Sie unter 'Fonts'.", "By generating the album HTML will add a choice structure (Tree). Here you can change the appearance."},
        {"Label33", "Wenn Sie im Menü 'Album' - 'HTMLAlbum Mail' wählen, so wird ein Album erstellt, welches bezüglich dem Speicherplatz optimiert wird. Anschließend wird das Album im Zip Format gepackt.", "If you choose in the menu 'Album' - 'HTMLAlbum Mail', an album is constructed which is optimized to the storage space. Afterwards the album is packed in the Zip format."},
        {"Label8", "Diese Option bewirkt, dass Bilder auf die im Browser dargestellte größe verkleinert werden und zusätzlich in dem Verzeichnis der HTML-Dateien abgelegt werden. Der Hyperlink zur Darstellung eines Vollbildes verweißt dann aber nach wie vor auf das Originalbild (Es sei denn Sie wählen 'Link auf das verkleinerte Bild'). Diese Optionen gelten nicht für Panoramen.", "This option causes that pictures represented in the browser are reduced on the size and copied in addition in the directory of the HTML files. Then the hyperlink to the presentation of a fullscreen picture still linked to the original picture (unless you choose ' link on the reduced picture '). These options are apply not to panoramas."},
        {"Label2", "Wenn der relative Bezug erlaubt wird, werden Bilder oder anderere Dateien, welche sich in einem Unterverzeichnis befinden, nicht in den Ordner des Albums kopiert. Wenn Sie ein autarkes Verzeichnis des HTML-Albums erstellen wollen, ohne das Sie die Unterverzeichnisse mitkopieren müssen (z. B. auf CD oder ins Internet, darf diese Option nicht gewählt werden.", "If the relative relation is allowed, pictures or more other files which are in a subdirectory are not copied in the directory of the album. If you want to create a self-sufficient directory of the HTML Album without that you must copy the subdirectories (e.g., on CD or on the Internet, this option may not be chosen."},
        {"Label32", "Diese Option bewirkt, dass Bilder, auf welche ein Hyperlink verweist, nach einem Doppelklick in einem neuen Browserfenster dargestellt werden. Achtung: Funktioniert nur beim Internet Explorer!", "This option causes that the pictures to which a hyperlink refers are represented after a double click in a new browser window. Respect: It works not with all Internet browsers!"},
        {"Label31", "Wenn Sie mehrere Bilder mit hoher Auflösung auf eine Seite plazieren, werden sehr schnell die Windows Systemresourcen aufgebraucht. Dies kann unter Umständen zum Absturz des Systems führen. Wählen Sie diese Option, so werden die Bilder vor dem Laden auf die angzeigte Größe verkleinert.", "If you place several pictures with high resolution on one page, are used up very quickly Windows Systemresourcen. This can lead under circumstances to the fall of the system. If you choose this option, the pictures are reduced before loading and reduced to represented page."},
        {"Label30", "Bei Änderung der Größe von Elementen werden diese schon während dem Ziehen mit der Maus aktualisiert. Nur auf schnellen Systemen empfohlen.", "By change of the size of elements these are already actualized during pulling with the mouse. Only on fast systems recommended."},
        {"Label42", "Sie können Vorlagen aus dem Vorlagenkatalog in das gerade verwendete Album laden.", "You can load templates from the catalogue of templates in the just applied album. "},
        {"Label9", "Sie können die Einstellungen der Optionen und der Vorlagen dieses Albums in den Vorlagenkatalog übernehmen.", "You can take over the settings of the options and the templates of this album in the catalogue of templates."},
        {"Label28", "Sie können die Einstellungen der Optionen und der Vorlagen dieses Albums für künftige Alben als neuen Standard definieren.", "You can take over the settings of the options and the templates of this album define as new standar for the next albums."},
        {"Label45", "Sie können mit anderen Brisora Benutzern Vorlagen tauschen. Imortieren Sie Vorlagen oder exportieren Sie ihre Vorlagen für andere.", "You can exchange with other Brisora usern templates. Imort templates or export your templates for others."},
        {"Label44", "Zum Bearbeiten von vielen großen Grafiken ist möglichst viel freier Speicher notwendig. Brisora enthält Algorithmen, um den Speicher zu optimieren und wieder frei zu geben.", "For the work of a lot of big graphics you need much free memory. Brisora contains algorithms to optimize the memory and to let it free again."},
        {"Label6", "Zur Zeit keine Optionen vorhanden", "No options in this version!"},
        {"Label4", "Zur Zeit keine Optionen vorhanden", "No options in this version!"},
        {"Label5", "Zur Zeit keine Optionen vorhanden", "No options in this version!"},
        {"Label36", "%", "%"},
        {"Label35", "%", nullptr},
        {"Label37", "%", nullptr},
        {"Label41", "kByte", nullptr},
    };
    // These nine names share one text pair, so a change of wording here reaches all of them at
    // once, unlike the rows above. The loop variable points to a string literal, which lives as
    // long as the program, so a row may keep the pointer after the loop has ended. A name that
    // needs a wording of its own has to leave this list and get its own row.
    for (const char* n : {"Label84", "Label85", "Label29", "Label14", "Label27", "Label73", "Label72", "Label12",
                          "Label13"})
        zeilen.push_back({n, "Pixel", "Pixels"});
    // The same scheme for three names; these rows follow the pixel rows, so they come after them
    // in the finished set too.
    for (const char* n : {"Label87", "Label70", "Label10"})
        zeilen.push_back({n, "Höhe", "Height"});
    // The last three rows of the table. With them, the loops have added 9 + 3 + 3 = 15 rows to the
    // literal list.
    for (const char* n : {"Label86", "Label71", "Label11"})
        zeilen.push_back({n, "Breite", "Width"});
    return zeilen;
}

}  // namespace

// Gives access to the whole table with both languages side by side, including the rows without an
// English text, so a caller that reads the English column directly has to expect a null pointer
// there. The reference stays valid until the static objects are destroyed at program end, and the
// rows cannot be changed through it.
const std::vector<Beschriftung>& Beschriftungen()
{
    // Built on the first call and not again. The language guarantees that threads arriving
    // together wait for one initialisation, so no lock is needed here. Should the building throw,
    // for instance for lack of memory, the table counts as not initialised and the next call tries
    // again.
    static const std::vector<Beschriftung> zeilen = BaueBeschriftungen();
    return zeilen;
}

// Puts together the set for one language: title, control texts and node titles. A language that is
// neither German nor English gives an empty optional, not a set without entries, so the caller can
// tell an unknown language from a known one. Each call builds a new set, and only the table behind
// it is shared.
std::optional<Beschriftungssatz> BeschriftungssatzFuer(const std::string& sprache)
{
    // This one answer selects the column for the title, the controls and the nodes alike, so a set
    // cannot mix the two languages.
    const bool deutsch = platform::IstDeutsch(sprache);
    // English is asked about only when the language is not German. Past this test, `deutsch` being
    // false therefore means English, which the two-way choices below rely on. A third language
    // would need more than a new column: this test and each of those choices would have to change
    // as well.
    if (!deutsch && !platform::IstEnglisch(sprache))
        return std::nullopt;
    Beschriftungssatz satz;
    satz.titel = deutsch ? "Brisora Optionen" : "Brisora options";
    // Entries keep the table's order but not its positions, because rows without a text drop out.
    // lblDeutsch is the sixth row: in the German set it has index 5, in the English set index 3,
    // since the two language options before it have no English text. Look entries up by control
    // name, not by index.
    for (const Beschriftung& b : Beschriftungen()) {
        const char* text = deutsch ? b.deutsch : b.englisch;
        // A null text adds no entry, so no null pointer gets into the set. For English, Label36
        // yields "%" while Label35 and Label37 yield nothing; for German all three yield "%". The
        // English set is thus six entries shorter than the German one.
        if (text)
            satz.steuerungen.emplace_back(b.steuerung, text);
    }
    // Node titles carry no name, only their place. One entry is added for each node without
    // exception, so entry i belongs to node i of Optionsknoten22(). Skipping a node here, as the
    // loop above skips controls, would shift the titles of all nodes after it.
    for (const Optionsknoten& k : Optionsknoten22())
        satz.knoten.emplace_back(deutsch ? k.deutsch : k.englisch);
    return satz;
}

}  // namespace options
