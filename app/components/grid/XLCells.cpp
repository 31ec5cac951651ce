/*
 * Implements the typed cells of the grid: how each takes a value, turns it into display text,
 * streams itself and paints itself. A value given in any type passes through a variant to the
 * setter of the cell's own type, which stores it and calls ValueChanged. Display text is built
 * from value and format on demand and cached until marked stale. Drawing uses that text, except
 * for pictures and for booleans without a format, which are placed as boxes by PlaceContentBox.
 * What WritePayload writes, ReadPayload must read in the same order and types.
 */
#include "app/components/grid/XLCells.h"

#include "app/components/grid/XLPorts.h"
#include "app/components/grid/XLVariant.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/MaskUtils.h"
#include "platform/rtl/SysUtils.h"


namespace kv {

// The descriptor is a function-local static, built on the first call and then shared, so its
// address can identify the class. The class name in the source becomes the name string, so
// renaming a class changes that string too.
#define KV_XL_DEFINE_CLASS(Name)                                                           \
    const TXLCellClass &Name::Class()                                                      \
    {                                                                                      \
        static const TXLCellClass c{QStringLiteral(#Name), []() -> TXLCell * { return new Name; }}; \
        return c;                                                                          \
    }

KV_XL_DEFINE_CLASS(TXLCString)
KV_XL_DEFINE_CLASS(TXLCStrings)
KV_XL_DEFINE_CLASS(TXLCInteger)
KV_XL_DEFINE_CLASS(TXLCDouble)
KV_XL_DEFINE_CLASS(TXLCCurrency)
KV_XL_DEFINE_CLASS(TXLCDateTime)
KV_XL_DEFINE_CLASS(TXLCBoolean)
KV_XL_DEFINE_CLASS(TXLCPicture)
KV_XL_DEFINE_CLASS(TXLCUrl)

void RegisterCellClasses(TXLManager &m)
{
    // Being registered does not imply a format list: TXLCStrings, TXLCPicture and TXLCUrl get none
    // below.
    m.RegisterClasses({&TXLCString::Class(), &TXLCStrings::Class(), &TXLCInteger::Class(), &TXLCDouble::Class(),
                       &TXLCCurrency::Class(), &TXLCDateTime::Class(), &TXLCBoolean::Class(),
                       &TXLCPicture::Class(), &TXLCUrl::Class()});
    m.RegisterFormats(&TXLCString::Class(), {QString()});
    m.RegisterFormats(&TXLCInteger::Class(), {"0", "0|spin"});
    m.RegisterFormats(&TXLCDouble::Class(), {"0", "0|spin", "0.00", "0.00|spin", "#,##0", "#,##0|spin", "#,##0.00",
                                             "#,##0.00|spin", "0.##%", "0.##%|spin", "0.00%", "0.00%|spin"});
    m.RegisterFormats(&TXLCCurrency::Class(), {"$# ##0", "$# ##0|spin", "$# ##0.00", "$# ##0.00|spin"});
    m.RegisterFormats(&TXLCDateTime::Class(), {"DD.MM.YYYY", "DD.MM.YY", "DD.MM", "MM.YY", "HH.MM.SS", "h:nn AM/PM",
                                               "h:nn:ss AM/PM", "h:nn", "h:nn:ss", "DD.MM.YYYY h:nn"});
    m.RegisterFormats(&TXLCBoolean::Class(), {"True;False"});
}

// --- TXLValue: accessors through the variant -------------------------------------------------------

double TXLValue::AsFloat() const { return VarToDouble(GetValue()); }
double TXLValue::AsDateTime() const { return VarToDate(GetValue()); }
std::int32_t TXLValue::AsInteger() const { return VarToInt(GetValue()); }
QString TXLValue::AsString() const { return VarToStr(GetValue()); }
bool TXLValue::AsBoolean() const { return VarToBool(GetValue()); }
// Hands over the raw integer of the currency, so that the amount does not pass through a double
// here.
std::int64_t TXLValue::AsCurrencyRaw() const { return VarToCurr(GetValue()).Raw(); }
// These setters convert by way of SetValue. Text given to an integer cell goes SetAsString,
// SetValue, VarToInt and ends in the cell's own SetAsInteger. A cell whose SetValue calls a typed
// setter must therefore define that setter itself, or the two would call each other without end.
void TXLValue::SetAsFloat(double value) { SetValue(value); }
void TXLValue::SetAsDateTime(double value) { SetValue(VarFromDate(value)); }
void TXLValue::SetAsInteger(std::int32_t value) { SetValue(value); }
void TXLValue::SetAsString(const QString &value) { SetValue(value); }
void TXLValue::SetAsBoolean(bool value) { SetValue(value); }
void TXLValue::SetAsCurrencyRaw(std::int64_t value) { SetValue(VarFromCurr(Currency::FromRaw(value))); }

// The reference is to the cached text, which the next rebuild overwrites; copy it to keep it.
const QString &TXLValue::DisplayText() const
{
    if (m_textStale) {
        m_text = GetText();
        m_textStale = false;
    }
    return m_text;
}

// --- Strings --------------------------------------------------------------------------------------

void TXLCString::SetValue(const QVariant &value) { SetAsString(VarToStr(value)); }

void TXLCString::SetAsString(const QString &value)
{
    // An equal value returns early here and in most typed setters below, so ValueChanged is called
    // for real changes only.
    if (value == m_text)
        return;
    m_text = value;
    ValueChanged();
}

void TXLCString::TakeAsString(QString &value)
{
    if (value == m_text)
        return;
    // After the swap the caller's string holds the cell's former text. If both were equal, it is
    // left as it was.
    m_text.swap(value);
    ValueChanged();
}

QString TXLCString::GetText() const
{
    const QString mask = DisplayFormat();
    // The mask shapes only what is shown; the stored and streamed text stays unmasked.
    return mask.isEmpty() ? m_text : FormatMaskText(mask, m_text);
}

void TXLCString::WritePayload(TXLWriter &stream) const { WriteString(stream, m_text); }
// Reading bypasses the setter and so does not call ValueChanged. The cached text must then be
// marked stale by hand, or the cell would go on showing the old value.
void TXLCString::ReadPayload(TXLReader &stream) { m_text = ReadString(stream); MarkTextStale(); }

void TXLCStrings::SetValue(const QVariant &value) { SetAsString(VarToStr(value)); }

void TXLCStrings::SetAsInteger(std::int32_t value)
{
    if (value == m_itemIndex)
        return;
    // The index is not checked against the lines. GetText shows an empty line for one out of
    // range, so index and lines may be set in either order.
    m_itemIndex = value;
    ValueChanged();
}

QString TXLCStrings::AsString() const { return m_lines.join(QStringLiteral("\r\n")); }

void TXLCStrings::SetAsString(const QString &value)
{
    if (value == AsString())
        return;
    // Splitting an empty string would give one empty line, hence the separate case for no lines at
    // all. ReadPayload does the same.
    m_lines = value.isEmpty() ? QStringList() : value.split(QStringLiteral("\r\n"));
    ValueChanged();
}

void TXLCStrings::SetLines(const QStringList &lines)
{
    // Unlike SetAsString this does not compare, so setting the same lines again also reports a
    // change.
    m_lines = lines;
    ValueChanged();
}

QString TXLCStrings::GetText() const
{
    const QString line = m_itemIndex >= 0 && m_itemIndex < m_lines.size() ? m_lines[m_itemIndex] : QString();
    const QString mask = DisplayFormat();
    return mask.isEmpty() ? line : FormatMaskText(mask, line);
}

void TXLCStrings::WritePayload(TXLWriter &stream) const
{
    // Three fields in fixed order: text, index, joined lines. ReadPayload depends on it.
    WriteString(stream, m_text);
    WriteInteger(stream, m_itemIndex);
    WriteString(stream, AsString());
}

void TXLCStrings::ReadPayload(TXLReader &stream)
{
    m_text = ReadString(stream);
    m_itemIndex = ReadInteger(stream);
    const QString all = ReadString(stream);
    m_lines = all.isEmpty() ? QStringList() : all.split(QStringLiteral("\r\n"));
    MarkTextStale();
}

// --- Numbers --------------------------------------------------------------------------------------

QString TXLCNumber::FormatNumber(double value) const
{
    const QString f = DisplayFormat();
    // With "0.00;-0.00" the value 5 is formatted by "0.00" alone, while -5 and 0 pass the whole
    // format on to FormatFloat.
    const qsizetype semi = f.indexOf(QLatin1Char(';'));
    // A positive value takes the first section; otherwise the float formatting picks the section.
    const QString chosen = value > 0 && semi >= 0 ? f.left(semi) : f;
    if (chosen.isEmpty())
        return FloatToStr(value);
    // A percent format shows a fraction: 0.25 with "0.00%" is passed on as 25. The stored value is
    // not scaled.
    return FormatFloat(chosen, chosen.contains(QLatin1Char('%')) ? value * 100 : value);
}

void TXLCInteger::SetValue(const QVariant &value) { SetAsInteger(VarToInt(value)); }

void TXLCInteger::SetAsInteger(std::int32_t value)
{
    if (value == m_value)
        return;
    m_value = value;
    ValueChanged();
}

void TXLCInteger::WritePayload(TXLWriter &stream) const { WriteInteger(stream, m_value); }
void TXLCInteger::ReadPayload(TXLReader &stream) { m_value = ReadInteger(stream); MarkTextStale(); }

void TXLCDouble::SetValue(const QVariant &value) { SetAsFloat(VarToDouble(value)); }

void TXLCDouble::SetAsFloat(double value)
{
    // NaN is unequal even to itself, so setting it again counts as a change.
    if (value == m_value)
        return;
    m_value = value;
    ValueChanged();
}

void TXLCDouble::WritePayload(TXLWriter &stream) const { WriteDouble(stream, m_value); }
void TXLCDouble::ReadPayload(TXLReader &stream) { m_value = ReadDouble(stream); MarkTextStale(); }

QVariant TXLCCurrency::GetValue() const { return VarFromCurr(m_value); }
void TXLCCurrency::SetValue(const QVariant &value) { SetAsCurrencyRaw(VarToCurr(value).Raw()); }

void TXLCCurrency::SetAsCurrencyRaw(std::int64_t value)
{
    if (value == m_value.Raw())
        return;
    m_value = Currency::FromRaw(value);
    ValueChanged();
}

void TXLCCurrency::WritePayload(TXLWriter &stream) const { WriteInt64(stream, m_value.Raw()); }
void TXLCCurrency::ReadPayload(TXLReader &stream) { m_value = Currency::FromRaw(ReadInt64(stream)); MarkTextStale(); }

// --- Date and time --------------------------------------------------------------------------------

QVariant TXLCDateTime::GetValue() const { return VarFromDate(m_value); }

void TXLCDateTime::SetValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        TDateTime d;
        // The first reading that succeeds sets the value. Text that none of the three accepts
        // falls through to the numeric conversion, which also serves the other types.
        if (TryStrToDateTime(text, d) || TryStrToDate(text, d) || TryStrToTime(text, d)) {
            SetAsDateTime(d);
            return;
        }
    }
    SetAsDateTime(VarToDouble(value));
}

void TXLCDateTime::SetAsDateTime(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    ValueChanged();
}

QString TXLCDateTime::GetText() const
{
    try {
        return FormatDateTime(DisplayFormat(), m_value);
    } catch (const Exception &) {
        return QString(); // a value outside the calendar shows nothing
    }
}

void TXLCDateTime::WritePayload(TXLWriter &stream) const { WriteDouble(stream, m_value); }
void TXLCDateTime::ReadPayload(TXLReader &stream) { m_value = ReadDouble(stream); MarkTextStale(); }

// --- Boolean and address --------------------------------------------------------------------------

void TXLCBoolean::SetValue(const QVariant &value) { SetAsBoolean(VarToBool(value)); }

void TXLCBoolean::SetAsBoolean(bool value)
{
    if (value == m_value)
        return;
    m_value = value;
    ValueChanged();
}

void TXLCBoolean::KeyPress(QChar &key)
{
    if (key == QLatin1Char(' ')) {
        SetAsBoolean(!m_value);
        // Clearing the key tells the caller that the space was used up; other keys are left
        // untouched.
        key = QChar();
    }
}

QString TXLCBoolean::GetText() const
{
    // "True;False" gives "True" or "False". Without a semicolon the whole format stands for true,
    // and false shows nothing.
    const QString f = Format();
    const qsizetype semi = f.indexOf(QLatin1Char(';'));
    if (m_value)
        return semi < 0 ? f : f.left(semi);
    return semi < 0 ? QString() : f.mid(semi + 1);
}

void TXLCBoolean::WritePayload(TXLWriter &stream) const { WriteInteger(stream, m_value ? 1 : 0); }
// Any non-zero integer reads as true, although only 0 and 1 are written.
void TXLCBoolean::ReadPayload(TXLReader &stream) { m_value = ReadInteger(stream) != 0; MarkTextStale(); }

void TXLCUrl::DblClick()
{
    OpenDocument(m_text);
}

// --- Pictures -------------------------------------------------------------------------------------

void TXLCPicture::SetImage(const QImage &image)
{
    m_picture.Assign(image);
    ValueChanged();
}

QSize TXLCPicture::GetContentSize(const QFont &) const
{
    // Only the clip mode draws a picture at its own size; the other modes fit it to the cell, so
    // it asks for no room.
    if (m_picture.IsEmpty() || WrapMode() != TWrapMode::wmClip)
        return {0, 0};
    return {m_picture.NaturalSize().width() + Indent(), m_picture.NaturalSize().height()};
}

// Places a box in r. Word wrap fills r completely, ellipsis scales the box up or down to fit with
// its proportions kept, and clip keeps its size. A box larger than r sticks out, since nothing is
// cut here.
QRect PlaceContentBox(const QRect &r, QSize box, TWrapMode wrap, THorzAlign horz, TVertAlign vert)
{
    if (wrap == TWrapMode::wmWrapWords)
        return r;
    int w = box.width(), h = box.height();
    int left = r.left(), top = r.top();
    // The size check prevents a division by zero. The smaller ratio wins: 200 × 100 in 100 × 100
    // gives 0.5 and 1, so the box becomes 100 × 50.
    if (wrap == TWrapMode::wmEllipsis && w > 0 && h > 0) {
        const double sx = double(r.width()) / w, sy = double(r.height()) / h;
        if (sx > sy) {
            w = int(Round(w * sy));
            h = r.height();
        } else {
            h = int(Round(h * sx));
            w = r.width();
        }
    }
    switch (horz) {
    case THorzAlign::haLeft: break;
    // Computed from the width because QRect::right() is one less than left plus width.
    case THorzAlign::haRight: left = r.left() + r.width() - w; break;
    case THorzAlign::haCenter: left = r.left() + (r.width() - w) / 2; break;
    }
    switch (vert) {
    case TVertAlign::vaTop: break;
    case TVertAlign::vaBottom: top = r.top() + r.height() - h; break;
    case TVertAlign::vaCenter: top = r.top() + (r.height() - h) / 2; break;
    }
    return QRect(left, top, w, h);
}

} // namespace kv

