// The main program: the start-up sequence with the program's modules and main window.
#include "app/program/DrawingEngineInstall.h"
#include "app/program/ProgramDoors.h"
#include "app/program/RoomInfoInstall.h"
#include "app/shell/Startup.h"
#include "app/shell/mainwindow/MainProgram.h"
#include "persistence/mappers/TableMappers.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kalvora"));
    kv::RegisterTableMappers();
    kv::RegisterProgramWindows();
    kv::TStartupParts parts;
    kv::TMainProgram program(parts);
    // The main window reaches the editors of later parts only through its doors.
    program.MakeDrawingModule = [] { return kv::MakeDrawingModule(); };
    program.OnMainFormCreated = [](kv::TMainForm &Form) { kv::InstallProgramDoors(Form); };
    program.MakeRoomInformation = [](kv::TMainForm &Form) { kv::InstallRoomInformation(Form); };
    return kv::RunStartup(parts);
}
