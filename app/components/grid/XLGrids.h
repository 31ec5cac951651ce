#pragma once
// The spreadsheet model: a sheet of four sections (column titles, row titles, corner, client
// cells), each holding rows of cells, merged areas (unions), hints and eight per-line formatting
// lists; the formatting properties shared by cells and styles; named styles in a styler.
// Rectangles are half-open; title lines have negative sheet coordinates.

#include "app/components/grid/XLLists.h"
#include "app/components/grid/XLManager.h"
#include "app/components/grid/XLPicture.h"
#include "platform/rtl/Set.h"
#include "platform/typinfo/ComponentStream.h"

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QHash>
#include <QSize>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace kv {

// --- Colours: 32-bit values; top bit set = system colour by its low byte ---------------------------
using TColor = std::int32_t;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clBlack = 0;
inline constexpr TColor clRed = 0xFF;
inline constexpr TColor clWindow = std::int32_t(0x80000005u);
inline constexpr TColor clWindowText = std::int32_t(0x80000008u);
inline constexpr TColor clBtnFace = std::int32_t(0x8000000Fu);

// A stored colour as read: 0 is none, other values lose bits 29–30 (black therefore reads as none).
TColor DecodeColor(std::int32_t stored);
// A border value: colour with the line width 1 … 3 in bits 29–30; 0 is no line.
std::int32_t EncodeBorder(int width, TColor color);
void DecodeBorder(std::int32_t value, int &width, TColor &color);

// --- Enumerations ---------------------------------------------------------------------------------
enum class TXLSector { sCols = 0, sRows = 1, sTitle = 2, sClient = 3 };
enum class TXLAxis { sCols = 0, sRows = 1 };
enum class TXLProp { prBasedOn, prControl, prLayout, prColor, prFont, prBorder, prFrame, prStyles, prValue, prHint };
using TXLProps = TSet<TXLProp>;
enum class TXLFrame { frNone, frFlatUp, frFlatDown, frDeepUp, frDeepDown, frBevelUp, frBevelDown };
enum class THorzAlign { haLeft, haRight, haCenter };
enum class TVertAlign { vaTop, vaBottom, vaCenter };
enum class TWrapMode { wmClip, wmEllipsis, wmWrapWords };
enum class TXLSide { sLeft, sTop, sRight, sBottom, sBias1, sBias2, sHInside, sVInside };
using TXLSides = TSet<TXLSide>;
enum class TXLCellStyle { csHidden, csProtect, csReadOnly, csNotify, csExtHint };
using TXLCellStyles = TSet<TXLCellStyle>;

// Indexes of the twelve stored formatting values (0 … 7 are the borders in TXLSide order).
inline constexpr int kColorValue = 8, kFrameValue = 9, kStylesValue = 10, kLayoutValue = 11;
inline constexpr int kStoredValues = 12;
inline constexpr TXLProps kAllGroups = TXLProps::FromBits(0x3FF);

struct TXLRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    bool Intersects(const TXLRect &o) const
    {
        return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom;
    }
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TXLRect &o) const = default;
};

struct TXLPoint {
    int X = 0, Y = 0;
    bool operator==(const TXLPoint &o) const = default;
};

// A font as the stored sheets keep it; QFont only to measure and draw.
struct TXLFont {
    QString Name = QStringLiteral("Arial");
    std::int32_t Charset = 1; // DEFAULT_CHARSET
    std::int32_t Style = 0;   // 1 bold, 2 italic, 4 underline, 8 strike-out
    std::int32_t Height = -11; // negative: character height in pixels at 96 dpi
    TColor Color = clWindowText;
    bool operator==(const TXLFont &o) const = default;
    QFont ToQFont() const;
};

struct TXLLayout {
    THorzAlign HorzAlign = THorzAlign::haLeft;
    TVertAlign VertAlign = TVertAlign::vaTop;
    int Indent = 0;
    TWrapMode WrapMode = TWrapMode::wmClip;
    std::int32_t Encode() const;
    static TXLLayout Decode(std::int32_t value);
};

// What a writer sets of a cell's look in one go (TXLSheet::WriteCell): the background, the font
// and the horizontal alignment; the rest of the layout stays.
struct TXLCellLook {
    TColor Color = clWindow;
    TXLFont Font;
    THorzAlign HorzAlign = THorzAlign::haLeft;
};

