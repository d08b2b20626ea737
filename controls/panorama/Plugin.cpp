// The Qt plugin that the program loads from its control folder.
#include <QObject>

#include "controls/panorama/Bibliothek.h"
#include "controls/panorama/Panorbit.h"

namespace panorama {

// Makes a Panorbit for the one prog ID it knows and hands out property pages by name. Prog IDs are
// compared without regard to case, and an unknown one yields nullptr or an empty list instead of
// an error.
class SpheramaPlugin : public QObject, public steuerung::IControlLibrary {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BRISORA_CONTROL_LIBRARY_IID)
    Q_INTERFACES(steuerung::IControlLibrary)
public:
    QString libraryName() const override { return "spherama"; }
    QString typeLibraryName() const override { return "Spherama"; }
    QStringList progIds() const override { return {kProgId}; }
    steuerung::Steuerelement* create(const QString& progId, QWidget* container) override
    {
        return progId.compare(kProgId, Qt::CaseInsensitive) == 0 ? new Panorbit(container) : nullptr;
    }
    QStringList propertyPageNames() const override { return {kSeite1, kSeite2}; }
    QStringList propertyPages(const QString& progId) const override
    {
        // Ties only kSeite1 to the control. kSeite2 is listed in propertyPageNames, but a caller
        // has to ask for it by name through createPropertyPage.
        return progId.compare(kProgId, Qt::CaseInsensitive) == 0 ? QStringList{kSeite1} : QStringList{};
    }
    steuerung::Eigenschaftsfenster createPropertyPage(const QString& name, QWidget* eltern) override
    {
        return ErzeugeSeite(name, eltern);
    }
};

}  // namespace panorama

#include "Plugin.moc"
