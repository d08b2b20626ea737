#pragma once
// A small control for the host's own tests: one member of every kind, a by-reference parameter,
// a member that raises an error, a contract name with an umlaut, and events with and without
// by-reference arguments.

#include <QObject>

#include "controls/host/Bildwerte.h"
#include "controls/host/Eigenschaftsbeutel.h"
#include "controls/host/Steuerelement.h"

namespace testhilfe {

class Probe : public steuerung::Steuerelement {
    Q_OBJECT
    Q_PROPERTY(qint32 Wert READ Wert WRITE setWert)
    Q_PROPERTY(qint16 Klein READ Klein WRITE setKlein)
    Q_PROPERTY(qint32 NurSchreiben READ NurSchreiben WRITE setNurSchreiben)
    Q_PROPERTY(platform::PicturePtr Bild READ Bild WRITE setBild)
public:
    using Steuerelement::Steuerelement;
    const steuerung::DispatchTabelle& Tabelle() const override;
    void initProperties() override { mWert = 7; }
    void readProperties(const steuerung::Eigenschaftsbeutel& bag) override
    {
        mWert = bag.ReadProperty("Wert", 7).toInt();
    }
    void writeProperties(steuerung::Eigenschaftsbeutel& bag) const override { bag.WriteProperty("Wert", mWert, 7); }

    qint32 Wert() const { return mWert; }
    void setWert(qint32 w)
    {
        mWert = w;
        emit propertyChanged("Wert");
    }
    qint16 Klein() const { return mKlein; }
    void setKlein(qint16 w) { mKlein = w; }
    qint32 NurSchreiben() const { return mNurSchreiben; }
    void setNurSchreiben(qint32 w) { mNurSchreiben = w; }
    platform::PicturePtr Bild() const { return mBild; }
    void setBild(platform::PicturePtr b) { mBild = std::move(b); }

    Q_INVOKABLE bool Verdopple(qint32& x, bool melde = false)
    {
        x *= 2;
        return melde;
    }
    Q_INVOKABLE void Scheitere() { raiseError({380, "Invalid property value"}); }
    Q_INVOKABLE QVariant OrignalGroesse() { return QVariant(); }

    void KlickeTaste(qint16& taste) { emit KeyPress(taste); }
    void Klicke() { emit Click(); }

signals:
    void Click();
    void KeyPress(qint16& KeyAscii);

private:
    qint32 mWert = 0;
    qint16 mKlein = 0;
    qint32 mNurSchreiben = 0;
    platform::PicturePtr mBild;
};

// A page with the callbacks a control may call by name.
class ProbeSeite : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void rainclick(qint16 element) { rain.push_back(element); }
    Q_INVOKABLE void underwaterclick(qint16 element) { unterwasser.push_back(element); }
    std::vector<qint16> rain;
    std::vector<qint16> unterwasser;
};

}  // namespace testhilfe
