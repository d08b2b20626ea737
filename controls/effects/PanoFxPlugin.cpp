// The control library `PanoFx` as the Qt plugin the program loads from its control folder.
#include <QObject>

#include "controls/effects/uscPanoFx.h"
#include "controls/host/Steuerregister.h"

namespace effekte {

class PanoFxPlugin : public QObject, public steuerung::IControlLibrary {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BRISORA_CONTROL_LIBRARY_IID)
    Q_INTERFACES(steuerung::IControlLibrary)
public:
    QString libraryName() const override { return "PanoFx"; }
    QString typeLibraryName() const override { return "PanoFx"; }
    QStringList progIds() const override { return {kPanoFxProgId}; }
    steuerung::Steuerelement* create(const QString& progId, QWidget* container) override
    {
        return progId.compare(kPanoFxProgId, Qt::CaseInsensitive) == 0 ? new uscPanoFx(container) : nullptr;
    }
};

}  // namespace effekte

#include "PanoFxPlugin.moc"
