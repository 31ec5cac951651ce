#include "app/cad/texts/FontPaint.h"

namespace kv {

QColor TextColorToQColor(TColor Color, const QPalette &Palette)
{
    if (Color == clBtnFace)
        return Palette.color(QPalette::Button);
    if (Color == clWindowText)
        return Palette.color(QPalette::WindowText);
    const auto value = static_cast<std::uint32_t>(Color);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

TColor QColorToTextColor(const QColor &Color)
{
    return static_cast<TColor>(std::uint32_t(Color.red()) | (std::uint32_t(Color.green()) << 8) |
                               (std::uint32_t(Color.blue()) << 16));
}

QFont FontValueToQFont(const TFontValue &Value)
{
    QFont font(Value.Name);
    font.setPointSize(Value.Size > 0 ? Value.Size : 8);
    const int bits = FontStylesToBits(Value.Style);
    font.setBold(bits & 2);
    font.setItalic(bits & 4);
    font.setUnderline(bits & 8);
    font.setStrikeOut(bits & 16);
    return font;
}

TFontValue QFontToFontValue(const QFont &Font, TColor Color)
{
    TFontValue value;
    value.Name = Font.family();
    value.Size = Font.pointSize() > 0 ? Font.pointSize() : 8;
    value.Color = Color;
    value.Style = FontStylesFromBits((Font.bold() ? 2 : 0) | (Font.italic() ? 4 : 0) | (Font.underline() ? 8 : 0) |
                                     (Font.strikeOut() ? 16 : 0));
    return value;
}

} // namespace kv
