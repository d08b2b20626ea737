/*
 * Collects named values in the order they are first written and converts the whole collection to
 * bytes and back. WriteProperty leaves out a value equal to its default and ReadProperty supplies
 * the default for a missing key, so both have to be called with the same default for a value to
 * survive the round trip. Keys are compared without regard to case.
 */
#include "controls/host/Eigenschaftsbeutel.h"

#include <QDataStream>
#include <QIODevice>

#include "controls/host/Bildwerte.h"
#include "controls/host/Wertwandlung.h"

namespace steuerung {

namespace {

constexpr quint32 kSignatur = 0x42524247;  // "BRBG"
// Lies accepts this number only, so changing it makes bags written before unreadable.
constexpr quint16 kVersion = 1;

// What the bag stores for a value: Booleans as the 2-byte numbers -1 and 0, pictures as PNG.
QVariant gespeichert(const QVariant& wert)
{
    if (wert.metaType().id() == QMetaType::Bool)
        return QVariant::fromValue<qint16>(wert.toBool() ? -1 : 0);
    if (wert.metaType() == QMetaType::fromType<platform::PicturePtr>())
        return AlsPng(wert.value<platform::PicturePtr>());
    return wert;
}

bool gleichWert(const QVariant& a, const QVariant& b)
{
    if (a.metaType() == QMetaType::fromType<platform::PicturePtr>() ||
        b.metaType() == QMetaType::fromType<platform::PicturePtr>()) {
        const auto pa = a.value<platform::PicturePtr>();
        const auto pb = b.value<platform::PicturePtr>();
        // Pictures are equal only if neither has a bitmap; pixels are not compared, so a picture
        // with content is always stored.
        return (!pa || !pa->bitmap) && (!pb || !pb->bitmap);
    }
    // Compares the stored forms, so a Boolean true equals the number -1. Values that cannot be
    // compared count as different and are stored.
    return QVariant::compare(gespeichert(a), gespeichert(b)) == QPartialOrdering::Equivalent;
}

}  // namespace

void Eigenschaftsbeutel::WriteProperty(const QString& key, const QVariant& wert, const QVariant& standard)
{
    const bool speichern = !standard.isValid() || !gleichWert(wert, standard);
    for (auto it = mWerte.begin(); it != mWerte.end(); ++it)
        if (it->first.compare(key, Qt::CaseInsensitive) == 0) {
            // Replacing keeps the entry's position and the first spelling of its key. A value back
            // at its default removes the entry, as a leftover would otherwise hide the default on
            // reading.
            if (speichern)
                it->second = gespeichert(wert);
            else
                mWerte.erase(it);
            return;
        }
    if (speichern)
        mWerte.emplace_back(key, gespeichert(wert));
}

QVariant Eigenschaftsbeutel::ReadProperty(const QString& key, const QVariant& standard) const
{
    for (const auto& [k, v] : mWerte) {
        if (k.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        // Without a default there is no target type, so the stored form comes back: a Boolean as
        // -1 or 0, a picture as PNG bytes.
        if (!standard.isValid())
            return v;
        if (standard.metaType() == QMetaType::fromType<platform::PicturePtr>()) {
            if (v.metaType().id() != QMetaType::QByteArray)
                return standard;
            return QVariant::fromValue(AusPng(v.toByteArray()));
        }
        QVariant aus;
        // Wandle returns an error if the stored value does not fit the default's type; the default
        // then takes its place.
        if (Wandle(v, standard.metaType(), aus))
            return standard;
        return aus;
    }
    return standard;
}

bool Eigenschaftsbeutel::Enthaelt(const QString& key) const
{
    for (const auto& [k, v] : mWerte)
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::vector<QString> Eigenschaftsbeutel::Schluessel() const
{
    std::vector<QString> s;
    for (const auto& [k, v] : mWerte)
        s.push_back(k);
    return s;
}

QByteArray Eigenschaftsbeutel::Bytes() const
{
    QByteArray bytes;
    QDataStream aus(&bytes, QIODevice::WriteOnly);
    // Fixed to the same stream version as in Lies, so the encoding does not depend on the Qt
    // release in use.
    aus.setVersion(QDataStream::Qt_6_0);
    aus << kSignatur << kVersion << static_cast<quint32>(mWerte.size());
    for (const auto& [k, v] : mWerte)
        aus << k << v;
    return bytes;
}

std::optional<Eigenschaftsbeutel> Eigenschaftsbeutel::Lies(const QByteArray& bytes)
{
    QDataStream ein(bytes);
    ein.setVersion(QDataStream::Qt_6_0);
    quint32 signatur = 0;
    quint16 version = 0;
    quint32 anzahl = 0;
    ein >> signatur >> version >> anzahl;
    if (ein.status() != QDataStream::Ok || signatur != kSignatur || version != kVersion)
        return std::nullopt;
    Eigenschaftsbeutel bag;
    // Each entry needs more than 8 bytes, so a count the bytes cannot hold is refused up front.
    if (anzahl > static_cast<quint32>(bytes.size() / 8))
        return std::nullopt;
    for (quint32 i = 0; i < anzahl; ++i) {
        QString k;
        QVariant v;
        ein >> k >> v;
        if (ein.status() != QDataStream::Ok)
            return std::nullopt;
        bag.mWerte.emplace_back(std::move(k), std::move(v));
    }
    // Leftover bytes are refused too, so a bag is read completely or not at all.
    if (!ein.atEnd())
        return std::nullopt;
    return bag;
}

}  // namespace steuerung