class TXLCell;
class TXLSection;
class TXLSheet;
class TXLStyle;
class TXLStyler;

// What a sheet tells the grids attached to it.
class IXLSheetUser {
public:
    virtual ~IXLSheetUser() = default;
    virtual void InvalidateRect(TXLSector sector, const TXLRect &rect, bool borders) = 0;
    virtual void InvalidateSector(TXLSector sector) = 0;
    virtual void InvalidateAll() = 0;
    virtual void PrintAreaChanged() = 0;
    virtual void SelectionChanged(TXLSector sector) = 0;
    virtual void LinesChanged(TSet<TXLAxis> axes) = 0; // empty: both axes
    virtual void LineSizeChanged(TXLAxis axis, bool client, int index) = 0;
    virtual void SectorChanged(TXLSector sector, const TXLRect &rect) = 0;
    virtual void SheetDestroying() = 0;
    virtual void EditedCellChanged(TXLCell *cell) = 0;
    virtual void UnionsChanged(bool rebuild) = 0;
};

// --- Formatting ----------------------------------------------------------------------------------

// Formatting of cells and styles. A group in Props is defined by the object; a group outside it
// mirrors the value inherited from the chain (named style, then section base style).
class TXLPersistent : public TSObject {
public:
    virtual const TXLCellClass *ValueClass() const = 0;

    TXLProps Props() const { return m_props; }
    // Stores the set; every group whose membership changed is inherited again.
    void SetProps(TXLProps props);

    virtual std::int32_t GetStored(int index) const = 0;
    virtual void PutStored(int index, std::int32_t value) = 0;

    TXLLayout GetLayout() const { return TXLLayout::Decode(GetStored(kLayoutValue)); }
    void SetLayout(const TXLLayout &layout);
    THorzAlign HorzAlign() const { return GetLayout().HorzAlign; }
    TVertAlign VertAlign() const { return GetLayout().VertAlign; }
    int Indent() const { return GetLayout().Indent; }
    TWrapMode WrapMode() const { return GetLayout().WrapMode; }
    void SetHorzAlign(THorzAlign value);
    void SetVertAlign(TVertAlign value);
    void SetIndent(int value);
    void SetWrapMode(TWrapMode value);

    TColor Color() const { return DecodeColor(GetStored(kColorValue)); }
    void SetColor(TColor value);
    TXLFrame Frame() const { return TXLFrame(GetStored(kFrameValue)); }
    void SetFrame(TXLFrame value);
    TXLCellStyles Styles() const { return TXLCellStyles::FromBits(std::uint32_t(GetStored(kStylesValue))); }
    void SetStyles(TXLCellStyles value);
    // Sides whose value is non-zero; a side added gets a black line of width 1, one removed none.
    virtual TXLSides Sides() const;
    void SetSides(TXLSides sides);

    // Inline for the common case of an own font (asked once per cell written).
    const TXLFont &Font() const { return m_props.Contains(TXLProp::prFont) ? m_font : InheritedFont(); }
    void SetFont(const TXLFont &font);

    int Editor() const;
    // Outside the value class's editors: 0.
    void SetEditor(int value);
    const TXLEditorClass *GetEditorClass() const;
    // Raises EXLGridError "Unregistered cell editor!" for an editor the value class lacks.
    void SetEditorClass(const TXLEditorClass *editorClass);
    QString Format() const;
    void SetFormat(const QString &value);
    // The part of Format before the first "|".
    QString DisplayFormat() const;

