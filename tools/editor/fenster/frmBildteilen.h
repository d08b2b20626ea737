#pragma once
// The splitter dialog "Teilen": the list of pictures it was given, the tile counts across and down
// and the numbering order. "Speichern" splits every picture of the list (`TeileBilder`) and closes;
// "Abbrechen" closes without writing. Every showing starts with 4 × 4 tiles and order 0.

#include <cstdint>
#include <string>
#include <vector>

#include <QDialog>

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace editor {

class frmBildteilen : public QDialog {
    Q_OBJECT
public:
    // `bilder`: the full paths to split, in order.
    explicit frmBildteilen(std::vector<std::string> bilder, QWidget* eltern = nullptr);

    void cmdSpeichern_Click();
    void cmdCancel_Click();

    [[nodiscard]] const std::vector<std::string>& listeAlleBilder() const { return mBilder; }
    QLineEdit* txtZeilen;   // tiles across, though its label says "Zeilen:"
    QLineEdit* txtSpalten;  // tiles down
    QRadioButton* optReihenfolge[4];

private:
    std::vector<std::string> mBilder;
    int32_t mQuer = 4, mHoch = 4;  // the counts the fields took
    QListWidget* mListe;
};

}  // namespace editor
