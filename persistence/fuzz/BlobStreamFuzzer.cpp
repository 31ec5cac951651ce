// The component blobs of stored rows as their mappers read them through the blob column: the first
// byte picks the kind ('D' an external drawing's tables, 'C' a cost-sheet cell's look, anything
// else a report drawing's property layout), the rest is the stored blob. A blob either reads with
// the classes its kind allows or raises EReadError; what was read writes a blob that reads back to
// the same bytes.
#include "domain/drawings/DxfComponents.h"
#include "tools/fuzz/FuzzVerdict.h"
#include "domain/drawings/ReportDrawings.h"
#include "domain/planning/SheetCells.h"
#include "persistence/mapping/Attributes.h"

#include <cstdint>
#include <memory>

using namespace kv;

namespace {

// The first step is the component signature of the stored blob.
template <typename T>
int roundTrip(const QByteArray &Stored, const TComponentReadOptions &Options)
{
    const std::unique_ptr<TCustomAttribute> blob = TAttributeList::CreateAttribute(TFieldType::ftBlob, nullptr);
    blob->LoadFromStream(Stored);
    T read;
    try {
        blob->ReadComponent(read, Options);
    } catch (const EReadError &) {
        return fuzz::Verdict(fuzz::OpensAsComponent(Stored));
    }
    blob->SetComponent(read);
    const QByteArray written = blob->SaveToStream();
    T again;
    blob->ReadComponent(again, Options);
    blob->SetComponent(again);
    if (blob->SaveToStream() != written)
        __builtin_trap();
    return fuzz::Read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return fuzz::Refused;
    const QByteArray stored(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    switch (data[0]) {
    case 'D':
        return roundTrip<TListHolder>(stored, TComponentReadOptions{DrawingComponentClasses(), {}});
    case 'C':
        return roundTrip<TCellGraphics>(stored, {});
    default:
        return roundTrip<TPropertyLayout>(stored, {});
    }
}
