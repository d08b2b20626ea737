#pragma once
// The full-screen view: one picture file shown as large as the window holds it, in its own
// proportions, centred on black, without buttons or menu; opened maximized and modally by a
// picture's file link in play mode. Closing it ends it.

#include <string>

#include <QDialog>
#include <QPixmap>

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

    // The caption in the user's language; the picture box on black, its picture centred.
    void Form_Load();
    // The picture box fills the client area; its picture is scaled to the largest size that fits
    // it without distortion.
    void Form_Resize();
    // The picture shown; nullptr leaves the box empty.
    void SetzeBild(const platform::PicturePtr& bild);

    QLabel* Image1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QPixmap mBild;  // the picture as loaded; each resize scales it anew
};

// Loads the file and shows it maximized and modally; returns when the window was closed. A file
// the picture loader cannot read shows the window empty.
void ZeigeVollbild(const std::string& datei);

}  // namespace vollbild