namespace kv {

// Paints with the font and pen already set on the painter; the zoom is not used here.
void TXLCell::Draw(QPainter &painter, const QRect &rect, int) const
{
    const QString &text = DisplayText();
    if (text.isEmpty())
        return;
    const TXLLayout layout = GetLayout();
    // Without clipping by drawText, long text runs over the rectangle unless the painter has a
    // clip of its own.
    int flags = Qt::TextExpandTabs | Qt::TextDontClip;
    flags |= layout.HorzAlign == THorzAlign::haRight    ? Qt::AlignRight
             : layout.HorzAlign == THorzAlign::haCenter ? Qt::AlignHCenter
                                                        : Qt::AlignLeft;
    QString shown = text;
    if (layout.WrapMode == TWrapMode::wmWrapWords)
        flags |= Qt::TextWordWrap;
    else if (layout.WrapMode == TWrapMode::wmEllipsis)
        shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width(), Qt::TextExpandTabs);
    if (layout.VertAlign == TVertAlign::vaBottom) {
        // Text taller than the rectangle grows upwards, as with its top at bottom − height.
        painter.drawText(rect, flags | Qt::AlignBottom, shown);
        return;
    }
    QRect r = rect;
    if (layout.VertAlign == TVertAlign::vaCenter) {
        // Measured with the wrap flag already set and in a very tall rectangle, so that wrapped
        // lines count and the cell height has no influence.
        const int height =
            painter.fontMetrics().boundingRect(QRect(0, 0, rect.width(), 65535), flags, shown).height();
        const int bottom = rect.top() + rect.height();
        // For top 10, height 20 and a text height of 14 this gives (10 + 30 - 14) / 2 = 13. Taller
        // text sticks out above and below.
        r.moveTop((rect.top() + bottom - height) / 2);
        r.setHeight(height);
    }
    painter.drawText(r, flags | Qt::AlignTop, shown);
}

