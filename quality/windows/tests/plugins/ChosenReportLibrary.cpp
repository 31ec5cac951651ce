// A stand-in of the report generator whose print answer the test chooses ("SetPrintAnswer"), and
// which counts the prints it was asked for and notes the last preview flag.
#include "persistence/libraries/LibraryEntryPoints.h"

using namespace kv;

namespace {
bool answer = false;
int calls = 0;
bool lastPreview = false;
} // namespace

extern "C" {

Q_DECL_EXPORT void InitDll(QCoreApplication *) {}
Q_DECL_EXPORT void SetPrintAnswer(bool Value)
{
    answer = Value;
    calls = 0;
}
Q_DECL_EXPORT int PrintCalls() { return calls; }
Q_DECL_EXPORT bool LastPreview() { return lastPreview; }

Q_DECL_EXPORT bool PrintViaPrinter(bool Preview, TObject *, bool)
{
    ++calls;
    lastPreview = Preview;
    return answer;
}
}
