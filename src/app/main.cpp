#include "Form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvick"));
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    Form1 window;
    window.show();
    return QApplication::exec();
}
