/*
 * Builds the rows of the file list from a folder listing, guided by one table of columns. Cells
 * compare by their text alone, so values whose readable form sorts badly have a second text in a
 * hidden column, and Sortierspalte leads from the clicked column to it. FuelleModell must
 * therefore fill its texts in the order of the table.
 */
#include "tools/explorer/fenster/Dateiliste.h"

#include <QHash>
#include <QIcon>
#include <QMimeDatabase>
#include <QStandardItemModel>
#include <QStyle>

#include <memory>

namespace explorer {

namespace {

struct Spalte {
    const char* deutsch;
    const char* englisch;
    int breite;
    Qt::Alignment ausrichtung;
    // The index of the column to sort by, which may be the column itself; -1 marks the helper
    // columns.
    int sortierung;
};

// A click on the size (column 1) sorts by column 9, one on the date (column 3) by column 10. The
// helper columns have width 0, by which the window hides them.
const Spalte kSpalten[11] = {
    {"Dateiname", "Filename", 140, Qt::AlignLeft, 8},  {"Größe", "Size", 70, Qt::AlignRight, 9},
    {"Typ", "Type", 160, Qt::AlignLeft, 2},            {"Geändert am", "Change at", 120, Qt::AlignLeft, 10},
    {"Attribute", "Attribute", 60, Qt::AlignRight, 4}, {"Breite", "Width", 60, Qt::AlignLeft, 5},
    {"Höhe", "Height", 60, Qt::AlignLeft, 6},          {"Pixel", "Pixel", 60, Qt::AlignLeft, 7},
    {"Sortname", "Sortname", 0, Qt::AlignRight, -1},   {"SortSize", "SortSize", 0, Qt::AlignRight, -1},
    {"SortTime", "SortTime", 0, Qt::AlignRight, -1},
};

// A cell that sorts in name order (`Namensfolge`), as the list sorted its texts on the desktop it
// comes from; the cells of one listing share one order.
class Listenzelle : public QStandardItem {
public:
    Listenzelle(const QString& text, std::shared_ptr<const Namensfolge> folge) : QStandardItem(text), mFolge(std::move(folge)) {}
    bool operator<(const QStandardItem& andere) const override { return mFolge->Vor(text(), andere.text()); }

private:
    // Shared ownership keeps the order alive for as long as a cell uses it, well after
    // FuelleModell has returned.
    std::shared_ptr<const Namensfolge> mFolge;
};

QIcon symbolFuer(const tDateiEintrag& e, const std::string& pfad, const QStyle* stil)
{
    if (e.key == "Folder")
        return stil ? stil->standardIcon(QStyle::SP_DirIcon) : QIcon();
    static const QMimeDatabase mime;
    // The type comes from the name's ending alone, so no file is opened while a folder is listed.
    const QMimeType typ = mime.mimeTypeForFile(QString::fromStdString(pfad), QMimeDatabase::MatchExtension);
    // The theme is asked for the exact type, then for its general kind; the style's plain file
    // icon comes last. Without a style the icon may stay empty.
    QIcon symbol = QIcon::fromTheme(typ.iconName(), QIcon::fromTheme(typ.genericIconName()));
    if (symbol.isNull() && stil)
        symbol = stil->standardIcon(QStyle::SP_FileIcon);
    return symbol;
}

}  // namespace

QStringList SpaltenTitel(bool englisch)
{
    QStringList titel;
    for (const Spalte& s : kSpalten)
        titel << QString::fromUtf8(englisch ? s.englisch : s.deutsch);
    return titel;
}

int SpaltenBreite(int spalte)
{
    return spalte >= 0 && spalte < 11 ? kSpalten[spalte].breite : 0;
}

int Sortierspalte(int spalte)
{
    return spalte >= 0 && spalte < 11 ? kSpalten[spalte].sortierung : -1;
}

void FuelleModell(QStandardItemModel& modell, const std::string& ordner, const std::vector<tDateiEintrag>& eintraege,
                  const QStyle* stil)
{
    // Removing only the rows keeps the column captions, which clearing the whole model would drop.
    modell.removeRows(0, modell.rowCount());
    QHash<QString, QIcon> symbole;
    const auto folge = std::make_shared<const Namensfolge>();
    const std::string vorn = ordner + (!ordner.empty() && ordner.back() == '/' ? "" : "/");
    for (const tDateiEintrag& e : eintraege) {
        const QString schluessel = QString::fromStdString(e.key);
        // The first entry with a key decides the icon for the later ones, so entries sharing a key
        // must be of one type.
        if (!symbole.contains(schluessel))
            symbole.insert(schluessel, symbolFuer(e, vorn + e.name, stil));
        std::string sortzeit;
        const std::string datum = DatumText(e.geaendert, &sortzeit);
        const Listenspalten sp = SpaltenFuer(e);
        // The texts follow the column table. Width, height and pixel count stay empty here; the
        // last three are the sort texts.
        const std::string texte[11] = {Anzeigename(e.name), sp.groesse, e.typname, datum, AttributText(e.attribute),
                                       "", "", "", sp.sortname, sp.sortsize, sortzeit};
        QList<QStandardItem*> zeile;
        for (int i = 0; i < 11; ++i) {
            auto* item = new Listenzelle(QString::fromStdString(texte[i]), folge);
            item->setEditable(false);
            item->setTextAlignment(kSpalten[i].ausrichtung | Qt::AlignVCenter);
            zeile << item;
        }
        zeile[0]->setIcon(symbole.value(schluessel));
        // The name's raw bytes sit in the first cell, so they move with the row when the list is
        // sorted.
        zeile[0]->setData(QByteArray::fromStdString(e.name), Qt::UserRole);
        // The model takes ownership of the cells here and deletes them when their row is removed.
        modell.appendRow(zeile);
    }
}

}  // namespace explorer
