// The main program: the start-up sequence with the program's modules and main window.
#include "app/planning/UserAdministrationDoor.h"
#include "app/shell/Startup.h"
#include "app/shell/mainwindow/MainForm.h"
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
    program.OnMainFormCreated = [](kv::TMainForm &Form) {
        Form.Doors().Users = std::make_unique<kv::TUserAdministrationDoor>(&Form);
    };
    return kv::RunStartup(parts);
}
