#pragma once
// The photo design assistant's window: a thin Qt face over `editor::Bildbearbeitung`. The
// constructor builds the pages, the design tree, the parameter panels, the list and the test view
// under their names; every click, slider move and typed text goes to the model's handler of the
// same name, and `Aktualisiere` then shows the model's state (texts, sliders, enabled states, the
// page and panel in front, the previews, the window's height). The opener fills
// `modell().listeAlleBilder`, calls `Form_Load` and shows the window modally; it closes itself when
// the model asks (after the batch run or "Abbrechen").

#include <functional>
#include <string>
#include <vector>

#include <QDialog>
#include <QImage>

#include "tools/editor/Bildbearbeitung.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class QWidget;

namespace editor {

class frmBildbearbeitung : public QDialog {
    Q_OBJECT
public:
    explicit frmBildbearbeitung(QWidget* eltern = nullptr);

    [[nodiscard]] Bildbearbeitung& modell() { return mModell; }
    // Fills the model and shows it; starts the one fit of the preview 300 ms later.
    void Form_Load();
    // Shows the model's state in the widgets; closes the window when the model asks.
    void Aktualisiere();
    // Shows a picture across the screen; by default a modal full-screen window.
    std::function<void(const QImage&)> vollbildZeigen;

    // For tests: the widgets by the names of the controls they stand for.
    [[nodiscard]] QWidget* Steuerelement(const QString& name) const;
    [[nodiscard]] QStackedWidget* Seiten() const { return mSeiten; }
    [[nodiscard]] QStackedWidget* PanelStapel() const { return mPanele; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    // Builders: each makes one control under its name at its place and wires it to a handler.
    QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, int x, int y, int b, int h,
                       std::function<void()> handler);
    QLabel* beschriftung(QWidget* eltern, const QString& text, int x, int y, int b, int h, bool fett = false);
    void regler(QWidget* eltern, const QString& name, int x, int y, int b, Regler& r, std::function<void(int)> setze);
    QLineEdit* feld(QWidget* eltern, const QString& name, int x, int y, int b, std::string& text,
                    std::function<void()> handler);
    // A field of numbers of the rule (`ui::BewacheZahlfeld`).
    QLineEdit* zahlfeld(QWidget* eltern, const QString& name, int x, int y, int b, std::string& text,
                        const album::Zahlregel& regel, std::function<void()> handler);
    void wertanzeige(QWidget* eltern, int x, int y, int b, const std::string& text);
    void haken(QWidget* eltern, const QString& name, const QString& text, int x, int y, int b, bool& wert,
               std::function<void()> handler);
    QGroupBox* panel(const QString& name, const QString& deutsch, const QString& englisch);

    void baueSeiten();
    // Widens the design tree (and the window with it) until its group's title and every design
    // name show whole in the window's font.
    void passeBaumbreiteAn();
    void baueTestansicht();
    void bauePanele();
    void bauePaneleTon();
    void bauePaneleGeometrie();
    void baueAllgemein();
    // Runs a handler, then shows the new state.
    void tue(const std::function<void()>& handler);
    void starteStapel();

    Bildbearbeitung mModell;
    QStackedWidget* mSeiten = nullptr;
    QStackedWidget* mPanele = nullptr;
    QTreeWidget* mBaum = nullptr;
    QListWidget* mListe = nullptr;
    QListWidget* mBilder = nullptr;
    QLabel* mVorschau1 = nullptr;
    QLabel* mVorschau2 = nullptr;
    QLabel* mStatus = nullptr;
    QProgressBar* mFortschritt = nullptr;
    QTimer* mProgressTimer = nullptr;
    QTimer* mWellenTimer = nullptr;
    QGroupBox* mAllgemein = nullptr;
    QGroupBox* mHelligkeit = nullptr;
    QLabel* mFarbfeld = nullptr;
    QLabel* mRahmenbild = nullptr;
    std::string mRahmenbildGezeigt;
    // What `Aktualisiere` runs: one entry per control whose contents follow the model.
    std::vector<std::function<void()>> mAnzeigen;
    // Controls that are locked while the batch runs.
    std::vector<QWidget*> mEingaben;
    bool mAktualisiert = false;
};

}  // namespace editor
