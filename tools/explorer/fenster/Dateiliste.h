#pragma once
// The file list's items: the eleven columns with their captions and widths, and the filling of
// the list from a folder listing. Each row keeps the file's name as the folder holds it (its bytes
// need not be UTF-8) in the first column's `Qt::UserRole`; the shown text is the readable name.

#include <QStringList>

#include <string>
#include <vector>

#include "tools/explorer/Ordnerliste.h"

class QStandardItemModel;
class QStyle;

namespace explorer {

[[nodiscard]] QStringList SpaltenTitel(bool englisch);
[[nodiscard]] int SpaltenBreite(int spalte);
// The column whose texts a click on `spalte` sorts by; -1 for none.
[[nodiscard]] int Sortierspalte(int spalte);

// Replaces the rows by the entries. Type icons are looked up once per entry key. The model's sort
// orders every column's texts in name order (`Namensfolge`).
void FuelleModell(QStandardItemModel& modell, const std::string& ordner, const std::vector<tDateiEintrag>& eintraege,
                  const QStyle* stil);

}  // namespace explorer
