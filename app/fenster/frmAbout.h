#pragma once
// The about box: title, version, description, the maker's web address and a button that starts
// the system-information program. Its launcher and link opener are services, so tests see what it
// would start.

#include <functional>
#include <string>

#include <QDialog>

class QLabel;
class QPushButton;

namespace hauptfenster {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* eltern = nullptr);

    void cmdSysteminfo_Click();
    void Label2_Click();
    [[nodiscard]] QString Version() const;

    // Starts a program without a shell; false when it could not be started.
    std::function<bool(const std::string& programm)> Starte;
    std::function<void(const QString& adresse)> OeffneAdresse;
    // The configured or found system-information program ("" for none).
    std::function<std::string()> Systeminfoprogramm;

private:
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysteminfo;
};

inline constexpr const char* kWebadresse = "https://brisora.example.org/";

}  // namespace hauptfenster
