/*
 * Supplies the default printer's resolution and printable size, and passes targets to the desktop
 * to be opened.
 */
#include "app/components/grid/XLDesktopPorts.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>

namespace kv {

TPrinterMetrics TQtPrinterPort::Metrics()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return TNoPrinterPort().Metrics();
    QPrinter printer(info, QPrinter::HighResolution);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    TPrinterMetrics metrics;
    metrics.DpiX = printer.logicalDpiX();
    metrics.DpiY = printer.logicalDpiY();
    // A printer that reports a zero or negative size counts as none.
    if (metrics.DpiX <= 0 || metrics.DpiY <= 0 || page.width() <= 0 || page.height() <= 0)
        return TNoPrinterPort().Metrics();
    metrics.PageWidth = page.width();
    metrics.PageHeight = page.height();
    return metrics;
}

void TDesktopUrlOpener::Open(const QString &target)
{
    // A path such as C:/docs/a.txt parses with the one-letter scheme c, so a scheme counts from
    // two letters on; other targets open as local files, made absolute from the current directory.
    const QUrl url(target, QUrl::StrictMode);
    // Targets arrive checked: an address with a scheme, or a local path.
    if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1)
        QDesktopServices::openUrl(url);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()));
}

void InstallDesktopPorts()
{
    // Static, because the ports are handed over by address and must outlive this call.
    static TQtPrinterPort printer;
    static TDesktopUrlOpener opener;
    SetPrinterPort(&printer);
    SetUrlOpenerPort(&opener);
}

} // namespace kv
