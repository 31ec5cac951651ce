// The "XLData" and "Styles" blocks: writer and checked reader.
#include "app/components/grid/XLCells.h"
#include "platform/rtl/ScopeGuard.h"

#include <QFile>
#include <QSaveFile>

namespace kv {

namespace {

// ReadData compares the three letters only and then seeks to position 4, so the last byte is
// written but its value does not decide whether a stream is accepted.
const char kSignature[4] = {'X', 'L', 'G', 0x16};

// A sized record: Size counts from the Size field to the record's end.
template <typename F>
void WriteSized(TXLWriter &stream, F &&body)
{
    const qsizetype start = stream.Position();
    // The length is unknown until body has run, so a zero holds the place and is patched
    // afterwards. A body of 10 bytes gives a Size of 14, because the field counts itself.
    WriteInteger(stream, 0);
    body();
    stream.PatchInteger(start, std::int32_t(stream.Position() - start));
}

// Reads a sized record limited to its size; damage inside it is skipped, and the stream always
// continues behind the record. A Size that cannot be a record is damage outside it.
template <typename F>
bool ReadSized(TXLReader &stream, F &&body)
{
    const qsizetype start = stream.Position();
    const std::int32_t size = ReadInteger(stream);
    // A Size below 4 would end inside its own field. Remaining() is taken after those 4 bytes were
    // consumed, hence the + 4: with 20 bytes left behind the field, 24 is the largest Size
    // accepted. The error is raised before the try block, so it reaches the caller instead of
    // being skipped.
    if (size < 4 || size > stream.Remaining() + 4)
        throw EXLGridError(QStringLiteral("XLGrid Stream record size out of range!"));
    const qsizetype end = start + size;
    // While body runs the reader ends at this record, so a wrong length or count inside it cannot
    // consume the next record. The previous end is kept because the reader may already be limited
    // by an outer record.
    const qsizetype outer = stream.Limit(end);
    bool read = true;
    try {
        body();
    } catch (const Exception &) {
        read = false;
    } catch (const std::bad_alloc &) {
        read = false;
    }
    stream.Unlimit(outer);
    // The position is set whether body finished, stopped early or failed. A record longer than
    // what body reads is therefore accepted, and its extra bytes are passed over.
    stream.Seek(end);
    return read;
}

void WriteFont(TXLWriter &stream, const TXLFont &f)
{
    WriteString(stream, f.Name);
    WriteInteger(stream, f.Charset);
    WriteInteger(stream, f.Style);
    WriteInteger(stream, f.Height);
    WriteInteger(stream, f.Color);
}

TXLFont ReadFont(TXLReader &stream)
{
    TXLFont f;
    f.Name = ReadString(stream);
    f.Charset = ReadInteger(stream);
    // Only the low four style bits are kept: a stored 0x13 reads as 3.
    f.Style = ReadInteger(stream) & 0xF;
    f.Height = ReadInteger(stream);
    f.Color = ReadInteger(stream);
    return f;
}

void WriteControl(TXLWriter &stream, const TXLPersistent &p, bool withClass)
{
    // Styles store their class here. Cells pass false, because WriteSection has already written
    // the class code in front of the cell's record.
    if (withClass)
        WriteInteger(stream, TXLManager::ClassCode(p.ValueClass()));
    WriteInteger(stream, p.Editor());
    const QStringList *formats = XLManager().Formats(p.ValueClass());
    // The index is -1 both when the class has no format list and when the format is not in it; the
    // text then follows. Otherwise only the position is stored, which makes the order of a class's
    // format list part of the file format: reordering it would change the formats of existing
    // files.
    const int index = formats ? int(formats->indexOf(p.Format())) : -1;
    WriteInteger(stream, index);
    if (index < 0)
        WriteString(stream, p.Format());
}

// Reads editor and format; the format of FormatIndex from the class's list.
void ReadControl(TXLReader &stream, const TXLCellClass *valueClass, int &editor, QString &format)
{
    editor = ReadInteger(stream);
    const std::int32_t index = ReadInteger(stream);
    if (index < 0) {
        format = ReadString(stream);
        return;
    }
    const QStringList *formats = XLManager().Formats(valueClass);
    // The index comes from the input and the list from the running program, so it is checked
    // before at() is called on it.
    if (!formats || index >= formats->size())
        throw EXLGridError(QStringLiteral("XLGrid Stream format index out of range!"));
    format = formats->at(index);
}

void WriteProps(TXLWriter &stream, TXLProps props)
{
    const auto bits = std::uint16_t(props.Bits());
    stream.WriteByte(std::uint8_t(bits & 0xFF));
    stream.WriteByte(std::uint8_t(bits >> 8));
}

TXLProps ReadProps(TXLReader &stream)
{
    const std::uint16_t low = stream.ReadByte();
    const std::uint16_t high = stream.ReadByte();
    // Low byte first, as WriteProps stores it, and only ten bits are kept: the bytes 0x05 0x07
    // form 0x705, which becomes 0x305.
    return TXLProps::FromBits((low | high << 8) & 0x3FF);
}

} // namespace

// Style records: formatting, twelve values, then the kind's own fields.
class TXLStyleIO {
public:
    static void Write(TXLWriter &stream, const TXLProStyle &s)
    {
        // The Props go first because they tell the reader which optional parts follow. The stored
        // values are written unconditionally, so even a style without font and control takes 2 +
        // 48 bytes.
        const TXLProps props = s.Props();
        WriteProps(stream, props);
        if (props.Contains(TXLProp::prFont))
            WriteFont(stream, s.Font());
        if (props.Contains(TXLProp::prControl))
            WriteControl(stream, s, true);
        for (int i = 0; i < kStoredValues; ++i)
            WriteInteger(stream, s.GetStored(i));
    }

