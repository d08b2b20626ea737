/*
 * Connects a handler to a signal known only at run time. VerbindeEreignis looks the event up in
 * the control's table, finds the signal in its meta-object and connects it to a receiver that has
 * no slot for it. When the signal fires, the receiver copies the raw arguments into a list, calls
 * the handler and writes reference arguments back. The connection object owns the receiver, whose
 * destructor disconnects.
 */
#include "controls/host/Ereignisverbindung.h"

#include <vector>

#include <QMetaMethod>
#include <QObject>

#include "controls/host/Steuerelement.h"
#include "controls/host/Wertwandlung.h"

namespace steuerung {

// Receives the signal through the meta-call of a method index beyond its own methods, so one
// receiver serves any signature; it reads the arguments by the signal's parameter types.
class Ereignisverbindung::Empfaenger : public QObject {
public:
    Empfaenger(QMetaMethod signal, Ereignishandler handler) : mSignal(std::move(signal)), mHandler(std::move(handler))
    {
        for (int i = 0; i < mSignal.parameterCount(); ++i) {
            QMetaType typ = mSignal.parameterMetaType(i);
            // Falls back to a lookup by name, which also strips a trailing reference sign.
            if (!typ.isValid())
                typ = TypAusName(mSignal.parameterTypeName(i));
            mTypen.push_back(typ);
        }
    }
    ~Empfaenger() override { QObject::disconnect(mVerbindung); }

    int qt_metacall(QMetaObject::Call aufruf, int id, void** argv) override
    {
        // The base class subtracts its own method count, so the connected index arrives here as 0;
        // a negative id was one of its own methods.
        id = QObject::qt_metacall(aufruf, id, argv);
        if (id < 0 || aufruf != QMetaObject::InvokeMetaMethod)
            return id;
        QVariantList argumente;
        // Slot 0 of argv is for the return value, so argument i sits at i + 1.
        for (size_t i = 0; i < mTypen.size(); ++i)
            argumente.push_back(QVariant(mTypen[i], argv[i + 1]));
        mHandler(argumente);
        for (size_t i = 0; i < mTypen.size(); ++i) {
            // Only a non-const reference keeps its & in the signature; other arguments are not
            // written back. The handler must keep the list's length, since values are matched by
            // position.
            if (!mSignal.parameterTypeName(static_cast<int>(i)).endsWith('&'))
                continue;
            QVariant zurueck;
            if (Wandle(argumente[static_cast<qsizetype>(i)], mTypen[i], zurueck))
                continue;  // a value the argument cannot hold leaves it as the control passed it
            // The storage belongs to the emitter, so the old value is destroyed and the new one
            // built in the same place.
            mTypen[i].destruct(argv[i + 1]);
            mTypen[i].construct(argv[i + 1], zurueck.constData());
        }
        return -1;
    }

    QMetaObject::Connection mVerbindung;

private:
    QMetaMethod mSignal;
    Ereignishandler mHandler;
    std::vector<QMetaType> mTypen;
};

Ereignisverbindung::Ereignisverbindung() = default;
Ereignisverbindung::~Ereignisverbindung() = default;
Ereignisverbindung::Ereignisverbindung(Ereignisverbindung&&) noexcept = default;
Ereignisverbindung& Ereignisverbindung::operator=(Ereignisverbindung&&) noexcept = default;

std::optional<DispatchError> VerbindeEreignis(Steuerelement& steuer, const Mitglied& ereignis, Ereignishandler handler,
                                              Ereignisverbindung& verbindung)
{
    const DispatchTabelle& t = steuer.Tabelle();
    const EreignisEintrag* e =
        std::visit([&](const auto& schluessel) { return t.SucheEreignis(schluessel); }, ereignis);
    if (!e)
        return Fehler(kFehlerKeinMitglied);
    const QMetaObject* mo = steuer.metaObject();
    const int index = mo->indexOfSignal(e->signal);
    if (index < 0)
        return Fehler(kFehlerKeinMitglied);
    auto empfaenger = std::make_unique<Ereignisverbindung::Empfaenger>(mo->method(index), std::move(handler));
    // A method index past the receiver's own: the call arrives in its qt_metacall.
    empfaenger->mVerbindung = QMetaObject::connect(&steuer, index, empfaenger.get(),
                                                   empfaenger->metaObject()->methodCount(), Qt::DirectConnection);
    // Replaces an earlier receiver, which disconnects as it is destroyed; the error returns above
    // leave it connected.
    verbindung.mEmpfaenger = std::move(empfaenger);
    return std::nullopt;
}

}  // namespace steuerung
