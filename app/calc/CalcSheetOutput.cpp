// The rows of a calculation written into the element list's sheet: titles, the row kinds with
// their marks, amounts, names, frequencies and times or costs, colours, and the hiding of tasks
// without time (unit UCalcModel).

#include "app/calc/UCalcModel.h"

#include "app/components/grid/XLCells.h"
#include "app/shell/StdFunctions.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace kv::calc {

namespace {

// Columns 0 to 16: owner mark, ID, amount, unit, name, work type, time or cost, frequency, then
// the nine period columns from 8 on. The per-row arrays are sized with this constant, and the code
// below uses the column numbers as literals, so moving a column means changing both.
constexpr int kColumns = 17;
constexpr int kNameColumn = 4;
constexpr std::int32_t kNormal = 0, kBold = 1, kItalic = 2;

// Red sits in the lowest byte and blue in the third: rgb(232, 236, 179) gives 0xB3ECE8.
constexpr TColor rgb(int R, int G, int B) { return TColor(R | (G << 8) | (B << 16)); }
constexpr TColor kGray = rgb(128, 128, 128);
constexpr TColor kHighlight = rgb(232, 236, 179);

// The period type shown in the columns 8 to 16.
constexpr std::array<TPeriodType, 9> kPeriodColumns = {
    TPeriodType::ptPeriod1, TPeriodType::ptPeriod1Trim, TPeriodType::ptPeriod2,
    TPeriodType::ptPeriod2Trim, TPeriodType::ptPeriod3, TPeriodType::ptPeriod3Trim,
    TPeriodType::ptPeriodic1, TPeriodType::ptPeriodic2, TPeriodType::ptSpring};

// Alternating along the section order; other object types nearly white.
TColor backgroundOf(TObjectType Type)
{
    switch (Type) {
    case TObjectType::otFloor:
    case TObjectType::otWall:
    case TObjectType::otWindow:
    case TObjectType::otOutdoor:
        return rgb(240, 240, 240);
    case TObjectType::otInventory:
    case TObjectType::otCeiling:
    case TObjectType::otSuppTime:
        return rgb(252, 252, 252);
    default:
        return rgb(254, 254, 254);
    }
}

// Gives a method row its text for the amount column. Values that name no single method of a period
// give an empty text, and the cell then stays blank.
QString modelFloorTag(TModelFloorType Type)
{
    const int v = Ord(Type);
    // Values 2 to 19 are three periods of six kinds each. For v = 9, (9 - 2) / 6 + 1 is period 2
    // and (9 - 2) % 6 is kind 1, so the tag reads "[P2: Normal-2]". The order of the kinds must
    // therefore follow the order of the enumeration.
    if (v >= 2 && v <= 19) {
        // The table is static and built once, so it holds untranslated keys; the translation
        // happens at each use and follows the language in force then.
        static const char *const kinds[] = {KV_TR_NOOP("Normal-1"),   KV_TR_NOOP("Normal-2"), KV_TR_NOOP("Thorough-1"),
                                            KV_TR_NOOP("Thorough-2"), KV_TR_NOOP("Trim-1"),   KV_TR_NOOP("Trim-2")};
        return ResourceString("[P%1: %2]").arg((v - 2) / 6 + 1).arg(ResourceString(kinds[(v - 2) % 6]));
    }
    switch (v) {
    case 20: return ResourceString("[Per1: method-1]");
    case 21: return ResourceString("[Per1: method-2]");
    case 22: return ResourceString("[Per2: method-1]");
    case 23: return ResourceString("[Per2: method-2]");
    case 24: return ResourceString("[Spring: method-1]");
    case 25: return ResourceString("[Spring: method-2]");
    default: return QString();
    }
}

// The result of GetCell is dereferenced unchecked, so Col and Row must name a place for which the
// sheet returns a cell. Row -1 is used too, for the titles.
TXLCell &cellAt(TXLSheet &Sheet, int Col, int Row) { return *Sheet.GetCell(Col, Row); }

const QString kNoText;

} // namespace

// What the row operations leave in one cell while WriteToSheet runs; it goes to the sheet once
// the row is done, and only what differs from the cell is written. Which values are set is one
// set of bits. The strings stay when the bits are cleared: a text moves into its cell and the
// cell's old text comes back, to go with the next text; an empty text is a bit of its own, so
// that emptying a cell touches no string.
struct TPendingCell {
    // The eight flags fill the byte completely; a further flag needs a wider type here, in Set and
    // in the casts that narrow to std::uint8_t.
    enum : std::uint8_t {
        kText = 1, kHint = 2, kStyle = 4, kFontColor = 8, kColor = 16, kLayout = 32, kAlign = 64,
        kEmpty = 128 // with kText: the text is empty, whatever Text holds
    };
    // The one guide to which of the values below count. A value without its bit is a leftover of
    // an earlier row and must not be read.
    std::uint8_t Set = 0;
    THorzAlign Align = THorzAlign::haLeft;
    std::int32_t Style = 0;
    TColor FontColor = 0;
    TColor Color = 0;
    std::int32_t Layout = 0; // as stored
    QString Text;
    QString Hint;
};

// A stored layout with another horizontal alignment (value as TXLLayout::Encode gives it).
constexpr std::int32_t withHorzAlign(std::int32_t Layout, THorzAlign Align)
{
    // The horizontal alignment occupies bits 16 to 19. They are cleared and refilled while the
    // other bits stay: alignment 2 turns 0x00010005 into 0x00020005. An ordinal above 15 would
    // spill into the neighbouring bits.
    return std::int32_t((std::uint32_t(Layout) & ~(0xFu << 16)) | std::uint32_t(Align) << 16);
}

// What the writer left in the rows of one sheet: for each row the versions of its cells' row
// and of its colour and layout lines when the writer last saw them, and the formatting they then
// held. While the versions stand, nothing has changed the row since, and a pending row is
// compared with that formatting instead of being read from the sheet.
struct TSheetMemo {
    // Intern hashes the raw bytes of whole rows of these, so the struct must have no padding: a
    // field that leaves a gap would give equal formats different hashes, and they would be stored
    // again and again.
    struct TCellFormat {
        std::int32_t Color = 0, Layout = 0; // as stored
        std::int32_t Style = 0;
        TColor FontColor = 0;
        std::int32_t Flags = 0; // kOwnFont, kHasHint, kPlainText
        bool operator==(const TCellFormat &) const = default;
    };
    // kPlainText: the cell is a plain text cell (its class cannot change without a new version).
    static constexpr std::int32_t kOwnFont = 1, kHasHint = 2, kPlainText = 4;
    using TRowFormat = std::array<TCellFormat, kColumns>;
    // Format decides whether the stamp counts: while it is 0 the three versions mean nothing. A
    // newly grown entry therefore starts as an unknown row without further setup.
    struct TRowStamp {
        std::uint64_t Cells = 0, Colors = 0, Layouts = 0; // 0: no line
        std::uint32_t Format = 0;                         // 1 + index into Formats; 0 none
    };
    // Rows mostly share a handful of formats; past this many the memo starts over.
    static constexpr std::size_t kMaxFormats = 4096;

