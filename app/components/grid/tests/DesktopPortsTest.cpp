/*
 * Compares the printer port's metrics with those of the printerless port when the machine has no
 * default printer, and otherwise requires only positive values.
 */
#include "app/components/grid/XLDesktopPorts.h"

#include "utilities/tests/QtApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <QPrinterInfo>

namespace kv {
namespace {

TEST(DesktopPorts, PrinterMetricsFallBackWithoutAPrinterAndAreSaneWithOne)
{
    TQtPrinterPort port;
    const TPrinterMetrics metrics = port.Metrics();
    if (QPrinterInfo::defaultPrinter().isNull()) {
        const TPrinterMetrics fallback = TNoPrinterPort().Metrics();
        EXPECT_EQ(metrics.DpiX, fallback.DpiX);
        EXPECT_EQ(metrics.DpiY, fallback.DpiY);
        EXPECT_EQ(metrics.PageWidth, fallback.PageWidth);
        EXPECT_EQ(metrics.PageHeight, fallback.PageHeight);
    } else {
        // A real printer's numbers differ by machine, so only their sign is checked.
        EXPECT_GT(metrics.DpiX, 0);
        EXPECT_GT(metrics.PageWidth, 0);
        EXPECT_GT(metrics.PageHeight, 0);
    }
}

} // namespace
} // namespace kv
