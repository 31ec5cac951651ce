#pragma once
// The typed cell values: what a cell holds, how its text is formatted, how it stores its value
// in the grid stream. Registered with their formats in the grid's registry.

#include "app/components/grid/XLGrids.h"
#include "platform/rtl/Currency.h"

#include <QImage>
#include <QRect>
#include <QStringList>

namespace kv {

#define KV_XL_CELL_CLASS                                                                   \
public:                                                                                    \
    static const TXLCellClass &Class();                                                    \
    const TXLCellClass &CellClass() const override { return Class(); }

class TXLCString : public TXLCell {
    KV_XL_CELL_CLASS
public:
    QVariant GetValue() const override { return m_text; }
    void SetValue(const QVariant &value) override;
    QString AsString() const override { return m_text; }
    void SetAsString(const QString &value) override;
    // Swaps the texts (a class storing its text otherwise overrides both setters).
    void TakeAsString(QString &value) override;
    void PrefetchValue() const override { __builtin_prefetch(m_text.constData()); }
    void WritePayload(TXLWriter &stream) const override;
    void ReadPayload(TXLReader &stream) override;

protected:
    QString GetText() const override;
    QString m_text;
};

class TXLCStrings : public TXLCString {
    KV_XL_CELL_CLASS
public:
    QVariant GetValue() const override { return AsString(); }
    void SetValue(const QVariant &value) override;
    std::int32_t AsInteger() const override { return m_itemIndex; }
    void SetAsInteger(std::int32_t value) override;
    QString AsString() const override;
    void SetAsString(const QString &value) override;
    void TakeAsString(QString &value) override { SetAsString(value); }
    const QStringList &Lines() const { return m_lines; }
    // Copies the lines; always counts as a change.
    void SetLines(const QStringList &lines);
    void WritePayload(TXLWriter &stream) const override;
    void ReadPayload(TXLReader &stream) override;

protected:
    QString GetText() const override;

private:
    std::int32_t m_itemIndex = -1;
    QStringList m_lines;
};

// Common text formatting of numbers.
class TXLCNumber : public TXLCell {
protected:
    QString FormatNumber(double value) const;
};

class TXLCInteger : public TXLCNumber {
    KV_XL_CELL_CLASS
public:
    QVariant GetValue() const override { return m_value; }
    void SetValue(const QVariant &value) override;
    std::int32_t AsInteger() const override { return m_value; }
    void SetAsInteger(std::int32_t value) override;
    void WritePayload(TXLWriter &stream) const override;
    void ReadPayload(TXLReader &stream) override;

protected:
    QString GetText() const override { return FormatNumber(m_value); }

private:
    std::int32_t m_value = 0;
};

class TXLCDouble : public TXLCNumber {
    KV_XL_CELL_CLASS
public:
    QVariant GetValue() const override { return m_value; }
    void SetValue(const QVariant &value) override;
    double AsFloat() const override { return m_value; }
    void SetAsFloat(double value) override;
    void WritePayload(TXLWriter &stream) const override;
    void ReadPayload(TXLReader &stream) override;

protected:
    QString GetText() const override { return FormatNumber(m_value); }

private:
    double m_value = 0;
};

class TXLCCurrency : public TXLCNumber {
    KV_XL_CELL_CLASS
public:
    QVariant GetValue() const override;
    void SetValue(const QVariant &value) override;
    std::int64_t AsCurrencyRaw() const override { return m_value.Raw(); }
    void SetAsCurrencyRaw(std::int64_t value) override;
    void WritePayload(TXLWriter &stream) const override;
    void ReadPayload(TXLReader &stream) override;

protected:
    QString GetText() const override { return FormatNumber(m_value.ToDouble()); }

private:
    Currency m_value;
};

class TXLCDateTime : public TXLCell {
    KV_XL_CELL_CLASS
public:
    QVariant GetValue() const override;
    // Texts are read as date and time, date or time by the locale; otherwise as a number.
    void SetValue(const QVariant &value) override;
    double AsDateTime() const override { return m_value; }
    void SetAsDateTime(double value) override;
    void WritePayload(TXLWriter &stream) const override;
    void ReadPayload(TXLReader &stream) override;

protected:
    QString GetText() const override;

private:
    double m_value = 0;
};

class TXLCBoolean : public TXLCell {
    KV_XL_CELL_CLASS
public:
    QVariant GetValue() const override { return m_value; }
    void SetValue(const QVariant &value) override;
    bool AsBoolean() const override { return m_value; }
    void SetAsBoolean(bool value) override;
    void DblClick() override { SetAsBoolean(!m_value); }
    void KeyPress(QChar &key) override;
    // Without a format: a flat check box of 13 × zoom / 100 pixels.
    void Draw(QPainter &painter, const QRect &rect, int zoom) const override;
    void WritePayload(TXLWriter &stream) const override;
    void ReadPayload(TXLReader &stream) override;

protected:
    QString GetText() const override;

private:
    bool m_value = false;
};

class TXLCUrl : public TXLCString {
    KV_XL_CELL_CLASS
public:
    // Opens the text through the URL opener (checked there).
    void DblClick() override;
};

class TXLCPicture : public TXLCell {
    KV_XL_CELL_CLASS
public:
    TXLPicture &Picture() { return m_picture; }
    const TXLPicture &Picture() const { return m_picture; }
    void SetImage(const QImage &image);
    QSize GetContentSize(const QFont &baseFont) const override;
    // Stretched into the box its natural size × zoom / 100 gets by the wrap mode.
    void Draw(QPainter &painter, const QRect &rect, int zoom) const override;
    void WritePayload(TXLWriter &stream) const override { m_picture.Write(stream); }
    void ReadPayload(TXLReader &stream) override { m_picture.Read(stream); }

private:
    TXLPicture m_picture;
};

// Places a content box of size box in the cell rectangle r by the wrap mode and alignments.
QRect PlaceContentBox(const QRect &r, QSize box, TWrapMode wrap, THorzAlign horz, TVertAlign vert);

} // namespace kv
