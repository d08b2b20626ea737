/*
 * Moves the picture table between memory and the control's property bag, one key per field and
 * hotspot slot. Writer and reader build their keys through the same two helpers, so a record comes
 * back only while both use the same words. A value equal to its default leaves no key, so the
 * reader has to supply that default itself. The loop that reads the records is the header's
 * template, which calls `LiesEintrag` for each one.
 */
#include "controls/panorama/Tabellenbeutel.h"

#include <QString>

namespace panorama {

namespace {

QString Schluessel(int32_t i, const char* wort) { return QStringLiteral("UHD%1%2").arg(i).arg(QLatin1String(wort)); }
QString Schluessel(int32_t i, const char* wort, size_t j) { return Schluessel(i, wort) + QString::number(j); }

// Goes through UTF-8, as `toStdString` does on the way back, so umlauts in picture names survive.
QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void SchreibeTabelle(steuerung::Eigenschaftsbeutel& bag, const URLTabelle& urls, int32_t urlCount)
{
    // `urlCount` is the last index, not a count: 0 still writes one record, -1 writes none. The
    // range test ends the loop at the table's edge.
    for (int32_t i = 0; i <= urlCount && ImTabellenbereich(i); ++i) {
        const tURL& r = urls[static_cast<size_t>(i)];
        bag.WriteProperty(Schluessel(i, "Name"), Q(r.Name), QStringLiteral("Picture"));
        bag.WriteProperty(Schluessel(i, "Zoom"), Q(r.Zoom), QStringLiteral("full"));
        bag.WriteProperty(Schluessel(i, "XS"), r.XS, 0);
        bag.WriteProperty(Schluessel(i, "YS"), r.YS, 0);
        bag.WriteProperty(Schluessel(i, "X360"), r.X360, false);
        bag.WriteProperty(Schluessel(i, "NextURL"), r.NextURL, 0);
        bag.WriteProperty(Schluessel(i, "NextTime"), r.NextTime, 0);
        for (size_t j = 0; j < kHotspots; ++j) {
            bag.WriteProperty(Schluessel(i, "HotName", j), r.HotName[j], kKeinZiel);
            bag.WriteProperty(Schluessel(i, "X1", j), r.X1[j], 0);
            bag.WriteProperty(Schluessel(i, "X2", j), r.X2[j], 0);
            bag.WriteProperty(Schluessel(i, "Y1", j), r.Y1[j], 0);
            bag.WriteProperty(Schluessel(i, "Y2", j), r.Y2[j], 0);
        }
    }
}

void LiesEintrag(const steuerung::Eigenschaftsbeutel& bag, int32_t i, tURL& r)
{
    r.Name = bag.ReadProperty(Schluessel(i, "Name"), QStringLiteral("Picture")).toString().toStdString();
    r.Zoom = bag.ReadProperty(Schluessel(i, "Zoom"), QStringLiteral("Full")).toString().toStdString();
    r.XS = bag.ReadProperty(Schluessel(i, "XS"), 0).toInt();
    r.YS = bag.ReadProperty(Schluessel(i, "YS"), 0).toInt();
    r.X360 = bag.ReadProperty(Schluessel(i, "X360"), false).toBool();
    r.NextTime = bag.ReadProperty(Schluessel(i, "NextTime"), 0).toInt();
    r.NextURL = bag.ReadProperty(Schluessel(i, "NextURL"), 0).toInt();
    for (size_t j = 0; j < kHotspots; ++j) {
        // A slot without a key gets `kKeinZiel`, since 0 would be the number of the first picture.
        r.HotName[j] = bag.ReadProperty(Schluessel(i, "HotName", j), kKeinZiel).toInt();
        r.X1[j] = bag.ReadProperty(Schluessel(i, "X1", j), 0).toInt();
        r.X2[j] = bag.ReadProperty(Schluessel(i, "X2", j), 0).toInt();
        r.Y1[j] = bag.ReadProperty(Schluessel(i, "Y1", j), 0).toInt();
        r.Y2[j] = bag.ReadProperty(Schluessel(i, "Y2", j), 0).toInt();
    }
}

void LiesTabelle(const steuerung::Eigenschaftsbeutel& bag, URLTabelle& urls, int32_t urlCount)
{
    // The extra callback argument selects the four-parameter template, so this overload does not
    // call itself.
    LiesTabelle(bag, urls, urlCount, [](int32_t, const std::string&) {});
}

}  // namespace panorama
