#include "ui/Main.h"
#include "platform/Messages.h"
#include "platform/RegistryKey.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(Messages::AppTitle));
    // Qt's file dialog keeps a history of its own in QtProject.conf. The editor keeps no state
    // but its settings store, so Qt's per-user settings go to a folder that cannot be made.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    TFrmMain FrmMain(RegistryKey::DefaultStorePath());
    FrmMain.show();
    return QApplication::exec();
}
