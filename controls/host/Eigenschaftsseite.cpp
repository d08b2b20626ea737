/*
 * Keeps the host's selection as guarded pointers and sends member access to the first control
 * still alive, so one deleted while the page is open drops out instead of dangling. Hole, Setze
 * and SetzeRef share one path: find the control, call the dispatcher function of the same name,
 * pass its result through merke. The callbacks may be empty and are tested before each call.
 */
#include "controls/host/Eigenschaftsseite.h"

namespace steuerung {

void Eigenschaftsseite::SetzeSelectedControls(const QList<QObject*>& controls)
{
    mAuswahl.clear();
    for (QObject* c : controls)
        mAuswahl.append(c);
    SelectionChanged();
    if (Zeige)
        Zeige();
}

QList<QObject*> Eigenschaftsseite::SelectedControls() const
{
    QList<QObject*> lebend;
    for (const QPointer<QObject>& c : mAuswahl)
        if (c)
            lebend.append(c.data());
    return lebend;
}

QObject* Eigenschaftsseite::Bearbeitet() const
{
    for (const QPointer<QObject>& c : mAuswahl)
        if (c)
            return c.data();
    return nullptr;
}

std::optional<DispatchError> Eigenschaftsseite::merke(std::optional<DispatchError> fehler)
{
    // A success leaves the earlier error in place: this is the last failure, not the outcome of
    // the last call.
    if (fehler)
        mLetzterFehler = fehler;
    return fehler;
}

std::optional<DispatchError> Eigenschaftsseite::Hole(const QString& name, QVariant& wert)
{
    QObject* c = Bearbeitet();
    return merke(c ? steuerung::Hole(c, name, wert) : Fehler(kFehlerObjektFehlt));
}

std::optional<DispatchError> Eigenschaftsseite::Setze(const QString& name, const QVariant& wert)
{
    QObject* c = Bearbeitet();
    return merke(c ? steuerung::Setze(c, name, wert) : Fehler(kFehlerObjektFehlt));
}

std::optional<DispatchError> Eigenschaftsseite::SetzeRef(const QString& name, const QVariant& wert)
{
    QObject* c = Bearbeitet();
    return merke(c ? steuerung::SetzeRef(c, name, wert) : Fehler(kFehlerObjektFehlt));
}

QVariant Eigenschaftsseite::Wert(const QString& name, const QVariant& sonst)
{
    QVariant w;
    return Hole(name, w) ? sonst : w;
}

void Eigenschaftsseite::Apply()
{
    // Runs before the flag is cleared, so a page that marks itself changed while applying still
    // ends unchanged.
    ApplyChanges();
    SetzeChanged(false);
    if (Zeige)
        Zeige();
}

void Eigenschaftsseite::SetzeChanged(bool an)
{
    if (an == mChanged)
        return;
    mChanged = an;
    if (ChangedGeaendert)
        ChangedGeaendert(an);
}

QString Eigenschaftsseite::Text(const char* deutsch, const char* englisch) const
{
    return QString::fromUtf8(mEnglisch ? englisch : deutsch);
}

void Eigenschaftsseite::Melde(const QString& text, const QString& titel) const
{
    if (Meldung)
        Meldung(text, titel);
}

}  // namespace steuerung
