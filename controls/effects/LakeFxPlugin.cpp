// The control library `LakeFx` as the Qt plugin the program loads from its control folder.
#include <QObject>

#include "controls/effects/uscLakeFx.h"
#include "controls/host/Steuerregister.h"

namespace effekte {

class LakeFxPlugin : public QObject, public steuerung::IControlLibrary {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BRISORA_CONTROL_LIBRARY_IID)
    Q_INTERFACES(steuerung::IControlLibrary)
public:
    QString libraryName() const override { return "LakeFx"; }
    QString typeLibraryName() const override { return "LakeFx"; }
    QStringList progIds() const override { return {kLakeFxProgId}; }
    steuerung::Steuerelement* create(const QString& progId, QWidget* container) override
    {
        return progId.compare(kLakeFxProgId, Qt::CaseInsensitive) == 0 ? new uscLakeFx(container) : nullptr;
    }
};

}  // namespace effekte

#include "LakeFxPlugin.moc"