    // Also used with zeros to drop what is known. Because Rows is emptied, no row is then taken as
    // known, whichever sheet is written next.
    void Reset(std::uint64_t ForSheet, std::int32_t Color, std::int32_t Layout)
    {
        Sheet = ForSheet;
        BaseColor = Color;
        BaseLayout = Layout;
        Rows.clear();
        Formats.clear();
        FormatIndex.clear();
    }
    // Returns the number of an equal format already stored, or stores this one. Formats with the
    // same hash are still compared in full, so a collision costs a comparison but cannot mix two
    // formats up.
    std::uint32_t Intern(const TRowFormat &Format)
    {
        const std::size_t hash = qHashBits(Format.data(), sizeof(TRowFormat));
        for (auto [it, end] = FormatIndex.equal_range(hash); it != end; ++it)
            if (Formats[it->second - 1] == Format)
                return it->second;
        Formats.push_back(Format);
        // Taken after the push, so the first format gets number 1 and 0 stays free to mean "none".
        // Readers subtract 1 to index Formats.
        const auto index = std::uint32_t(Formats.size());
        FormatIndex.emplace(hash, index);
        return index;
    }
    // Row must not be negative; Flush returns before it gets here with -1. The reference holds
    // until a later call makes Rows grow.
    TRowStamp &At(int Row)
    {
        if (std::size_t(Row) >= Rows.size())
            Rows.resize(std::size_t(Row) + 1);
        return Rows[std::size_t(Row)];
    }

    std::uint64_t Sheet = 0; // TXLSheet::Serial
    // Lines not stored read the base style's values.
    std::int32_t BaseColor = 0, BaseLayout = 0;
    std::vector<TRowStamp> Rows;
    std::vector<TRowFormat> Formats;
    std::unordered_multimap<std::size_t, std::uint32_t> FormatIndex;
};

// Defined here because TSheetMemo is complete at this point, so that its containers are destroyed
// with it. Code that knows the type by its forward declaration alone can still own a memo through
// this deleter.
void TSheetMemoDeleter::operator()(TSheetMemo *Memo) const { delete Memo; }

// Lives on the stack of WriteToSheet for one write and is reached by the row methods through
// m_sheetRow. The cells are reused from row to row, which keeps their string buffers in
// circulation.
struct TSheetRow {
    int Row = -1; // the sheet row pending; -1 none
    std::array<TPendingCell, kColumns> Cells;
    // The layouts of client row 0 when the write began (a section header: never written over), as
    // stored.
    std::array<std::int32_t, kColumns> Row0Layouts{};
    // The columns whose period the model highlights.
    std::array<bool, kColumns> Lit{};
    // The client section when it has no merged cells: a cell is then found at its own position.
    TXLSection *Unmerged = nullptr;
    // With Unmerged: what the writer left in its rows.
    TSheetMemo *Memo = nullptr;
    // The periods that make up the shown trim rounds of period 1, 2 and 3; the selection stays
    // as it is while the rows are written.
    std::array<std::vector<std::size_t>, 3> TrimPeriods;
    // The short names of the work types met in this write, each translated once.
    std::vector<std::optional<QString>> WorkTypeNames;
};

namespace {

// The row operations' access to the cells: through the pending row when it is the row written,
// straight into the sheet otherwise.
class TCellWriter {
public:
    // Pending may be null; every operation then goes straight to the sheet. The writer owns
    // neither object, so it is cheap enough to be made anew in each row method.
    TCellWriter(TXLSheet &Sheet, TSheetRow *Pending) : m_sheet(Sheet), m_pending(Pending) {}

    // By value: most texts are made for the call and are moved on, not shared again.
    void Text(int Col, int Row, QString Value)
    {
        // The last text for a cell wins. PrepareSheetRow leaves kText and kEmpty set (129); a text
        // written afterwards clears kEmpty (leaving 1), otherwise Flush would still empty the
        // cell.
        if (TPendingCell *p = pending(Col, Row)) {
            p->Text = std::move(Value);
            p->Set = std::uint8_t((p->Set | TPendingCell::kText) & ~TPendingCell::kEmpty);
        } else {
            cellAt(m_sheet, Col, Row).SetAsString(Value);
        }
    }
    void Color(int Col, int Row, TColor Value)
    {
        if (TPendingCell *p = pending(Col, Row)) {
            p->Color = Value;
            p->Set |= TPendingCell::kColor;
        } else
            cellAt(m_sheet, Col, Row).SetColor(Value);
    }
    void Align(int Col, int Row, THorzAlign Value)
    {
        // The alignment is kept apart from the layout and merged by Flush, so setting it needs no
        // read of the cell's present layout.
        if (TPendingCell *p = pending(Col, Row)) {
            p->Align = Value;
            p->Set |= TPendingCell::kAlign;
        } else
            cellAt(m_sheet, Col, Row).SetHorzAlign(Value);
    }
    void Hint(int Col, int Row, const QString &Value)
    {
        if (TPendingCell *p = pending(Col, Row)) {
            p->Hint = Value;
            p->Set |= TPendingCell::kHint;
        } else {
            cellAt(m_sheet, Col, Row).SetHint(Value);
        }
    }
    // The layout of the cell in the same column of client row 0.
    void LayoutOfRow0(int Col, int Row)
    {
        // A whole layout replaces any alignment set before it, hence the clearing of kAlign.
        // Callers must copy the layout first and align afterwards, or their alignment is lost; the
        // direct path behaves the same way.
        if (TPendingCell *p = pending(Col, Row)) {
            p->Layout = m_pending->Row0Layouts[std::size_t(Col)];
            p->Set = std::uint8_t((p->Set | TPendingCell::kLayout) & ~TPendingCell::kAlign);
        } else {
            cellAt(m_sheet, Col, Row).SetLayout(cellAt(m_sheet, Col, 0).GetLayout());
        }
    }
    void Font(int Col, int Row, std::int32_t Style, TColor Color)
    {
        if (TPendingCell *p = pending(Col, Row)) {
            p->Style = Style;
            p->FontColor = Color;
            p->Set |= TPendingCell::kStyle | TPendingCell::kFontColor;
        } else {
            setFont(cellAt(m_sheet, Col, Row), Style, Color);
        }
    }
    void Style(int Col, int Row, std::int32_t Style)
    {
        if (TPendingCell *p = pending(Col, Row)) {
            p->Style = Style;
            p->Set |= TPendingCell::kStyle;
        } else {
            // The sheet takes a font as a whole, so the colour is read back and passed along
            // unchanged. In the pending row the missing colour bit says the same.
            TXLCell &cell = cellAt(m_sheet, Col, Row);
            setFont(cell, Style, cell.Font().Color);
        }
    }
    // The font the cell has, with what is pending.
    TXLFont FontOf(int Col, int Row)
    {
        // The cell itself does not yet show what the row operations have set, since that is
        // written at the end of the row. The pending style and colour are laid over its font, so
        // that a text is measured in the font it will be drawn with.
        TXLCell *found = m_pending && m_pending->Unmerged ? m_pending->Unmerged->FindCell(Col, Row) : nullptr;
        TXLFont font = (found ? *found : cellAt(m_sheet, Col, Row)).Font();
        if (TPendingCell *p = pending(Col, Row)) {
            if (p->Set & TPendingCell::kStyle)
                font.Style = p->Style;
            if (p->Set & TPendingCell::kFontColor)
                font.Color = p->FontColor;
        }
        return font;
    }

