// Fuzz target: any bytes read as a component resource file raise EReadError or load, never crash;
// the stream they hold, checked without reading, raises only what its read raises.
#include "platform/typinfo/Collection.h"
#include "tools/fuzz/FuzzVerdict.h"
#include "platform/typinfo/ComponentStream.h"
#include "platform/typinfo/ComponentStreamCheck.h"

#include <cstddef>
#include <cstdint>

namespace kv {

// Gives the sample both an enumeration property and a set property over the same three names.
enum class TFuzzColour { fzRed, fzGreen, fzBlue };
KV_ENUM_INFO(TFuzzColour, "fzRed", "fzGreen", "fzBlue")

namespace fuzz {

// A nested object with a single property. The sample publishes it without a setter, so a reader
// can only fill the existing part through the pointer its getter returns.
class TFuzzPart : public TObject {
    KV_CLASS(TFuzzPart)
public:
    int GetWidth() const { return Width; }
    void SetWidth(int v) { Width = v; }
    int Width = 0;
};

class TFuzzRow : public TCollectionItem {
    KV_CLASS(TFuzzRow)
public:
    QString GetCaption() const { return Caption; }
    void SetCaption(const QString &v) { Caption = v; }
    QString Caption;
};

// Supplies the concrete row type, so items made for this collection carry the published Caption.
class TFuzzRows : public TCollection {
    KV_CLASS(TFuzzRows)
protected:
    std::unique_ptr<TCollectionItem> CreateItem() const override { return std::make_unique<TFuzzRow>(); }
};

// Target object of the reads, with one published property for each kind of value: integers of two
// widths, floating point, date, currency, string, boolean, enumeration, set, nested object and
// collection. A new kind needs a member, its accessors and an entry in the registration below.
class TFuzzSample : public TObject {
    KV_CLASS(TFuzzSample)
public:
    int GetSmall() const { return Small; }
    void SetSmall(int v) { Small = v; }
    std::int8_t GetTiny() const { return Tiny; }
    void SetTiny(std::int8_t v) { Tiny = v; }
    double GetRatio() const { return Ratio; }
    void SetRatio(double v) { Ratio = v; }
    // A plain double like Ratio; only the tkDateTime argument in the registration makes it a date
    // property.
    double GetWhen() const { return When; }
    void SetWhen(double v) { When = v; }
    Currency GetPrice() const { return Price; }
    void SetPrice(Currency v) { Price = v; }
    QString GetName() const { return Name; }
    void SetName(const QString &v) { Name = v; }
    bool GetActive() const { return Active; }
    void SetActive(bool v) { Active = v; }
    TFuzzColour GetColour() const { return Colour; }
    void SetColour(TFuzzColour v) { Colour = v; }
    TSet<TFuzzColour> GetColours() const { return Colours; }
    void SetColours(TSet<TFuzzColour> v) { Colours = v; }
    // The getter is const like the others but must hand out an object that can be filled, hence
    // the cast. The part is a member of the sample, so the pointer is never null and must not be
    // deleted or kept longer than the sample.
    TFuzzPart *GetPart() const { return const_cast<TFuzzPart *>(&Part); }
    TFuzzRows *GetRows() const { return const_cast<TFuzzRows *>(&Rows); }

    int Small = 0;
    std::int8_t Tiny = 0;
    double Ratio = 0;
    double When = 0;
    Currency Price;
    QString Name;
    bool Active = false;
    TFuzzColour Colour = TFuzzColour::fzRed;
    TSet<TFuzzColour> Colours;
    TFuzzPart Part;
    TFuzzRows Rows;
};

} // namespace fuzz

using namespace fuzz;

KV_IMPLEMENT_CLASS(TFuzzPart, TObject, nullptr, Published("Width", &TFuzzPart::GetWidth, &TFuzzPart::SetWidth))
KV_IMPLEMENT_CLASS(TFuzzRow, TCollectionItem, nullptr, Published("Caption", &TFuzzRow::GetCaption, &TFuzzRow::SetCaption))
KV_IMPLEMENT_CLASS(TFuzzRows, TCollection, nullptr)
KV_IMPLEMENT_CLASS(TFuzzSample, TObject, nullptr, Published("Small", &TFuzzSample::GetSmall, &TFuzzSample::SetSmall),
                   Published("Tiny", &TFuzzSample::GetTiny, &TFuzzSample::SetTiny),
                   Published("Ratio", &TFuzzSample::GetRatio, &TFuzzSample::SetRatio),
                   Published("When", &TFuzzSample::GetWhen, &TFuzzSample::SetWhen, TTypeKind::tkDateTime),
                   Published("Price", &TFuzzSample::GetPrice, &TFuzzSample::SetPrice),
                   Published("Name", &TFuzzSample::GetName, &TFuzzSample::SetName),
                   Published("Active", &TFuzzSample::GetActive, &TFuzzSample::SetActive),
                   Published("Colour", &TFuzzSample::GetColour, &TFuzzSample::SetColour),
                   Published("Colours", &TFuzzSample::GetColours, &TFuzzSample::SetColours),
                   PublishedReadOnly("Part", &TFuzzSample::GetPart), PublishedReadOnly("Rows", &TFuzzSample::GetRows))

} // namespace kv

// The first step is the stream signature "TPF0", which both readers look for.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    kv::fuzz::TFuzzSample sample;
    // Only EReadError is an accepted refusal. Another exception type leaves this function and ends
    // the run as a failure.
    try {
        kv::ReadComponentRes(bytes, sample);
    } catch (const kv::EReadError &) {
    }
    // Whatever precedes the signature is cut off, so the stream functions start where the stream
    // does. Without a signature the whole input is passed on, and the two refusals are compared
    // too.
    const qsizetype at = bytes.indexOf("TPF0");
    const QByteArray stream = at >= 0 ? bytes.mid(at) : bytes;
    QString checked, read;
    try {
        // The check gets a class name instead of an object, so the name must stay that of the
        // class read below.
        kv::CheckComponentStream(stream, QStringLiteral("TFuzzSample"), {});
    } catch (const kv::EReadError &e) {
        checked = e.Message();
    }
    try {
        // A fresh object, because the first read may have left the other one partly filled.
        kv::fuzz::TFuzzSample other;
        kv::ReadComponentStream(stream, other);
    } catch (const kv::EReadError &e) {
        read = e.Message();
    }
    // The comparison goes one way. If the check raised a message, the read must have raised the
    // same one; if the check passed, the read may still raise. So "A" against no message traps,
    // while no message against "B" does not.
    if (!checked.isEmpty() && checked != read)
        __builtin_trap();
    return kv::fuzz::Verdict(at >= 0);
}
