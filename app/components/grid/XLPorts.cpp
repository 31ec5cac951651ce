/*
 * Keeps the current printer and opener ports and decides which texts may be handed to the opener.
 * Each getter falls back to a static default while its pointer is null. OpenDocument tries web
 * addresses, then mail addresses, then local paths, and only a target that passes its check
 * reaches the current port.
 */
#include "app/components/grid/XLPorts.h"

#include <QFileInfo>
#include <QUrl>

namespace kv {

namespace {
TNoPrinterPort g_noPrinter;
IPrinterPort *g_printer = nullptr;
TRecordingUrlOpener g_recorder;
IUrlOpenerPort *g_opener = nullptr;
} // namespace

IPrinterPort &PrinterPort() { return g_printer ? *g_printer : g_noPrinter; }
void SetPrinterPort(IPrinterPort *port) { g_printer = port; }
IUrlOpenerPort &UrlOpenerPort() { return g_opener ? *g_opener : g_recorder; }
void SetUrlOpenerPort(IUrlOpenerPort *port) { g_opener = port; }

bool OpenDocument(const QString &text)
{
    const QString target = text.trimmed();
    if (target.isEmpty())
        return false;
    const QUrl url(target, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        if (url.host().isEmpty())
            return false;
        UrlOpenerPort().Open(url.toString());
        return true;
    }
    if (url.isValid() && scheme == QLatin1String("mailto")) {
        if (url.path().isEmpty())
            return false;
        UrlOpenerPort().Open(url.toString());
        return true;
    }
    // A drive path such as C:/a.txt parses as a URL with scheme "c", so whatever is not a file URL
    // is tried as a plain path.
    const QString path = url.isValid() && url.isLocalFile() ? url.toLocalFile() : target;
    const QFileInfo info(path);
    if (!info.isAbsolute() || !info.exists())
        return false;
    // Limited to files because folders commonly carry the execute permission on Unix.
    if (info.isFile() && info.isExecutable())
        return false;
    UrlOpenerPort().Open(info.absoluteFilePath());
    return true;
}

} // namespace kv
