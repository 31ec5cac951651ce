// A stand-in of the report generator: counts its "InitDll" calls and prints what it is told.
#include "persistence/libraries/LibraryEntryPoints.h"

using namespace kv;

namespace {
int initCalls = 0;
}

extern "C" {

void InitDll(QCoreApplication *) { ++initCalls; }
int InitDllCalls() { return initCalls; }

bool PrintViaPrinter(bool Preview, TObject *Obj, bool Flag) { return Preview && Obj != nullptr && !Flag; }
bool PrintViaFile(bool Preview, TObject *Obj) { return !Preview && Obj != nullptr; }
TObject *GetReportDrawing() { throw std::runtime_error("no drawing"); }
}
