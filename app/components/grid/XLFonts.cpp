/*
 * Collects the installed families from the font database, gives each a mark computed from its
 * faces, and keeps them as one case-insensitively sorted list. The constructor sorts before it
 * drops duplicates, and the binary search in IndexOf relies on that order. Families that are
 * neither scalable nor raster stay in the list with mark 0.
 */
#include "app/components/grid/XLFonts.h"

#include <QFontDatabase>

#include <algorithm>

namespace kv {

// Regular (400) plus bold italic (700) sets bits 0 and 3, giving 0x10009; weight 500 itself still
// counts as regular. An empty face list gives 0, without the flag.
std::int32_t TrueTypeFontMark(const std::vector<TXLFontFace> &faces)
{
    std::int32_t mark = 0;
    for (const TXLFontFace &f : faces)
        mark |= kTrueTypeFontFlag | (1 << ((f.Italic ? 2 : 0) + (f.Weight > 500 ? 1 : 0)));
    return mark;
}

TXLFontList::TXLFontList(std::vector<TXLFontEntry> entries)
{
    // Stability matters here: equal names stay in the order given, so the first one given is the
    // one kept below.
    std::stable_sort(entries.begin(), entries.end(), [](const TXLFontEntry &a, const TXLFontEntry &b) {
        return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0;
    });
    for (TXLFontEntry &e : entries) {
        if (e.Name.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0)
            continue;
        if (!m_entries.empty() && m_entries.back().Name.compare(e.Name, Qt::CaseInsensitive) == 0)
            continue;
        m_entries.push_back(std::move(e));
    }
}

int TXLFontList::IndexOf(const QString &name) const
{
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), name, [](const TXLFontEntry &e, const QString &n) {
        return e.Name.compare(n, Qt::CaseInsensitive) < 0;
    });
    return it != m_entries.end() && it->Name.compare(name, Qt::CaseInsensitive) == 0 ? int(it - m_entries.begin()) : -1;
}

const TXLFontList &TXLFontList::Instance()
{
    // Built once per process, so families installed later are not seen.
    static const TXLFontList list = [] {
        std::vector<TXLFontEntry> entries;
        for (const QString &family : QFontDatabase::families()) {
            TXLFontEntry e{family, 0};
            if (QFontDatabase::isSmoothlyScalable(family)) {
                std::vector<TXLFontFace> faces;
                for (const QString &style : QFontDatabase::styles(family))
                    faces.push_back({QFontDatabase::weight(family, style), QFontDatabase::italic(family, style)});
                e.Mark = TrueTypeFontMark(faces);
            } else if (QFontDatabase::isBitmapScalable(family) || !QFontDatabase::pointSizes(family).isEmpty()) {
                e.Mark = kRasterFontMark;
            }
            entries.push_back(std::move(e));
        }
        return TXLFontList(std::move(entries));
    }();
    return list;
}

const QImage &TXLFontList::TrueTypeGlyph()
{
    static const QImage glyph(QStringLiteral(":/kalvora/grid/TRUETYPE"));
    return glyph;
}

} // namespace kv
