#pragma once
// The question before an album is given up: the album and the pages with unsaved changes, and
// "Ja", "Nein", "Abbrechen". Escape does nothing; the close box gives no answer.

#include <optional>

#include <QDialog>

#include "album/Meldungsstil.h"

class QLabel;
class QPushButton;

namespace ui {

class FrmUngespFiles : public QDialog {
public:
    explicit FrmUngespFiles(QWidget* eltern = nullptr);

    // Captions by language, the common look, and the list of unsaved files.
    void Form_Load();
    void Ja_Click();
    void Nein_Click();
    void Abbrechen_Click();

    [[nodiscard]] std::optional<album::Antwort> Antwort() const { return mAntwort; }

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Ja;
    QPushButton* Nein;
    QPushButton* Abbrechen;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void antworte(album::Antwort antwort);
    void passeBreiteAn();
    std::optional<album::Antwort> mAntwort;
};

}  // namespace ui
