#pragma once

// The application's QML modules are static plugins: every binary that loads the application's
// QML (the application and its QML tests) includes this header once.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OVUIPlugin)
Q_IMPORT_QML_PLUGIN(contentsPlugin)
Q_IMPORT_QML_PLUGIN(OVControlsPlugin)
Q_IMPORT_QML_PLUGIN(OVConstantsPlugin)
Q_IMPORT_QML_PLUGIN(OVResources_PumpHeadPlugin)
Q_IMPORT_QML_PLUGIN(RERarPlugin)
