#pragma once
// The page choice: the album and its pages as a tree of ticks; "Starten" stores the choice and
// runs the export window modally, "Abbrechen" changes nothing.

#include <functional>

#include <QDialog>

#include "export/Exportauswahl.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace exportui {

class frmAuswahl : public QDialog {
    Q_OBJECT
public:
    // `exportieren` runs the export window modally once the choice is stored.
    frmAuswahl(std::function<void()> exportieren, QWidget* eltern = nullptr);

    void Form_Load();
    void TreeView1_Click(QTreeWidgetItem* knoten);
    void cmsStarten_Click();
    void cmdAbbrechen_Click();

    [[nodiscard]] QTreeWidget* TreeView1() const { return mBaum; }

private:
    void zeigeHaken();

    webexport::Exportauswahl mAuswahl;
    std::function<void()> mExportieren;
    QTreeWidget* mBaum;
    bool mFuelle = false;
};

}  // namespace exportui
