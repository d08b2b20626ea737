/*
 * Finds the control folder, loads the plugins in it and creates controls and property pages from
 * the factories they register. LadeBibliotheken fills the factory and page maps, and Erzeuge and
 * ErzeugeSeite look names up in them. Keys are case-folded on writing and on reading, so each new
 * access must fold them too.
 */
#include "controls/host/Steuerregister.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPluginLoader>

#include "controls/host/Steuerelement.h"

namespace steuerung {

QString Steuerordner()
{
    const QByteArray umgebung = qgetenv("BRISORA_CONTROLS");
    if (!umgebung.isEmpty())
        return QString::fromLocal8Bit(umgebung);
    // Resolves the link to the real binary, so a program started through a symbolic link still
    // finds the folders beside its own file.
    const QString programm = QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).absolutePath();
    for (const char* relativ : {"controls", "../controls", "../lib/brisora/controls"}) {
        const QString ordner = QDir::cleanPath(programm + "/" + relativ);
        if (QFileInfo(ordner).isDir())
            return ordner;
    }
    return {};
}

void Steuerregister::Registriere(const QString& progId, Fabrik fabrik, const QString& herkunft)
{
    mFabriken[progId.toCaseFolded()] = Eintrag{std::move(fabrik), herkunft};
}

Steuerregister::Ladebericht Steuerregister::LadeBibliotheken(const QString& ordner)
{
    Ladebericht bericht;
    const QDir dir(ordner);
    for (const QFileInfo& datei : dir.entryInfoList(QDir::Files, QDir::Name)) {
        // The canonical path makes a library and a symbolic link to it count as one file, loaded
        // once.
        const QString pfad = datei.canonicalFilePath();
        if (!QLibrary::isLibrary(pfad) || mDateien.contains(pfad))
            continue;
        QPluginLoader lader(pfad);
        QObject* instanz = lader.instance();
        auto* bibliothek = qobject_cast<IControlLibrary*>(instanz);
        // Covers both a plugin that failed to load and one without the interface. Neither enters
        // mDateien, so a later call tries the file again.
        if (!bibliothek) {
            bericht.fehler << datei.fileName() + ": " + (instanz ? QString("no control library") : lader.errorString());
            continue;
        }
        mDateien << pfad;
        for (const QString& progId : bibliothek->progIds()) {
            // The lambdas keep a plain pointer to the plugin instance. It outlives the loader,
            // because destroying a QPluginLoader does not unload the library. Files come in name
            // order, so the later library wins a ProgID that two offer.
            Registriere(progId, [bibliothek, progId](QWidget* c) { return bibliothek->create(progId, c); }, pfad);
            SetzeSeitenliste(progId, bibliothek->propertyPages(progId));
        }
        for (const QString& seite : bibliothek->propertyPageNames())
            RegistriereSeite(seite, [bibliothek, seite](QWidget* e) { return bibliothek->createPropertyPage(seite, e); });
        bericht.geladen << pfad;
    }
    return bericht;
}

std::optional<DispatchError> Steuerregister::Erzeuge(const QString& progId, QWidget* container, bool userMode,
                                                     Steuerelement*& neu, const Eigenschaftsbeutel* bag) const
{
    // Cleared first, so the caller holds no stale pointer after an error.
    neu = nullptr;
    const auto it = mFabriken.find(progId.toCaseFolded());
    if (it == mFabriken.end())
        return Fehler(kFehlerErzeugen);
    Steuerelement* steuer = it->second.fabrik(container);
    if (!steuer)
        return Fehler(kFehlerErzeugen);
    // Set before the settings are read, so that readProperties and initProperties can already ask
    // for the mode.
    steuer->setzeUserMode(userMode);
    if (bag)
        steuer->readProperties(*bag);
    else
        steuer->initProperties();
    neu = steuer;
    return std::nullopt;
}

bool Steuerregister::Kennt(const QString& progId) const
{
    return mFabriken.contains(progId.toCaseFolded());
}

QString Steuerregister::Herkunft(const QString& progId) const
{
    const auto it = mFabriken.find(progId.toCaseFolded());
    return it == mFabriken.end() ? QString() : it->second.herkunft;
}

void Steuerregister::RegistriereSeite(const QString& name, SeitenFabrik fabrik)
{
    mSeiten[name.toCaseFolded()] = std::move(fabrik);
}

void Steuerregister::SetzeSeitenliste(const QString& progId, const QStringList& seiten)
{
    mSeitenlisten[progId.toCaseFolded()] = seiten;
}

QStringList Steuerregister::Eigenschaftsseiten(const QString& progId) const
{
    const auto it = mSeitenlisten.find(progId.toCaseFolded());
    return it == mSeitenlisten.end() ? QStringList() : it->second;
}

Eigenschaftsfenster Steuerregister::ErzeugeSeite(const QString& name, QWidget* eltern) const
{
    const auto it = mSeiten.find(name.toCaseFolded());
    // An unknown name gives a pair of null pointers, not an error.
    return it == mSeiten.end() ? Eigenschaftsfenster{} : it->second(eltern);
}

Steuerregister& Register()
{
    // Created on first use, so it is ready even for a caller that runs during static
    // initialisation.
    static Steuerregister r;
    return r;
}

}  // namespace steuerung