    // The first object of the chain that defines group.
    virtual const TXLPersistent *FindPropOwner(TXLProp group) const;
    // Copies a group (with a detail mask) from source.
    virtual void AssignProp(const TXLPersistent &source, TXLProp group, int mask);
    // Copies group from its owner, without recording it as own.
    void InheritProp(TXLProp group, int mask);
    // Empties Props, then copies all ten groups.
    void Assign(const TXLPersistent &source);

protected:
    // Font without an own font group: the object's own for styles, else the chain's.
    const TXLFont &InheritedFont() const;
    // Records group as own (unless inheriting) and reports the change.
    void GroupChanged(TXLProp group, int detail);
    virtual void NotifyChanged(TXLProp, int) {}
    // SetProps changed the set (NotifyChanged follows only for groups inherited again).
    virtual void PropsReplaced() {}
    bool Inheriting() const { return m_inheriting; }
    void SetPropsRaw(TXLProps props) { m_props = props; }
    void SetOwnFont(const TXLFont &font) { m_font = font; }
    void SetOwnControl(int editor, const QString &format) { m_editor = editor; m_format = format; }
    int OwnEditor() const { return m_editor; }
    const QString &OwnFormat() const { return m_format; }
    // Where the object itself holds the font (styles always do).
    virtual bool OwnsFont() const { return m_props.Contains(TXLProp::prFont); }
    virtual bool OwnsControl() const { return m_props.Contains(TXLProp::prControl); }
    // Styles carry a value class of their own; their setters store even an unchanged value.
    virtual bool CarriesValueClass() const { return false; }

private:
    TXLProps m_props;
    TXLFont m_font;
    int m_editor = 0;
    QString m_format;
    bool m_inheriting = false;
};

// A style keeps the twelve values, its value class and format in itself.
class TXLProStyle : public TXLPersistent {
    friend class TXLStyleIO;

public:
    TXLProStyle();
    const TXLCellClass *ValueClass() const override { return m_class; }
    // Also resets Editor and Format to the class's first.
    void SetValueClass(const TXLCellClass *valueClass);
    std::int32_t GetStored(int index) const override { return m_values[size_t(index)]; }
    void PutStored(int index, std::int32_t value) override;
    void AssignProp(const TXLPersistent &source, TXLProp group, int mask) override;

protected:
    bool OwnsFont() const override { return true; }
    bool OwnsControl() const override { return true; }
    bool CarriesValueClass() const override { return true; }
    std::array<std::int32_t, kStoredValues> m_values{};
    const TXLCellClass *m_class;
};

// The style of one or more sections of a sheet: all ten groups defined.
class TXLBaseStyle : public TXLProStyle {
public:
    TXLBaseStyle(TXLSheet *sheet, bool client);
    TColor ErrorColor() const { return m_errorColor; }
    void SetErrorColor(TColor value);
    TColor LinesColor() const { return m_linesColor; }
    void SetLinesColor(TColor value);
    bool IsClient() const { return m_client; }

protected:
    void NotifyChanged(TXLProp group, int detail) override;

private:
    friend class TXLSheet;
    friend class TXLStyleIO;
    TXLSheet *m_sheet;
    bool m_client;
    TColor m_errorColor = clRed;
    TColor m_linesColor;
};

// A named style of a styler.
class TXLStyle : public TXLProStyle {
public:
    explicit TXLStyle(TXLStyler *styler) : m_styler(styler) {}
    TXLStyler *Styler() const { return m_styler; }
    const QString &Alias() const { return m_alias; }
    // Raises EXLGridError "Style named … already exists!" for an alias of another style.
    void SetAlias(const QString &alias);

protected:
    void NotifyChanged(TXLProp group, int detail) override;

private:
    friend class TXLStyler;
    friend class TXLStyleIO;
    TXLStyler *m_styler;
    QString m_alias;
};

// Named styles shared by sheets, in order (cells refer to them by position in the stream). Its
// component stream holds the binary property "Styles" when there are styles.
class TXLStyler : public TObject, public IDefinesProperties {
    KV_CLASS(TXLStyler)
public:
    TXLStyler();
    ~TXLStyler();
    // The component name under which sheets refer to the styler in their streams.
    const QString &Name() const { return m_name; }
    void SetName(const QString &name) { m_name = name; }
    // The styler of that component name (case-insensitive) made last and still alive, or nullptr.
    static TXLStyler *FindByName(const QString &name);
    TXLStyler(const TXLStyler &) = delete;
    TXLStyler &operator=(const TXLStyler &) = delete;

