#pragma once
// Late binding of the control host: every control class publishes one table of its members
// (contract name, dispatch id, accessor kind, C++ member) and one of its events. The dispatcher
// reads, writes and calls members of any object by contract name (compared without regard to
// letter case, umlauts included) or by dispatch id; objects without a table (the parent page, a
// container) are bound by their meta-object names, also without regard to case.
// No exception leaves the dispatcher: every failure comes back as a `DispatchError`.

#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace steuerung {

// The error a late-bound call hands to its caller, with the numbers of the VB runtime.
struct DispatchError {
    int32_t number = 0;
    QString description;
    bool operator==(const DispatchError&) const = default;
};

inline constexpr int32_t kFehlerUeberlauf = 6;            // "Overflow"
inline constexpr int32_t kFehlerTyp = 13;                 // "Type mismatch"
inline constexpr int32_t kFehlerObjektFehlt = 91;         // "Object variable or With block variable not set"
inline constexpr int32_t kFehlerErzeugen = 429;           // "ActiveX component can't create object"
inline constexpr int32_t kFehlerKeinMitglied = 438;       // "Object doesn't support this property or method"
inline constexpr int32_t kFehlerArgumente = 450;          // "Wrong number of arguments or invalid property assignment"
inline constexpr int32_t kFehlerNurSchreiben = 451;       // accessor kind the member does not have

[[nodiscard]] DispatchError Fehler(int32_t nummer);  // the error with the runtime's own text

// Accessor kinds: a method, reading a property, writing a value, writing an object reference.
enum class Art { Methode, Get, Let, Set };

struct MitgliedEintrag {
    int32_t id;          // dispatch id; every accessor of one property shares it
    const char* name;    // contract name, UTF-8, exactly as the contract spells it
    Art art;
    const char* member;  // the Q_PROPERTY or Q_INVOKABLE that serves it
};

struct EreignisEintrag {
    int32_t id;
    const char* name;    // contract name
    const char* signal;  // normalised signature of the Qt signal, e.g. "KeyPress(qint16&)"
};

struct DispatchTabelle {
    const char* klasse;
    std::span<const MitgliedEintrag> mitglieder;
    std::span<const EreignisEintrag> ereignisse;

    // The row of that kind for the name or id; nullptr when the member has no such accessor.
    [[nodiscard]] const MitgliedEintrag* Suche(const QString& name, Art art) const;
    [[nodiscard]] const MitgliedEintrag* Suche(int32_t id, Art art) const;
    // Whether any accessor answers to the name or id.
    [[nodiscard]] bool Kennt(const QString& name) const;
    [[nodiscard]] bool Kennt(int32_t id) const;
    [[nodiscard]] const EreignisEintrag* SucheEreignis(const QString& name) const;
    [[nodiscard]] const EreignisEintrag* SucheEreignis(int32_t id) const;
};

// A member named by its dispatch id or its name.
using Mitglied = std::variant<int32_t, QString>;

// Reads a property (or calls a method that takes no argument, as VB lets a caller do).
[[nodiscard]] std::optional<DispatchError> Hole(QObject* objekt, const Mitglied& mitglied, QVariant& wert);
// Writes a value (let) or an object reference (set).
[[nodiscard]] std::optional<DispatchError> Setze(QObject* objekt, const Mitglied& mitglied, const QVariant& wert);
[[nodiscard]] std::optional<DispatchError> SetzeRef(QObject* objekt, const Mitglied& mitglied, const QVariant& wert);
// Writes a value whose failure the caller passes over, as the control reports it itself.
inline void SetzeStill(QObject* objekt, const QString& name, const QVariant& wert) { (void)Setze(objekt, name, wert); }
// Calls a method. `argumente` are converted to the parameter types; parameters the method takes
// by reference are written back into them. An optional trailing parameter may be left out.
[[nodiscard]] std::optional<DispatchError> Rufe(QObject* objekt, const Mitglied& mitglied, QVariantList& argumente,
                                                QVariant* rueckgabe = nullptr);

// What an object with a table of its own (a control) gives the dispatcher: the table, and the error
// one of its members raised during the call that just ended (taken, so it is reported once). A Qt
// interface, so the dispatcher finds it on any object without knowing the object's class.
class Dispatchziel {
public:
    virtual ~Dispatchziel() = default;
    [[nodiscard]] virtual const DispatchTabelle& Tabelle() const = 0;
    [[nodiscard]] virtual std::optional<DispatchError> nimmFehler() = 0;
};

// The table of an object that has one (a control), else nullptr.
[[nodiscard]] const DispatchTabelle* TabelleVon(const QObject* objekt);

}  // namespace steuerung

Q_DECLARE_INTERFACE(steuerung::Dispatchziel, "brisora.steuerung.Dispatchziel")