    // Moves the pending row into the sheet. A row known from the last write takes the short path;
    // otherwise each cell is compared and changed value by value and the outcome is recorded for
    // the next write.
    static void Flush(TXLSheet &Sheet, TSheetRow &Pending)
    {
        if (Pending.Row < 0)
            return;
        TXLSection *const section = Pending.Unmerged;
        TSheetMemo *const memo = section ? Pending.Memo : nullptr;
        // When the short path declines it has not touched the pending bits, so the full path below
        // still finds everything that was set.
        if (memo && FlushKnownRow(*section, *memo, Pending))
            return;
        // Without merged cells a cell's colour and layout are the section's values at its place:
        // read for the whole row, they are compared without asking each cell's chain. A cell's
        // change touches its own place only.
        std::array<std::int32_t, kColumns> colors{}, layouts{};
        // The row's cells, read at once; one made here is the only one made at its place.
        std::array<TSList::TItem, kColumns> cells{};
        // These reads come before any cell of the row is changed. A place without a cell stays
        // null in cells and is fetched through cellAt in the loop.
        if (section) {
            section->RowListValues(kColorValue, Pending.Row, colors);
            section->RowListValues(kLayoutValue, Pending.Row, layouts);
            if (const TXLRow *line = section->Row(Pending.Row))
                line->GetItems(cells);
        }
        for (int c = 0; c < kColumns; ++c) {
            TPendingCell &p = Pending.Cells[std::size_t(c)];
            TXLCell *found = static_cast<TXLCell *>(reinterpret_cast<TSObject *>(cells[std::size_t(c)]));
            TXLCell &cell = found ? *found : cellAt(Sheet, c, Pending.Row);
            // With a section, any index other than kColorValue yields the layout, so this may be
            // asked for these two values alone.
            const auto stored = [&](int Index) {
                return section ? (Index == kColorValue ? colors : layouts)[std::size_t(c)] : cell.GetStored(Index);
            };
            const unsigned set = p.Set;
            // Cleared through the reference while the local copy steers this cell: the next row
            // starts with nothing set, and the values and strings stay behind for reuse.
            p.Set = 0;
            if ((set & TPendingCell::kColor) && stored(kColorValue) != p.Color)
                cell.SetColor(p.Color);
            if (set & (TPendingCell::kStyle | TPendingCell::kFontColor)) {
                // SetFont needs both halves, so a style or colour that is not pending is filled in
                // from the present font.
                const TXLFont &font = cell.Font();
                setFont(cell, set & TPendingCell::kStyle ? p.Style : font.Style,
                        set & TPendingCell::kFontColor ? p.FontColor : font.Color);
            }
            if (set & (TPendingCell::kLayout | TPendingCell::kAlign)) {
                const std::int32_t now = stored(kLayoutValue);
                // With an alignment alone the stored value goes through Decode and Encode first,
                // because withHorzAlign works on the bits as Encode arranges them. A full pending
                // layout was encoded when row 0 was read.
                std::int32_t layout = set & TPendingCell::kLayout ? p.Layout : TXLLayout::Decode(now).Encode();
                if (set & TPendingCell::kAlign)
                    layout = withHorzAlign(layout, p.Align);
                if (layout != now)
                    cell.SetLayout(TXLLayout::Decode(layout));
            }
            // Tested before kText, since an emptied cell carries both bits and p.Text may still
            // hold the text of an earlier row.
            if (set & TPendingCell::kEmpty)
                cell.SetAsString(kNoText);
            else if (set & TPendingCell::kText)
                cell.TakeAsString(p.Text);
            // PrepareSheetRow asks for an empty hint in every row. It is passed on just where the
            // cell has a hint to remove, which spares the other cells a change.
            if ((set & TPendingCell::kHint) && (!p.Hint.isEmpty() || cell.Props().Contains(TXLProp::prHint)))
                cell.SetHint(p.Hint);
        }
        // Must follow the cell changes: they can raise the versions, and a stamp taken earlier
        // would no longer match at the next write.
        if (memo)
            Remember(*section, *memo, Pending.Row);
        // Ends the pending state: a second Flush does nothing, and an operation on this row from
        // now on goes to the sheet directly.
        Pending.Row = -1;
    }

private:
    // A missing line counts as version 0, the same value Remember stores for it, so a row without
    // colour or layout lines can still be recognised as unchanged.
    static std::uint64_t versionOf(const TSList *Line) { return Line ? Line->Version() : 0; }

    // Whether the pending formatting of the row leaves Now as it is, as Flush would apply it.
    static bool keepsFormat(const TSheetRow &Pending, const TSheetMemo::TRowFormat &Now)
    {
        // The comparisons mirror those in Flush step by step. A change to how Flush applies a
        // value must be made here as well, or the short path would skip formatting that the full
        // path writes.
        for (int c = 0; c < kColumns; ++c) {
            const TPendingCell &p = Pending.Cells[std::size_t(c)];
            const TSheetMemo::TCellFormat &now = Now[std::size_t(c)];
            const unsigned set = p.Set;
            if ((set & TPendingCell::kColor) && now.Color != p.Color)
                return false;
            if (set & (TPendingCell::kStyle | TPendingCell::kFontColor)) {
                // A cell that merely inherits a matching font does not pass: setFont would give it
                // a font of its own, which is a change.
                if (!(now.Flags & TSheetMemo::kOwnFont) || ((set & TPendingCell::kStyle) && now.Style != p.Style) ||
                    ((set & TPendingCell::kFontColor) && now.FontColor != p.FontColor))
                    return false;
            }
            if (set & (TPendingCell::kLayout | TPendingCell::kAlign)) {
                std::int32_t layout = set & TPendingCell::kLayout ? p.Layout : TXLLayout::Decode(now.Layout).Encode();
                if (set & TPendingCell::kAlign)
                    layout = withHorzAlign(layout, p.Align);
                if (layout != now.Layout)
                    return false;
            }
            // An empty hint over an existing one is a removal and needs the full path. A hint with
            // text does not stop the short path, which writes hints itself.
            if ((set & TPendingCell::kHint) && p.Hint.isEmpty() && (now.Flags & TSheetMemo::kHasHint))
                return false;
        }
        return true;
    }

    // A row unchanged since the writer last left it, whose pending formatting keeps it as it is:
    // only its texts and hints are written.
    static bool FlushKnownRow(TXLSection &Section, TSheetMemo &Memo, TSheetRow &Pending)
    {
        const int row = Pending.Row;
        if (std::size_t(row) >= Memo.Rows.size())
            return false;
        const TSheetMemo::TRowStamp &stamp = Memo.Rows[std::size_t(row)];
        const TXLRow *line = Section.Row(row);
        // Format is tested first because it guards the index in the last condition: 0 would wrap
        // below the start of Formats. The version checks come before keepsFormat, since the
        // remembered format says nothing about a row that has changed since.
        if (!stamp.Format || !line || stamp.Cells != line->Version() ||
            stamp.Colors != versionOf(Section.ListLine(kColorValue, row)) ||
            stamp.Layouts != versionOf(Section.ListLine(kLayoutValue, row)) ||
            !keepsFormat(Pending, Memo.Formats[stamp.Format - 1]))
            return false;
        const TSheetMemo::TRowFormat &format = Memo.Formats[stamp.Format - 1];
        std::array<TSList::TItem, kColumns> cells{};
        line->GetItems(cells);
        for (int c = 0; c < kColumns; ++c) {
            TPendingCell &p = Pending.Cells[std::size_t(c)];
            // Used below without a null check. Remember gives a row a format just when all 17
            // cells exist, and the unchanged row version tested above means that they are still
            // there.
            TXLCell *cell = static_cast<TXLCell *>(reinterpret_cast<TSObject *>(cells[std::size_t(c)]));
            const unsigned set = p.Set;
            p.Set = 0;
            if (set & (TPendingCell::kEmpty | TPendingCell::kText)) {
                // A plain text cell is called directly: an unchanged text then reads the text alone,
                // not the cell's class.
                if (format[std::size_t(c)].Flags & TSheetMemo::kPlainText) {
                    // The cast holds because kPlainText was recorded for cells whose class is
                    // exactly TXLCString, not one derived from it. The qualified calls bypass
                    // virtual dispatch, so a derived class's override would be missed.
                    auto *text = static_cast<TXLCString *>(cell);
                    if (set & TPendingCell::kEmpty)
                        text->TXLCString::SetAsString(kNoText);
                    else
                        text->TXLCString::TakeAsString(p.Text);
                } else if (set & TPendingCell::kEmpty) {
                    cell->SetAsString(kNoText);
                } else {
                    cell->TakeAsString(p.Text);
                }
            }
            if ((set & TPendingCell::kHint) && !p.Hint.isEmpty())
                cell->SetHint(p.Hint);
        }
        // The stamp is not renewed here. Should one of the text or hint writes have moved a
        // version, the next write takes the full path for this row and records it again.
        Pending.Row = -1;
        return true;
    }

