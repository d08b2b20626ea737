#pragma once
// The red-eye window: a thin Qt face over `editor::RedEYe`. The picture sits at full size
// in a black frame with scroll bars; the two method buttons switch between the click panel
// (double-click into each eye, then adjust tolerance and search width) and the selection panel
// (lasso, threshold, "Ausführen"). Every click, slider move and mouse event goes to the model's
// handler of the same name, and `Aktualisiere` then shows the model's state.
//
// The opener loads one picture with `Lade` (which reports an unreadable file), shows the window
// modally once it is in and discards it afterwards, so every picture starts afresh.

#include <functional>
#include <optional>
#include <string>

#include <QDialog>

#include "tools/editor/RedEYe.h"

class QFrame;
class QPushButton;
class QScrollBar;
class QWidget;

namespace editor {

class frmRedEYe : public QDialog {
    Q_OBJECT
public:
    explicit frmRedEYe(QWidget* eltern = nullptr);

    [[nodiscard]] RedEYe& modell() { return mModell; }
    // Reads the picture beside the window and returns at once; once it is in, sets the `Tag` and
    // fits the scroll bars. An unreadable file is reported, a read the user stopped not; `danach`
    // then gets how the read ended. The window lives until then.
    enum class Ladeausgang { Gelesen, Unlesbar, Angehalten };
    void Lade(const std::string& pfad, std::function<void(Ladeausgang)> danach);
    void UppdateScroll();
    // Lays the controls out for the window's inner size.
    void Form_Resize();
    // Shows the model's state in the widgets.
    void Aktualisiere();

    void cmdCancel_Click() { reject(); }

    // For tests: the widgets by the names of the controls they stand for.
    [[nodiscard]] QWidget* Steuerelement(const QString& name) const;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, void (RedEYe::*handler)());
    // A slider whose value goes to `ziel`; a mirrored one (`gespiegelt` = m) hands m − its value.
    QScrollBar* regler(QWidget* eltern, const QString& name, int min, int max, int wert, int* ziel,
                       void (RedEYe::*handler)(), std::optional<int> gespiegelt = std::nullopt);

    RedEYe mModell;
    QPushButton* mKlickmethode = nullptr;
    QPushButton* mAuswahlmethode = nullptr;
    QPushButton* mHintergrund = nullptr;
    QWidget* mKlickPanel = nullptr;
    QWidget* mAuswahlPanel = nullptr;
    QPushButton* mAusfuehren = nullptr;
    QFrame* mRahmen = nullptr;
    QWidget* mBild = nullptr;
    QScrollBar* mHScroll = nullptr;
    QScrollBar* mVScroll = nullptr;
    QPushButton* mMitte = nullptr;
    QPushButton* mSpeichernUnter = nullptr;
    QPushButton* mSpeichern = nullptr;
    QPushButton* mCancel = nullptr;
    bool mAktualisiert = false;
};

}  // namespace editor