    static void Read(TXLReader &stream, TXLProStyle &s)
    {
        const TXLProps props = ReadProps(stream);
        // Font, class, editor and format start from what the style already has, so a part missing
        // from the record keeps its present value.
        TXLFont font = s.Font();
        if (props.Contains(TXLProp::prFont))
            font = ReadFont(stream);
        const TXLCellClass *valueClass = s.ValueClass();
        int editor = s.Editor();
        QString format = s.Format();
        if (props.Contains(TXLProp::prControl)) {
            const std::int32_t code = ReadInteger(stream);
            // The class has to be known before ReadControl runs, since a format index only has
            // meaning within that class's list.
            valueClass = XLManager().ClassOfCode(code);
            if (!valueClass)
                throw EXLGridError(QStringLiteral("Unknown cell class in XLGrid Stream!"));
            ReadControl(stream, valueClass, editor, format);
        }
        std::array<std::int32_t, kStoredValues> values;
        for (auto &v : values)
            v = ReadInteger(stream);
        // Applied only once the whole record has been read.
        s.m_class = valueClass;
        s.SetOwnFont(font);
        s.SetOwnControl(editor, format);
        s.m_values = values;
    }

    // A base style keeps all groups whatever the record's Props say.
    static void ReadBase(TXLReader &stream, TXLBaseStyle &base)
    {
        // The record goes into a scratch style and base is assigned after both colours have been
        // read. ReadData runs this inside ReadSized, so a damaged record leaves base as it was and
        // loading continues. Parts missing from the record come from the scratch style, not from
        // what base held before.
        TXLProStyle read;
        Read(stream, read);
        const TColor error = ReadInteger(stream);
        const TColor lines = ReadInteger(stream);
        base.m_class = read.m_class;
        base.SetOwnFont(read.Font());
        base.SetOwnControl(read.Editor(), read.Format());
        base.m_values = read.m_values;
        base.m_errorColor = error;
        base.m_linesColor = lines;
    }

    static void WriteStyle(TXLWriter &stream, const TXLStyle &s)
    {
        Write(stream, s);
        WriteString(stream, s.Alias());
    }