    // Records the row as Flush left it.
    static void Remember(const TXLSection &Section, TSheetMemo &Memo, int Row)
    {
        const TXLRow *line = Section.Row(Row);
        TSheetMemo::TRowStamp &stamp = Memo.At(Row);
        // Set to unknown first, so that both early returns below leave a row that the next write
        // handles in full, and not a stamp describing an older state.
        stamp.Format = 0;
        if (!line)
            return;
        std::array<std::int32_t, kColumns> colors{}, layouts{};
        Section.RowListValues(kColorValue, Row, colors);
        Section.RowListValues(kLayoutValue, Row, layouts);
        std::array<TSList::TItem, kColumns> cells{};
        line->GetItems(cells);
        TSheetMemo::TRowFormat format;
        for (int c = 0; c < kColumns; ++c) {
            const TXLCell *cell = static_cast<const TXLCell *>(reinterpret_cast<TSObject *>(cells[std::size_t(c)]));
            // One missing cell is enough to leave the row unknown; the short path relies on
            // finding a cell at each of the 17 places.
            if (!cell)
                return;
            const TXLFont &font = cell->Font();
            const TXLProps props = cell->Props();
            // The own-font flag is kept beside the style and colour because equal values can also
            // come from an inherited font. The class is compared by address, which lets exactly
            // TXLCString through.
            format[std::size_t(c)] = {colors[std::size_t(c)], layouts[std::size_t(c)], font.Style, font.Color,
                                      (props.Contains(TXLProp::prFont) ? TSheetMemo::kOwnFont : 0) |
                                          (props.Contains(TXLProp::prHint) ? TSheetMemo::kHasHint : 0) |
                                          (&cell->CellClass() == &TXLCString::Class() ? TSheetMemo::kPlainText : 0)};
        }
        stamp.Cells = line->Version();
        stamp.Colors = versionOf(Section.ListLine(kColorValue, Row));
        stamp.Layouts = versionOf(Section.ListLine(kLayoutValue, Row));
        // Assigned last, so the stamp becomes valid once its versions are in place. Intern may
        // move Formats, but stamp refers into Rows and is not affected.
        stamp.Format = Memo.Intern(format);
    }

    // Compared in place: a copy of the font would share its name string once per cell.
    [[gnu::always_inline]] static void setFont(TXLCell &Cell, std::int32_t Style, TColor Color)
    {
        const TXLFont &now = Cell.Font();
        // Returns early just when the cell has a font of its own with both values; an equal
        // inherited font is still replaced by an own one. keepsFormat applies the same rule.
        if (now.Style == Style && now.Color == Color && Cell.Props().Contains(TXLProp::prFont))
            return;
        TXLFont font = now;
        font.Style = Style;
        font.Color = Color;
        Cell.SetFont(font);
    }
    // The switch between the two ways of writing: null for another row, for a column outside 0 to
    // 16, or without a pending row, and the caller then addresses the sheet itself.
    TPendingCell *pending(int Col, int Row)
    {
        return m_pending && m_pending->Row == Row && Col >= 0 && Col < kColumns ? &m_pending->Cells[std::size_t(Col)]
                                                                                 : nullptr;
    }

    TXLSheet &m_sheet;
    TSheetRow *m_pending;
};

} // namespace

// --- Texts -----------------------------------------------------------------------------------------

QString TCalcElements::GetOwnerMark(bool Locked, TDBType DBType)
{
    // The brackets mark a locked element. Unlocked, a level element still shows its plain sign,
    // while other database types show nothing.
    if (Locked) {
        if (DBType == TDBType::dbLevel)
            return QStringLiteral("[\u00B1]");
        if (DBType == TDBType::dbWPBasisModel)
            return ResourceString("[W]");
        return ResourceString("[B]");
    }
    return DBType == TDBType::dbLevel ? QStringLiteral("\u00B1") : QString();
}

QString TCalcElements::GetRoundTypeMark(TRoundType RoundType)
{
    // Round types without a case give an empty mark, so the amount text then begins with its
    // bracket or its number.
    switch (RoundType) {
    case TRoundType::rtStandard: return QStringLiteral("[\u00B1]");
    case TRoundType::rtStandardMin1: return QStringLiteral("[\u00B1\u00B9]");
    case TRoundType::rtAlwaysUp: return QStringLiteral("[+]");
    case TRoundType::rtAlwaysDown: return QStringLiteral("[-]");
    case TRoundType::rtAlwaysDownMin1: return QStringLiteral("[-\u00B9]");
    default: return QString();
    }
}

QString TCalcElements::GetParameterShortText(TParameterType ParameterA, TParameterType ParameterB)
{
    // Works on ordinals, so it depends on the order of the enumeration. The "P" names come in two
    // runs that join up: 3 to 12 give P1 to P10, and 79 to 88 continue with P11 to P20 (79 - 68 =
    // 11). The ordinals 18 to 26 give WP1 to WP9.
    const auto text = [](int P) -> QString {
        if (P >= 3 && P <= 12)
            return ResourceString("P%1").arg(P - 2);
        if (P >= 18 && P <= 26)
            return ResourceString("WP%1").arg(P - 17);
        if (P >= 79 && P <= 88)
            return ResourceString("P%1").arg(P - 68);
        switch (P) {
        case 0: return QStringLiteral(" ");
        case 1: return ResourceString("Area");
        case 2: return ResourceString("Circ.");
        case 13: return ResourceString("Rooms");
        case 14: return ResourceString("Rooms+");
        case 15: return ResourceString("Area+");
        case 16: return ResourceString("Circ.+");
        case 17: return ResourceString("Persons");
        case 27: return ResourceString("Win");
        case 28: return ResourceString("WinArea");
        case 29: return ResourceString("WinCir.");
        case 30: return ResourceString("Pane(S)");
        case 31: return ResourceString("Pane(M)");
        case 32: return ResourceString("Pane(L)");
        case 33: return ResourceString("H");
        case 34: return ResourceString("Vol");
        case 35: return ResourceString("WS");
        case 66: return ResourceString("H+");
        case 67: return ResourceString("Vol+");
        case 68: return ResourceString("WS+");
        case 72: return ResourceString("Bldg.");
        case 73: return ResourceString("Bldg.Sh.");
        case 74: return ResourceString("Bldg.Sh.+");
        case 75: return ResourceString("Floor");
        case 76: return ResourceString("Flr.Sh.");
        case 77: return ResourceString("Flr.Sh.+");
        case 78: return ResourceString("Formula");
        default: return QString();
        }
    };
    QString result = text(Ord(ParameterA));
    // The second parameter counts just when neither of the two is ptAmount: "Area" with "H" reads
    // "Area*H". If it has no short text, the "*" is left out too, so no dangling sign appears.
    if (ParameterA != TParameterType::ptAmount && ParameterB != TParameterType::ptAmount) {
        const QString b = text(Ord(ParameterB));
        if (!b.isEmpty())
            result += QLatin1Char('*') + b;
    }
    return result;
}

