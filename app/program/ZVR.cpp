// The main program: the start-up sequence with the program's modules and main window.
#include "app/shell/Startup.h"
#include "app/shell/mainwindow/MainProgram.h"
#include "persistence/mappers/TableMappers.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kalvora"));
    kv::RegisterTableMappers();
    kv::TStartupParts parts;
    kv::TMainProgram program(parts);
    return kv::RunStartup(parts);
}
