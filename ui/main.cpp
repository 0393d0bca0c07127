#include "ui/Main.h"
#include "platform/Messages.h"
#include "platform/RegistryKey.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(Messages::AppTitle));
    TFrmMain FrmMain(RegistryKey::DefaultStorePath());
    FrmMain.show();
    return QApplication::exec();
}
