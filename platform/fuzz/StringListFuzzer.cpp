// String-list texts: lines, comma texts and delimited texts read into a list and written again,
// with the name=value accessors over whatever items came out.
#include "platform/rtl/StringList.h"

#include <cstdint>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    TStringList list;
    list.SetText(text);
    list.Text();
    for (int i = 0; i < list.Count(); ++i) {
        list.Names(i);
        list.ValueFromIndex(i);
    }
    if (list.Count() > 0)
        list.Values(list.Names(0));

    list.SetCommaText(text);
    TStringList copy;
    copy.SetCommaText(list.CommaText());

    list.SetDelimiter(QLatin1Char(';'));
    list.SetQuoteChar(QLatin1Char('\''));
    for (const bool strict : {false, true}) {
        list.SetStrictDelimiter(strict);
        list.SetDelimitedText(text);
        copy.SetDelimiter(QLatin1Char(';'));
        copy.SetQuoteChar(QLatin1Char('\''));
        copy.SetStrictDelimiter(strict);
        copy.SetDelimitedText(list.DelimitedText());
    }
    list.SetSorted(true);
    list.IndexOf(text);
    return 0;
}
