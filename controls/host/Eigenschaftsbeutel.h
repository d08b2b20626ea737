#pragma once
// The property bag a control saves its settings in, with the VB rules: writing a value equal to
// its default stores nothing, reading a missing key gives the default. Keys keep the order they
// were written in and are compared without regard to case. Booleans are stored as -1 and 0 and
// read back as Booleans; pictures are stored as PNG bytes. The bag's byte form (`Bytes`/`Lies`)
// is ours: a signature, then each key and its typed value.

#include <optional>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace steuerung {

class Eigenschaftsbeutel {
public:
    // `WriteProperty`: stores the value unless it equals the default (an invalid default stores
    // always). A key written twice keeps its first place and takes the new value.
    void WriteProperty(const QString& key, const QVariant& wert, const QVariant& standard = {});
    // `ReadProperty`: the stored value converted to the default's type, or the default when the
    // key is missing or its value does not convert.
    [[nodiscard]] QVariant ReadProperty(const QString& key, const QVariant& standard = {}) const;
    [[nodiscard]] bool Enthaelt(const QString& key) const;
    // The keys in stored order.
    [[nodiscard]] std::vector<QString> Schluessel() const;

    [[nodiscard]] QByteArray Bytes() const;
    // The bag of the bytes; empty for bytes that are not a whole bag.
    [[nodiscard]] static std::optional<Eigenschaftsbeutel> Lies(const QByteArray& bytes);

    bool operator==(const Eigenschaftsbeutel&) const = default;

private:
    std::vector<std::pair<QString, QVariant>> mWerte;
};

}  // namespace steuerung