    int Count() const { return int(m_styles.size()); }
    TXLStyle *Style(int index) const;
    int IndexOf(const TXLStyle *style) const;
    TXLStyle *Find(const QString &alias) const;
    // A new style at the end with the given alias (which must be unused).
    TXLStyle *Add(const QString &alias);
    // Detaches the style from every cell of every sheet, then frees it.
    void Delete(int index);
    const std::vector<TXLSheet *> &Sheets() const { return m_sheets; }
    bool Modified() const { return m_modified; }
    void SetModified(bool value);

    // The "Styles" block: int32 Count, then Count style records (nothing at all for no styles).
    QByteArray WriteStyles() const;
    // Replaces the styles; raises EXLGridError on damage or a duplicate alias (styles read so far stay).
    void ReadStyles(const QByteArray &data);
    void DefineProperties(TFiler &filer) override;

    std::function<void(TXLStyler *)> OnChange;
    std::function<void(TXLStyler *)> OnModified;

private:
    friend class TXLStyle;
    friend class TXLSheet;
    void Changed();
    std::vector<std::unique_ptr<TXLStyle>> m_styles;
    std::vector<TXLSheet *> m_sheets;
    bool m_modified = false;
    QString m_name;
};

// --- Values and cells ----------------------------------------------------------------------------

// A value-holding element with a cached display text; accessors convert through a variant.
class TXLValue : public TXLPersistent {
public:
    virtual QVariant GetValue() const { return QVariant(); }
    // Raises the variant conversion error of XLVariant.h when value does not convert.
    virtual void SetValue(const QVariant &) {}

    virtual double AsFloat() const;
    virtual double AsDateTime() const;
    virtual std::int32_t AsInteger() const;
    virtual QString AsString() const;
    virtual bool AsBoolean() const;
    virtual std::int64_t AsCurrencyRaw() const;
    virtual void SetAsFloat(double value);
    virtual void SetAsDateTime(double value);
    virtual void SetAsInteger(std::int32_t value);
    virtual void SetAsString(const QString &value);
    // SetAsString for a text the caller gives away: value may be left holding the text replaced,
    // so that a writer's string moves into the cell and the old one leaves with it.
    virtual void TakeAsString(QString &value) { SetAsString(value); }
    virtual void SetAsBoolean(bool value);
    virtual void SetAsCurrencyRaw(std::int64_t value);

    // Cached display text, rebuilt when stale.
    const QString &DisplayText() const;
    bool TextStale() const { return m_textStale; }

protected:
    virtual QString GetText() const { return QString(); }
    void MarkTextStale() { m_textStale = true; }

private:
    mutable QString m_text;
    mutable bool m_textStale = true;
};

class TXLRow;
class TXLUnion;

// One stored cell; the typed values descend from it.
class TXLCell : public TXLValue {
public:
    TXLCell() = default;
    ~TXLCell() override;

    const TXLCellClass *ValueClass() const override { return &CellClass(); }
    virtual const TXLCellClass &CellClass() const = 0;

    int Col() const { return m_col; }
    int Row() const;
    TXLSection *Section() const;
    TXLSheet *Sheet() const;
    // The union rectangle for a master cell, else the 1 × 1 rectangle (section coordinates).
    TXLRect GetRect() const;
    TXLPoint SheetPos() const;
    int Width() const { return GetRect().Width(); }
    int Height() const { return GetRect().Height(); }
    // Merges or splits: the rectangle from this cell, clipped to the section.
    void SetWidth(int value);
    void SetHeight(int value);
    QString Hint() const;
    void SetHint(const QString &value);
    // Colour, font and horizontal alignment as own groups, with one repaint request and one
    // change notice for the three.
    void SetLook(const TXLCellLook &look);
    TXLStyle *Style() const { return m_style; }
    // Raises EXLGridError "Cannot use Style from disconnected Styler!" for a style of another styler.
    void SetStyle(TXLStyle *style);
    bool IsMaster() const { return m_union != nullptr; }
    QString GetNamePath() const;
    // The grid's in-place editor is bound to this cell: painting leaves its content to the editor.
    bool Editing() const { return m_editing; }
    void SetEditing(bool value) { m_editing = value; }
    // The cell asked the views to redraw it and has not been painted since: further changes ask
    // no more. Painting the cell clears it.
    bool Invalidated() const { return m_invalidated; }
    void Painted() const { m_invalidated = false; }
    // A cell in an error state shows its text in the base style's ErrorColor.
    bool ErrorState() const { return m_error; }
    void SetErrorState(bool value);