QString TCalcElements::GetObjectAmountText(TParameterType ParameterA, TParameterType ParameterB, double Amount,
                                           TRoundType RoundType) const
{
    // Appended in place: one text grows, instead of a temporary for each part.
    QString text = GetRoundTypeMark(RoundType);
    // For a plain amount the bracket is dropped and the number follows the rounding mark directly.
    // Otherwise the bracket names the parameters, with a "*" inside it when a factor other than 1
    // applies: a factor of 2 on the area reads "[*Area] ", a factor of 1 "[Area] ", each followed
    // by the shown amount.
    if (ParameterA != TParameterType::ptAmount) {
        text.reserve(text.size() + 24);
        text += QLatin1Char('[');
        if (Amount != 1)
            text += QLatin1Char('*');
        text += GetParameterShortText(ParameterA, ParameterB);
        text += QLatin1String("] ");
    }
    text += FormatFloat(QStringLiteral("0.00"), CalcShownAmount(ParameterA, ParameterB, Amount, RoundType));
    return text;
}

QString TCalcElements::GetGroupAmountText(TParameterType ParameterA, TParameterType ParameterB, double Amount,
                                          TRoundType RoundType) const
{
    // Unlike the object text, the bracket stands here for ptAmount as well, and a factor is not
    // marked.
    return GetRoundTypeMark(RoundType) + QLatin1Char('[') + GetParameterShortText(ParameterA, ParameterB) +
           QStringLiteral("] ") +
           FormatFloat(QStringLiteral("0.00"), CalcShownAmount(ParameterA, ParameterB, Amount, RoundType));
}

QString TCalcElements::GetGroupObjectAmountText(TParameterType ParameterA, TParameterType ParameterB, double Amount,
                                                TRoundType RoundType) const
{
    // The "* " stands in front for every group object, whatever its factor; the bracket follows
    // unless the parameter is ptAmount.
    QString text = GetRoundTypeMark(RoundType) + QStringLiteral("* ");
    if (ParameterA != TParameterType::ptAmount)
        text += QLatin1Char('[') + GetParameterShortText(ParameterA, ParameterB) + QStringLiteral("] ");
    return text + FormatFloat(QStringLiteral("0.00"), CalcShownAmount(ParameterA, ParameterB, Amount, RoundType));
}

int TCalcElements::textWidth(const QString &Text, const TXLFont &Font) const
{
    // A measuring function that has been set takes precedence over the font metrics, so widths can
    // be supplied without a display.
    if (m_textWidth)
        return m_textWidth(Text, Font);
    // QFontMetrics needs a running GUI application. Without one the width is 0, so in a column
    // more than 2 wide FitTextToColumn returns its text uncut.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 0;
    return QFontMetrics(Font.ToQFont()).horizontalAdvance(Text);
}

QString TCalcElements::FitTextToColumn(const QString &Text, TXLSheet &Sheet, int SheetRow, int Column) const
{
    // Two units of the column are kept free, and the text must be narrower than the rest: in a
    // column of 100 a text of 97 stays whole and one of 98 is shortened.
    const int w = Sheet.GetLineSize(Column, TXLAxis::sCols) - 2;
    const TXLFont font = TCellWriter(Sheet, m_sheetRow).FontOf(Column, SheetRow);
    if (textWidth(Text, font) < w)
        return Text;
    const QString dots = QStringLiteral("...");
    // The room left beside the dots, held at 0 when the column is narrower than the dots
    // themselves. In that case the result can be the dots alone.
    const int d = std::max(0, w - textWidth(dots, font));
    // The longest start of the text not wider than d; widths grow with the length.
    qsizetype fits = 0, over = Text.size();
    // Halves the range between a length that fits and one taken as too long. With 10 characters of
    // which 6 fit, mid runs 5 (fits), 7 (too wide), 6 (fits), and the loop ends with fits = 6 and
    // over = 7.
    while (over - fits > 1) {
        const qsizetype mid = fits + (over - fits) / 2;
        if (textWidth(Text.left(mid), font) <= d)
            fits = mid;
        else
            over = mid;
    }
    // The search starts with the whole length as its upper bound and never measures it, so that
    // case is asked here.
    if (textWidth(Text, font) <= d)
        fits = Text.size();
    return Text.left(fits) + dots;
}

// --- Rows ------------------------------------------------------------------------------------------

bool TCalcElements::rowShown(int Index) const
{
    // During a write the answer comes from the times collected once at its start; outside a write
    // the row is asked by itself.
    return m_shownDuringWrite ? shownTime(*m_shownDuringWrite, Index) : HasShownTime(Index);
}

void TCalcElements::WriteSheetTitles(TXLSheet &Sheet, bool TimeMode) const
{
    TCellWriter w(Sheet, m_sheetRow);
    // Without a model or a profile the period names are empty and the other titles are still
    // written.
    const TPeriodProfile *profile = m_model ? m_model->GetPeriodProfile() : nullptr;
    const QString trim = ResourceString("_ShortID_Trim");
    const QString titles[kColumns] = {
        QString(),
        ResourceString("ID"),
        ResourceString("Amount"),
        ResourceString("Unit"),
        ResourceString("Object / method"),
        ResourceString("Type"),
        TimeMode ? ResourceString("Unit time") : ResourceString("Unit cost"),
        ResourceString("Freq."),
        profile ? profile->GetPeriodName1() : QString(),
        trim,
        profile ? profile->GetPeriodName2() : QString(),
        trim,
        profile ? profile->GetPeriodName3() : QString(),
        trim,
        ResourceString("_ShortID_Periodic1"),
        ResourceString("_ShortID_Periodic2"),
        ResourceString("_ShortID_Spring")};
    // The titles stand in row -1, above the first client row. Column 0, the mark column, gets none
    // and is not touched.
    for (int c = 1; c < kColumns; ++c)
        w.Text(c, -1, titles[c]);
}

