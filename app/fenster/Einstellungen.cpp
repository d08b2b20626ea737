#include "app/fenster/Einstellungen.h"

#include <cstdlib>

#include <QFileInfo>

#include "album/Kern.h"

namespace hauptfenster {

namespace {

QString dateiname()
{
    return QString::fromStdString(album::kern().Programmpfad) + QStringLiteral("Brisora.ini");
}

// Earlier versions kept the store in the user's configuration folder, one for every program
// folder. Only the default program folder takes it over: a folder named by $BRISORA_HOME is a
// home of its own and starts with settings of its own.
void uebernimmAltenOrt()
{
    const char* eigen = std::getenv("BRISORA_HOME");
    if ((eigen && *eigen) || QFileInfo::exists(dateiname()))
        return;
    const QSettings alt(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brisora"), QStringLiteral("Brisora"));
    if (!QFileInfo::exists(alt.fileName()))
        return;
    QSettings neu(dateiname(), QSettings::IniFormat);
    for (const QString& schluessel : alt.allKeys())
        neu.setValue(schluessel, alt.value(schluessel));
    neu.sync();
}

}  // namespace

QSettings Benutzereinstellungen()
{
    uebernimmAltenOrt();
    return QSettings(dateiname(), QSettings::IniFormat);
}

}  // namespace hauptfenster
