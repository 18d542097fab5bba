// The module's entry: what the program's loader finds in it.

#include <QObject>

#include "links/TransportWindows.h"

namespace tromel {

class LinkPlugin : public QObject, public TransportWindows {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.example.tromel.LinkWindows/2")
    Q_INTERFACES(tromel::LinkWindows)
};

}  // namespace tromel

#include "LinkPlugin.moc"