void TCalcElements::WriteToSheet(TXLSheet &Sheet, bool TimeMode)
{
    // Zero or negative during the write: minus the number of rows hidden so far. Sheet row = index
    // + m_recOffset, and the row methods all compute their row this way.
    m_recOffset = 0;
    const bool usedOnly = m_model && m_model->GetSelectedTasksShown() == TTasksShownType::tsUsed;
    TShownTimes shown;
    beginShownTimes(shown);
    TSheetRow pending;
    const TPeriodTypes highlights = m_model ? m_model->GetHighlights() : TPeriodTypes();
    for (int c = 0; c < kColumns; ++c) {
        // Read before the loop writes anything, so that every row copies the layouts as they were
        // at the start. Encoded once, they can be compared as plain integers for each cell.
        pending.Row0Layouts[std::size_t(c)] = cellAt(Sheet, c, 0).GetLayout().Encode();
        pending.Lit[std::size_t(c)] = c >= 8 && highlights.Contains(kPeriodColumns[std::size_t(c - 8)]);
    }
    TXLSection *const client = Sheet.Section(TXLSector::sClient);
    // Dereferences client, which may be null. It is called inside the check for client below, and
    // at the end behind pending.Memo, which is set in that branch alone.
    const auto baseValue = [client](int Index) { return client->BaseStyle()->GetStored(Index); };
    // With merged cells a place may belong to a cell found elsewhere, so the shortcuts by position
    // are given up. The memo is emptied as well, since rows written that way are not recorded in
    // it.
    if (client && client->Unions().empty()) {
        pending.Unmerged = client;
        if (!m_sheetMemo)
            m_sheetMemo.reset(new TSheetMemo);
        TSheetMemo &memo = *m_sheetMemo;
        // What is remembered holds for one sheet and one pair of base values: a row without a
        // stored line reads the base style, whose change leaves the row's versions as they were.
        if (memo.Sheet != Sheet.Serial() || memo.BaseColor != baseValue(kColorValue) ||
            memo.BaseLayout != baseValue(kLayoutValue) || memo.Formats.size() > TSheetMemo::kMaxFormats)
            memo.Reset(Sheet.Serial(), baseValue(kColorValue), baseValue(kLayoutValue));
        pending.Memo = &memo;
    } else if (m_sheetMemo) {
        m_sheetMemo->Reset(0, 0, 0);
    }
    pending.TrimPeriods = shown.TrimPeriods;
    // Both members point at locals of this call. The guard below resets them on every way out,
    // including an exception; otherwise later calls would follow pointers into a dead stack frame.
    m_sheetRow = &pending;
    m_shownDuringWrite = &shown;
    const auto forget = OnScopeExit([this] {
        m_shownDuringWrite = nullptr;
        m_sheetRow = nullptr;
    });
    Sheet.BeginUpdate();
    // Declared after the other guard and so run before it: EndUpdate still finds the pending row
    // and the shown times alive and in place.
    const auto endUpdate = OnScopeExit([&Sheet] { Sheet.EndUpdate(); });
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        prefetchRowsAhead(i, TimeMode);
        const TCalcElement &e = *m_rows[std::size_t(i)];
        // Objects, methods and group objects can be hidden for lack of time. Groups, headers and
        // spaces stay, even when nothing below them is shown.
        const bool task = e.ItemType == TItemType::itObject || e.ItemType == TItemType::itMethod ||
                          e.ItemType == TItemType::itGrpObj;
        if (task && usedOnly && !shownTime(shown, i)) {
            // Moves the following rows up by one. With the second of five rows hidden, index 3
            // lands in sheet row 2, and the last sheet row is left over for the loop below.
            --m_recOffset;
            continue;
        }
        // Set before PrepareSheetRow, because the operations are collected just for the row named
        // here; before that they would go to the sheet one by one.
        pending.Row = i + m_recOffset;
        if (pending.Unmerged)
            pending.Unmerged->PrefetchAhead(pending.Row);
        // Must precede the row method. It marks the cells as empty and sets their background, and
        // the row methods then fill just the columns they have something for. An item type without
        // a case ends as such a blank row.
        PrepareSheetRow(Sheet, i, e.ObjectType);
        switch (e.ItemType) {
        case TItemType::itObject: WriteObjectRow(Sheet, i, TimeMode, e); break;
        case TItemType::itMethod: WriteMethodRow(Sheet, i, TimeMode, e); break;
        case TItemType::itGroup: WriteGroupRow(Sheet, i, e); break;
        case TItemType::itGrpObj: WriteGroupObjectRow(Sheet, i, TimeMode, e); break;
        case TItemType::itHeader: WriteHeaderRow(Sheet, i, e.ObjectType); break;
        case TItemType::itSpace: WriteSpaceRow(Sheet, i); break;
        default: break;
        }
        TCellWriter::Flush(Sheet, pending);
    }
    // The rows freed at the end still hold what an earlier write left there. They are blanked one
    // by one: with n = 5 and one row hidden, k = 0 gives row 5 + 0 - 1 = 4.
    const int hidden = -m_recOffset;
    for (int k = 0; k < hidden; ++k) {
        pending.Row = n + k + m_recOffset;
        PrepareSheetRow(Sheet, n + k, TObjectType::otAllObjects);
        TCellWriter::Flush(Sheet, pending);
    }
    // The sheet keeps one row for each element, hidden ones included; those are the blank rows at
    // the end.
    Sheet.SetRowCount(n);
    // A base style changed meanwhile reads differently where no line is stored.
    if (pending.Memo && (pending.Memo->BaseColor != baseValue(kColorValue) ||
                         pending.Memo->BaseLayout != baseValue(kLayoutValue)))
        pending.Memo->Reset(0, 0, 0);
}

void TCalcElements::PrepareSheetRow(TXLSheet &Sheet, int Index, TObjectType ObjectType) const
{
    TCellWriter w(Sheet, m_sheetRow);
    const int r = Index + m_recOffset;
    // Removes the hint of whatever stood in this row before. writeNameColumn sets a new one if the
    // name has to be shortened.
    w.Hint(kNameColumn, r, QString());
    const TColor background = backgroundOf(ObjectType);
    const int columns = Sheet.ColCount();
    // Shared by both loops: the first covers the pending columns, the second goes on from there
    // with columns past 16. If the row is not the pending one, the second loop does the whole row.
    int c = 0;
    // The row written: its cells filled in place.
    if (TSheetRow *row = m_sheetRow; row && row->Row == r) {
        for (; c < std::min(columns, kColumns); ++c) {
            TPendingCell &p = row->Cells[std::size_t(c)];
            p.Color = row->Lit[std::size_t(c)] ? kHighlight : background;
            // Marks the cell as emptied without touching p.Text, whose old buffer stays available
            // for the next text.
            p.Set |= TPendingCell::kColor | TPendingCell::kText | TPendingCell::kEmpty;
        }
    }
    const TPeriodTypes highlights = c < columns && m_model ? m_model->GetHighlights() : TPeriodTypes();
    for (; c < columns; ++c) {
        const bool lit = c >= 8 && c <= 16 && highlights.Contains(kPeriodColumns[std::size_t(c - 8)]);
        w.Color(c, r, lit ? kHighlight : background);
        w.Text(c, r, QString());
    }
}

namespace {
// The nine values of the period columns, in column order: each period and its shown trim rounds,
// periodic 1 and 2, spring.
template <typename Value, typename Trim> std::array<double, 9> periodColumns(Value ValueOf, Trim TrimOf)
{
    using P = TPeriodType;
    // This order must match kPeriodColumns and the titles, since the callers place value k in
    // column 8 + k.
    return {ValueOf(P::ptPeriod1), TrimOf(P::ptPeriod1), ValueOf(P::ptPeriod2), TrimOf(P::ptPeriod2),
            ValueOf(P::ptPeriod3), TrimOf(P::ptPeriod3), ValueOf(P::ptPeriodic1), ValueOf(P::ptPeriodic2),
            ValueOf(P::ptSpring)};
}

// The shown trim rounds of a period: from the periods found once per write, else as the row
// gives them.
template <typename Ask>
double shownTrim(const TSheetRow *Pending, const TPeriodValues &Values, TPeriodType Period, Ask AskRow)
{
    // Maps the three periods that have trim rounds to their lists; any other period gives -1 and
    // is answered by the row itself.
    const int k = Period == TPeriodType::ptPeriod1 ? 0 : Period == TPeriodType::ptPeriod2 ? 1
                : Period == TPeriodType::ptPeriod3 ? 2 : -1;
    if (!Pending || k < 0)
        return AskRow(Period);
    // The list holds indexes into Values, so the same sum serves times and costs. An empty list
    // gives 0.
    double sum = 0;
    for (std::size_t p : Pending->TrimPeriods[std::size_t(k)])
        sum += Values[p];
    return sum;
}

// HasNegativeTime of a row while it is written: one of its nine period columns is below 0.
bool negativeTime(const TSheetRow &Pending, const TCalcElement &Row)
{
    const auto values = periodColumns([&](TPeriodType P) { return Row.Times[std::size_t(Ord(P))]; },
                                      [&](TPeriodType P) {
                                          // The fallback is not reached: periodColumns asks for
                                          // trim values of the periods 1 to 3 alone, and a pending
                                          // row is given, so the value is summed from the lists.
                                          return shownTrim(&Pending, Row.Times, P, [](TPeriodType) { return 0.0; });
                                      });
    return std::any_of(values.begin(), values.end(), [](double V) { return V < 0; });
}
} // namespace

