// The plug-in the program loads at its first import or export.
#include "ICalModule.h"

#include <QObject>

class ICalPlugin final : public QObject, public ICalMapping {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TidewellICalModule_iid)
    Q_INTERFACES(ICalModule)
};

#include "ICalPlugin.moc"
