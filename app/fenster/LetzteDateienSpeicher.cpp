/*
 * Keeps the recent-album list in the user's settings and passes changes on to the main window.
 * Each change reads the whole list, lets the shell functions alter it, writes it back and then
 * refreshes the menu; no copy is held between calls.
 */
#include "app/fenster/LetzteDateienSpeicher.h"

#include "album/Existenz.h"
#include "album/Kern.h"
#include "app/Optionendatei.h"
#include "app/fenster/Einstellungen.h"
#include "app/fenster/frmMDI.h"

namespace hauptfenster {

namespace {

QString schluessel(int i)
{
    return QStringLiteral("Recent Files/RecentFile%1").arg(i);
}

bool existiert(const std::string& pfad)
{
    return album::Existiert(pfad);
}

void aktualisiereMenue()
{
    // Without a main window there is no menu to refresh.
    if (auto* fenster = frmMDI::Instanz())
        fenster->LadeLetzteDateien();
}

}  // namespace

shell::Dateiliste LiesLetzteDateien()
{
    // By name: the store lists "RecentFile10" before "RecentFile2".
    const QSettings s = Benutzereinstellungen();
    shell::Dateiliste werte;
    // Slots count from 1, so index 0 is not filled; a missing value reads as an empty string.
    for (int i = 1; i <= shell::kLetzteDateienMax; ++i)
        werte[static_cast<size_t>(i)] = s.value(schluessel(i)).toString().toStdString();
    return werte;
}

void SchreibeLetzteDateien(const shell::Dateiliste& werte)
{
    QSettings s = Benutzereinstellungen();
    for (int i = 1; i <= shell::kLetzteDateienMax; ++i) {
        const std::string& wert = werte[static_cast<size_t>(i)];
        // An empty slot loses its key, so a shortened list leaves no old entry behind in the
        // store.
        if (wert.empty())
            s.remove(schluessel(i));
        else
            s.setValue(schluessel(i), QString::fromStdString(wert));
    }
    s.sync();
}

void NeueLetzteDatei(const std::string& pfad)
{
    auto werte = LiesLetzteDateien();
    shell::SpeicherLetzteDatei(werte, pfad, existiert);
    SchreibeLetzteDateien(werte);
    aktualisiereMenue();
    // Skipped while no program folder is set; the result of the write is dropped.
    if (const auto& k = album::kern(); !k.Programmpfad.empty())
        (void)start::SchreibeOptionen(k.Programmpfad, k.ProgrammOptionen);
}

void LetzteDateiUmbenannt(const std::string& alt, const std::string& neu)
{
    auto werte = LiesLetzteDateien();
    shell::BenenneLetzteDateiUm(werte, alt, neu);
    SchreibeLetzteDateien(werte);
    aktualisiereMenue();
}

void EntferneVerschwundeneLetzteDateien()
{
    auto werte = LiesLetzteDateien();
    shell::EntferneVerschwundene(werte, existiert);
    SchreibeLetzteDateien(werte);
    aktualisiereMenue();
}

}  // namespace hauptfenster