void TCalcElements::startElementRow(TXLSheet &Sheet, int SheetRow, int Index, bool Bold) const
{
    TCellWriter w(Sheet, m_sheetRow);
    const bool negative = m_sheetRow ? negativeTime(*m_sheetRow, *m_rows[std::size_t(Index)]) : HasNegativeTime(Index);
    // Gray takes precedence: a row without shown time stays gray even if one of its values is
    // negative.
    const TColor color = !rowShown(Index) ? kGray : negative ? clRed : clBlack;
    // Columns below this bound were emptied a moment ago and are skipped; columns from it on are
    // emptied here. Without a pending row the bound is 0 and every column is emptied.
    const int prepared = m_sheetRow ? Sheet.ColCount() : 0; // emptied by PrepareSheetRow
    const std::int32_t style = Bold ? kBold : kNormal;
    if (TSheetRow *row = m_sheetRow; row && row->Row == SheetRow) {
        for (int c = 0; c < kColumns; ++c) {
            TPendingCell &p = row->Cells[std::size_t(c)];
            p.Style = style;
            p.FontColor = color;
            unsigned set = p.Set | TPendingCell::kStyle | TPendingCell::kFontColor;
            if (c >= prepared)
                set |= TPendingCell::kText | TPendingCell::kEmpty;
            // Row 0 is the source of the layouts and keeps its own. In other rows the copied
            // layout drops an alignment set earlier, as LayoutOfRow0 does.
            if (SheetRow != 0) {
                p.Layout = row->Row0Layouts[std::size_t(c)];
                set = (set | TPendingCell::kLayout) & ~unsigned(TPendingCell::kAlign);
            }
            p.Set = std::uint8_t(set);
        }
        // After the loop on purpose: the copied layout and the row's style would otherwise replace
        // the centring and the plain font of the mark column.
        w.Align(0, SheetRow, THorzAlign::haCenter);
        w.Style(0, SheetRow, kNormal);
        return;
    }
    // The same result through the writer, for a row that is not pending. A change to the loop
    // above belongs here too.
    for (int c = 0; c < kColumns; ++c) {
        w.Font(c, SheetRow, style, color);
        if (c >= prepared)
            w.Text(c, SheetRow, QString());
        if (SheetRow != 0)
            w.LayoutOfRow0(c, SheetRow);
    }
    w.Align(0, SheetRow, THorzAlign::haCenter);
    w.Style(0, SheetRow, kNormal);
}

void TCalcElements::writeNameColumn(TXLSheet &Sheet, int SheetRow, const QString &Prefix, const TCalcElement &Element,
                                    std::int32_t Style) const
{
    TCellWriter w(Sheet, m_sheetRow);
    // Must come before the fitting below, which measures with the pending style; a bold group name
    // needs more room than a plain one.
    w.Style(kNameColumn, SheetRow, Style);
    // A cell that already reads Prefix and name lends its text: the joined text is made only when
    // it changed.
    QString full;
    const TXLCell *now = m_sheetRow && m_sheetRow->Unmerged && m_sheetRow->Row == SheetRow
                             ? m_sheetRow->Unmerged->FindCell(kNameColumn, SheetRow)
                             : nullptr;
    if (now)
        full = now->AsString();
    // The length is compared first, which also makes the slice valid: the text is then at least as
    // long as Prefix. A cell that holds a shortened name normally fails the test, and the full
    // text is joined again.
    if (full.size() != Prefix.size() + Element.NameText.size() || !QStringView(full).startsWith(Prefix) ||
        QStringView(full).sliced(Prefix.size()) != Element.NameText)
        full = Prefix + Element.NameText;
    const QString fitted = FitTextToColumn(full, Sheet, SheetRow, kNameColumn);
    w.Text(kNameColumn, SheetRow, fitted);
    // The hint carries the name without its prefix, and just when the column could not show it
    // whole; otherwise it is emptied.
    w.Hint(kNameColumn, SheetRow, fitted != full ? Element.NameText : QString());
}

void TCalcElements::writeFreqColumn(TXLSheet &Sheet, int SheetRow, const TCalcElement &Element) const
{
    TCellWriter w(Sheet, m_sheetRow);
    // The font tells the two sources apart: bold for a frequency set on the element itself, italic
    // for the global one, whose text is already at hand.
    if (Element.UseLocalFreq) {
        w.Style(7, SheetRow, kBold);
        w.Text(7, SheetRow, TStdFunctions::FormatFrequencyText(Element.LocFreqMultiDiv, Element.LocFreqPeriodType));
    } else {
        w.Style(7, SheetRow, kItalic);
        w.Text(7, SheetRow, Element.GlobalFreqText);
    }
    w.Align(7, SheetRow, THorzAlign::haCenter);
}

namespace {
QString workTypeShortName(TSheetRow *Pending, TWorkType Type)
{
    const int type = Ord(Type);
    // Without a pending row there is nowhere to keep the name. The upper limit of 255 keeps an odd
    // type value from blowing up the vector, which is indexed by type.
    if (!Pending || type < 0 || type > 255)
        return TSFObjFuncs::GetWorkTypeShortName(type);
    std::vector<std::optional<QString>> &names = Pending->WorkTypeNames;
    if (std::size_t(type) >= names.size())
        names.resize(std::size_t(type) + 1);
    std::optional<QString> &name = names[std::size_t(type)];
    // The optional tells "not asked yet" from a name that is empty, so an empty name is not looked
    // up again either.
    if (!name)
        name = TSFObjFuncs::GetWorkTypeShortName(type);
    return *name;
}

QString idWithPlanTag(const TCalcElement &Element)
{
    const int plan = Ord(Element.PlanType);
    // Plan types 2 to 6 show as PT0 to PT4: an ID "A12" with plan type 4 reads "A12 [PT2]". Other
    // values leave the ID as it is.
    if (plan >= 2 && plan <= 6)
        return Element.IDText + QLatin1Char(' ') +
               ResourceString("[PT%1]").arg(plan - 2);
    return Element.IDText;
}
} // namespace

// How an object, method or group-object row differs from the others: the "*" of a locked amount
// factor, the ID's style, the amount column, the unit column (none: left as row 0 lays it out)
// and the name's prefix and style.
struct TCalcElements::TTaskRowLook {
    // The callers fill these fields by position in a braced list, so their order is part of the
    // contract.
    bool LockedFactorStar;
    std::int32_t IDStyle;
    QString Amount;
    std::optional<QString> Unit;
    QString NamePrefix;
    std::int32_t NameStyle;
};

void TCalcElements::writeTaskRow(TXLSheet &Sheet, int Index, bool TimeMode, const TCalcElement &Element,
                                 const TTaskRowLook &Look) const
{
    TCellWriter w(Sheet, m_sheetRow);
    const int r = Index + m_recOffset;
    // Sets font and layout for the whole row and therefore comes first; the styles and alignments
    // below are exceptions laid over it.
    startElementRow(Sheet, r, Index, false);
    // The star needs three things: a row kind that shows it, a model that calculates by area, and
    // a locked factor on the element. A locked level element then reads "[±]*" in column 0.
    const bool star = Look.LockedFactorStar && m_model && m_model->GetCalcObjectsAreaBased() &&
                      Element.LockedAmountFactor;
    w.Text(0, r, GetOwnerMark(Element.Locked, Element.DBType) + (star ? QStringLiteral("*") : QString()));
    w.Style(1, r, Look.IDStyle);
    w.Text(1, r, idWithPlanTag(Element));
    w.Align(2, r, THorzAlign::haRight);
    w.Text(2, r, Look.Amount);
    // Without a unit the cell keeps the emptied text and the alignment copied from row 0.
    if (Look.Unit) {
        w.Align(3, r, THorzAlign::haCenter);
        w.Text(3, r, *Look.Unit);
    }
    writeNameColumn(Sheet, r, Look.NamePrefix, Element, Look.NameStyle);
    w.Style(5, r, kNormal);
    w.Text(5, r, workTypeShortName(m_sheetRow, Element.WorkType));
    writeFreqColumn(Sheet, r, Element);
    if (TimeMode)
        WriteTimeColumns(Sheet, r, Element);
    else
        WriteCostColumns(Sheet, r, Element);
}

