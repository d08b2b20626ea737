#pragma once
// The folder chooser: mount points in place of drives (Linux has no drive letters), the folder
// tree, a box to type a folder, a field and button for a new folder, "OK" and "Abbrechen"; its
// "kein Pfad" button, which answers "FREI", lies below the window, out of sight and out of reach.
// It starts on the folder it is given, kept in view while the tree loads the folders on the way
// (until the user moves in the tree), and answers the chosen folder (no trailing '/'): the one
// typed, else the tree's; "cancel" for "Abbrechen", Escape and every close (its close box, a close
// or destroy from outside), so a close never starts what OK starts. A start folder not made yet (a
// proposal: a new album's folder, a web album's own) stands on the nearest folder above it, with
// the rest of its way typed in the box: OK answers it as it is, for the caller to make; a move in
// the tree takes the box's proposal back. It has a fixed size and no minimise or maximise button;
// minimised by the window manager all the same, it comes straight back.

#include <string>

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace hauptfenster {

class PfadSuchen : public QDialog {
    Q_OBJECT
public:
    explicit PfadSuchen(const std::string& start, QWidget* eltern = nullptr);

    void OK_Click();
    void Abbrechen_Click();
    void keinPfad_Click();
    void cmdNewDir_Click();
    void Drive1_Change();
    // The folder the tree stands on; set, it is the choice (the proposal in the box gives way).
    [[nodiscard]] std::string Pfad() const { return mPfad; }
    void SetzePfad(const std::string& pfad);
    [[nodiscard]] QLineEdit* txtNewDir() const { return mTxtNewDir; }
    // The typed folder, absolute, from "~" or relative to the tree's (`shell::DeuteOrdnereingabe`).
    [[nodiscard]] QLineEdit* txtOrdner() const { return mTxtOrdner; }
    // The answer so far (see above).
    [[nodiscard]] const std::string& Antwort() const { return mAntwort; }

protected:
    void keyPressEvent(QKeyEvent* taste) override;
    void changeEvent(QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    // Scrolls the tree to its folder while it follows it.
    void zeigeOrdner();
    // A folder chosen in the tree: the box no longer proposes the start folder.
    void lasseVorschlag();

    QComboBox* Drive1;
    QTreeView* Dir1;
    QFileSystemModel* mModell;
    QLineEdit* mTxtOrdner;
    QLineEdit* mTxtNewDir;
    std::string mPfad;
    std::string mAntwort;
    // The tree keeps its folder in view until the user moves in it; our own moves are no user's.
    bool mFolgen = false;
    bool mSelbst = false;
    std::string mVorschlag;    // the start folder when it is not made yet, else ""
    QString mVorschlagstext;   // its way from the tree's folder, as the box shows it
};

// Shows the chooser modally at `start` and gives its answer: the chosen folder, "cancel" or "FREI".
std::string FrageOrdner(const std::string& start, QWidget* eltern);

}  // namespace hauptfenster
