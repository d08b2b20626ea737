#include "export/Exportlauf.h"

#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "album/Dateischreiber.h"
#include "album/Nebenlauf.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Reihenfolge.h"
#include "album/Speicherjournal.h"
#include "archiv/ZipArchiv.h"
#include "export/Exportbestand.h"
#include "export/Exportnamen.h"
#include "export/Exportzustand.h"
#include "export/Indexbilder.h"
#include "export/Medien.h"
#include "export/Medienvorlauf.h"
#include "export/Nebenschritt.h"
#include "export/Rahmendateien.h"
#include "export/SeitenHtml.h"
#include "export/Webbildvorlauf.h"
#include "export/Webeffekte.h"
#include "export/Webklang.h"
#include "platform/Anlagebuch.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Baender.h"
#include "platform/Dateien.h"
#include "platform/Fensterpost.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"

namespace webexport {

namespace {

// Creates the folder when it is missing; the reason when it cannot be written into.
std::string ordnerFehler(const std::string& ordner)
{
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    if (fehler)
        return album::Fehlertext(fehler);
    if (!std::filesystem::is_directory(ordner, fehler))
        return album::Text("kein Ordner", "not a folder");
    if (::access(ordner.c_str(), W_OK | X_OK) != 0)
        return album::Text("keine Schreibrechte", "no permission to write");
    return {};
}

}  // namespace

// The run's state and steps. Its steps' work and continuations hold it, so it lives until its end's
// work is done even when its owner went before.
class Exportlauf::Ablauf : public std::enable_shared_from_this<Exportlauf::Ablauf> {
public:
    Ablauf(bool fuerMail, Exportquelle quelle, Exportdienste dienste);
    int Form_Load();
    [[nodiscard]] bool Abgebrochen() const { return mAbgebrochen; }
    int Timer2_Timer();
    [[nodiscard]] bool Laeuft() const { return mSchrittarbeit.Laeuft(); }
    [[nodiscard]] int NaechsterTakt() const { return mNaechster; }
    void Form_Unload(std::function<void()> danach = {});
    [[nodiscard]] int16_t Schrittzaehler() const { return mSchritt; }
    [[nodiscard]] const std::vector<std::string>& Exportdateien() const { return mDateien; }
    [[nodiscard]] const std::vector<std::string>& NichtGeschrieben() const { return mNichtGeschrieben; }
    [[nodiscard]] album::Nachricht Abschlussmeldung() const;
    [[nodiscard]] album::Nachrichten NimmNachrichten();
    // The owner goes (see `~Exportlauf`).
    void Verlasse();

private:
    // What the steps read of the album, taken on the window's thread by the first tick that hands
    // a step out: the album's record and move, and copies of the records of the pages open in
    // windows.
    struct Abzug {
        album::tAlbum album;
        album::Albumumzug umzug;
        std::map<int16_t, album::tSeite> offen;  // by slot
        std::string programmpfad;
        bool testmodus = false;
        [[nodiscard]] Exportquelle Quelle();
    };
    [[nodiscard]] const std::shared_ptr<Abzug>& abzug();
    // Hands a step's work out; `danach` goes on on the window's thread.
    void starte(std::shared_ptr<Abzug> abzug, std::function<void(Abzug&)> arbeit, std::function<void()> danach);
    // After a step: the end when it was asked for meanwhile, else the next tick `naechster`.
    void weiter(int naechster);
    void beende();
    void raeumeAuf();
    // The pages refused from the start, found once, before the first step's work.
    void verweigereSeiten(const Exportquelle& quelle);
    // The window's part of a stop for want of space: what is no longer tried.
    void halteAn(int16_t seitenanzahl);
    // Drops what was started ahead of the pages.
    void verwirfVoraus();
    void seitenschritt(int16_t pos, const Exportquelle& quelle);
    [[nodiscard]] bool ausgelassen(size_t pos, const album::tAlbum& album) const;
    void planeVoraus(int16_t pos, const Exportquelle& quelle);
    // A state for planning a page ahead: what the page writer reads of the run's state, so that
    // planning leaves the run's own state alone.
    [[nodiscard]] Exportzustand planzustand() const;
    // The page at `pos` as planned, or read now, its elements in order.
    [[nodiscard]] Seitenlesung lies(int16_t pos, const Exportquelle& quelle);
    void rahmenschritt(const album::tAlbum& album);
    void mailschritt(const album::tAlbum& album);
    // The status line from a step's work.
    void status(const std::string& text);
    // The stop through the record of running work.
    void halteVonAussen();
    // The end's continuation: the run is over.
    void endet();
    // Ends the record of the files placed in the folder (`Exportbestand`), once.
    void schliesseBestand();
    void nichtGeschrieben(const std::string& name, const std::string& grund);
    // The first sentence of the closing notice, `satz` with the number of pictures missing.
    [[nodiscard]] std::string fertig(const std::string& satz) const;
    [[nodiscard]] album::Nachricht abbruchmeldung() const;

