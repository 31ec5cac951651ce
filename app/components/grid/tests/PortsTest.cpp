/*
 * Checks that a sheet's print metrics follow the installed printer port: 2400 dots at resolution
 * 300 become a page 2400 * 96 / 300 = 768 wide.
 */
#include "app/components/grid/XLGrids.h"
#include "app/components/grid/XLPorts.h"

#include <gtest/gtest.h>

using namespace kv;

TEST(PrinterPort, MetricsComeFromTheCurrentPort)
{
    struct Letter : IPrinterPort {
        TPrinterMetrics Metrics() override { return {300, 300, 2400, 3300}; }
    } letter;
    SetPrinterPort(&letter);
    TXLSheet sheet;
    EXPECT_EQ(sheet.PrintResolution(), 300);
    EXPECT_EQ(sheet.PrintPage(), QSize(768, 1056));
    // The port is a local object, so it is uninstalled before it goes out of scope.
    SetPrinterPort(nullptr);
    sheet.UpdatePrintMetrics();
    EXPECT_EQ(sheet.PrintPage(), QSize(748, 1079));
}