    std::int32_t GetStored(int index) const override;
    void PutStored(int index, std::int32_t value) override;
    TXLSides Sides() const override;
    const TXLPersistent *FindPropOwner(TXLProp group) const override;
    void AssignProp(const TXLPersistent &source, TXLProp group, int mask) override;

    virtual void Click() {}
    virtual void DblClick() {}
    virtual void KeyPress(QChar &) {}
    // Text cells: text width + Indent + 2 by text height + 2 in their font (0 × 0 for no text).
    virtual QSize GetContentSize(const QFont &baseFont) const;
    // Draws the content into rect (the content rectangle) with the painter's font, at zoom percent.
    virtual void Draw(QPainter &painter, const QRect &rect, int zoom) const;
    // Asks the processor for the storage of the cell's value (see TXLSection::PrefetchAhead).
    virtual void PrefetchValue() const {}

    // The value payload of the grid stream.
    virtual void WritePayload(TXLWriter &stream) const = 0;
    virtual void ReadPayload(TXLReader &stream) = 0;

    void WriteRecord(TXLWriter &stream) const;
    // Reads the cell record (formatting, hint, style index, payload).
    void ReadRecord(TXLReader &stream);
    // Style index read from the stream, resolved when the sheet has finished loading.
    int PendingStyleIndex() const { return m_pendingStyle; }

protected:
    // Sets a new value: text stale, group prValue, views and events told.
    void ValueChanged();
    // Every change but of the value gives the cell's row a new version.
    void NotifyChanged(TXLProp group, int detail) override;
    void PropsReplaced() override;

private:
    friend class TXLSection;
    friend class TXLUnion;
    friend class TXLSheet;
    TXLRow *m_row = nullptr;
    int m_col = 0;
    TXLStyle *m_style = nullptr;
    TXLUnion *m_union = nullptr; // the union this cell is master of
    int m_pendingStyle = -1;
    bool m_editing = false;
    mutable bool m_invalidated = false;
    bool m_error = false;
};

class TXLRow : public TObjectSList {
public:
    TXLRow(TXLSection *section, int index) : m_section(section), m_index(index) {}
    ~TXLRow() override { TXLRow::Clear(); }
    int Index() const { return m_index; }
    TXLSection *Section() const { return m_section; }
    TXLCell *Cell(int col) const { return static_cast<TXLCell *>(Object(col)); }
    void Clear() override;

private:
    friend class TXLSection;
    TXLSection *m_section;
    int m_index;
};

class TXLUnion {
public:
    TXLUnion(TXLSection *section, const TXLRect &rect) : m_section(section), m_rect(rect) {}
    ~TXLUnion();
    const TXLRect &Rect() const { return m_rect; }
    TXLCell *Master() const { return m_master; }

private:
    friend class TXLSection;
    friend class TXLCell;
    TXLSection *m_section;
    TXLRect m_rect;
    TXLCell *m_master = nullptr;
};

// One of the sheet's four areas: rows of cells, unions, hints and eight property lists.
class TXLSection : public TListSList {
public:
    static constexpr int PropertyLists = 8;

    TXLSection(TXLSheet *sheet, TXLSector sector);
    ~TXLSection() override;

    TXLSector Sector() const { return m_sector; }
    TXLSheet *Sheet() const { return m_sheet; }
    TXLBaseStyle *BaseStyle() const;
    int ColCount() const;
    int RowCount() const;
    TXLRow *Row(int index) const { return static_cast<TXLRow *>(List(index)); }

    // Frees rows and cells, clears the property lists, the hints and the unions.
    void Clear() override;
    TXLCell *FindCell(int col, int row) const;
    // For a writer going down the rows, called once per row written: asks the processor for what
    // the rows ahead of row will be read through (row objects, their blocks, the cells, the cells'
    // values, the colour and layout lines), each level a few rows after the level it is reached
    // through, so that their cache misses overlap the writer's work instead of stalling it.
    void PrefetchAhead(int row) const;
    // The cell at a position (the union's top-left inside a union), created when absent and create.
    TXLCell *GetCell(int col, int row, bool create);
    // Makes a position hold a cell of valueClass (converting a stored cell); returns the cell.
    TXLCell *PutCell(int col, int row, const TXLCellClass *valueClass);
    void DeleteCell(TXLCell *cell);
    // Frees every stored cell inside rect.
    void ClearCells(const TXLRect &rect);

