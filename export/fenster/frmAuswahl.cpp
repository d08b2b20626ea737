/*
 * Shows a tree of ticks over the node list kept in `mAuswahl`, which alone holds the choice. A
 * tick the user changes goes to `mAuswahl` first, and then the whole tree is set again from its
 * list, so ticks that change along with it show too. `Form_Load` has to run before ticks are shown
 * or taken, as it makes the root item the other steps rely on.
 */
#include "export/fenster/frmAuswahl.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "album/Kern.h"

namespace exportui {

frmAuswahl::frmAuswahl(std::function<void()> exportieren, QWidget* eltern)
    : QDialog(eltern), mExportieren(std::move(exportieren))
{
    setObjectName(QStringLiteral("frmAuswahl"));
    setWindowTitle(QString::fromUtf8(album::Text("Bitte Seiten auswählen", "Please choose pages")));
    mBaum = new QTreeWidget(this);
    mBaum->setObjectName(QStringLiteral("TreeView1"));
    mBaum->setHeaderHidden(true);
    auto* starten = new QPushButton(QString::fromUtf8(album::Text("Starten", "Start")), this);
    starten->setObjectName(QStringLiteral("cmsStarten"));
    auto* abbrechen = new QPushButton(QString::fromUtf8(album::Text("Abbrechen", "Cancel")), this);
    abbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(starten);
    knoepfe->addWidget(abbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mBaum);
    layout->addLayout(knoepfe);
    connect(mBaum, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* k) { TreeView1_Click(k); });
    connect(starten, &QPushButton::clicked, this, [this] { cmsStarten_Click(); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { cmdAbbrechen_Click(); });
}

void frmAuswahl::Form_Load()
{
    mAuswahl.Form_Load();
    // Building the tree and setting ticks raise `itemChanged` as a user's click does; while this
    // flag is set, `TreeView1_Click` ignores them.
    mFuelle = true;
    mBaum->clear();
    const auto& knoten = mAuswahl.Knotenliste();
    auto* wurzel = new QTreeWidgetItem(mBaum, {QString::fromStdString(knoten[0].text)});
    // Items carry the node's number counted from 1: the root `knoten[0]` has 1, the page
    // `knoten[2]` has 3.
    wurzel->setData(0, Qt::UserRole, 1);
    for (size_t i = 1; i < knoten.size(); ++i) {
        auto* seite = new QTreeWidgetItem(wurzel, {QString::fromStdString(knoten[i].text)});
        seite->setData(0, Qt::UserRole, static_cast<int>(i + 1));
    }
    wurzel->setExpanded(true);
    mFuelle = false;
    zeigeHaken();
}

// Relies on the order `Form_Load` built: child 0 of the root takes its tick from `knoten[1]`.
void frmAuswahl::zeigeHaken()
{
    mFuelle = true;
    const auto& knoten = mAuswahl.Knotenliste();
    auto* wurzel = mBaum->topLevelItem(0);
    wurzel->setCheckState(0, knoten[0].haken ? Qt::Checked : Qt::Unchecked);
    for (int i = 0; i < wurzel->childCount(); ++i)
        wurzel->child(i)->setCheckState(0, knoten[static_cast<size_t>(i) + 1].haken ? Qt::Checked : Qt::Unchecked);
    mFuelle = false;
}

void frmAuswahl::TreeView1_Click(QTreeWidgetItem* knoten)
{
    if (mFuelle || knoten == nullptr)
        return;
    mAuswahl.TreeView1_Click(static_cast<size_t>(knoten->data(0, Qt::UserRole).toInt()),
                             knoten->checkState(0) == Qt::Checked);
    zeigeHaken();
}

void frmAuswahl::cmsStarten_Click()
{
    mAuswahl.cmsStarten_Click();
    // Hidden but not yet closed while the export runs; `accept` ends the dialog only after the
    // call returns.
    hide();
    if (mExportieren)
        mExportieren();
    accept();
}

void frmAuswahl::cmdAbbrechen_Click()
{
    reject();
}

}  // namespace exportui

#include "moc_frmAuswahl.cpp"
