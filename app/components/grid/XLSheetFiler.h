#pragma once
// How TXLSheet::SaveToFile writes a sheet as a component stream: a writer gets the sheet (for its
// published properties) and the "XLData" payload and returns the file's bytes. The program sets
// the writer of the shared published-property stream; until then the payload is written alone.

#include <QByteArray>

#include <functional>

namespace kv {

class TXLSheet;

using TXLComponentWriter = std::function<QByteArray(const TXLSheet &sheet, const QByteArray &xlData)>;

// nullptr restores the payload-only writer.
void SetXLComponentWriter(TXLComponentWriter writer);
const TXLComponentWriter &XLComponentWriter();

} // namespace kv