    const std::vector<std::unique_ptr<TXLUnion>> &Unions() const { return m_unions; }
    // The last union holding point; with includeTopLeft false one whose top-left is point is skipped.
    TXLUnion *FindUnionAt(TXLPoint point, bool includeTopLeft) const;
    // One union over rect (clipped; unions it meets are removed first); a single cell does nothing.
    void Merge(TXLRect rect);
    // Sets (or, for an empty or 1 × 1 rectangle, removes) the union of a cell.
    void SetCellRect(TXLCell *cell, TXLRect rect);
    void DeleteUnion(TXLUnion *u);
    // False when the clipped rectangle is empty.
    bool ClipToBounds(TXLRect &rect) const;
    // Normalises again every union that meets rect (after a write over rect).
    void UnifyUnions(const TXLRect &rect);
    // Cuts cells, rows and unions at and beyond a new column or row count.
    void CutCols(int count);
    void CutRows(int count);

    QString Hint(const TXLCell *cell) const { return m_hints.value(cell); }
    void SetHint(TXLCell *cell, const QString &hint);

    // The line of a stored value 4 … 11 for a row; nullptr when nothing is stored there.
    const TDefSList *ListLine(int storedIndex, int row) const;
    TListSList &PropList(int index) { return *m_lists[size_t(index)]; }
    const TListSList &PropList(int index) const { return *m_lists[size_t(index)]; }
    // A stored value (indexes 4 … 11) at a position: the line default when nothing is stored.
    std::int32_t ListValue(int storedIndex, int col, int row) const;
    // ListValue of the columns 0 … values.size() − 1 of one row, the row looked up once.
    void RowListValues(int storedIndex, int row, std::span<std::int32_t> values) const;
    // Writes a stored value 4 … 11 over rect (extended to the unions it touches).
    void SetListValue(int storedIndex, TXLRect rect, std::int32_t value);
    // Writes several stored values over rect, with one repaint request for them all.
    void SetListValues(TXLRect rect, std::initializer_list<std::pair<int, std::int32_t>> values);
    // Border value of a side of rect; uniform false when the items differ.
    std::int32_t GetBorder(const TXLRect &rect, TXLSide side, bool &uniform) const;
    void SetBorder(const TXLRect &rect, TXLSide side, std::int32_t value);
    // Sets the default of every line of lists 2 … 7 to the base style's value.
    void ApplyBaseDefaults();

    void WriteSection(TXLWriter &stream) const;
    void ReadSection(TXLReader &stream);

protected:
    void ListCreated(TSList *list, int index) override;

private:
    friend class TXLCell;
    TXLRect ExtendToUnions(TXLRect rect) const;
    void Normalise(TXLUnion *u);
    TXLUnion *AddUnion(const TXLRect &rect);
    TXLSheet *m_sheet;
    TXLSector m_sector;
    std::vector<std::unique_ptr<TXLUnion>> m_unions;
    QHash<const TXLCell *, QString> m_hints;
    std::array<std::unique_ptr<TListSList>, PropertyLists> m_lists;
};

// The line-size list of one axis and area; Count is the line count.
class TXLSizeList : public TZeroSList {};

// --- Sheet ----------------------------------------------------------------------------------------

// Its component stream holds the published properties, then the binary property "XLData".
class TXLSheet : public TObject, public IDefinesProperties {
    KV_CLASS(TXLSheet)
public:
    TXLSheet();
    ~TXLSheet();
    TXLSheet(const TXLSheet &) = delete;
    TXLSheet &operator=(const TXLSheet &) = delete;
    // Names this sheet alone among all sheets made in the process.
    std::uint64_t Serial() const { return m_serial; }

