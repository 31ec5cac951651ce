#pragma once
// Printing a spreadsheet sheet: its client cells cut into pages at the sheet's print breaks (the
// pages its print page count announces), each page headed by the title lines before it, drawn
// with the grid's own section painting.

#include "app/components/grid/XLGrids.h"

#include <vector>

class QPainter;
class QPrinter;

namespace kv::calc {

// The client cell ranges of the print pages (half-open), down first, then across.
std::vector<TXLRect> SheetPrintPages(const TXLSheet &Sheet);
// The size of a page with its title lines, in the sheet's 96-dpi units.
QSize SheetPageSize(const TXLSheet &Sheet, const TXLRect &Page);
// Draws one page at the painter's origin in the sheet's 96-dpi units: title corner, column titles
// of the page's columns, row titles of its rows, then its cells.
void PaintSheetPage(const TXLSheet &Sheet, const TXLRect &Page, QPainter &Painter);
// Sends every page to Printer, each scaled from 96 dpi to the printer's resolution and shrunk to
// its page when larger; false when the printer could not be started.
bool PrintSheet(const TXLSheet &Sheet, QPrinter &Printer);

} // namespace kv::calc
