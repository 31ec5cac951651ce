#pragma once
// What the grid needs of the machine: the default printer's metrics and opening a document or
// address with its default handler. Each port has one process-wide current instance; headless
// defaults answer without a printer and record what they were asked to open.

#include <QString>
#include <QStringList>

namespace kv {

struct TPrinterMetrics {
    int DpiX = 600, DpiY = 600;
    int PageWidth = 4676, PageHeight = 6744; // printable area in dots
};

class IPrinterPort {
public:
    virtual ~IPrinterPort() = default;
    // The default printer's metrics; the no-printer fallback when none is installed.
    virtual TPrinterMetrics Metrics() = 0;
};

// No printer installed: 600 × 600 dpi, a page of 4676 × 6744 dots.
class TNoPrinterPort : public IPrinterPort {
public:
    TPrinterMetrics Metrics() override { return {}; }
};

IPrinterPort &PrinterPort();
// Makes port current (kept alive by the caller); nullptr restores the no-printer default.
void SetPrinterPort(IPrinterPort *port);

class IUrlOpenerPort {
public:
    virtual ~IUrlOpenerPort() = default;
    // Opens an already checked target (an URL or a local path) without activating its window.
    virtual void Open(const QString &target) = 0;
};

// Headless: records every target.
class TRecordingUrlOpener : public IUrlOpenerPort {
public:
    void Open(const QString &target) override { Opened.append(target); }
    QStringList Opened;
};

IUrlOpenerPort &UrlOpenerPort();
void SetUrlOpenerPort(IUrlOpenerPort *port);

// Opens text when it is an http, https or mailto address, or an existing file or folder that is
// not executable; anything else is refused (false). Never through a shell.
bool OpenDocument(const QString &text);

} // namespace kv