    static void ReadStyle(TXLReader &stream, TXLStyle &s)
    {
        Read(stream, s);
        // The stored Props only steer the reading of the record; the style itself gets all groups,
        // as a base style does.
        s.SetPropsRaw(kAllGroups);
        s.m_alias = ReadString(stream);
    }
};

// --- Cells ----------------------------------------------------------------------------------------

void TXLCell::WriteRecord(TXLWriter &stream) const
{
    // Works on a copy. The prBasedOn bit promises the reader a style index, so it is dropped when
    // there is no style to point to; otherwise the reader would take the first bytes of the
    // payload as that index.
    TXLProps props = Props();
    if (!m_style)
        props.Exclude(TXLProp::prBasedOn);
    WriteProps(stream, props);
    if (props.Contains(TXLProp::prFont))
        WriteFont(stream, Font());
    if (props.Contains(TXLProp::prControl))
        WriteControl(stream, *this, false);
    if (props.Contains(TXLProp::prHint))
        WriteString(stream, Hint());
    // The style is stored by its position in the styler, not by its alias, so the styler must hold
    // its styles in the same order when the sheet is loaded again.
    if (props.Contains(TXLProp::prBasedOn))
        WriteInteger(stream, Sheet()->Styler()->IndexOf(m_style));
    WritePayload(stream);
}

void TXLCell::ReadRecord(TXLReader &stream)
{
    // The cell already exists with its class, because PutCell made it from the code in front of
    // the record. The parts must be read in the order of WriteRecord, as nothing but the Props
    // marks where one begins.
    const TXLProps props = ReadProps(stream);
    if (props.Contains(TXLProp::prFont))
        SetOwnFont(ReadFont(stream));
    if (props.Contains(TXLProp::prControl)) {
        int editor;
        QString format;
        ReadControl(stream, ValueClass(), editor, format);
        SetOwnControl(editor, format);
    }
    QString hint;
    if (props.Contains(TXLProp::prHint))
        hint = ReadString(stream);
    // Only the number is kept here; ResolvePendingStyles turns it into a style once the sections
    // are read. -1 means that no style is wanted.
    m_pendingStyle = props.Contains(TXLProp::prBasedOn) ? ReadInteger(stream) : -1;
    ReadPayload(stream);
    TXLProps own = props;
    own.Exclude(TXLProp::prBasedOn); // until the style index is resolved
    // Set after the font, the control and the payload, so the cell ends with the bits of the
    // record whatever those steps left in them.
    SetPropsRaw(own);
    if (!hint.isEmpty())
        Section()->SetHint(this, hint);
}

// --- Sections -------------------------------------------------------------------------------------

void TXLSection::WriteSection(TXLWriter &stream) const
{
    // Bit 0 announces unions, bit 1 cells, and the bits from 4 upwards one property list each:
    // list 3 sets 4 << 3 = 32. ReadSection accepts ten bits, which leaves room for eight lists; a
    // ninth would need a wider mask there.
    std::int32_t flags = 0;
    if (!m_unions.empty())
        flags |= 1;
    if (!IsEmpty())
        flags |= 2;
    for (int i = 0; i < PropertyLists; ++i)
        if (!m_lists[size_t(i)]->IsEmpty())
            flags |= 4 << i;
    WriteInteger(stream, flags);
    if (flags & 1) {
        WriteInteger(stream, std::int32_t(m_unions.size()));
        for (const auto &u : m_unions) {
            WriteInteger(stream, u->Rect().Left);
            WriteInteger(stream, u->Rect().Top);
            WriteInteger(stream, u->Rect().Right);
            WriteInteger(stream, u->Rect().Bottom);
        }
    }
    if (flags & 2) {
        ForEach([&](int rowIndex, TItem item) {
            const auto *row = reinterpret_cast<const TXLRow *>(item);
            // A row without cells is left out entirely, index included.
            if (row->IsEmpty())
                return 0;
            WriteInteger(stream, rowIndex);
            row->ForEach([&](int col, TItem c) {
                const auto *cell = reinterpret_cast<const TXLCell *>(c);
                WriteInteger(stream, col);
                // The class code stands outside the sized record, so the reader can create the
                // cell before reading it and can still step over a class it does not know.
                WriteInteger(stream, TXLManager::ClassCode(cell->ValueClass()));
                WriteSized(stream, [&] { cell->WriteRecord(stream); });
                return 0;
            });
            // Indexes are never negative in a valid stream, so -1 can end the cells of a row, and
            // another -1 below ends the rows. A single cell in row 5, column 2 is stored as 5, 2,
            // class code, sized record, -1, -1.
            WriteInteger(stream, -1);
            return 0;
        });
        WriteInteger(stream, -1);
    }
    for (int i = 0; i < PropertyLists; ++i)
        if (flags & (4 << i))
            m_lists[size_t(i)]->SaveToStream(stream);
}

void TXLSection::ReadSection(TXLReader &stream)
{
    Clear();
    const std::int32_t flags = ReadInteger(stream);
    // An unknown bit would stand for a block whose layout and length are not known here, and
    // everything behind it would be misread.
    if (flags & ~0x3FF)
        throw EXLGridError(QStringLiteral("Unknown XLGrid Stream section flags!"));
    if (flags & 1) {
        const std::int32_t count = ReadInteger(stream);
        // Each union takes four integers, 16 bytes, so a count that the remaining data cannot hold
        // is refused before the loop starts.
        stream.Need(count, 16);
        for (std::int32_t k = 0; k < count; ++k) {
            TXLRect r;
            r.Left = ReadInteger(stream);
            r.Top = ReadInteger(stream);
            r.Right = ReadInteger(stream);
            r.Bottom = ReadInteger(stream);
            // Unions are fitted to the section's present bounds. One that lies outside, or that
            // covers a single cell after clipping, is dropped.
            if (ClipToBounds(r) && !(r.Width() == 1 && r.Height() == 1))
                AddUnion(r);
        }
    }
    if (flags & 2) {
        const int maxIndex = MaxIndex();
        for (;;) {
            const std::int32_t rowIndex = ReadInteger(stream);
            if (rowIndex == -1)
                break;
            // Row and column indexes are not part of a sized record, so a bad one ends the whole
            // load, whereas damage within a cell's record costs only that cell.
            if (rowIndex < 0 || rowIndex > maxIndex)
                throw EXLGridError(QStringLiteral("XLGrid Stream row out of range!"));
            for (;;) {
                const std::int32_t col = ReadInteger(stream);
                if (col == -1)
                    break;
                if (col < 0 || col > maxIndex)
                    throw EXLGridError(QStringLiteral("XLGrid Stream column out of range!"));
                const std::int32_t code = ReadInteger(stream);
                const TXLCellClass *valueClass = XLManager().ClassOfCode(code);
                // The unknown class is raised inside the body so that ReadSized catches it and
                // moves on to the next column. The cell is put in place before its record is read,
                // so a record that breaks off leaves it with the parts read up to there.
                ReadSized(stream, [&] {
                    if (!valueClass)
                        throw EXLGridError(QStringLiteral("Unknown cell class in XLGrid Stream!"));
                    TXLCell *cell = PutCell(col, rowIndex, valueClass);
                    cell->ReadRecord(stream);
                });
            }
        }
    }
    for (int i = 0; i < PropertyLists; ++i)
        if (flags & (4 << i))
            m_lists[size_t(i)]->LoadFromStream(stream);
}

// --- Sheet ----------------------------------------------------------------------------------------

QByteArray TXLSheet::WriteData()
{
    TXLWriter stream;
    stream.WriteBytes(kSignature, 4);
    WriteSized(stream, [&] {
        TXLStyleIO::Write(stream, *m_baseClient);
        WriteInteger(stream, m_baseClient->ErrorColor());
        WriteInteger(stream, m_baseClient->LinesColor());
    });
    WriteSized(stream, [&] {
        TXLStyleIO::Write(stream, *m_baseTitle);
        WriteInteger(stream, m_baseTitle->ErrorColor());
        WriteInteger(stream, m_baseTitle->LinesColor());
    });
    // Bit i of the size flags belongs to lists[i], and ReadData builds the same array in the same
    // order; change both together. If only the first and last lists have entries, the flags are 1
    // | 8 = 9.
    const TXLSizeList *lists[4] = {&SizeList(TXLAxis::sCols, false), &SizeList(TXLAxis::sRows, false),
                                   &SizeList(TXLAxis::sCols, true), &SizeList(TXLAxis::sRows, true)};
    std::uint8_t sizeFlags = 0;
    for (int i = 0; i < 4; ++i)
        if (!lists[i]->IsEmpty())
            sizeFlags |= std::uint8_t(1 << i);
    stream.WriteByte(sizeFlags);
    for (int i = 0; i < 4; ++i)
        if (sizeFlags & (1 << i))
            lists[i]->SaveToStream(stream);
    // Sections without an area are not written, and nothing in the data says so. ReadData repeats
    // these four tests on its own counts, so the sheet must have the same column, row and title
    // counts before it reads the data.
    if (ColCount() > 0 && TitleRows() > 0)
        Section(TXLSector::sCols)->WriteSection(stream);
    if (RowCount() > 0 && TitleCols() > 0)
        Section(TXLSector::sRows)->WriteSection(stream);
    if (TitleCols() > 0 && TitleRows() > 0)
        Section(TXLSector::sTitle)->WriteSection(stream);
    if (ColCount() > 0 && RowCount() > 0)
        Section(TXLSector::sClient)->WriteSection(stream);
    SetModified(false);
    return stream.Data();
}

void TXLSheet::ReadData(const QByteArray &data)
{
    BeginUpdate();
    m_loading = true;
    {
        // A stream that does not read leaves what was read so far, unmodified, and the bracket closed.
        const auto abandon = OnScopeFailure([this] {
            // The cells that did arrive still get their styles, and EndUpdate balances the
            // BeginUpdate above.
            m_loading = false;
            ResolvePendingStyles();
            EndUpdate();
            SetModified(false);
        });
        // Runs before the signature is checked, so data of another format raises the error with
        // the sections already emptied.
        for (auto &s : m_sections)
            s->Clear();
        TXLReader stream(data);
        // The size is tested first, which keeps the three index accesses within the data.
        if (data.size() < 4 || data[0] != 'X' || data[1] != 'L' || data[2] != 'G')
            throw EXLGridError(QStringLiteral("Unknown XLGrid Stream format!"));
        stream.Seek(4);
        for (TXLBaseStyle *base : {m_baseClient.get(), m_baseTitle.get()})
            ReadSized(stream, [&] { TXLStyleIO::ReadBase(stream, *base); });
        const std::uint8_t sizeFlags = stream.ReadByte();
        TXLSizeList *lists[4] = {&SizeList(TXLAxis::sCols, false), &SizeList(TXLAxis::sRows, false),
                                 &SizeList(TXLAxis::sCols, true), &SizeList(TXLAxis::sRows, true)};
        for (int i = 0; i < 4; ++i)
            if (sizeFlags & (1 << i))
                lists[i]->LoadFromStream(stream);
        if (ColCount() > 0 && TitleRows() > 0)
            Section(TXLSector::sCols)->ReadSection(stream);
        if (RowCount() > 0 && TitleCols() > 0)
            Section(TXLSector::sRows)->ReadSection(stream);
        if (TitleCols() > 0 && TitleRows() > 0)
            Section(TXLSector::sTitle)->ReadSection(stream);
        if (ColCount() > 0 && RowCount() > 0)
            Section(TXLSector::sClient)->ReadSection(stream);
    }
    // The guard acts only when an exception leaves its block, so the successful path has to carry
    // out the closing steps itself.
    m_loading = false;
    ResolvePendingStyles();
    for (int s = 0; s < 4; ++s) {
        Section(TXLSector(s))->ApplyBaseDefaults();
        NotifyViews([&](IXLSheetUser *v) {
            v->SectorChanged(TXLSector(s), {0, 0, Section(TXLSector(s))->ColCount(), Section(TXLSector(s))->RowCount()});
        });
    }
    NotifyViews([](IXLSheetUser *v) {
        v->LinesChanged({});
        v->UnionsChanged(true);
        v->InvalidateAll();
    });
    EndUpdate();
    // Comes last, so that changes made while loading or closing the update do not leave the sheet
    // marked as modified.
    SetModified(false);
}

void TXLSheet::ResolvePendingStyles()
{
    ForEachStored([&](TXLCell *cell) {
        if (cell->m_pendingStyle < 0)
            return;
        // Without a styler, or when it has no style for the index, the cell simply stays without
        // one and keeps its own formatting. The pending index is cleared in either case, so a
        // later call does not link the cell again.
        TXLStyle *style = m_styler ? m_styler->Style(cell->m_pendingStyle) : nullptr;
        cell->m_pendingStyle = -1;
        if (!style)
            return;
        cell->m_style = style;
        // The bit is added only now that m_style is set, so the two agree, which WriteRecord also
        // sees to when saving.
        TXLProps p = cell->Props();
        p.Include(TXLProp::prBasedOn);
        cell->SetPropsRaw(p);
    });
}

void TXLSheet::DefineProperties(TFiler &filer)
{
    filer.DefineBinaryProperty(
        QStringLiteral("XLData"), [this](const QByteArray &data) { ReadData(data); }, [this] { return WriteData(); },
        true);
}

void TXLSheet::SaveToFile(const QString &fileName)
{
    BeginUpdate();
    QByteArray bytes;
    {
        // Ends the update also when the component writer throws. All bytes are complete before the
        // file is opened, so such a failure does not touch the file on disk.
        const auto endUpdate = OnScopeExit([this] { EndUpdate(); });
        bytes = WriteComponentStream(*this);
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(). The
    // conditions below stop at the first failure, so a short write is never committed and the old
    // file remains.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EXLGridError(QStringLiteral("Cannot write file ") + fileName);
}

// --- Styler ---------------------------------------------------------------------------------------

QByteArray TXLStyler::WriteStyles() const
{
    TXLWriter stream;
    // No styles give an empty array rather than a count of 0; ReadStyles takes empty data as an
    // empty list.
    if (m_styles.empty())
        return QByteArray();
    WriteInteger(stream, Count());
    for (const auto &s : m_styles)
        TXLStyleIO::WriteStyle(stream, *s);
    return stream.Data();
}

void TXLStyler::DefineProperties(TFiler &filer)
{
    filer.DefineBinaryProperty(
        QStringLiteral("Styles"),
        [this](const QByteArray &data) {
            // A damaged block leaves the styles read so far; try it on a scratch styler first, so a
            // stream read that fails leaves this one as it was.
            TXLStyler().ReadStyles(data);
            ReadStyles(data);
        },
        [this] { return WriteStyles(); }, Count() > 0);
}

void TXLStyler::ReadStyles(const QByteArray &data)
{
    while (!m_styles.empty())
        Delete(Count() - 1);
    if (data.isEmpty())
        return;
    TXLReader stream(data);
    const std::int32_t count = ReadInteger(stream);
    // 2 bytes of Props, twelve 4-byte values and the 4-byte length of an empty alias make 54. With
    // 540 bytes left, a count of 11 is refused before any style is created.
    stream.Need(count, 2 + 48 + 4); // the smallest style record
    for (std::int32_t k = 0; k < count; ++k) {
        auto style = std::make_unique<TXLStyle>(this);
        TXLStyleIO::ReadStyle(stream, *style);
        // Compares with the styles already added from this block, so an alias occurring twice
        // raises the error. The style joins the list only after this test.
        if (Find(style->Alias()))
            throw EXLGridError(QStringLiteral("Style named ") + style->Alias() + QStringLiteral(" already exists!"));
        m_styles.push_back(std::move(style));
    }
    Changed();
}

// XLData does not carry the sheet's dimensions. ColCount, RowCount, TitleCols and TitleRows travel
// as published properties, and ReadData depends on them to know which sections follow. The styler
// is referenced by name, and the style indexes of the cells count within it.
KV_IMPLEMENT_CLASS(TXLStyler, TObject, KV_FACTORY(TXLStyler))
KV_IMPLEMENT_CLASS(TXLSheet, TObject, KV_FACTORY(TXLSheet),
                   Published("Title", &TXLSheet::Title, &TXLSheet::SetTitle),
                   Published("PrintLeftMargin", &TXLSheet::PrintLeftMargin, &TXLSheet::SetPrintLeftMargin),
                   Published("PrintTopMargin", &TXLSheet::PrintTopMargin, &TXLSheet::SetPrintTopMargin),
                   Published("PrintRightMargin", &TXLSheet::PrintRightMargin, &TXLSheet::SetPrintRightMargin),
                   Published("PrintBottomMargin", &TXLSheet::PrintBottomMargin, &TXLSheet::SetPrintBottomMargin),
                   Published("PrintGridLines", &TXLSheet::PrintGridLines, &TXLSheet::SetPrintGridLines),
                   PublishedReference("Styler", &TXLSheet::StylerName, &TXLSheet::SetStylerName),
                   Published("ColCount", &TXLSheet::ColCount, &TXLSheet::SetColCount),
                   Published("ColDefWidth", &TXLSheet::ColDefWidth, &TXLSheet::SetColDefWidth),
                   Published("ColMaxWidth", &TXLSheet::ColMaxWidth, &TXLSheet::SetColMaxWidth),
                   Published("RowCount", &TXLSheet::RowCount, &TXLSheet::SetRowCount),
                   Published("RowDefHeight", &TXLSheet::RowDefHeight, &TXLSheet::SetRowDefHeight),
                   Published("RowMaxHeight", &TXLSheet::RowMaxHeight, &TXLSheet::SetRowMaxHeight),
                   Published("TitleCols", &TXLSheet::TitleCols, &TXLSheet::SetTitleCols),
                   Published("TitleRows", &TXLSheet::TitleRows, &TXLSheet::SetTitleRows),
                   Published("Background", &TXLSheet::Background),
                   Published("ReadOnly", &TXLSheet::ReadOnly, &TXLSheet::SetReadOnly))

} // namespace kv