    // Cells and values, in sheet coordinates.
    TXLCell *GetCell(int col, int row);
    TXLCell *FindCell(int col, int row) const;
    TXLCell *PutCell(int col, int row, const TXLCellClass *cellClass);
    QVariant GetCellValue(int col, int row) const;
    void SetCellValue(int col, int row, const QVariant &value);
    // Value and look of one cell at once (the cell found or made once, one repaint request);
    // the cell, or nullptr outside the sheet.
    TXLCell *WriteCell(int col, int row, const QVariant &value, const TXLCellLook &look);
    // Visits the positions of rect (sheet coordinates) section by section; a union only at its
    // top-left; absent cells created with create, else skipped. The callback returns true to stop.
    int ForEachCell(const TXLRect &rect, bool create, const std::function<bool(TXLCell *)> &callback);

    // Every stored cell of every section (the callback must not add or free cells).
    void ForEachStored(const std::function<void(TXLCell *)> &callback) const;
    TXLSection *Section(TXLSector sector) const { return m_sections[size_t(sector)].get(); }
    // The section of a sheet position and the position inside it.
    TXLSection *SectionAt(int col, int row, int &sectionCol, int &sectionRow) const;
    TXLPoint ToSheet(TXLSector sector, TXLPoint sectionPos) const;

    int Count(TXLAxis axis) const;
    void SetCount(TXLAxis axis, int value);
    int TitleCount(TXLAxis axis) const;
    void SetTitleCount(TXLAxis axis, int value);
    int ColCount() const { return Count(TXLAxis::sCols); }
    int RowCount() const { return Count(TXLAxis::sRows); }
    int TitleCols() const { return TitleCount(TXLAxis::sCols); }
    int TitleRows() const { return TitleCount(TXLAxis::sRows); }
    void SetColCount(int v) { SetCount(TXLAxis::sCols, v); }
    void SetRowCount(int v) { SetCount(TXLAxis::sRows, v); }
    void SetTitleCols(int v) { SetTitleCount(TXLAxis::sCols, v); }
    void SetTitleRows(int v) { SetTitleCount(TXLAxis::sRows, v); }
    int DefSize(TXLAxis axis) const;
    void SetDefSize(TXLAxis axis, int value);
    int MaxSize(TXLAxis axis) const { return m_maxSize[size_t(axis)]; }
    void SetMaxSize(TXLAxis axis, int value);
    int ColDefWidth() const { return DefSize(TXLAxis::sCols); }
    int RowDefHeight() const { return DefSize(TXLAxis::sRows); }
    void SetColDefWidth(int v) { SetDefSize(TXLAxis::sCols, v); }
    void SetRowDefHeight(int v) { SetDefSize(TXLAxis::sRows, v); }
    int ColMaxWidth() const { return MaxSize(TXLAxis::sCols); }
    int RowMaxHeight() const { return MaxSize(TXLAxis::sRows); }
    void SetColMaxWidth(int v) { SetMaxSize(TXLAxis::sCols, v); }
    void SetRowMaxHeight(int v) { SetMaxSize(TXLAxis::sRows, v); }
    int GetLineSize(int index, TXLAxis axis) const;
    // Size −1: best fit. OnSizing may change the size; the axis maximum caps it.
    void SetLineSize(int index, TXLAxis axis, int size);
    TXLSizeList &SizeList(TXLAxis axis, bool client) { return m_sizes[size_t(axis)][client ? 1 : 0]; }
    const TXLSizeList &SizeList(TXLAxis axis, bool client) const { return m_sizes[size_t(axis)][client ? 1 : 0]; }

    TXLBaseStyle &BaseClientStyle() { return *m_baseClient; }
    TXLBaseStyle &BaseTitleStyle() { return *m_baseTitle; }
    const TXLBaseStyle &BaseClientStyle() const { return *m_baseClient; }
    const TXLBaseStyle &BaseTitleStyle() const { return *m_baseTitle; }
    TXLStyler *Styler() const { return m_styler; }
    void SetStyler(TXLStyler *styler);
    // The stream's "Styler": the styler's component name; a name no live styler has gives none.
    QString StylerName() const { return m_styler ? m_styler->Name() : QString(); }
    void SetStylerName(const QString &name) { SetStyler(name.isEmpty() ? nullptr : TXLStyler::FindByName(name)); }

