#include "options/Optionsmodell.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <tuple>
#include <utility>

#include "album/Dialoge.h"
#include "album/Eingabe.h"
#include "album/Kern.h"
#include "album/Optionen.h"
#include "options/Beschriftungen.h"
#include "options/Optionsbaum.h"
#include "options/Zahlenfelder.h"
#include "platform/Sprachwort.h"
#include "platform/Zahlen.h"

namespace options {

namespace {

using album::Flag;

const std::set<std::string>& HakenNamen()
{
    static const std::set<std::string> namen{
        "chkNurDateienOhneRelBezug", "chkVollbildImNeuemFenster", "chkHTMLverkleinern",
        "chkLinkAufVerkleinertesBildHTML", "chkStandardMailoeffnen", "ChkFett(0)", "ChkFett(1)", "ChkKursiv(0)",
        "ChkKursiv(1)", "chkUnterstrichen(0)", "chkUnterstrichen(1)", "ChkLinkformatAktiv", "chkOriginalgroesse",
        "chkSeitenverhaeltnis", "chkBildereinfuegenNameunten", "chkLadenVerkleinert", "chkLiveMove", "chkGridShow",
        "chkGridUse", "chkMemoryBeimStart", "chkStartFensterNichtMehr"};
    return namen;
}

const std::vector<std::vector<std::string>>& Wahlgruppen()
{
    static const std::vector<std::vector<std::string>> gruppen{
        {"optBilderEinfuegenInReihen", "optBilderEinfuegenMaxBreite", "optBilderEinfuegenWieAnsicht"},
        {"optLaguageGerman", "optLanguageEnglish"}};
    return gruppen;
}

const std::vector<std::string>* GruppeVon(const std::string& name)
{
    for (const auto& g : Wahlgruppen())
        if (std::find(g.begin(), g.end(), name) != g.end())
            return &g;
    return nullptr;
}

// Labels and pictures that stand for an option: a click on them changes that option. Where a
// label and a picture stand for the same option, the label comes first.
const std::vector<std::pair<std::string, std::string>>& Stellvertreter()
{
    static const std::vector<std::pair<std::string, std::string>> tabelle{
        {"lblNameunten", "chkBildereinfuegenNameunten"},
        {"lblGridShow", "chkGridShow"},
        {"lblGridUse", "chkGridUse"},
        {"lblStartfenster", "chkStartFensterNichtMehr"},
        {"lblSpeicherBeimStartOptimieren", "chkMemoryBeimStart"},
        {"lblBildKlein", "chkLadenVerkleinert"},
        {"lblLiveMove", "chkLiveMove"},
        {"LblOriginalgroesse", "chkOriginalgroesse"},
        {"LblSeitenverhaeltnis", "chkSeitenverhaeltnis"},
        {"lblStandardMail", "chkStandardMailoeffnen"},
        {"lblVollimFen", "chkVollbildImNeuemFenster"},
        {"lblrelBez", "chkNurDateienOhneRelBezug"},
        {"lblBilderVerkleinern", "chkHTMLverkleinern"},
        {"Label50", "chkLinkAufVerkleinertesBildHTML"},
        {"Label60", "ChkLinkformatAktiv"},
        {"lblFett(0)", "ChkFett(0)"},
        {"lblFett(1)", "ChkFett(1)"},
        {"Label59(0)", "ChkKursiv(0)"},
        {"Label59(1)", "ChkKursiv(1)"},
        {"lblUnterstrichen(0)", "chkUnterstrichen(0)"},
        {"lblUnterstrichen(1)", "chkUnterstrichen(1)"},
        {"lblSpalten", "optBilderEinfuegenInReihen"},
        {"lblBreiteMax", "optBilderEinfuegenMaxBreite"},
        {"lblWieAnsicht", "optBilderEinfuegenWieAnsicht"},
        {"lblDeutsch", "optLaguageGerman"},
        {"Image1", "optLaguageGerman"},
        {"lblEnglisch", "optLanguageEnglish"},
        {"Image2", "optLanguageEnglish"},
    };
    return tabelle;
}

// The option a label or picture stands for; nullptr for any other control.
const std::string* OptionVon(const std::string& name)
{
    for (const auto& [stellvertreter, option] : Stellvertreter())
        if (stellvertreter == name)
            return &option;
    return nullptr;
}

const std::set<std::string>& TextNamen()
{
    static const std::set<std::string> namen = [] {
        std::set<std::string> n{"txtRelPfad", "txtHTMLMailDateiIgnorEnd"};
        for (const Zahlenfeld& f : Zahlenfelder())
            n.insert(f.name);
        return n;
    }();
    return namen;
}

// An element of a control group: "ChkFett(1)" gives "ChkFett" and 1; a plain name gives -1.
std::pair<std::string, int> Element(const std::string& name)
{
    if (name.size() > 3 && name.back() == ')' && name[name.size() - 3] == '(')
        return {name.substr(0, name.size() - 3), name[name.size() - 2] - '0'};
    return {name, -1};
}

Flag AlsFlag(bool wert) { return wert ? album::kWahr : album::kFalsch; }

std::string Dezimal(int32_t wert) { return std::to_string(wert); }

// The program's fonts, and `eigene` among them where the language sorts it when it is none of them:
// an album made where its font is installed keeps showing that font, and an apply keeps it.
std::vector<std::string> schriftenMit(const std::vector<std::string>& schriftarten, const std::string& eigene)
{
    std::vector<std::string> liste = schriftarten;
    if (eigene.empty() || std::find(liste.begin(), liste.end(), eigene) != liste.end())
        return liste;
    const auto klein = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    const std::string schluessel = klein(eigene);
    const auto stelle = std::find_if(liste.begin(), liste.end(), [&](const std::string& s) { return klein(s) > schluessel; });
    liste.insert(stelle, eigene);
    return liste;
}

// The sizes of both size boxes, and `eigene` among them in order when it is none of them: a
// template's headline in 40 points keeps its 40 through an apply.
std::vector<std::string> groessenMit(int32_t eigene)
{
    static constexpr std::array<int32_t, 16> kGroessen{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    std::vector<int32_t> zahlen(kGroessen.begin(), kGroessen.end());
    if (eigene > 0 && std::find(zahlen.begin(), zahlen.end(), eigene) == zahlen.end())
        zahlen.insert(std::upper_bound(zahlen.begin(), zahlen.end(), eigene), eigene);
    std::vector<std::string> texte;
    for (const int32_t z : zahlen)
        texte.push_back(Dezimal(z));
    return texte;
}

// The corrections of the fill as one message, each different text once: a received album whose
// numbers are all out of bounds is told so once, not box by box.
album::Nachrichten inEinerMeldung(const album::Nachrichten& meldungen)
{
    if (meldungen.empty())
        return {};
    album::Nachricht eine = meldungen.front();
    std::set<std::string> gesagt{eine.text};
    for (const album::Nachricht& n : meldungen)
        if (gesagt.insert(n.text).second)
            eine.text += "\r" + n.text;
    return {eine};
}

}  // namespace

void Optionsmodell::Form_Load()
{
    mKnotentexte.clear();
    for (const Optionsknoten& k : Optionsknoten22())
        mKnotentexte.emplace_back(k.gebaut);
    mWerte["optBilderEinfuegenWieAnsicht"] = 1;
    mPanel = "picBezug";
    Sprachumschaltung();
}

void Optionsmodell::noPic() { mPanel.clear(); }

void Optionsmodell::TreeView1_Click(const std::string& schluessel)
{
    noPic();
    mPanel = PanelZuSchluessel(schluessel);
}

void Optionsmodell::ZeigeNurPanel(const std::string& panel)
{
    noPic();
    mPanel = panel;
}

Steuerungsart Optionsmodell::Art(const std::string& name) const
{
    if (HakenNamen().contains(name))
        return Steuerungsart::Haken;
    if (GruppeVon(name))
        return Steuerungsart::Wahl;
    if (TextNamen().contains(name))
        return Steuerungsart::Text;
    if (OptionVon(name))
        return Steuerungsart::Beschriftung;
    return Steuerungsart::Keine;
}

int Optionsmodell::Wert(const std::string& name) const
{
    auto it = mWerte.find(name);
    return it == mWerte.end() ? 0 : it->second;
}

const std::string& Optionsmodell::Text(const std::string& name) const
{
    static const std::string leer;
    auto it = mTexte.find(name);
    return it == mTexte.end() ? leer : it->second;
}

std::string Optionsmodell::Beschriftung(const std::string& name) const
{
    auto it = mBeschriftungen.find(name);
    if (it != mBeschriftungen.end())
        return it->second;
    // Before any caption set ran, a control shows its German layout text.
    for (const options::Beschriftung& b : Beschriftungen())
        if (name == b.steuerung)
            return b.deutsch;
    return {};
}

bool Optionsmodell::Aktiv(const std::string& name) const
{
    if (const std::string* option = OptionVon(name))
        return Aktiv(*option);
    if (name == "chkLinkAufVerkleinertesBildHTML" || name == "txtHTMLjpegQualitaet")
        return Haken("chkHTMLverkleinern");
    if (name == "txtRelPfad" || name == "Label3" || name == "cmdPfadsuchen" || name == "chkVollbildImNeuemFenster")
        return Haken("chkNurDateienOhneRelBezug");
    if (name == "txtBildereinfuegenBildBreite" || name == "txtBildereinfuegenBildHoehe")
        return !Haken("chkOriginalgroesse");
    if (name == "txtBildereinfuegenMaxBreite")
        return Haken("optBilderEinfuegenMaxBreite");
    if (name == "txtBildereinfuegenReihen")
        return Haken("optBilderEinfuegenInReihen");
    if (name == "cmdOK")
        return mOKAktiv;
    return true;
}

void Optionsmodell::Klick(const std::string& name)
{
    switch (Art(name)) {
    case Steuerungsart::Haken:
        SetzeWert(name, 1 - Wert(name));
        break;
    case Steuerungsart::Wahl:
        SetzeWert(name, 1);
        break;
    case Steuerungsart::Beschriftung: {
        // A label flips its option: a check box toggles, an option button takes the negation of
        // its value, so the selected one is cleared and leaves its group with none selected. The
        // label of a disabled option is disabled with it and changes nothing: a box shown greyed
        // does not tick itself through the text beside it.
        const std::string& ziel = *OptionVon(name);
        if (Aktiv(ziel))
            SetzeWert(ziel, Art(ziel) == Steuerungsart::Haken ? 1 - Wert(ziel) : !Wert(ziel));
        break;
    }
    default:
        break;
    }
}

std::string Optionsmodell::BeschriftungFuer(const std::string& option) const
{
    for (const auto& [stellvertreter, ziel] : Stellvertreter())
        if (ziel == option)
            return stellvertreter;
    return {};
}

void Optionsmodell::SetzeWert(const std::string& name, int wert)
{
    if (Wert(name) == wert)
        return;
    mWerte[name] = wert;
    if (const auto* gruppe = GruppeVon(name)) {
        // A selected button clears the rest of its group; only becoming selected runs its handler.
        if (!wert)
            return;
        for (const std::string& anderer : *gruppe)
            if (anderer != name)
                mWerte[anderer] = 0;
    }
    Handler(name);
}

void Optionsmodell::Handler(const std::string& name)
{
    const auto [gruppe, i] = Element(name);
    if (gruppe == "ChkFett" || gruppe == "ChkKursiv" || gruppe == "chkUnterstrichen") {
        StilKlick(gruppe, i);
        return;
    }
    if (name == "ChkLinkformatAktiv")
        mSchriftenKopie.LinkformatAktiv = AlsFlag(Haken(name));
    if (name == "chkNurDateienOhneRelBezug")
        SetzeWert("chkVollbildImNeuemFenster", 0);
    mOKAktiv = true;
}

void Optionsmodell::StilKlick(const std::string& gruppe, int i)
{
    Vorschau& v = mVorschau.at(i);
    const bool an = Haken(gruppe + "(" + std::to_string(i) + ")");
    album::tSchrift& stil = Stil(i);
    if (gruppe == "ChkFett")
        stil.Fett = AlsFlag(v.fett = an);
    else if (gruppe == "ChkKursiv")
        stil.Kursiv = AlsFlag(v.kursiv = an);
    else
        stil.Unterstrichen = AlsFlag(v.unterstrichen = an);
    if (!mFuellungLaeuft)
        mOKAktiv = true;
}

void Optionsmodell::Change(const std::string& name, const std::string& text)
{
    if (Art(name) != Steuerungsart::Text)
        return;
    mTexte[name] = text;
    // The folder box has no change handler: changing it does not enable the apply button.
    if (name != "txtRelPfad")
        mOKAktiv = true;
}

bool Optionsmodell::WaehleSchrift(int i, const std::string& schriftart)
{
    const auto& liste = mSchriftliste.at(i);
    if (std::find(liste.begin(), liste.end(), schriftart) == liste.end())
        return false;
    if (mSchriftWahl[i] != schriftart) {
        mSchriftWahl[i] = schriftart;
        CmbFonts_Click(i);
    }
    return true;
}

bool Optionsmodell::WaehleGroesse(int i, const std::string& groesse)
{
    const auto& liste = Schriftgroessen(i);
    if (std::find(liste.begin(), liste.end(), groesse) == liste.end())
        return false;
    if (mGroesseWahl.at(i) != groesse) {
        mGroesseWahl[i] = groesse;
        CmbFontSize_Click(i);
    }
    return true;
}

std::string Optionsmodell::Ersatzschrifthinweis(int i, const std::string& ersatz) const
{
    const std::string& schrift = mSchriftWahl.at(i);
    if (schrift.empty() || std::find(mInstallierteSchriften.begin(), mInstallierteSchriften.end(), schrift)
                               != mInstallierteSchriften.end())
        return {};
    return album::Englisch() ? "\"" + schrift + "\" is not installed on this computer: the preview shows \"" + ersatz
                                   + "\", the web album names \"" + schrift + "\"."
                             : "„" + schrift + "“ ist auf diesem Rechner nicht installiert: die Voransicht zeigt „"
                                   + ersatz + "“, das Web-Album nennt „" + schrift + "“.";
}

void Optionsmodell::CmbFonts_Click(int i)
{
    mVorschau.at(i).schriftart = mSchriftWahl.at(i);
    Stil(i).Schriftart = mSchriftWahl[i];
    if (!mFuellungLaeuft)
        mOKAktiv = true;
}

void Optionsmodell::CmbFontSize_Click(int i)
{
    // Without a selection there is no size to take.
    if (mGroesseWahl.at(i).empty())
        return;
    const double groesse = platform::Val(mGroesseWahl[i]);
    mVorschau[i].groesse = static_cast<float>(groesse);
    Stil(i).Groesse = platform::Runde32(groesse);
    if (!mFuellungLaeuft)
        mOKAktiv = true;
}

void Optionsmodell::cmdUeberschriftFont_Click(int i)
{
    // Takes effect with the next apply; the row keeps showing the old font until the next opening.
    album::DialogSchrift(Stil(i));
}

void Optionsmodell::PicFontColor_Click(int i)
{
    if (i == 0 || i == 1) {
        album::tSchrift& stil = Stil(i);
        album::DialogFarbe(stil.Farbe);
        mFarben[i] = stil.Farbe;
        mVorschau[i].farbe = stil.Farbe;
    } else if (i >= 2 && i <= 4) {
        album::tSchrift& link = i == 2 ? mSchriftenKopie.LinkNeu
                                : i == 3 ? mSchriftenKopie.LinkBesucht
                                         : mSchriftenKopie.LinkAktiv;
        mFarben[i] = album::DialogFarbe(link.Farbe);
    } else {
        album::DialogFarbe(mFarben.at(i));
    }
    mOKAktiv = true;
}

album::Nachrichten Optionsmodell::Timer1_Timer(const std::vector<std::string>& schriftarten)
{
    album::Nachrichten meldungen;
    if (mGefuellt)
        return meldungen;
    mGefuellt = true;
    mFuellungLaeuft = true;
    const album::tAlbum& a = album::kern().AlbumDaten;
    const album::tOptionen& o = album::kern().ProgrammOptionen;
    mSchriftenKopie = a.Schriften;
    const auto haken = [this](const char* name, bool an) { SetzeWert(name, an ? 1 : 0); };
    const auto wahl = [this](const char* name, Flag f) { SetzeWert(name, f ? 1 : 0); };
    // A stored number goes into its box's bounds, with the message that says so.
    const auto text = [this, &meldungen](const char* name, const std::string& wert) {
        const Zahlenfeld* feld = FindeZahlenfeld(name);
        mTexte[name] = feld ? album::Sammle(album::PruefeZahlEingabe(wert, feld->min, feld->max, true), meldungen) : wert;
    };

    haken("chkLiveMove", o.LiveMove);
    haken("chkLadenVerkleinert", a.LadenVerkleinert);
    haken("chkBildereinfuegenNameunten", a.EinfuegenNameUnten);
    wahl("optBilderEinfuegenWieAnsicht", a.EinfuegenWieAnsicht);
    text("txtBildereinfuegenAbstandX", Dezimal(a.EinfuegenAbstandX));
    text("txtBildereinfuegenAbstandY", Dezimal(a.EinfuegenAbstandY));
    text("txtBildereinfuegenBildBreite", Dezimal(a.EinfuegenBildBreite));
    text("txtBildereinfuegenBildHoehe", Dezimal(a.EinfuegenBildHoehe));
    text("txtBildereinfuegenReihen", Dezimal(a.EinfuegenProReihe));
    haken("chkOriginalgroesse", a.EinfuegenOriginalgroesse != 0);
    text("txtBildereinfuegenMaxBreite", Dezimal(a.EinfuegenMaxBreite));
    wahl("optBilderEinfuegenInReihen", a.EinfuegenInReihen);
    wahl("optBilderEinfuegenMaxBreite", a.EinfuegenMaxBreiteAn);
    haken("chkHTMLverkleinern", a.HTMLVerkleinern);
    haken("chkLinkAufVerkleinertesBildHTML", a.LinkAufVerkleinertesBild);
    text("txtHTMLjpegQualitaet", Dezimal(a.HTMLJpegQualitaet));
    text("txtHTMLmailJpegQualitaet", Dezimal(a.HTMLMailJpegQualitaet));
    text("txtBildindexJpegQualitaet", Dezimal(a.BildIndexJpegQualitaet));
    haken("chkStandardMailoeffnen", a.StandardMailOeffnen);
    text("txtHTMLMailDateiIgnorEnd", a.MailIgnorEndungen);
    text("txtHTMLMailDateiIgnorSize", Dezimal(a.MailIgnorGroesse));
    haken("chkSeitenverhaeltnis", a.Seitenverhaeltnis);
    haken("chkMemoryBeimStart", o.SpeicherFreigeben);
    haken("chkStartFensterNichtMehr", o.AssistentNichtZeigen);
    haken("chkNurDateienOhneRelBezug", a.RelBezugErlaubt);
    // After the relative-reference box, whose handler clears it: the dialog shows (and an apply
    // keeps) what the album stores.
    haken("chkVollbildImNeuemFenster", a.VollbildImNeuenFenster);
    text("txtRelPfad", a.RelPfad);
    text("txtBildindexBreite", Dezimal(a.BildIndexBreite));
    text("txtBildindexHoehe", Dezimal(a.BildIndexHoehe));
    text("txtBildIndexSpalten", Dezimal(a.BildIndexSpalten));
    haken("ChkLinkformatAktiv", mSchriftenKopie.LinkformatAktiv);
    mFarben[2] = mSchriftenKopie.LinkNeu.Farbe;
    mFarben[3] = mSchriftenKopie.LinkBesucht.Farbe;
    mFarben[4] = mSchriftenKopie.LinkAktiv.Farbe;
    mFarben[5] = a.MenueHintergrund;
    mFarben[6] = a.MenueText;
    mFarben[7] = a.MenueHover;
    haken("chkGridShow", o.RasterZeigen);
    haken("chkGridUse", o.RasterBenutzen);
    // The spacing the pages draw: a spacing below 3, the 0 of a new program among them, shows as
    // the 4 the grid has on the page, and an apply stores that.
    text("txtGridBreite", Dezimal(album::GezeichneterRasterabstand(o.RasterBreite)));
    text("txtGridHoehe", Dezimal(album::GezeichneterRasterabstand(o.RasterHoehe)));

    mInstallierteSchriften = schriftarten;
    for (int i = 0; i < 2; ++i) {
        mSchriftliste[i] = schriftenMit(schriftarten, Stil(i).Schriftart);
        mGroessenliste[i] = groessenMit(Stil(i).Groesse);
        WaehleSchrift(i, "Arial");
        WaehleGroesse(i, "10");
    }
    // The selections above wrote into the working copy; start again from the album's styles.
    mSchriftenKopie = a.Schriften;
    for (const char* gruppe : {"ChkFett", "ChkKursiv", "chkUnterstrichen"})
        for (int i = 0; i < 2; ++i) {
            const album::tSchrift& stil = Stil(i);
            const Flag f = gruppe[3] == 'F' ? stil.Fett : gruppe[3] == 'K' ? stil.Kursiv : stil.Unterstrichen;
            SetzeWert(std::string(gruppe) + "(" + std::to_string(i) + ")", f ? 1 : 0);
        }
    const std::string schrift0 = mSchriftenKopie.Ueberschrift.Schriftart;
    const std::string schrift1 = mSchriftenKopie.NormalerText.Schriftart;
    WaehleSchrift(0, schrift0);
    WaehleSchrift(1, schrift1);
    for (int i = 0; i < 2; ++i) {
        WaehleGroesse(i, Dezimal(Stil(i).Groesse));
        CmbFontSize_Click(i);
    }
    for (int i : {1, 0}) {
        mFarben[i] = Stil(i).Farbe;
        mVorschau[i].farbe = Stil(i).Farbe;
        mVorschau[i].grund = a.Seitenvorlage.Hintergrundfarbe;
    }
    if (platform::IstEnglisch(o.Sprache))
        SetzeWert("optLanguageEnglish", 1);
    if (platform::IstDeutsch(o.Sprache))
        SetzeWert("optLaguageGerman", 1);
    mFuellungLaeuft = false;
    mOKAktiv = false;
    return inEinerMeldung(meldungen);
}

Uebernahmefolgen Optionsmodell::cmdOK_Click()
{
    album::Kern& k = album::kern();
    album::tAlbum& a = k.AlbumDaten;
    album::tOptionen& o = k.ProgrammOptionen;
    // The album counts as changed only when the apply changes its record: a language switch, or an
    // apply of what the dialog was filled with, leaves nothing of the user's to save.
    const album::tAlbum vorher = a;
    if (Haken("optLanguageEnglish") && !platform::IstEnglisch(o.Sprache))
        o.Sprache = "englisch";
    else if (Haken("optLaguageGerman") && !platform::IstDeutsch(o.Sprache))
        o.Sprache = "deutsch";
    mOKAktiv = false;
    a.Schriften = mSchriftenKopie;

    const auto flag = [this](const char* name) { return AlsFlag(Haken(name)); };
    // A box holds a number it takes; one the user is still typing into keeps the value before.
    const auto zahl = [this](const char* name, int32_t& ziel) {
        ziel = album::FeldGanzzahl(Text(name), FindeZahlenfeld(name)->Regel()).value_or(ziel);
    };

    o.LiveMove = flag("chkLiveMove");
    a.LadenVerkleinert = flag("chkLadenVerkleinert");
    a.HTMLVerkleinern = flag("chkHTMLverkleinern");
    a.VollbildImNeuenFenster = flag("chkVollbildImNeuemFenster");
    a.Seitenverhaeltnis = flag("chkSeitenverhaeltnis");
    a.LinkAufVerkleinertesBild = flag("chkLinkAufVerkleinertesBildHTML");
    zahl("txtHTMLmailJpegQualitaet", a.HTMLMailJpegQualitaet);
    zahl("txtBildindexJpegQualitaet", a.BildIndexJpegQualitaet);
    zahl("txtHTMLjpegQualitaet", a.HTMLJpegQualitaet);
    a.StandardMailOeffnen = flag("chkStandardMailoeffnen");
    a.MailIgnorEndungen = Text("txtHTMLMailDateiIgnorEnd");
    zahl("txtHTMLMailDateiIgnorSize", a.MailIgnorGroesse);
    a.RelBezugErlaubt = flag("chkNurDateienOhneRelBezug");
    a.RelPfad = Text("txtRelPfad");
    zahl("txtBildindexBreite", a.BildIndexBreite);
    zahl("txtBildindexHoehe", a.BildIndexHoehe);
    zahl("txtBildIndexSpalten", a.BildIndexSpalten);
    a.MenueHintergrund = mFarben[5];
    a.MenueText = mFarben[6];
    a.MenueHover = mFarben[7];
    o.SpeicherFreigeben = flag("chkMemoryBeimStart");
    o.AssistentNichtZeigen = flag("chkStartFensterNichtMehr");
    a.EinfuegenNameUnten = flag("chkBildereinfuegenNameunten");
    zahl("txtBildereinfuegenAbstandX", a.EinfuegenAbstandX);
    zahl("txtBildereinfuegenAbstandY", a.EinfuegenAbstandY);
    zahl("txtBildereinfuegenBildBreite", a.EinfuegenBildBreite);
    zahl("txtBildereinfuegenBildHoehe", a.EinfuegenBildHoehe);
    zahl("txtBildereinfuegenReihen", a.EinfuegenProReihe);
    a.EinfuegenOriginalgroesse = -Wert("chkOriginalgroesse");
    zahl("txtBildereinfuegenMaxBreite", a.EinfuegenMaxBreite);
    a.EinfuegenInReihen = flag("optBilderEinfuegenInReihen");
    a.EinfuegenMaxBreiteAn = flag("optBilderEinfuegenMaxBreite");
    a.EinfuegenWieAnsicht = flag("optBilderEinfuegenWieAnsicht");
    if (!(a == vorher))
        a.Geaendert = album::kWahr;

    Uebernahmefolgen folgen;
    // The grid as a page draws it: whether it shows and, while it does, its spacing.
    const auto gitter = [&o] {
        const bool an = o.RasterZeigen != 0;
        return std::tuple{an, an ? o.RasterBreite : 0, an ? o.RasterHoehe : 0};
    };
    const auto gitterVorher = gitter();
    o.RasterZeigen = flag("chkGridShow");
    o.RasterBenutzen = flag("chkGridUse");
    zahl("txtGridBreite", o.RasterBreite);
    zahl("txtGridHoehe", o.RasterHoehe);
    // A page paints only what is exposed, each time with the grid as the options are then: a page
    // left as it was would show a grid switched or respaced only where a band was dragged or an
    // element moved away. Every open page draws itself anew with the grid as set now.
    if (gitter() != gitterVorher) {
        folgen.rasterGeaendert = true;
        for (int32_t n = 1; n <= a.Seitenanzahl && n < static_cast<int32_t>(a.Seitenliste.size()); ++n) {
            const int16_t slot = a.Seitenliste[n].Slot;
            if (slot > 0 && slot < static_cast<int16_t>(k.SeitenFenster.size()) && k.SeitenFenster[slot])
                k.SeitenFenster[slot]->NeuZeichnen();
        }
    }
    Sprachumschaltung();
    return folgen;
}

void Optionsmodell::Sprachumschaltung()
{
    const auto satz = BeschriftungssatzFuer(album::kern().ProgrammOptionen.Sprache);
    if (!satz)
        return;
    mTitel = satz->titel;
    for (const auto& [name, text] : satz->steuerungen)
        mBeschriftungen[name] = text;
    for (size_t p = 0; p < mKnotentexte.size() && p < satz->knoten.size(); ++p)
        mKnotentexte[p] = satz->knoten[p];
}

}  // namespace options
