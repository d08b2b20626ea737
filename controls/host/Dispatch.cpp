/*
 * Resolves a member given by name or dispatch id to a Qt property or method and runs it. For an
 * object with a table, the row of the wanted accessor kind supplies the C++ member, which is then
 * looked up with exact spelling; an object without one is searched by name in its meta-object, and
 * for reads and writes also in its dynamic properties. Values to be written and arguments are
 * converted before the object is touched. After each access through the meta-object, the error the
 * control raised meanwhile is collected and becomes the result of the call.
 */
#include "controls/host/Dispatch.h"

#include <map>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include <QMetaMethod>
#include <QMetaProperty>

#include "controls/host/Wertwandlung.h"

namespace steuerung {

DispatchError Fehler(int32_t nummer)
{
    switch (nummer) {
    case kFehlerUeberlauf:
        return {nummer, "Overflow"};
    case kFehlerTyp:
        return {nummer, "Type mismatch"};
    case kFehlerObjektFehlt:
        return {nummer, "Object variable or With block variable not set"};
    case kFehlerErzeugen:
        return {nummer, "ActiveX component can't create object"};
    case kFehlerKeinMitglied:
        return {nummer, "Object doesn't support this property or method"};
    case kFehlerArgumente:
        return {nummer, "Wrong number of arguments or invalid property assignment"};
    case kFehlerNurSchreiben:
        return {nummer, "Property let procedure not defined and property get procedure did not return an object"};
    // Other numbers keep their value and get only the general text.
    default:
        return {nummer, "Application-defined or object-defined error"};
    }
}

namespace {

bool gleich(const char* vertrag, const QString& name)
{
    return QString::fromUtf8(vertrag).compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace

const MitgliedEintrag* DispatchTabelle::Suche(const QString& name, Art art) const
{
    for (const MitgliedEintrag& e : mitglieder)
        if (e.art == art && gleich(e.name, name))
            return &e;
    return nullptr;
}

const MitgliedEintrag* DispatchTabelle::Suche(int32_t id, Art art) const
{
    for (const MitgliedEintrag& e : mitglieder)
        if (e.art == art && e.id == id)
            return &e;
    return nullptr;
}

// Ignores the accessor kind, which lets callers tell a member that lacks the wanted accessor from
// a name that does not exist at all.
bool DispatchTabelle::Kennt(const QString& name) const
{
    for (const MitgliedEintrag& e : mitglieder)
        if (gleich(e.name, name))
            return true;
    return false;
}

bool DispatchTabelle::Kennt(int32_t id) const
{
    for (const MitgliedEintrag& e : mitglieder)
        if (e.id == id)
            return true;
    return false;
}

const EreignisEintrag* DispatchTabelle::SucheEreignis(const QString& name) const
{
    for (const EreignisEintrag& e : ereignisse)
        if (gleich(e.name, name))
            return &e;
    return nullptr;
}

const EreignisEintrag* DispatchTabelle::SucheEreignis(int32_t id) const
{
    for (const EreignisEintrag& e : ereignisse)
        if (e.id == id)
            return &e;
    return nullptr;
}

const DispatchTabelle* TabelleVon(const QObject* objekt)
{
    const auto* ziel = qobject_cast<const Dispatchziel*>(objekt);
    return ziel ? &ziel->Tabelle() : nullptr;
}

namespace {

// The error a control raised during the call that just ended.
std::optional<DispatchError> nachDemAufruf(QObject* objekt)
{
    // Taking the error also clears it, so it has to be collected right after the access it belongs
    // to; left behind, it would be reported by a later one.
    if (auto* ziel = qobject_cast<Dispatchziel*>(objekt))
        return ziel->nimmFehler();
    return std::nullopt;
}

int suchEigenschaft(const QMetaObject* mo, const QString& name, bool genau)
{
    // The index starts with the properties of the base classes, so if several names match, the one
    // declared closest to QObject wins.
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QString n = QString::fromLatin1(mo->property(i).name());
        if (genau ? n == name : n.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// A control's properties are read by name many times per element while a page is built; the walk
// over its class's properties is done once per class, name and way of comparing.
int eigenschaft(const QObject* objekt, const QString& name, bool genau)
{
    using Schluessel = std::tuple<const QMetaObject*, QString, bool>;
    static std::mutex sperre;
    static std::map<Schluessel, int> gefunden;
    const QMetaObject* mo = objekt->metaObject();
    // The meta-object stands for the class, so all objects of a class share one entry. A miss is
    // stored as -1 and saves the walk as well.
    Schluessel schluessel{mo, name, genau};
    {
        const std::lock_guard halten(sperre);
        if (const auto it = gefunden.find(schluessel); it != gefunden.end())
            return it->second;
    }
    // The walk runs without the lock. Two threads may both search for the same key, but they find
    // the same index, and emplace keeps the entry that came first.
    const int index = suchEigenschaft(mo, name, genau);
    const std::lock_guard halten(sperre);
    gefunden.emplace(std::move(schluessel), index);
    return index;
}

// Methods of that name (exactly, or without regard to case) with `anzahl` parameters, or with
// any count when `anzahl` is below 0.
std::vector<QMetaMethod> methoden(const QObject* objekt, const QString& name, bool genau, int anzahl)
{
    std::vector<QMetaMethod> gefunden;
    const QMetaObject* mo = objekt->metaObject();
    // Starting behind QObject's own methods keeps inherited slots such as deleteLater out of reach
    // of late-bound callers.
    for (int i = QObject::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.access() != QMetaMethod::Public || m.methodType() == QMetaMethod::Signal)
            continue;
        const QString n = QString::fromLatin1(m.name());
        if (!(genau ? n == name : n.compare(name, Qt::CaseInsensitive) == 0))
            continue;
        // For a method with default arguments, moc lists an additional shorter form for each
        // trailing parameter that can be left out. Comparing the exact count therefore also finds
        // calls that omit optional arguments.
        if (anzahl < 0 || m.parameterCount() == anzahl)
            gefunden.push_back(m);
    }
    return gefunden;
}

// Expects at least as many arguments as the method has parameters; rufeMember and leseMember
// ensure this by selecting on the count. All arguments are converted first, so a type error
// returns before the method has run and leaves the caller's list unchanged.
std::optional<DispatchError> rufeMethode(QObject* objekt, const QMetaMethod& m, QVariantList& argumente,
                                         QVariant* rueckgabe)
{
    const int n = m.parameterCount();
    std::vector<QVariant> speicher(static_cast<size_t>(n));
    // Layout that qt_metacall expects: slot 0 takes the return value, slot i + 1 points to
    // parameter i. The storage has its final size from the start, because growing it would
    // invalidate the pointers already taken.
    std::vector<void*> zeiger(static_cast<size_t>(n) + 1, nullptr);
    for (int i = 0; i < n; ++i) {
        QMetaType typ = m.parameterMetaType(i);
        // The meta-object may not know the type of a parameter; then the spelled type name is the
        // remaining way to find it.
        if (!typ.isValid())
            typ = TypAusName(m.parameterTypeName(i));
        if (!typ.isValid())
            return Fehler(kFehlerTyp);
        if (auto f = Wandle(argumente[i], typ, speicher[static_cast<size_t>(i)]))
            return f;
        zeiger[static_cast<size_t>(i) + 1] = speicher[static_cast<size_t>(i)].data();
    }
    QVariant ergebnis;
    const QMetaType rueckTyp = m.returnMetaType();
    if (rueckTyp.id() == QMetaType::QVariant) {
        zeiger[0] = &ergebnis;  // a Variant result is the value itself
    } else if (rueckTyp.isValid() && rueckTyp.id() != QMetaType::Void) {
        // The generated code assigns the result through the pointer, so a value of the return type
        // has to exist beforehand. For a void method slot 0 stays nullptr.
        ergebnis = QVariant(rueckTyp);
        zeiger[0] = ergebnis.data();
    }
    // Calls directly in the current thread, without the argument checks of QMetaMethod::invoke;
    // the types have to be right because of the conversions above.
    objekt->qt_metacall(QMetaObject::InvokeMetaMethod, m.methodIndex(), zeiger.data());
    // Only non-const references keep their '&' in the normalised type name, so plain and const
    // parameters are not copied back. This happens before the error check: changed arguments reach
    // the caller even if the control raised an error, while the return value does not.
    for (int i = 0; i < n; ++i)
        if (m.parameterTypeName(i).endsWith('&'))
            argumente[i] = speicher[static_cast<size_t>(i)];
    if (auto f = nachDemAufruf(objekt))
        return f;
    if (rueckgabe)
        *rueckgabe = ergebnis;
    return std::nullopt;
}

// Reads a C++ member: a property, or a method without parameters.
std::optional<DispatchError> leseMember(QObject* objekt, const QString& member, bool genau, QVariant& wert)
{
    const int p = eigenschaft(objekt, member, genau);
    if (p >= 0) {
        const QMetaProperty prop = objekt->metaObject()->property(p);
        if (!prop.isReadable())
            return Fehler(kFehlerNurSchreiben);
        // Read into a local first, so the caller's value stays as it was if the getter raised an
        // error.
        QVariant w = prop.read(objekt);
        if (auto f = nachDemAufruf(objekt))
            return f;
        wert = w;
        return std::nullopt;
    }
    // A name that is no property may still be a method without parameters. If there is none
    // either, the result is success with the value untouched, which is why Hole checks for
    // existence before coming here.
    const std::vector<QMetaMethod> ms = methoden(objekt, member, genau, 0);
    if (ms.empty())
        return std::nullopt;  // caller decides
    QVariantList keine;
    return rufeMethode(objekt, ms.front(), keine, &wert);
}

std::optional<DispatchError> schreibeMember(QObject* objekt, const QString& member, bool genau, const QVariant& wert)
{
    const int p = eigenschaft(objekt, member, genau);
    if (p < 0)
        return Fehler(kFehlerKeinMitglied);
    const QMetaProperty prop = objekt->metaObject()->property(p);
    if (!prop.isWritable())
        return Fehler(kFehlerArgumente);
    QVariant gewandelt;
    // Converted to the property's own type up front, so a value that does not fit is reported with
    // its error number and the setter never runs.
    if (auto f = Wandle(wert, prop.metaType(), gewandelt))
        return f;
    prop.write(objekt, gewandelt);
    return nachDemAufruf(objekt);
}

std::optional<DispatchError> rufeMember(QObject* objekt, const QString& member, bool genau, QVariantList& argumente,
                                        QVariant* rueckgabe)
{
    // Overloads are told apart by the number of arguments alone; with equal counts the first in
    // meta-object order is called, whatever the argument types.
    const std::vector<QMetaMethod> passend = methoden(objekt, member, genau, static_cast<int>(argumente.size()));
    if (!passend.empty())
        return rufeMethode(objekt, passend.front(), argumente, rueckgabe);
    // A count of -1 accepts any number of parameters, so this separates a wrong argument count
    // (450) from an unknown method (438).
    if (!methoden(objekt, member, genau, -1).empty())
        return Fehler(kFehlerArgumente);
    return Fehler(kFehlerKeinMitglied);
}

// The table row for the member and kind, or the error for a member the table does not have.
const MitgliedEintrag* zeile(const DispatchTabelle& t, const Mitglied& m, Art art)
{
    // The variant's content selects the overload of Suche: by id for a number, by name for a
    // string.
    return std::visit([&](const auto& schluessel) { return t.Suche(schluessel, art); }, m);
}

bool kennt(const DispatchTabelle& t, const Mitglied& m)
{
    return std::visit([&](const auto& schluessel) { return t.Kennt(schluessel); }, m);
}

}  // namespace

std::optional<DispatchError> Hole(QObject* objekt, const Mitglied& mitglied, QVariant& wert)
{
    if (!objekt)
        return Fehler(kFehlerObjektFehlt);
    if (const DispatchTabelle* t = TabelleVon(objekt)) {
        // A readable property takes precedence over a method of the same name. If only Let or Set
        // rows exist, the member is known but cannot be read, giving 451 instead of 438.
        const MitgliedEintrag* e = zeile(*t, mitglied, Art::Get);
        if (!e)
            e = zeile(*t, mitglied, Art::Methode);
        if (!e)
            return Fehler(kennt(*t, mitglied) ? kFehlerNurSchreiben : kFehlerKeinMitglied);
        if (e->art == Art::Methode) {
            QVariantList keine;
            return rufeMember(objekt, e->member, true, keine, &wert);
        }
        // Covers a row whose C++ member the class does not offer as a property or parameterless
        // method; leseMember would pass that off as a successful read.
        if (eigenschaft(objekt, e->member, true) < 0 && methoden(objekt, e->member, true, 0).empty())
            return Fehler(kFehlerKeinMitglied);
        return leseMember(objekt, e->member, true, wert);
    }
    // Dispatch ids have meaning only through a table, so without one an id cannot be resolved.
    const auto* name = std::get_if<QString>(&mitglied);
    if (!name)
        return Fehler(kFehlerKeinMitglied);
    if (eigenschaft(objekt, *name, false) >= 0 || !methoden(objekt, *name, false, 0).empty())
        return leseMember(objekt, *name, false, wert);
    // Dynamic properties are not part of the meta-object and come last, so a declared member hides
    // a dynamic one of the same name.
    for (const QByteArray& dyn : objekt->dynamicPropertyNames())
        if (QString::fromUtf8(dyn).compare(*name, Qt::CaseInsensitive) == 0) {
            wert = objekt->property(dyn.constData());
            return std::nullopt;
        }
    return Fehler(kFehlerKeinMitglied);
}

namespace {

std::optional<DispatchError> schreibe(QObject* objekt, const Mitglied& mitglied, const QVariant& wert, Art art)
{
    if (!objekt)
        return Fehler(kFehlerObjektFehlt);
    if (const DispatchTabelle* t = TabelleVon(objekt)) {
        // Let and Set do not stand in for each other: assigning a plain value to a member that has
        // only a Set row ends with 450.
        const MitgliedEintrag* e = zeile(*t, mitglied, art);
        if (!e)
            return Fehler(kennt(*t, mitglied) ? kFehlerArgumente : kFehlerKeinMitglied);
        return schreibeMember(objekt, e->member, true, wert);
    }
    const auto* name = std::get_if<QString>(&mitglied);
    if (!name)
        return Fehler(kFehlerKeinMitglied);
    if (eigenschaft(objekt, *name, false) >= 0)
        return schreibeMember(objekt, *name, false, wert);
    for (const QByteArray& dyn : objekt->dynamicPropertyNames())
        if (QString::fromUtf8(dyn).compare(*name, Qt::CaseInsensitive) == 0) {
            // Written under the spelling found, since setProperty with different case would create
            // a second property. The value is stored unconverted, and a name not yet present is
            // refused rather than added.
            objekt->setProperty(dyn.constData(), wert);
            return std::nullopt;
        }
    return Fehler(kFehlerKeinMitglied);
}

}  // namespace

std::optional<DispatchError> Setze(QObject* objekt, const Mitglied& mitglied, const QVariant& wert)
{
    return schreibe(objekt, mitglied, wert, Art::Let);
}

std::optional<DispatchError> SetzeRef(QObject* objekt, const Mitglied& mitglied, const QVariant& wert)
{
    return schreibe(objekt, mitglied, wert, Art::Set);
}

std::optional<DispatchError> Rufe(QObject* objekt, const Mitglied& mitglied, QVariantList& argumente, QVariant* rueckgabe)
{
    if (!objekt)
        return Fehler(kFehlerObjektFehlt);
    if (const DispatchTabelle* t = TabelleVon(objekt)) {
        const MitgliedEintrag* e = zeile(*t, mitglied, Art::Methode);
        if (!e) {
            // A property read with arguments is no call; a property without arguments reads.
            if (argumente.isEmpty() && zeile(*t, mitglied, Art::Get)) {
                QVariant w;
                // The Get row is known to exist, so Hole reads the property and does not turn to a
                // method.
                auto f = Hole(objekt, mitglied, w);
                if (!f && rueckgabe)
                    *rueckgabe = w;
                return f;
            }
            return Fehler(kennt(*t, mitglied) ? kFehlerArgumente : kFehlerKeinMitglied);
        }
        return rufeMember(objekt, e->member, true, argumente, rueckgabe);
    }
    const auto* name = std::get_if<QString>(&mitglied);
    if (!name)
        return Fehler(kFehlerKeinMitglied);
    return rufeMember(objekt, *name, false, argumente, rueckgabe);
}

}  // namespace steuerung
