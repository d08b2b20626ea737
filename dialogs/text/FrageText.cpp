/*
 * Holds the text dialog's state as plain values and moves it between the element's record and the
 * controls. `Form_Load` copies the record in, the click handlers change the values, and `OK_Click`
 * builds a new record from them, tests that it can be encoded and only then replaces the old one.
 * `element()` is the one way to the record and is asked again by each of the two. The text as
 * loaded is kept beside the edited one, because OK treats an unchanged, a new and a changed text
 * differently.
 */
#include "dialogs/text/FrageText.h"

#include <algorithm>

#include "album/Codec.h"
#include "album/Dialoge.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "platform/Textteile.h"
#include "platform/Zahlen.h"

namespace textdialog {

const std::string& TipplisteVorgabe()
{
    // Built once, on the first call; later calls return the same string, so the reference stays
    // valid.
    static const std::string liste = [] {
        std::string s;
        for (int i = 1; i <= 31; ++i) {
            s += "Tip " + std::to_string(i);
            if (i < 31)
                s += ';';
            // The break follows the semicolon, so the list reads "Tip 11;", CR LF, "Tip 12;". Tip
            // 31 has no semicolon, only the break.
            if (i == 11 || i == 20 || i == 29 || i == 31)
                s += "\r\n";
        }
        return s;
    }();
    return liste;
}

std::vector<std::pair<std::string, std::string>> Beschriftungen(bool englisch)
{
    const auto t = [englisch](const char* de, const char* en) { return std::string(englisch ? en : de); };
    return {
        {"FrmFrageText", t("Eigenschaften zum Text", "Properties of text")},
        {"SSTab1.0", t("Text", "Text ")},
        {"SSTab1.1", t("Hyperlink", "Hyperlink ")},
        {"SSTab1.2", t("Bearbeiten", "Behavior ")},
        {"SSTab1.3", t("Animation", "Animation ")},
        {"Frame3", t("Verhalten beim HTML Album", "Behavior for HTML album")},
        {"optLinkVerhalten0", t("Link im gleichen Frame öffnen", "Open new link in the same Frame")},
        {"optLinkVerhalten1", t("Link neu im Browser öffnen", "Open new link in the browser")},
        {"optLinkVerhalten2", t("Link im neuem Fenster öffnen", "Open link in a new window")},
        {"optTagestippEinzeilig0", t("Einzeilig darstellen", "Text in one line")},
        {"optTagestippEinzeilig1", t("Umbrechen bei der Breite Starttext", "Wrapping at the width of start text")},
        {"chkTagestipp", t("Tages TIP anzeigen", "Show TIP of the day")},
        {"chkUmbruchImWort",
         t("falls nötig beliebigen Umbruch im Wort erlauben", "If you need permit any break in the word")},
        {"OptBearbeiten2", t("bei Größenänderung durch Textumbrüche anpassen", "When resizing text breaks through adjust")},
        {"OptBearbeiten1", t("bei Größenänderung Fondgröße anpassen", "When resizing fond size adjust")},
        {"OptBearbeiten0", t("nur verschieben", "Only move")},
        {"CmdDatei", t("Datei", "File")},
        {"Frame1", t("Spezial - Links", "Special - Links")},
        {"cmdLinkZurück", t("Zurück", "Back")},
        {"cmdLinkInhalt", t("Inhalt", "Content")},
        {"CmdLinkVor", t("Vor", "Next")},
        {"Label1", t("Bitte für jeden Kalendertag einen Tipp eingeben. Jeden Tipp mit einem Semikolon \";\" trennen",
                     "Please input for each calendar day a tip. Every tip will separated with a semicolon ; ")},
        {"OK", t("OK", "OK")},
        {"Abbrechen", t("Abbrechen", "Cancel")},
        {"cmdHilfe", t("Hilfe", "Help")},
    };
}

FrageText::FrageText(ITextseite& seite, int16_t nr) : mSeite(seite), mNr(nr) {}

album::tTextElement* FrageText::element() const
{
    album::tSeite* seite = album::SeiteImSlot(static_cast<int16_t>(mSeite.Slot()));
    // Entry 0 of `Texte` is not accepted as an element: with four entries the valid numbers are 1
    // to 3.
    if (!seite || mNr < 1 || static_cast<size_t>(mNr) >= seite->Texte.size())
        return nullptr;
    album::tTextElement& t = seite->Texte[static_cast<size_t>(mNr)];
    // A record whose `Frei` is not 0 counts as gone, even though its entry still exists.
    return t.Frei == 0 ? &t : nullptr;
}

bool FrageText::Form_Load()
{
    mSeite.SpielmodusAus();
    const album::tTextElement* t = element();
    if (!t)
        return false;
    optTagestippEinzeilig = {true, false};
    SetzeEingabe(t->Eingabetext);
    // An empty stored list leaves the default of 31 tips in the box, and OK then writes that
    // default into the record.
    if (!t->Tippliste().empty())
        txtTippDatenbank = t->Tippliste();
    // The stored mode holds two controls: 0 is tip off, 1 is tip on in one line, above 1 is tip on
    // and wrapped. `OK_Click` packs them again.
    if (t->Tippmodus() > 0) {
        SetzeTagestipp(1);
        optTagestippEinzeilig_Click(t->Tippmodus() > 1 ? 1 : 0);
    }
    // Needed for mode 0: the check box does not change then, so its handler does not run and the
    // list would stay enabled from the design state.
    txtTippDatenbankEnabled = chkTagestipp != 0;
    // A stored value outside the options selects none (OK then writes -1 for the behaviour, and the
    // resize mode as it was).
    optLinkVerhalten = {};
    if (t->LinkVerhalten() >= 0 && t->LinkVerhalten() <= 2)
        optLinkVerhalten_Click(t->LinkVerhalten());
    // Taken after `SetzeEingabe`, as the reference by which `OK_Click` tells whether the text was
    // edited.
    mTextBeimLaden = txtEingabe;
    txtHyperlink = t->Hyperlink;
    // Stored before the range test, so that a value outside 0 to 2 survives until OK.
    mGroessenmodus = t->Groessenmodus();
    if (t->Groessenmodus() >= 0 && t->Groessenmodus() <= 2)
        OptBearbeiten_Click(t->Groessenmodus());
    SSTab1Tab = 0;
    chkUmbruchImWort = t->UmbruchImWort() == 1 ? 1 : 0;
    return true;
}

void FrageText::SetzeEingabe(const std::string& text)
{
    if (text == txtEingabe)
        return;
    txtEingabe = text;
    txtEingabe_Change();
}

void FrageText::txtEingabe_Change() { OKEnabled = !txtEingabe.empty(); }

void FrageText::OptBearbeiten_Click(int index)
{
    OptBearbeiten = {index == 0, index == 1, index == 2};
    // Choosing a mode enables OK even when the text is empty. `Form_Load` comes here after setting
    // the text, so a new element with a mode of 0 to 2 opens with OK enabled; the next change of
    // the text decides again.
    OKEnabled = true;
    mGroessenmodus = index;
    // Breaking inside a word matters only for mode 2, the one that re-wraps the text. Hiding the
    // box keeps its value.
    chkUmbruchImWortVisible = index == 2;
}

void FrageText::SetzeTagestipp(int32_t wert)
{
    if (wert == chkTagestipp)
        return;
    chkTagestipp = wert;
    chkTagestipp_Click();
}

void FrageText::chkTagestipp_Click() { txtTippDatenbankEnabled = chkTagestipp != 0; }

void FrageText::optLinkVerhalten_Click(int index) { optLinkVerhalten = {index == 0, index == 1, index == 2}; }

void FrageText::optTagestippEinzeilig_Click(int index) { optTagestippEinzeilig = {index == 0, index == 1}; }

void FrageText::cmdLinkZurueck_Click() { txtHyperlink = "<zurück>"; }

void FrageText::cmdLinkInhalt_Click() { txtHyperlink = "<inhalt>"; }

void FrageText::CmdLinkVor_Click() { txtHyperlink = "<vor>"; }

void FrageText::CmdDatei_Click()
{
    const album::Kern& k = album::kern();
    std::string ordner;
    // The start folder is sought in three steps, each tried only while the folder is still empty:
    // the folder of the existing link target, the one kept for "link", then `AlbumOrdner` from the
    // options.
    if (album::Existiert(txtHyperlink, true))
        ordner = platform::TeilePfad(txtHyperlink).ordner;
    if (ordner.empty())
        ordner = album::Startordner("link");
    if (ordner.empty())
        ordner = k.ProgrammOptionen.AlbumOrdner;
    const std::string datei = album::DialogDateiOeffnen(ordner, album::kArtAlleDateien, "");
    if (datei.empty())
        return;
    album::MerkeOrdner("link", datei);
    txtHyperlink = datei;
}

namespace {

// Whether the page file can hold the record: it keeps each string with a 16-bit count of its
// encoded bytes (line breaks as CR LF, UTF-8), so the encoding itself is what is measured.
bool passtInDieSeite(const album::tTextElement& t)
{
    // The encoded result is thrown away. Only `Codecfehler` means "does not fit"; another
    // exception passes through `OK_Click` before the record is touched.
    try {
        (void)album::Kodiere(t);
        return true;
    } catch (const album::Codecfehler&) {
        return false;
    }
}

}  // namespace

album::Nachricht TextZuLangNachricht()
{
    const std::string grenze = std::to_string(album::kMaxStringBytes);
    return album::Fehlernachricht(
        album::Englisch()
            ? "The text is too long for a page: a page holds a text of at most " + grenze + " bytes. Please shorten it."
            : "Der Text ist zu lang für eine Seite: eine Seite nimmt einen Text mit höchstens " + grenze
                  + " Bytes auf. Bitte kürzen Sie ihn.");
}

bool FrageText::OK_Click()
{
    // Cleared first, so that after a false result the flag speaks of this call only and tells "too
    // long" from "element gone".
    mZuLang = false;
    album::tTextElement* t = element();
    if (!t || !mSeite.HatLabel(mNr))
        return false;
    // Written into a copy first: a text the page cannot hold leaves the element as it was.
    album::tTextElement neu = *t;
    // An option's value is -1 when selected.
    const auto wert = [](bool an) { return an ? -1 : 0; };
    neu.Hyperlink = txtHyperlink;
    // The checked option's index, -1 for none.
    const auto link = std::find(optLinkVerhalten.begin(), optLinkVerhalten.end(), true);
    // With {false, true, false} the iterator stands at the second place and 1 is stored.
    neu.LinkVerhalten() = link == optLinkVerhalten.end() ? -1 : static_cast<int32_t>(link - optLinkVerhalten.begin());
    neu.Groessenmodus() = mGroessenmodus;
    neu.UmbruchImWort() = chkUmbruchImWort;
    // An untouched text skips this block, so the line breaks already in `Anzeigetext` survive an
    // OK that changed other settings only.
    if (txtEingabe != mTextBeimLaden) {
        neu.Eingabetext = txtEingabe;
        // A new element (no text before) takes the text as typed; a changed one that re-wraps on
        // resizing is wrapped at its width in its label's font.
        if (!mTextBeimLaden.empty() && mGroessenmodus == 2)
            neu.Anzeigetext() = mSeite.Umbreche(mNr, neu.Breite, neu.Hoehe, txtEingabe, neu.UmbruchImWort() == 1);
        else
            neu.Anzeigetext() = txtEingabe;
    }
    neu.Tippliste() = txtTippDatenbank;
    const int32_t c = chkTagestipp;
    // With the tip on and the second option chosen this is (1 - (-1)) * 1 = 2, with the first
    // option (1 - 0) * 1 = 1. With the tip off the factor 0 makes it 0, so the line option is not
    // kept.
    neu.Tippmodus() = platform::Saettige16((c - wert(optTagestippEinzeilig[1])) * c);
    if (!passtInDieSeite(neu)) {
        mZuLang = true;
        return false;
    }
    *t = std::move(neu);
    // The label takes the record's caption and link look and is fitted; the record its new size.
    mSeite.UebernimmText(mNr);
    // At least the last 5 units stay on the page at its left and top edges.
    if (t->Links + t->Breite < 5) {
        // Tested after `UebernimmText`, which can change the size. With Links -98 and Breite 100
        // the right edge is at 2; Links becomes -95 and the edge lies at 5. Record and label must
        // both be moved to stay in step.
        t->Links = platform::Saettige16(5 - t->Breite);
        mSeite.SetzeLabelLinks(mNr, t->Links);
    }
    if (t->Oben + t->Hoehe < 5) {
        t->Oben = platform::Saettige16(5 - t->Hoehe);
        mSeite.SetzeLabelOben(mNr, t->Oben);
    }
    return true;
}

}  // namespace textdialog
