// The Qt plugin that the program loads from its control folder.
#include <QObject>

#include "controls/imagebox/BRimage.h"
#include "controls/imagebox/Bibliothek.h"

namespace bildbox {

// Offers the host a single control under one program id; the host asks for the names, then has
// `create` build the box.
class BrimagePlugin : public QObject, public steuerung::IControlLibrary {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BRISORA_CONTROL_LIBRARY_IID)
    Q_INTERFACES(steuerung::IControlLibrary)
public:
    QString libraryName() const override { return "brimage"; }
    QString typeLibraryName() const override { return "BrisoraImage"; }
    QStringList progIds() const override { return {kProgId}; }
    steuerung::Steuerelement* create(const QString& progId, QWidget* container) override
    {
        // The id matches in upper or lower case; any other id gives null, which the caller must
        // expect.
        return progId.compare(kProgId, Qt::CaseInsensitive) == 0 ? new BRimage(container) : nullptr;
    }
};

}  // namespace bildbox

#include "Plugin.moc"