    bool mFuerMail;
    Exportquelle mQuelle;
    Exportdienste mDienste;
    Exportzustand mZustand;
    // The run's stop, set when the user stopped it: the step's work looks at it between pictures and
    // blocks, and its reads and writes inside.
    const std::shared_ptr<platform::Fortgang> mFortgang = std::make_shared<platform::Fortgang>();
    std::atomic<bool>& mHalt = mFortgang->halt;
    // The judgements of the files of the pages planned ahead.
    std::unique_ptr<Medienvorlauf> mMedien;
    int16_t mGeplantBis = 0;
    // The page files read for planning, by position, until their pages are written: each page
    // file is read once. (An open page is written from the run's copy, `Abzug`.)
    std::map<int16_t, Seitenlesung> mVorgelesen;
    bool mGeprueft = false;  // the pages refused from the start are found
    bool mAbgebrochen = false;
    bool mFertig = false;
    bool mGestoppt = false;  // ended by the user between its steps
    bool mVersagt = false;   // a step's work failed: the run went to its end without the rest
    bool mBelegt = false;    // begun: its folder chosen
    bool mEntladen = false;  // the end is asked for
    bool mAufgeraeumt = false;  // the end's work is done
    bool mEndeNachSchritt = false;  // ... while a step was under way: it follows that step
    std::function<void()> mEnde;
    int mNaechster = 0;
    int16_t mSchritt = 0;
    // The files written: each page's at its position ("" for one not written), then the rest.
    std::vector<std::string> mDateien;
    std::vector<std::string> mNichtGeschrieben;
    std::vector<std::string> mGruende;      // of the pages not written, in the same order
    std::vector<std::string> mVerweigert;   // why a page is refused from the start, by position
    std::vector<std::string> mNichtVersucht;  // what a run stopped by a full disk no longer wrote
    std::string mArchiv;                    // the mail archive once it was written
    std::optional<platform::Schreibbereich> mBereich;  // the export folder, from its choice to the end
    // ... and the journal of the temporary files the run makes there, for a start after it was killed.
    std::unique_ptr<platform::Anlagebuch> mJournal;
    std::shared_ptr<Abzug> mAbzug;  // once taken
    // Its entry in the record of running work, from its chosen folder to its end's work.
    std::optional<album::LaufendeArbeit> mLaufend;
    bool mVerlassen = false;  // the owner went: none of its services is called any more
    Nebenschritt mSchrittarbeit;
};

Exportquelle Exportlauf::Ablauf::Abzug::Quelle()
{
    const auto seiten = [this](int16_t slot) -> const album::tSeite* {
        const auto it = offen.find(slot);
        return it == offen.end() ? nullptr : &it->second;
    };
    return {album, seiten, programmpfad, testmodus, umzug};
}

Exportlauf::Exportlauf(bool fuerMail, Exportquelle quelle, Exportdienste dienste)
    : mAblauf(std::make_shared<Ablauf>(fuerMail, std::move(quelle), std::move(dienste)))
{
}

Exportlauf::~Exportlauf() { mAblauf->Verlasse(); }

int Exportlauf::Form_Load() { return mAblauf->Form_Load(); }
bool Exportlauf::Abgebrochen() const { return mAblauf->Abgebrochen(); }
int Exportlauf::Timer2_Timer() { return mAblauf->Timer2_Timer(); }
bool Exportlauf::Laeuft() const { return mAblauf->Laeuft(); }
int Exportlauf::NaechsterTakt() const { return mAblauf->NaechsterTakt(); }
void Exportlauf::Form_Unload(std::function<void()> danach) { mAblauf->Form_Unload(std::move(danach)); }
int16_t Exportlauf::Schrittzaehler() const { return mAblauf->Schrittzaehler(); }
const std::vector<std::string>& Exportlauf::Exportdateien() const { return mAblauf->Exportdateien(); }
const std::vector<std::string>& Exportlauf::NichtGeschrieben() const { return mAblauf->NichtGeschrieben(); }
album::Nachricht Exportlauf::Abschlussmeldung() const { return mAblauf->Abschlussmeldung(); }
album::Nachrichten Exportlauf::NimmNachrichten() { return mAblauf->NimmNachrichten(); }

Exportlauf::Ablauf::Ablauf(bool fuerMail, Exportquelle quelle, Exportdienste dienste)
    : mFuerMail(fuerMail), mQuelle(std::move(quelle)), mDienste(std::move(dienste))
{
    mZustand.Bildwandler = mDienste.Bildwandler;
    // A full disk would otherwise show a box for every picture: the files not written are named
    // once, at the end of the run.
    mZustand.DateifehlerAmEnde = true;
    mZustand.Halt = &mHalt;
}

void Exportlauf::Ablauf::Verlasse()
{
    mVerlassen = true;
    mEnde = nullptr;
    // The steps under way hold the run until its end's work is done.
    Form_Unload();
}

void Exportlauf::Ablauf::halteVonAussen()
{
    if (!mVerlassen && mDienste.Halte)
        mDienste.Halte();
    else
        Form_Unload();
}

int Exportlauf::Ablauf::Form_Load()
{
    auto& album = mQuelle.Album;
    std::string& ordner = mZustand.Exportordner;
    if (album::LaeuftArbeit(album::Arbeitsart::Webexport)) {
        mZustand.Nachrichten.push_back({album::Text("Es wird gerade ein Web-Album exportiert. Warten Sie, bis dieser "
                                                    "Export fertig ist, und beginnen Sie dann den nächsten.",
                                                    "A web album is being exported. Wait until that export has "
                                                    "finished, then start the next one."),
                                        album::Stil::Information, album::Text("Hinweis", "Note")});
        mAbgebrochen = true;
        return kSchliessenMs;
    }
    if (mDienste.PlaymodeAn && mDienste.PlaymodeAn() && mDienste.PlaymodeAus)
        mDienste.PlaymodeAus();

    std::string& letzter = mFuerMail ? album.LetzterMailOrdner : album.LetzterHTMLOrdner;
    const bool letzterGilt = mFuerMail ? !letzter.empty() && album::Existiert(letzter) : !letzter.empty();
    if (letzterGilt) {
        ordner = letzter;
    } else if (!album.Albumpfad.empty()) {
        // A folder of its own in the album's folder, not the album's folder itself, where the web
        // album's pages would lie among the album's own files; the chooser proposes it, the run
        // makes it. Remembered in the record, which the album's next save keeps; no change of the
        // user's, so the album is not marked for a question at its close.
        ordner = platform::MitTrenner(album.Albumpfad) + (mFuerMail ? kMailordner : kWebordner) + "/";
        letzter = ordner;
    } else {
        ordner = mQuelle.Programmpfad;
    }

    ordner = mDienste.PfadSuchen ? mDienste.PfadSuchen(ordner) : "cancel";
    // "No folder" exports nowhere: it ends the run like a cancel, as does the window's end while
    // the folder was chosen.
    if (ordner == "cancel" || ordner == "FREI" || ordner.empty() || mEntladen) {
        mAbgebrochen = true;
        return kSchliessenMs;
    }
    ordner = platform::MitTrenner(ordner);
    if (const auto grund = ordnerFehler(ordner); !grund.empty()) {
        mZustand.Nachrichten.push_back(album::Fehlernachricht(
            album::Text("In den Ordner ", "The folder ") + ordner
            + album::Text(" kann nicht geschrieben werden: ", " cannot be written to: ") + grund));
        mAbgebrochen = true;
        return kSchliessenMs;
    }
    // The folder chooser waited for the user: another export may have begun meanwhile.
    if (album::LaeuftArbeit(album::Arbeitsart::Webexport)) {
        mAbgebrochen = true;
        return kSchliessenMs;
    }
    // Running from here: a close and the program's end see it, and no other export begins meanwhile.
    mLaufend.emplace(album::Arbeitsart::Webexport, [selbst = weak_from_this()] {
        if (const auto lauf = selbst.lock())
            lauf->halteVonAussen();
    });
    mBelegt = true;
    mSchritt = 0;
    mDateien.assign(1, std::string());
    // The pages are written from these values; the mail run's own options leave the album's alone.
    mZustand.Album = ExportalbumAus(mQuelle);
    if (mFuerMail) {
        auto& werte = mZustand.Album;
        werte.HTMLVerkleinern = album::kWahr;
        werte.LinkAufVerkleinertesBild = album::kWahr;
        werte.HTMLJpegQualitaet = album.HTMLMailJpegQualitaet;
        werte.RelBezugErlaubt = album::kFalsch;  // a reference out of the folder would miss in the archive
    }
    // The hidden-folder rule's own folders, as they lie now, for every file of the run.
    mZustand.Versteck = std::make_shared<const album::Versteckregel>(mZustand.EigeneOrdner());
    letzter = ordner;
    // Whatever the run writes into the folder, on any thread, stays in it: a link found there is
    // never followed.
    mBereich.emplace(ordner);
    mJournal = album::BeginneSpeicherjournal(ordner, {}, platform::Zuruecknahme::Zwischendateien);
    mZustand.Bestand = std::make_shared<Exportbestand>(ordner);
    if (const auto& wandler = mDienste.Bildwandler; wandler && wandler->MehrereZugleich() && platform::Faeden() > 1)
        mZustand.Vorlauf = std::make_shared<Webbildvorlauf>(wandler, *mZustand.Versteck, &mHalt);
    mMedien = std::make_unique<Medienvorlauf>(*mZustand.Versteck, mZustand.Album.Programmpfad, &mHalt);
    return kWeiterMs;
}

album::Nachrichten Exportlauf::Ablauf::NimmNachrichten()
{
    if (Laeuft())
        return {};
    return mZustand.NimmNachrichten();
}

const std::shared_ptr<Exportlauf::Ablauf::Abzug>& Exportlauf::Ablauf::abzug()
{
    if (mAbzug)
        return mAbzug;
    auto a = std::make_shared<Abzug>();
    a->album = mQuelle.Album;
    a->umzug = mQuelle.Umzug;
    a->programmpfad = mQuelle.Programmpfad;
    a->testmodus = mQuelle.Testmodus;
    // Every open page: a page written or planned, and the search database's pages, are read as
    // their windows hold them at the run's first step.
    if (mQuelle.OffeneSeite)
        for (const auto& eintrag : mQuelle.Album.Seitenliste)
            if (eintrag.Slot > 0 && a->offen.count(eintrag.Slot) == 0)
                if (const album::tSeite* seite = mQuelle.OffeneSeite(eintrag.Slot))
                    a->offen.emplace(eintrag.Slot, *seite);
    mAbzug = std::move(a);
    return mAbzug;
}

void Exportlauf::Ablauf::starte(std::shared_ptr<Abzug> abzug, std::function<void(Abzug&)> arbeit, std::function<void()> danach)
{
    mSchrittarbeit.Starte(
        [this, selbst = shared_from_this(), abzug = std::move(abzug), arbeit = std::move(arbeit)] {
            if (!mGeprueft) {
                verweigereSeiten(abzug->Quelle());
                mGeprueft = true;
            }
            arbeit(*abzug);
        },
        [this, selbst = shared_from_this(), danach = std::move(danach)](std::exception_ptr fehler) {
            if (fehler) {
                // What the work could not go on with (memory, say) ends the run as a full disk does.
                std::string grund;
                try {
                    std::rethrow_exception(fehler);
                } catch (const std::exception& e) {
                    grund = e.what();
                } catch (...) {
                }
                mZustand.Nachrichten.push_back(album::Fehlernachricht(
                    album::Text("Der Export wurde angehalten: ", "The export was stopped: ") + grund));
                mVersagt = true;
                halteAn(mQuelle.Album.Seitenanzahl);
            }
            danach();
        },
        mFortgang);
}

void Exportlauf::Ablauf::status(const std::string& text)
{
    if (!mDienste.Status)
        return;
    platform::PosteAnFenster([selbst = weak_from_this(), text] {
        if (const auto lauf = selbst.lock(); lauf && !lauf->mVerlassen)
            lauf->mDienste.Status(text);
    });
}

void Exportlauf::Ablauf::verweigereSeiten(const Exportquelle& quelle)
{
    const auto& album = quelle.Album;
    mZustand.VerweigerteSeiten.clear();
    mVerweigert.assign(static_cast<size_t>(album.Seitenanzahl) + 1, std::string());
    for (int16_t pos = 1; pos <= album.Seitenanzahl && static_cast<size_t>(pos) < album.Seitenliste.size(); ++pos) {
        const auto& eintrag = album.Seitenliste[static_cast<size_t>(pos)];
        std::string grund;
        if (!SeitennameExportierbar(eintrag.Seitenname)) {
            grund = album::Text("kein Name, unter dem sie als Datei geschrieben werden kann",
                                "no name under which it can be written as a file");
        } else if (ausgelassen(static_cast<size_t>(pos), album)) {
            // A page left out stays as an earlier export wrote it; without one, nothing may lead to it.
            if (!album::Existiert(mZustand.Exportordner + eintrag.Seitenname + ".htm", true))
                grund = album::Text("ausgelassen und nicht im Ordner", "left out and not in the folder");
        } else if (eintrag.Slot == 0 || !quelle.OffeneSeite(eintrag.Slot)) {
            // A page that is not open is exported from its file; without one it would come out as
            // the empty template.
            grund = SeiteUnlesbar(quelle, eintrag);
            std::replace(grund.begin(), grund.end(), '\r', ' ');
        }
        if (grund.empty())
            continue;
        mVerweigert[static_cast<size_t>(pos)] = grund;
        mZustand.VerweigerteSeiten.push_back(eintrag.Seitenname);
    }
}

void Exportlauf::Ablauf::nichtGeschrieben(const std::string& name, const std::string& grund)
{
    mNichtGeschrieben.push_back(name);
    mGruende.push_back(grund);
    auto& verweigert = mZustand.VerweigerteSeiten;
    if (std::find(verweigert.begin(), verweigert.end(), name) == verweigert.end())
        verweigert.push_back(name);
}

int Exportlauf::Ablauf::Timer2_Timer()
{
    if (mAbgebrochen || mEntladen)
        return 0;
    if (Laeuft())
        return kLaeuft;
    auto& album = mQuelle.Album;
    const int16_t c = album.Seitenanzahl;
    if (album.ExportAuslassen.empty())
        album.ExportAuslassen.assign(static_cast<size_t>(c) + 1, album::kFalsch);
    // With the disk full every later file fails too: the run stops and says what is missing.
    if (mZustand.KeinPlatz && mSchritt <= c)
        halteAn(c);
    const int16_t n = ++mSchritt;
    if (n <= c) {
        if (ausgelassen(static_cast<size_t>(n), album))
            return kAusgelassenMs;
        const std::string name = album.Seitenliste[static_cast<size_t>(n)].Seitenname;
        if (mDienste.Status)
            mDienste.Status(name + ".htm");
        starte(
            abzug(), [this, n](Abzug& a) { seitenschritt(n, a.Quelle()); },
            [this, n] {
                const auto pos = static_cast<size_t>(n);
                if (pos < mDateien.size() && !mDateien[pos].empty())
                    mQuelle.Album.LetzterHTMLOrdner = Seitenordner(mDateien[pos]);
                weiter(kWeiterMs);
            });
        return kLaeuft;
    }
    if (n == c + 1) {
        if (mDienste.Status)
            mDienste.Status("Menü.htm");
        starte(abzug(), [this](Abzug& a) { rahmenschritt(a.album); }, [this] { weiter(kWeiterMs); });
        return kLaeuft;
    }
    const bool mail = mFuerMail && !mZustand.KeinPlatz && !mVersagt;
    if (mail && mDienste.Status)
        mDienste.Status(album.Albumname + ".zip");
    starte(
        abzug(),
        [this, mail](Abzug& a) {
            if (mail)
                mailschritt(a.album);
            schliesseBestand();
        },
        [this, mail] {
            // A run stopped while it packed has no archive: it did not go through.
            if (mail && mArchiv.empty() && mHalt) {
                weiter(0);
                return;
            }
            mFertig = true;
            if (!mArchiv.empty() && mQuelle.Album.StandardMailOeffnen != 0 && mDienste.OeffneMail && !mVerlassen)
                mDienste.OeffneMail(mArchiv);
            if (!mNichtGeschrieben.empty()) {
                std::string text = album::Text("Diese Seiten wurden nicht exportiert:", "These pages were not exported:");
                for (size_t i = 0; i < mNichtGeschrieben.size(); ++i)
                    text += "\r\"" + mNichtGeschrieben[i] + "\" (" + mGruende[i] + ")";
                mZustand.Nachrichten.push_back({text, album::Stil::Ausrufezeichen, album::Text("Hinweis", "Note")});
            }
            weiter(0);
        });
    return kLaeuft;
}

void Exportlauf::Ablauf::weiter(int naechster)
{
    if (mEndeNachSchritt) {
        beende();
        return;
    }
    mNaechster = naechster;
    if (mDienste.Weiter && !mVerlassen)
        mDienste.Weiter(naechster);
}

bool Exportlauf::Ablauf::ausgelassen(size_t pos, const album::tAlbum& album) const
{
    return !mFuerMail && pos < album.ExportAuslassen.size() && album.ExportAuslassen[pos] != 0;
}

// Plans the pages from the one at `pos` on (`SeitenHtml` with `Exportzustand::Planung`): starts
// their web pictures and the judgements of their files, a whole page at a time: the page itself
// when it was not planned yet (the first page), the page after it, and more while fewer than two
// pictures a thread are started and not taken and fewer pages than that wait read. So the threads
// always find the next page's work, and what waits in memory stays a few pages however long the
// album is. The threads do the pages' work in their order.
void Exportlauf::Ablauf::planeVoraus(int16_t pos, const Exportquelle& quelle)
{
    const auto& album = quelle.Album;
    // Two pictures a thread under way; the pages looked through for them may be many more where
    // few of their pictures are to be made (a re-export), so that the threads find work.
    const size_t hoechstens = 2 * static_cast<size_t>(std::max(platform::Faeden(), 1));
    constexpr size_t kSeitenVoraus = 64;
    for (int16_t p = std::max<int16_t>(pos, static_cast<int16_t>(mGeplantBis + 1)); p <= album.Seitenanzahl; ++p) {
        const size_t offen = mZustand.Vorlauf ? mZustand.Vorlauf->Offen() : 0;
        if (p > pos + 1 && (offen >= hoechstens || mVorgelesen.size() >= kSeitenVoraus))
            break;
        mGeplantBis = p;
        const auto i = static_cast<size_t>(p);
        if (i >= album.Seitenliste.size() || ausgelassen(i, album) || (i < mVerweigert.size() && !mVerweigert[i].empty()))
            continue;
        const auto& eintrag = album.Seitenliste[i];
        Seitenlesung gelesen = LeseSeite(quelle, eintrag);
        if (gelesen.seite) {
            album::PruefeReihenfolge(*gelesen.seite);
            Exportzustand plan = planzustand();
            ErneuereIndexbilder(*gelesen.seite, plan);
            std::vector<Mediengesuch> gesuche;
            plan.Planung = &gesuche;
            const std::string ziel = mZustand.Exportordner + eintrag.Seitenname + ".htm";
            (void)SeitenHtml(*gelesen.seite, eintrag.Seitenname, p, Seitenordner(ziel), plan);
            mMedien->Starte(gesuche, p);
        }
        if (gelesen.art != Seitenlesung::Art::Offen)
            mVorgelesen.emplace(p, std::move(gelesen));
    }
}

Exportzustand Exportlauf::Ablauf::planzustand() const
{
    Exportzustand plan;
    plan.Album = mZustand.Album;
    plan.Exportordner = mZustand.Exportordner;
    plan.VerweigerteSeiten = mZustand.VerweigerteSeiten;
    plan.Bildwandler = mZustand.Bildwandler;
    plan.Versteck = mZustand.Versteck;
    plan.Vorlauf = mZustand.Vorlauf;
    plan.Halt = mZustand.Halt;
    // Only asked: a picture an earlier export made the same way is not started ahead.
    plan.Bestand = mZustand.Bestand;
    return plan;
}

Seitenlesung Exportlauf::Ablauf::lies(int16_t pos, const Exportquelle& quelle)
{
    const auto& eintrag = quelle.Album.Seitenliste[static_cast<size_t>(pos)];
    if (const auto it = mVorgelesen.find(pos); it != mVorgelesen.end()) {
        Seitenlesung gelesen = std::move(it->second);
        mVorgelesen.erase(it);
        return gelesen;
    }
    Seitenlesung gelesen = LeseSeite(quelle, eintrag);
    if (gelesen.seite) {
        album::PruefeReihenfolge(*gelesen.seite);
        ErneuereIndexbilder(*gelesen.seite, mZustand);
    }
    return gelesen;
}

void Exportlauf::Ablauf::halteAn(int16_t c)
{
    const auto& album = mQuelle.Album;
    for (int16_t pos = static_cast<int16_t>(mSchritt + 1); pos <= c; ++pos) {
        const auto p = static_cast<size_t>(pos);
        if (p < album.Seitenliste.size() && !ausgelassen(p, album))
            mNichtVersucht.push_back(album.Seitenliste[p].Seitenname + ".htm");
    }
    mNichtVersucht.push_back(album::Text("die Menü- und Rahmendateien", "the menu and frame files"));
    if (mFuerMail)
        mNichtVersucht.push_back(album::Text("das Archiv", "the archive"));
    mSchritt = c + 1;
}

void Exportlauf::Ablauf::verwirfVoraus()
{
    if (mZustand.Vorlauf)
        mZustand.Vorlauf->Verwirf();
    if (mMedien)
        mMedien->Halte();
    mVorgelesen.clear();
}

void Exportlauf::Ablauf::seitenschritt(int16_t pos, const Exportquelle& quelle)
{
    const std::string name = quelle.Album.Seitenliste[static_cast<size_t>(pos)].Seitenname;
    mDateien.resize(std::max(mDateien.size(), static_cast<size_t>(pos) + 1));
    if (static_cast<size_t>(pos) < mVerweigert.size() && !mVerweigert[static_cast<size_t>(pos)].empty()) {
        nichtGeschrieben(name, mVerweigert[static_cast<size_t>(pos)]);
        return;
    }
    // The next pages' pictures are under way while this page waits for its own and is written;
    // its files are judged once, ahead, and the page is written from what they were.
    planeVoraus(pos, quelle);
    mMedien->Warte(pos);
    if (mZustand.Vorlauf)
        mZustand.Vorlauf->Warte(pos);
    if (mHalt)
        return;
    const std::string ziel = mZustand.Exportordner + name + ".htm";
    // A copy of an open page, or the page read from its file.
    Seitenlesung gelesen = lies(pos, quelle);
    if (mZustand.Bestand)
        mZustand.Bestand->SetzeSeite(name);
    bool geschrieben = false;
    const size_t fehlendVorher = mZustand.NichtGeschriebeneDateien.size();
    if (gelesen.seite) {
        geschrieben = SchreibeSeitenHtml(ziel, *gelesen.seite, name, pos, quelle, mZustand);
    } else {  // a page file it cannot read is reported
        mZustand.Nachrichten.push_back(album::Fehlernachricht(gelesen.grund));
    }
    if (mHalt)
        return;  // a page the user stopped is not counted either way
    if (geschrieben)
        mDateien[static_cast<size_t>(pos)] = ziel;
    else if (mZustand.NichtGeschriebeneDateien.size() > fehlendVorher)
        nichtGeschrieben(name, album::Text("eine ihrer Dateien ließ sich nicht schreiben", "a file of it could not be written"));
    else
        nichtGeschrieben(name, album::Text("nicht geschrieben, siehe die Meldung davor", "not written, see the message before"));
    // A picture started for this page that it no longer asked for (it changed meanwhile).
    if (mZustand.Vorlauf)
        mZustand.Vorlauf->Verwirf(pos);
    mMedien->Verwirf(pos);
    // With the disk full nothing started ahead is wanted any more.
    if (mZustand.KeinPlatz)
        verwirfVoraus();
}

void Exportlauf::Ablauf::rahmenschritt(const album::tAlbum& album)
{
    if (mZustand.Bestand)
        mZustand.Bestand->SetzeSeite({});
    const auto ergebnis = SchreibeRahmendateien(mZustand.Exportordner, album, mZustand);
    const size_t c = static_cast<size_t>(album.Seitenanzahl);
    mDateien.resize(c + 1);
    mDateien.insert(mDateien.end(), ergebnis.dateien.begin(), ergebnis.dateien.end());
    // The files that failed are named at the end of the run.
}

void Exportlauf::Ablauf::mailschritt(const album::tAlbum& album)
{
    const std::string& ordner = mZustand.Exportordner;
    // The scripts the pages got beside them in place of the old applets, the sound button's
    // pictures, then the search.
    std::vector<std::string> skripte = EffektSkripte();
    skripte.insert(skripte.end(), {kKlangBildAus, kKlangBildAn, "daten.js", "suchscr.js"});
    for (const auto& name : skripte)
        if (album::Existiert(ordner + name, true))
            mDateien.push_back(ordner + name);
    for (const auto& name : mZustand.Medienliste)  // a medium of several pages is listed once per page
        if (std::find(mDateien.begin(), mDateien.end(), ordner + name) == mDateien.end())
            mDateien.push_back(ordner + name);
    const std::string archiv = ordner + "br" + AlbumDateiname(album.Albumname) + ".zip";
    // Written into its file as it is made, block by block, so its size takes no memory; a stop
    // leaves no archive.
    const auto ergebnis = album::Sammle(
        archiv::ErstelleZipArchiv(mDateien, archiv, ordner, album.MailIgnorEndungen,
                                  [this](const std::string& eintrag) { status(eintrag); }, [this] { return !mHalt; }),
        mZustand.Nachrichten);
    if (ergebnis.art != archiv::ZipErgebnis::Art::Ok)
        return;
    if (mZustand.Bestand)
        mZustand.Bestand->SetzeSeite(Exportbestand::kArchivseite);
    mZustand.Platziere(archiv);
    mArchiv = archiv;
}

void Exportlauf::Ablauf::schliesseBestand()
{
    const std::shared_ptr<Exportbestand> bestand = std::exchange(mZustand.Bestand, nullptr);
    if (!bestand)
        return;
    // Only a run that wrote everything it tried knows which earlier files no page uses any more.
    const bool vollstaendig = !mHalt && static_cast<size_t>(mSchritt) > mZustand.Album.Seitennamen.size() + 1
                              && mZustand.NichtGeschriebeneDateien.empty() && (!mFuerMail || !mArchiv.empty());
    // The pages this run did not write: their place in the files written is empty.
    std::vector<std::string> behalten;
    const auto& seiten = mZustand.Album.Seitennamen;
    for (size_t pos = 1; pos <= seiten.size(); ++pos)
        if (pos >= mDateien.size() || mDateien[pos].empty())
            behalten.push_back(seiten[pos - 1]);
    if (!mFuerMail)  // the archive of an earlier mail run stays
        behalten.push_back(Exportbestand::kArchivseite);
    const auto fehler = bestand->Schliesse(vollstaendig, behalten);
    if (fehler && vollstaendig) {
        const std::string pfad = mZustand.Exportordner + Exportbestand::kDatei;
        mZustand.DateiNichtGeschrieben(pfad, *fehler, album::Schreibfehler(pfad, *fehler));
    }
}

album::Nachricht Exportlauf::Ablauf::abbruchmeldung() const
{
    const auto& album = mQuelle.Album;
    size_t gewaehlt = 0, geschrieben = 0;
    for (size_t pos = 1; pos <= static_cast<size_t>(album.Seitenanzahl); ++pos) {
        if (ausgelassen(pos, album))
            continue;
        ++gewaehlt;
        if (pos < mDateien.size() && !mDateien[pos].empty())
            ++geschrieben;
    }
    const bool eine = geschrieben == 1;
    std::string text = album::Text("Der Export wurde abgebrochen. ", "The export was cancelled. ") +
                       std::to_string(geschrieben) + album::Text(" von ", " of ") + std::to_string(gewaehlt) +
                       (gewaehlt == 1 ? album::Text(" Seite ", " page ") : album::Text(" Seiten ", " pages ")) +
                       (eine ? album::Text("wurde geschrieben.", "was written.")
                             : album::Text("wurden geschrieben.", "were written."));
    if (mSchritt <= album.Seitenanzahl + 1)
        text += album::Text(" Menü und Rahmen fehlen, das Web-Album ist nicht vollständig.",
                            " The menu and frame files are missing, the web album is not complete.");
    else if (mFuerMail && mArchiv.empty())
        text += album::Text(" Das Archiv wurde nicht geschrieben.", " The archive was not written.");
    return {text + album::Text("\r\rOrdner: ", "\r\rFolder: ") + mZustand.Exportordner, album::Stil::Ausrufezeichen,
            album::Text("Export abgebrochen", "Export cancelled")};
}

album::Nachricht Exportlauf::Ablauf::Abschlussmeldung() const
{
    if (mGestoppt)
        return abbruchmeldung();
    if (!mFertig || mAbgebrochen)
        return {};
    const std::string& ordner = mZustand.Exportordner;
    const auto& fehlend = mZustand.NichtGeschriebeneDateien;
    if (!fehlend.empty() || !mNichtVersucht.empty()) {
        // Never "ready" after a failed write: what is missing is named instead.
        std::string text = mZustand.KeinPlatz
                               ? album::Text("Der Export wurde angehalten: ", "The export was stopped: ") +
                                     album::Fehlertext(ENOSPC)
                               : album::Text("Das Web-Album ist nicht vollständig, nicht jede Datei ließ sich schreiben.",
                                             "The web album is not complete, not every file could be written.");
        text += album::Text("\r\rOrdner: ", "\r\rFolder: ") + ordner;
        constexpr size_t kHoechstens = 20;
        text += album::Text("\r\rNicht geschrieben:", "\r\rNot written:");
        for (size_t i = 0; i < fehlend.size() && i < kHoechstens; ++i)
            text += "\r" + fehlend[i];
        if (fehlend.size() > kHoechstens)
            text += std::string("\r") + album::Text("… und weitere ", "… and more: ") + std::to_string(fehlend.size() - kHoechstens);
        if (!mNichtVersucht.empty()) {
            text += album::Text("\r\rNicht mehr versucht: ", "\r\rNot tried any more: ");
            for (size_t i = 0; i < mNichtVersucht.size(); ++i)
                text += (i ? ", " : "") + mNichtVersucht[i];
        }
        return {text + FehlendeBilderText(mZustand) + StummeKlaengeText(mZustand), album::Stil::Stopp,
                album::Text("Export unvollständig", "Export incomplete")};
    }
    // What is missing from the album goes after the folder: the pictures, then the sounds.
    const std::string fehlt = FehlendeBilderText(mZustand) + StummeKlaengeText(mZustand);
    std::string text;
    if (!mFuerMail) {
        text = fertig(album::Text("Das Web-Album ist fertig", "The web album is ready")) + album::Text("\r\rOrdner: ", "\r\rFolder: ")
               + ordner + album::Text("\rZum Ansehen öffnen Sie: ", "\rTo view it, open: ")
               + AlbumDateiname(mQuelle.Album.Albumname) + ".html";
    } else if (!mArchiv.empty()) {
        text = fertig(album::Text("Das Web-Album für die Mail ist fertig", "The web album for the mail is ready"))
               + album::Text("\r\rOrdner: ", "\r\rFolder: ") + ordner + album::Text("\rArchiv: ", "\rArchive: ")
               + platform::TeilePfad(mArchiv).datei;
    } else {
        // The archive's failure has been reported by its writer; the pages lie in the folder.
        text = album::Text("Die Seiten des Web-Albums liegen im Ordner ", "The pages of the web album are in the folder ")
               + ordner + album::Text(", das Archiv fehlt.", ", the archive is missing.");
        return {text + FehlendeBilderText(mZustand), album::Stil::Ausrufezeichen,
                album::Text("Export unvollständig", "Export incomplete")};
    }
    // The pages left out have been named in their own notice just before.
    const auto stil = mZustand.FehlendeBilder.empty() ? album::Stil::Information : album::Stil::Ausrufezeichen;
    return {text + fehlt, stil, album::Text("Export fertig", "Export finished")};
}

std::string Exportlauf::Ablauf::fertig(const std::string& satz) const
{
    const size_t n = mZustand.FehlendeBilder.size();
    if (n == 0)
        return satz + ".";
    const std::string zahl = std::to_string(n);
    if (n == 1)
        return satz + album::Text(", doch es fehlt 1 Bild.", ", with 1 picture missing.");
    return satz + album::Text(", doch es fehlen ", ", with ") + zahl + album::Text(" Bilder.", " pictures missing.");
}

void Exportlauf::Ablauf::Form_Unload(std::function<void()> danach)
{
    if (mEntladen)
        return;
    mEntladen = true;
    mEnde = std::move(danach);
    // Cancelled at its folder choice: nothing was begun.
    if (!mBelegt) {
        endet();
        return;
    }
    mHalt = true;
    if (Laeuft()) {
        mEndeNachSchritt = true;
        return;
    }
    beende();
}

void Exportlauf::Ablauf::beende()
{
    mEndeNachSchritt = false;
    // Past its load (the folder chosen) and short of its end: the user stopped it. What its last
    // step had to say goes with the step.
    mGestoppt = !mFertig;
    if (mGestoppt)
        (void)mZustand.NimmNachrichten();
    mSchrittarbeit.Starte([this, selbst = shared_from_this()] { raeumeAuf(); },
                          [this, selbst = shared_from_this()](std::exception_ptr) {
                              mBereich.reset();
                              mJournal.reset();
                              mBelegt = false;
                              endet();
                          });
}

void Exportlauf::Ablauf::endet()
{
    mLaufend.reset();
    if (auto ende = std::exchange(mEnde, nullptr))
        ende();
}

void Exportlauf::Ablauf::raeumeAuf()
{
    // What was started ahead and no page took goes; a write cut off removes its own temporary file,
    // and what an earlier run killed in the middle left in this folder goes now, before the user
    // uploads the folder.
    if (mZustand.Vorlauf)
        mZustand.Vorlauf->Verwirf();
    mMedien.reset();
    // A run stopped early keeps the record of what it and the earlier export placed.
    schliesseBestand();
    (void)platform::RaeumeZwischendateienAuf(mZustand.Exportordner);
    (void)platform::RaeumeZwischendateienAuf(mZustand.Exportordner + "menu-images/");
    mAufgeraeumt = true;
}

}  // namespace webexport
