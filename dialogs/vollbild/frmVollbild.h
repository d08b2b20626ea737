#pragma once
// The full-screen view: one picture file shown as large as the window holds it, in its own
// proportions, centred on black, without buttons or menu; opened maximized and modally by a
// picture's file link in play mode. Closing it ends it. The file is read beside the window: the
// window opens at once, black until the picture is in.

#include <string>

#include <QDialog>
#include <QPixmap>

#include "imaging/Bildlesung.h"
#include "platform/Ladeumgebung.h"
#include "platform/Picture.h"

class QLabel;

namespace vollbild {

// The client area when the window is restored, in twips.
inline constexpr double kBreiteTwips = 6390;
inline constexpr double kHoeheTwips = 4350;

class frmVollbild : public QDialog {
    Q_OBJECT
public:
    explicit frmVollbild(QWidget* eltern = nullptr);
    // Never waits for a read under way: its result is dropped.
    ~frmVollbild() override;

    // The caption in the user's language; the picture box on black, its picture centred.
    void Form_Load();
    // The picture box fills the client area; its picture is scaled to the largest size that fits
    // it without distortion.
    void Form_Resize();
    // The picture shown; nullptr leaves the box empty.
    void SetzeBild(const platform::PicturePtr& bild);
    // Reads the picture of `datei` with `umgebung` away from the window's thread and shows it when
    // it is in (nothing for a file that cannot be read), its notices first.
    void Lies(const std::string& datei, const platform::Ladeumgebung& umgebung);
    // Whether the read is in and shown. Tests wait for it.
    [[nodiscard]] bool BildGezeigt();

    QLabel* Image1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // One reader for every view, living as long as the program, so a view closed while its
    // picture is read goes at once.
    static imaging::Bildlesung& lesung();
    void zeigeGelesenes(imaging::Bildlesung::Ergebnis gelesen);

    QPixmap mBild;  // the picture as loaded; each resize scales it anew
    platform::Ladeumgebung mUmgebung;  // of the read, for its notices
    bool mLiest = false;  // a read was asked for
};

// Shows the window maximized and modally and reads the file meanwhile; returns when the window was
// closed. A file the picture loader cannot read leaves the window black.
void ZeigeVollbild(const std::string& datei);

}  // namespace vollbild
