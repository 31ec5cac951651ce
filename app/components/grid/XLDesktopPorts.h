#pragma once
// The grid's machine ports backed by the desktop: the default printer's metrics from Qt's printer
// list, and opening documents with their default handler. A program installs them once at start-up;
// headless runs keep the model's no-printer and recording defaults.

#include "app/components/grid/XLPorts.h"

namespace kv {

// The default printer's resolution and printable area; the no-printer fallback when none is installed.
class TQtPrinterPort : public IPrinterPort {
public:
    TPrinterMetrics Metrics() override;
};

// Hands a checked target to the desktop's default handler (QDesktopServices), never to a shell.
class TDesktopUrlOpener : public IUrlOpenerPort {
public:
    void Open(const QString &target) override;
};

// Makes both desktop ports current for the rest of the process.
void InstallDesktopPorts();

} // namespace kv