    // Stored print settings and flags.
    QString Title() const { return m_title; }
    void SetTitle(const QString &v) { m_title = v; }
    int PrintLeftMargin() const { return m_margins[0]; }
    int PrintTopMargin() const { return m_margins[1]; }
    int PrintRightMargin() const { return m_margins[2]; }
    int PrintBottomMargin() const { return m_margins[3]; }
    void SetPrintLeftMargin(int v) { m_margins[0] = v; }
    void SetPrintTopMargin(int v) { m_margins[1] = v; }
    void SetPrintRightMargin(int v) { m_margins[2] = v; }
    void SetPrintBottomMargin(int v) { m_margins[3] = v; }
    bool PrintGridLines() const { return m_printGridLines; }
    void SetPrintGridLines(bool v) { m_printGridLines = v; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool v) { m_readOnly = v; }
    // The picture the client view tiles behind its cells; a change redraws the client section.
    TXLBackground *Background() const { return m_background.get(); }
    void SetBackground(const QImage &image) { m_background->Assign(image); }

    bool Modified() const { return m_modified; }
    void SetModified(bool value);
    bool Loading() const { return m_loading; }

    void BeginUpdate() { ++m_updates; }
    void EndUpdate();
    bool Updating() const { return m_updates > 0; }
    void Attach(IXLSheetUser *view);
    void Detach(IXLSheetUser *view);
    const std::vector<IXLSheetUser *> &Views() const { return m_views; }
    void InvalidateRect(TXLSector sector, const TXLRect &rect, bool borders = false);
    void InvalidateSector(TXLSector sector);
    void NotifyViews(const std::function<void(IXLSheetUser *)> &call) const;

    // Re-reads the printer's resolution and page through the printer port.
    void UpdatePrintMetrics();
    int PrintResolution() const { return m_printDpi; }
    QSize PrintPage() const { return m_printPage; } // in 96-dpi units
    // Break indexes of an axis: each page's first line, then the line count.
    std::vector<int> PrintBreaks(TXLAxis axis) const;
    int GetPrintPageCount() const;

    // The "XLData" block.
    QByteArray WriteData();
    // Replaces the sheet's content; raises EXLGridError for a foreign or damaged block (the sheet
    // keeps what was read up to the damage); Modified is false afterwards in every case.
    void ReadData(const QByteArray &data);
    void DefineProperties(TFiler &filer) override;
    // Writes the sheet's component stream (published properties and "XLData") to the file.
    void SaveToFile(const QString &fileName);

    std::function<void(TXLSheet *, TXLAxis, int, int &)> OnSizing;
    std::function<void(TXLSheet *)> OnModified;
    std::function<void(TXLSheet *, TXLPoint)> OnCellClick;
    std::function<void(TXLSheet *, TXLPoint)> OnCellDblClick;
    std::function<void(TXLSheet *)> OnStylerChanged;
    std::function<void(TXLSheet *, TXLPoint, QString &)> OnGetCellHint;
    std::function<void(TXLSheet *, TXLPoint)> OnCellChanged;

    // The hint at a section position, asking OnGetCellHint for csExtHint positions without one.
    QString CellHint(TXLSector sector, int col, int row);

private:
    friend class TXLStyler;
    int BestFit(int index, TXLAxis axis);
    void ResolvePendingStyles();
    void DropStyles();
    std::array<std::array<TXLSizeList, 2>, 2> m_sizes; // [axis][title, client]
    std::array<int, 2> m_maxSize{0, 0};
    QString m_title;
    std::array<int, 4> m_margins{0, 0, 0, 0};
    bool m_printGridLines = false;
    bool m_readOnly = false;
    std::unique_ptr<TXLBackground> m_background = std::make_unique<TXLBackground>();
    std::array<std::unique_ptr<TXLSection>, 4> m_sections;
    std::unique_ptr<TXLBaseStyle> m_baseClient;
    std::unique_ptr<TXLBaseStyle> m_baseTitle;
    TXLStyler *m_styler = nullptr;
    bool m_modified = false;
    bool m_loading = false;
    bool m_destroying = false;
    int m_updates = 0;
    std::vector<IXLSheetUser *> m_views;
    std::uint64_t m_serial = NewListStamp();
    int m_printDpi = 600;
    QSize m_printPage{748, 1079};
};

} // namespace kv
