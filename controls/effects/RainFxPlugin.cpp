// The control library `RainFx` as the Qt plugin the program loads from its control folder.
#include <QObject>

#include "controls/effects/uscRainFx.h"
#include "controls/host/Steuerregister.h"

namespace effekte {

class RainFxPlugin : public QObject, public steuerung::IControlLibrary {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BRISORA_CONTROL_LIBRARY_IID)
    Q_INTERFACES(steuerung::IControlLibrary)
public:
    QString libraryName() const override { return "RainFx"; }
    QString typeLibraryName() const override { return "RainFx"; }
    QStringList progIds() const override { return {kRainFxProgId}; }
    steuerung::Steuerelement* create(const QString& progId, QWidget* container) override
    {
        return progId.compare(kRainFxProgId, Qt::CaseInsensitive) == 0 ? new uscRainFx(container) : nullptr;
    }
};

}  // namespace effekte

#include "RainFxPlugin.moc"
