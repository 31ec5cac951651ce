// The settings stream as an options file brings it: a settings object with a property of every
// published kind and a nested object reads the file; what it refuses it refuses with Exception.
#include "persistence/settings/CustomSettings.h"
#include "tools/fuzz/FuzzInputFile.h"
#include "tools/fuzz/FuzzVerdict.h"
#include "persistence/settings/DBInfoSettings.h"


#include <cstdint>

namespace kv {

enum class TFuzzColour { fcRed, fcGreen, fcBlue };
KV_ENUM_INFO(TFuzzColour, "fcRed", "fcGreen", "fcBlue")
using TFuzzColours = TSet<TFuzzColour>;

// Values arrive through the getters and setters in the property table below, so a new field is not
// exercised until it has an entry there.
class TFuzzSettings : public TSettings {
    KV_CLASS(TFuzzSettings)
public:
    // m_info is declared last, so the other fields are already initialised when it is handed this
    // pointer.
    TFuzzSettings() : m_info(this) {}
    int GetCount() const { return m_count; }
    void SetCount(int v) { m_count = v; }
    std::int64_t GetBig() const { return m_big; }
    void SetBig(std::int64_t v) { m_big = v; }
    double GetRatio() const { return m_ratio; }
    void SetRatio(double v) { m_ratio = v; }
    double GetWhen() const { return m_when; }
    void SetWhen(double v) { m_when = v; }
    Currency GetPrice() const { return m_price; }
    void SetPrice(Currency v) { m_price = v; }
    QString GetTitle() const { return m_title; }
    void SetTitle(const QString &v) { m_title = v; }
    bool GetActive() const { return m_active; }
    void SetActive(bool v) { m_active = v; }
    TFuzzColour GetColour() const { return m_colour; }
    void SetColour(TFuzzColour v) { m_colour = v; }
    TFuzzColours GetColours() const { return m_colours; }
    void SetColours(TFuzzColours v) { m_colours = v; }
    // Gives out the member itself without const, so the nested object can be filled in place; it
    // stays owned by this object and must not be deleted.
    TDBInfoSettings *GetInfo() const { return const_cast<TDBInfoSettings *>(&m_info); }

protected:
    void DoLoad() override {}
    void DoSave() override {}

private:
    int m_count = 0;
    std::int64_t m_big = 0;
    double m_ratio = 0;
    double m_when = 0;
    Currency m_price;
    QString m_title;
    bool m_active = false;
    TFuzzColour m_colour = TFuzzColour::fcRed;
    TFuzzColours m_colours;
    TDBInfoSettings m_info;
};

// Ratio and When are both double, so When names its kind explicitly to count as a date. Info has
// no setter: the nested object is changed through its pointer, not replaced.
KV_IMPLEMENT_CLASS(TFuzzSettings, TSettings, nullptr,
                   Published("Count", &TFuzzSettings::GetCount, &TFuzzSettings::SetCount),
                   Published("Big", &TFuzzSettings::GetBig, &TFuzzSettings::SetBig),
                   Published("Ratio", &TFuzzSettings::GetRatio, &TFuzzSettings::SetRatio),
                   Published("When", &TFuzzSettings::GetWhen, &TFuzzSettings::SetWhen, TTypeKind::tkDateTime),
                   Published("Price", &TFuzzSettings::GetPrice, &TFuzzSettings::SetPrice),
                   Published("Title", &TFuzzSettings::GetTitle, &TFuzzSettings::SetTitle),
                   Published("Active", &TFuzzSettings::GetActive, &TFuzzSettings::SetActive),
                   Published("Colour", &TFuzzSettings::GetColour, &TFuzzSettings::SetColour),
                   Published("Colours", &TFuzzSettings::GetColours, &TFuzzSettings::SetColours),
                   PublishedReadOnly("Info", &TFuzzSettings::GetInfo))

} // namespace kv

using namespace kv;

// The first step is the resource header of the settings file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = fuzz::WriteInputFile(QStringLiteral("fuzz.settings"), data, size);
    if (path.isEmpty())
        return fuzz::Read;
    // A new object for each input, so no value of an earlier run can influence this one.
    TFuzzSettings settings;
    try {
        settings.LoadFromFile(path);
    } catch (const Exception &) {
        // The verdict looks at the raw input, not at the partly filled object. fromRawData copies
        // nothing, which is enough because data outlives this call.
        return fuzz::Verdict(fuzz::OpensAsResource(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))));
    }
    // Reached only after a load that raised nothing. It stands outside the try block, so an
    // Exception raised while writing back accepted values does not count as a refusal but leaves
    // the function.
    settings.SaveToFile(path);
    return fuzz::Read;
}
