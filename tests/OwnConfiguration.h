#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

// Qt's file dialog keeps where it was, its history and its layout in the user's configuration
// (QtProject.conf). A test program keeps its own while it runs: neither the user's configuration
// nor another test running beside it changes what a dialog shows, and no test writes the user's.
class OwnConfiguration
{
public:
    OwnConfiguration()
    {
        if (mFolder.isValid())
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(mFolder.path()));
    }
    bool isValid() const { return mFolder.isValid(); }

private:
    QTemporaryDir mFolder;
};
