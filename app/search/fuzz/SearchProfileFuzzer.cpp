// The search profile reader: any text reads into a manager of search kinds or is refused with
// EReadError; what it reads writes out again and reads back to the same text. The first step is
// the component text's opening word.
#include "app/search/SearchProfiles.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!fuzz::OpensAsComponent(text))
        return fuzz::Refused;
    try {
        const auto manager = search::ComponentFromText(text);
        const QByteArray written = search::ManagerToText(*manager);
        if (search::ManagerToText(*search::ComponentFromText(written)) != written)
            std::abort();
        // Matching with no level never fails, whatever the profile holds.
        for (int i = 0; i < manager->Criteria().Count(); ++i)
            if (manager->Criteria().GetItem(i)->Matches(nullptr))
                std::abort();
        QString filter;
        manager->GetFilterAsTextMultiLine(filter);
    } catch (const EReadError &) {
    }
    return fuzz::Read;
}
