/*
 * Drives the report generator through entry points looked up by name, with false, nullptr or a
 * dummy 0 as the answer when a call fails or cannot be made. The loading step is overridden to
 * hand the generator the application object once, with m_initialised as the mark that this is
 * done.
 */
#include "persistence/libraries/RpInterface.h"

#include <QCoreApplication>

namespace kv {

TRpInterface &TRpInterface::GetReference()
{
    return libraries_detail::Reference<TRpInterface>(libraries_detail::ReportSlot());
}

bool TRpInterface::InitDll()
{
    const bool loaded = TDllInterface::InitDll();
    if (loaded && !m_initialised) {
        // The mark is set before the call: should Guarded come back through InitDll to look the
        // function up, it does not start a second round. It also means that a failed
        // initialisation is not tried again.
        m_initialised = true;
        Guarded<TRepInitDll>(QStringLiteral("InitDll"), 0, [](auto *fn) {
            fn(QCoreApplication::instance());
            return 0;
        });
    }
    // Tells whether the library is loaded, whatever became of its own InitDll call.
    return loaded;
}

bool TRpInterface::Print(bool Preview, TObject *Obj, bool Flag)
{
    return Guarded<TPrintViaPrinter>(QStringLiteral("PrintViaPrinter"), false,
                                     [&](auto *fn) { return fn(Preview, Obj, Flag); });
}

bool TRpInterface::PrintToFile(TObject *Obj)
{
    // Printing to a file goes without preview, so the first argument is fixed at false.
    return Guarded<TPrintViaFile>(QStringLiteral("PrintViaFile"), false, [&](auto *fn) { return fn(false, Obj); });
}

void TRpInterface::SaveAliases(const QString &Aliases)
{
    Guarded<TSaveAliases>(QStringLiteral("SaveAliases"), 0, [&](auto *fn) {
        fn(Aliases);
        return 0;
    });
}

void TRpInterface::Show(TRpUserLevel UserLevel, TObject *Obj)
{
    Q_UNUSED(UserLevel);
    Guarded<TDesign>(QStringLiteral("Design"), 0, [&](auto *fn) {
        fn(Obj);
        return 0;
    });
}

void TRpInterface::UpdateSystemReports()
{
    Guarded<TUpdateSystemReports>(QStringLiteral("UpdateSystemReports"), 0, [](auto *fn) {
        fn();
        return 0;
    });
}

TObject *TRpInterface::GetReportDrawing()
{
    return Guarded<TGetReportDrawing>(QStringLiteral("GetReportDrawing"), static_cast<TObject *>(nullptr),
                                      [](auto *fn) { return fn(); });
}

void TRpInterface::PageSetup()
{
    Guarded<TPageSetup>(QStringLiteral("PageSetup"), 0, [](auto *fn) {
        fn();
        return 0;
    });
}

TObject *TRpInterface::GetDrawingList()
{
    return Guarded<TGetDrawingList>(QStringLiteral("GetDrawingList"), static_cast<TObject *>(nullptr),
                                    [](auto *fn) { return fn(); });
}

} // namespace kv