void TXLCBoolean::Draw(QPainter &painter, const QRect &rect, int zoom) const
{
    // With a format the cell shows its text; only without one is the check box drawn.
    if (!Format().isEmpty()) {
        TXLCell::Draw(painter, rect, zoom);
        return;
    }
    // 13 pixels at zoom 100 and 26 at 200, but never less than one.
    const int side = std::max(1, 13 * zoom / 100);
    const QRect box = PlaceContentBox(rect, {side, side}, TWrapMode::wmClip, HorzAlign(), VertAlign());
    painter.save();
    painter.setPen(QPen(painter.pen().color(), 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen paints one pixel beyond the given width and height, so the frame is shrunk
    // to stay within the box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (m_value) {
        // With side 13 the margin is 3 and the tick runs from (3, 6) over (5, 9) to (9, 3),
        // counted from the box corner.
        const int m = std::max(2, side / 4);
        const QPoint a(box.left() + m, box.top() + side / 2);
        const QPoint b(box.left() + side / 2 - 1, box.bottom() - m);
        const QPoint c(box.right() - m, box.top() + m);
        painter.drawPolyline(QList<QPoint>{a, b, c});
    }
    painter.restore();
}

void TXLCPicture::Draw(QPainter &painter, const QRect &rect, int zoom) const
{
    if (m_picture.IsEmpty())
        return;
    const QSize size = m_picture.NaturalSize();
    // Widened to 64 bits before multiplying, as size times zoom could overflow an int. The
    // division rounds down, so one pixel at zoom 50 becomes 0 and the check below skips the
    // drawing.
    const QSize natural(int(std::int64_t(size.width()) * zoom / 100), int(std::int64_t(size.height()) * zoom / 100));
    if (natural.isEmpty())
        return;
    const QRect box = PlaceContentBox(rect, natural, WrapMode(), HorzAlign(), VertAlign());
    // Scales the image to the box, whatever size the wrap mode gave it.
    painter.drawImage(box, m_picture.Image());
}

} // namespace kv
