#pragma once
// The settings window of the batch resize: a thin Qt face over `editor::Groessenwahl`. Typed
// text goes to the model's `_Change` handler of its field and the corrected texts are shown
// again; the option buttons switch which group of fields can be edited. "Ausführen" leaves "OK"
// in the model's `Tag` and hides the window (after the model's question when originals would be
// overwritten; a "no" keeps the window open), "Abbrechen", Escape and the close box leave "Cancel";
// the opener reads the model afterwards.

#include <functional>

#include <QDialog>

#include "tools/editor/Groessenwahl.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace editor {

class frmRezise : public QDialog {
    Q_OBJECT
public:
    explicit frmRezise(QWidget* eltern = nullptr);

    [[nodiscard]] Groessenwahl& modell() { return mModell; }
    // Shows the model's fields and enabled states.
    void Aktualisiere();

    void cmdAusfuehren_Click();
    void cmdCancel_Click();
    void reject() override;

    QRadioButton* optGroesse[2];
    QLineEdit* txtBreitePozent;
    QLineEdit* txtHoeheProzent;
    QCheckBox* chkProzgleich;
    QLineEdit* txtBreitePixel;
    QLineEdit* txtHoehePixel;
    QCheckBox* chkOriginaleUeberschreiben;

private:
    // A field whose typed text goes into the model's `text`, then through `handler`.
    QLineEdit* feld(const QString& name, std::string Groessenwahl::*text, const album::Zahlregel& regel,
                    std::function<void()> handler);

    Groessenwahl mModell;
};

}  // namespace editor
