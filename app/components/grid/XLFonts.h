#pragma once
// The installed font families with the faces each offers, collected once, sorted, without
// duplicates; and the glyph that marks TrueType families.

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace kv {

// A raster family: all four faces by synthesis.
inline constexpr std::int32_t kRasterFontMark = 15;
// A TrueType family: this flag plus one bit per face (0 regular, 1 bold, 2 italic, 3 bold italic).
inline constexpr std::int32_t kTrueTypeFontFlag = 0x10000;

struct TXLFontFace {
    int Weight = 400; // CSS weights, as QFont gives them
    bool Italic = false;
};

// The mark of a scalable family from its faces (bold above weight 500).
std::int32_t TrueTypeFontMark(const std::vector<TXLFontFace> &faces);

struct TXLFontEntry {
    QString Name;
    std::int32_t Mark = 0;
};

class TXLFontList {
public:
    // Built from the font database on first use.
    static const TXLFontList &Instance();
    // Sorted without regard to case; the first of equal names is kept; "Default" is left out.
    explicit TXLFontList(std::vector<TXLFontEntry> entries);

    int Count() const { return int(m_entries.size()); }
    const TXLFontEntry &Entry(int index) const { return m_entries[size_t(index)]; }
    int IndexOf(const QString &name) const;
    // The transparent glyph that marks TrueType families in a font picker.
    static const QImage &TrueTypeGlyph();

private:
    std::vector<TXLFontEntry> m_entries;
};

} // namespace kv
