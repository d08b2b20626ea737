// The control library `WaterFx` as the Qt plugin the program loads from its control folder.
#include <QObject>

#include "controls/effects/uscWaterFx.h"
#include "controls/host/Steuerregister.h"

namespace effekte {

class WaterFxPlugin : public QObject, public steuerung::IControlLibrary {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BRISORA_CONTROL_LIBRARY_IID)
    Q_INTERFACES(steuerung::IControlLibrary)
public:
    QString libraryName() const override { return "WaterFx"; }
    QString typeLibraryName() const override { return "WaterFx"; }
    QStringList progIds() const override { return {kWaterFxProgId}; }
    steuerung::Steuerelement* create(const QString& progId, QWidget* container) override
    {
        return progId.compare(kWaterFxProgId, Qt::CaseInsensitive) == 0 ? new uscWaterFx(container) : nullptr;
    }
};

}  // namespace effekte

#include "WaterFxPlugin.moc"
