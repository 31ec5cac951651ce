// Text pasted into the grid's cell editors, as the clipboard brings it. The first byte picks the
// editor (even: the masked text edit, odd: the number edit) and, halved, the caret; the first line
// is the edit mask or the number format, the second the editor's text before the paste, the rest
// what is pasted. A masked text keeps its layout: as many places as the mask has, every literal in
// its place; a number edit's value is a finite number or a clear refusal.
#include "app/components/grid/XLEdits.h"
#include "app/components/grid/XLGrids.h"
#include "platform/rtl/MaskUtils.h"
#include "tools/fuzz/FuzzApplication.h"
#include "tools/fuzz/FuzzVerdict.h"


#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace kv;

namespace {

void checkLayout(const TXLMaskEdit &edit)
{
    const TMaskLayout layout = ParseEditMask(edit.EditMask());
    const QString text = edit.text();
    // An edit that was given no text yet has none; once typed into, the text has the mask's places.
    if (text.isEmpty())
        return;
    if (text.size() != qsizetype(layout.Places.size()))
        std::abort();
    for (std::size_t i = 0; i < layout.Places.size(); ++i)
        if (layout.Places[i].IsLiteral() && text[qsizetype(i)] != layout.Places[i].Literal)
            std::abort();
    (void)edit.MaskedValue();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return fuzz::Read;
    fuzz::EnsureApplication();
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const QStringList lines = input.split(QLatin1Char('\n'));
    const QString layout = lines.value(0), before = lines.value(1), pasted = lines.mid(2).join(QLatin1Char('\n'));
    const int caret = data[0] >> 1;

    if (data[0] & 1) {
        TXLNumEdit edit;
        edit.SetFormat(layout);
        edit.setText(before);
        edit.setCursorPosition(caret);
        edit.PasteText(pasted);
        try {
            if (!std::isfinite(edit.Value()))
                std::abort();
        } catch (const Exception &) { // no number, or out of range: the editor says so
        }
        return fuzz::Read;
    }
    TXLMaskEdit edit;
    // A line edit holds at most maxLength characters; a longer mask cannot be laid out in it.
    if (qsizetype(ParseEditMask(layout).Places.size()) > edit.maxLength())
        return fuzz::Read;
    edit.setText(before);
    edit.SetEditMask(layout);
    if (!layout.isEmpty())
        checkLayout(edit);
    edit.setCursorPosition(caret);
    if (caret % 3 == 1)
        edit.setSelection(caret / 2, caret);
    edit.PasteText(pasted);
    if (!layout.isEmpty())
        checkLayout(edit);
    return fuzz::Read;
}