void TCalcElements::WriteObjectRow(TXLSheet &Sheet, int Index, bool TimeMode, const TCalcElement &Element) const
{
    writeTaskRow(Sheet, Index, TimeMode, Element,
                 {true, kNormal,
                  GetObjectAmountText(Element.ParameterA, Element.ParameterB, Element.Amount, Element.RoundType),
                  Element.GetShownUnitText(), QString(), kNormal});
}

void TCalcElements::WriteMethodRow(TXLSheet &Sheet, int Index, bool TimeMode, const TCalcElement &Element) const
{
    // A method has no amount of its own to show: the amount column carries the tag of its model
    // floor type, and the indented dash sets its name below the object's.
    writeTaskRow(Sheet, Index, TimeMode, Element,
                 {false, kItalic, modelFloorTag(Element.ModelFloorType), std::nullopt, QStringLiteral("    - "),
                  kItalic});
}

void TCalcElements::WriteGroupObjectRow(TXLSheet &Sheet, int Index, bool TimeMode, const TCalcElement &Element) const
{
    writeTaskRow(Sheet, Index, TimeMode, Element,
                 {true, kNormal,
                  GetGroupObjectAmountText(Element.ParameterA, Element.ParameterB, Element.Amount, Element.RoundType),
                  Element.GetShownUnitText(), QStringLiteral("- "), kNormal});
}

void TCalcElements::WriteGroupRow(TXLSheet &Sheet, int Index, const TCalcElement &Element) const
{
    TCellWriter w(Sheet, m_sheetRow);
    const int r = Index + m_recOffset;
    // The whole row starts out bold; the ID is set back to normal below, while amount, unit and
    // name stay bold. The columns from 5 on are not written here and remain empty.
    startElementRow(Sheet, r, Index, true);
    const bool star = m_model && m_model->GetCalcObjectsAreaBased() && Element.LockedAmountFactor;
    w.Text(0, r, GetOwnerMark(Element.Locked, Element.DBType) + (star ? QStringLiteral("*") : QString()));
    w.Style(1, r, kNormal);
    w.Text(1, r, Element.IDText);
    w.Align(2, r, THorzAlign::haRight);
    w.Text(2, r, GetGroupAmountText(Element.ParameterA, Element.ParameterB, Element.Amount, Element.RoundType));
    w.Align(3, r, THorzAlign::haCenter);
    w.Text(3, r, Element.GetShownUnitText());
    writeNameColumn(Sheet, r, QString(), Element, kBold);
}

void TCalcElements::WriteHeaderRow(TXLSheet &Sheet, int Index, TObjectType ObjectType) const
{
    TCellWriter w(Sheet, m_sheetRow);
    const int r = Index + m_recOffset;
    // A header does not go through startElementRow: its text is black whatever the times are, and
    // no layout is copied from row 0.
    for (int c = 0; c < kColumns; ++c) {
        const bool name = c == kNameColumn;
        w.Font(c, r, name ? kBold : kNormal, clBlack);
        w.Text(c, r, name ? GetObjectTypeHeader(ObjectType) : QString());
    }
}

void TCalcElements::WriteSpaceRow(TXLSheet &Sheet, int Index) const
{
    TCellWriter w(Sheet, m_sheetRow);
    const int r = Index + m_recOffset;
    for (int c = 0; c < kColumns; ++c) {
        // Just the style is reset; the font colour the cell already has remains, which an empty
        // text does not show.
        w.Style(c, r, kNormal);
        w.Text(c, r, QString());
    }
}

namespace {
// GetShownTimeText and GetShownCostText of one row's values, with the access and the formats
// asked once for the row.
class TShownNumbers {
public:
    // Model is dereferenced only if Readable is true, so a caller that passes true must also pass
    // a model. The formats may still be null; numbers then appear in Qt's plain notation.
    TShownNumbers(bool Readable, const TCalcModel *Model)
        : m_readable(Readable), m_formats(Readable ? Model->GetDisplayFormats() : nullptr),
          m_dbType(Readable ? Model->GetShownDBTime() : TDBType())
    {
    }
    QString Time(double Value) const
    {
        if (!m_readable)
            return ResourceString("[Hidden]");
        return m_formats ? m_formats->FormatTime(Value, m_dbType) : QString::number(Value);
    }
    QString Cost(double Value) const
    {
        if (!m_readable)
            return ResourceString("[Hidden]");
        return m_formats ? m_formats->FormatCost(Value, m_dbType) : QString::number(Value);
    }

private:
    bool m_readable;
    const ICalcDisplayFormats *m_formats;
    TDBType m_dbType;
};
} // namespace

void TCalcElements::WriteTimeColumns(TXLSheet &Sheet, int SheetRow, const TCalcElement &Element) const
{
    TCellWriter w(Sheet, m_sheetRow);
    const bool readable = KeyFiguresReadable();
    const TShownNumbers shown(readable, m_model);
    w.Align(6, SheetRow, THorzAlign::haRight);
    // Stands even for a time of 0, so a reader without access cannot tell from this column whether
    // there is a time.
    if (!readable)
        w.Text(6, SheetRow, ResourceString("[Hidden]"));
    else if (Element.Time != 0)
        w.Text(6, SheetRow, shown.Time(Element.Time));
    // A row without time keeps its period columns blank instead of showing nine zeros. For a time
    // other than 0 without access, the nine columns below read "[Hidden]" too.
    if (Element.Time == 0)
        return;
    const auto values = periodColumns(
        [&](TPeriodType P) { return Element.Times[std::size_t(Ord(P))]; },
        [&](TPeriodType P) {
            return shownTrim(m_sheetRow, Element.Times, P, [&](TPeriodType Q) { return Element.GetShownTrimTime(Q); });
        });
    for (int k = 0; k < 9; ++k) {
        w.Align(8 + k, SheetRow, THorzAlign::haRight);
        w.Text(8 + k, SheetRow, shown.Time(values[std::size_t(k)]));
    }
}

void TCalcElements::WriteCostColumns(TXLSheet &Sheet, int SheetRow, const TCalcElement &Element) const
{
    TCellWriter w(Sheet, m_sheetRow);
    const TShownNumbers shown(KeyFiguresReadable(), m_model);
    w.Align(6, SheetRow, THorzAlign::haRight);
    // Unlike times, a cost of 0 is written as a number and the period columns are filled in any
    // case.
    w.Text(6, SheetRow, shown.Cost(Element.Cost));
    const auto values = periodColumns(
        [&](TPeriodType P) { return Element.Costs[std::size_t(Ord(P))]; },
        [&](TPeriodType P) {
            // With a pending row the trim costs are summed over the same period lists as the trim
            // times, so both modes cover the same rounds. Otherwise the element works out its own.
            return shownTrim(m_sheetRow, Element.Costs, P, [&](TPeriodType Q) { return Element.GetShownTrimCost(Q); });
        });
    for (int k = 0; k < 9; ++k) {
        w.Align(8 + k, SheetRow, THorzAlign::haRight);
        w.Text(8 + k, SheetRow, shown.Cost(values[std::size_t(k)]));
    }
}

} // namespace kv::calc
