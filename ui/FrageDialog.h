#pragma once
// The question dialog behind the program's message box: a message, one of four symbols and the
// answer buttons of a style. The window is laid out from `album::LegeMeldungAus` and keeps the word
// of the pressed button; closing it or pressing Escape leaves no word (the message box then gives
// the style's cancel answer). The design size is the least: a long message (a deep path, a long
// name) makes the window wider and taller, within the screen, so that it is shown whole.
// `QtMeldungsdienst` shows it for `album::ZeigeMeldung`.

#include <map>
#include <string>

#include <QDialog>

#include "album/Meldung.h"
#include "album/Meldungslayout.h"

class QLabel;
class QPushButton;

namespace ui {

class frmFrageJaNeinAlle : public QDialog {
public:
    explicit frmFrageJaNeinAlle(QWidget* eltern = nullptr);

    // Captions by language and the common look.
    void Form_Load();
    // Text, caption, symbol, visible buttons and their places, and the window's size for the text;
    // the style's default button (the first, unless it names another) has the focus.
    void LegeAus(const album::MeldungsLayout& layout);
    // A button's click: keeps its word and closes the window.
    void Knopf_Click(const std::string& wort);

    [[nodiscard]] const std::string& Antwort() const { return mAntwort; }
    [[nodiscard]] QPushButton* Knopf(const std::string& wort) const;
    [[nodiscard]] QLabel* Symbolbild(album::Symbol symbol) const;

    // The close box and Escape: no word is kept.
    void reject() override;

    QLabel* Label1;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void passeGroesseAn();
    void ordneAn();

    std::map<std::string, QPushButton*> mKnoepfe;
    std::map<std::string, int> mKnopfLinks;  // design places of the shown buttons
    std::map<album::Symbol, QLabel*> mSymbole;
    std::string mAntwort;
};

class QtMeldungsdienst : public album::IMeldungsdienst {
public:
    std::string Zeige(const std::string& text, album::Stil stil, const std::string& titel) override;
};

}  // namespace ui
