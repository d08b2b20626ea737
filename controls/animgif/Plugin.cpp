// The Qt plugin that the program loads from its control folder.
#include <QObject>

#include "controls/animgif/Bibliothek.h"
#include "controls/animgif/uscGifFx.h"

namespace gifbild {

// Offers the host the library's one control without its having to know the class. The ProgID is
// matched in any letter case, so "giffx.USCGIFFX" gives a control too; any other name gives null,
// which the caller has to expect.
class GifFxPlugin : public QObject, public steuerung::IControlLibrary {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BRISORA_CONTROL_LIBRARY_IID)
    Q_INTERFACES(steuerung::IControlLibrary)
public:
    QString libraryName() const override { return "GifFx"; }
    QString typeLibraryName() const override { return "GifFx"; }
    QStringList progIds() const override { return {kProgId}; }
    steuerung::Steuerelement* create(const QString& progId, QWidget* container) override
    {
        return progId.compare(kProgId, Qt::CaseInsensitive) == 0 ? new uscGifFx(container) : nullptr;
    }
};

}  // namespace gifbild

#include "Plugin.moc"
