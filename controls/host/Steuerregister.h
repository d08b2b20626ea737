#pragma once
// The ProgID registry: which control class a ProgID names (compared without regard to case) and
// the factory that creates it. Control libraries are Qt plugins implementing `IControlLibrary`,
// loaded once from the program's control folder (`Steuerordner`); tests register the same
// factories directly.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>
#include <QtPlugin>

#include "controls/host/Dispatch.h"

class QWidget;

namespace steuerung {

class Eigenschaftsbeutel;
class Eigenschaftsseite;
class Steuerelement;

// Creates a new control as a child of `container`.
using Fabrik = std::function<Steuerelement*(QWidget* container)>;

// A property page made for a host: its window, a child of the parent given, and the page behind
// it, which the host hands its selection and applies. Both null for a page that does not exist.
struct Eigenschaftsfenster {
    QWidget* fenster = nullptr;
    Eigenschaftsseite* seite = nullptr;
};
using SeitenFabrik = std::function<Eigenschaftsfenster(QWidget* eltern)>;

// What a control library plugin offers.
class IControlLibrary {
public:
    virtual ~IControlLibrary() = default;
    [[nodiscard]] virtual QString libraryName() const = 0;      // e.g. "brimage"
    [[nodiscard]] virtual QString typeLibraryName() const = 0;  // e.g. "BrisoraImage"
    [[nodiscard]] virtual QStringList progIds() const = 0;
    // A new control of the ProgID, or nullptr for one the library does not offer.
    virtual Steuerelement* create(const QString& progId, QWidget* container) = 0;
    // The library's property pages ("Library.Page"), the pages a class lists (the first is the
    // one a designer shows) and a new page by name. A library without pages keeps these.
    [[nodiscard]] virtual QStringList propertyPageNames() const { return {}; }
    [[nodiscard]] virtual QStringList propertyPages(const QString& progId) const
    {
        (void)progId;
        return {};
    }
    virtual Eigenschaftsfenster createPropertyPage(const QString& name, QWidget* eltern)
    {
        (void)name;
        (void)eltern;
        return {};
    }
};

// The folder the program loads its control libraries from: $BRISORA_CONTROLS when set, else the
// first of <program folder>/controls, <program folder>/../controls and
// <program folder>/../lib/brisora/controls that exists (the program folder is that of the running
// binary). Empty when none exists.
[[nodiscard]] QString Steuerordner();

class Steuerregister {
public:
    struct Ladebericht {
        QStringList geladen;  // library files that offered controls
        QStringList fehler;   // "file: reason" for each library file that could not be used
    };

    // Registers a factory; a ProgID registered again takes the new factory. `herkunft` names the
    // library file (empty for one linked into the program).
    void Registriere(const QString& progId, Fabrik fabrik, const QString& herkunft = {});
    // Loads every shared library of the folder that implements `IControlLibrary`; libraries
    // already loaded are skipped.
    Ladebericht LadeBibliotheken(const QString& ordner);

    // A new control of the ProgID as a child of the container, in the given user mode, with the
    // settings of the bag (`readProperties`) or, without one, those of a new control
    // (`initProperties`). Error 429 for an unknown ProgID or a factory that gives nothing.
    [[nodiscard]] std::optional<DispatchError> Erzeuge(const QString& progId, QWidget* container, bool userMode,
                                                       Steuerelement*& neu,
                                                       const Eigenschaftsbeutel* bag = nullptr) const;
    [[nodiscard]] bool Kennt(const QString& progId) const;

    // Property pages by name (compared without regard to case) and the pages each class lists.
    void RegistriereSeite(const QString& name, SeitenFabrik fabrik);
    void SetzeSeitenliste(const QString& progId, const QStringList& seiten);
    [[nodiscard]] QStringList Eigenschaftsseiten(const QString& progId) const;
    [[nodiscard]] Eigenschaftsfenster ErzeugeSeite(const QString& name, QWidget* eltern) const;
    // The library file the ProgID came from; empty for a directly registered one.
    [[nodiscard]] QString Herkunft(const QString& progId) const;

private:
    struct Eintrag {
        Fabrik fabrik;
        QString herkunft;
    };
    std::map<QString, Eintrag> mFabriken;  // keyed by the case-folded ProgID
    std::map<QString, SeitenFabrik> mSeiten;  // keyed by the case-folded page name
    std::map<QString, QStringList> mSeitenlisten;
    QStringList mDateien;
};

// The program's registry.
[[nodiscard]] Steuerregister& Register();

}  // namespace steuerung

#define BRISORA_CONTROL_LIBRARY_IID "org.brisora.ControlLibrary/2"
Q_DECLARE_INTERFACE(steuerung::IControlLibrary, BRISORA_CONTROL_LIBRARY_IID)
