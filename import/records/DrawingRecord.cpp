// The drawing record: replaces the floor-plan drawing of an existing room by one built from a
// stream of tokens (outline, further walls, free lines, a text anchor and room texts).
#include "import/records/RecordImporters.h"

#include "domain/drawings/CADFunc.h"
#include "domain/drawings/CADTypes.h"
#include "domain/levels/Levels.h"
#include "domain/vocabulary/ParameterTypes.h"

#include <QLocale>

#include <optional>

namespace kv {

namespace {

// The text shown for a token's text kind.
TCAD_TextRefType TextReference(int Kind)
{
    using R = TCAD_TextRefType;
    // The token's kind is the index, so the order of the entries is part of the file format: 0 is
    // trIndex, 3 is trComment and 14 is trDepartment2ID. New kinds may be added at the end but not
    // in between.
    constexpr R kinds[] = {R::trIndex,     R::trNumber,          R::trShortName,       R::trComment,
                           R::trProgramActualPeriodCode, R::trWeekplanning, R::trInstructionList, R::trFreqInventoryID,
                           R::trFloorTypeID, R::trAreaNetto,      R::trAltProgramActualPeriodID,
                           R::trAvgDailyTimeTotalActualPeriod, R::trJobPlanID, R::trDepartment1ID, R::trDepartment2ID};
    // 255 lies outside the table and would otherwise end at the trIndex fallback.
    if (Kind == 255)
        return R::trFreeTxt;
    // The range is checked before the access, so a negative kind or one from 15 upwards shows the
    // index.
    return Kind >= 0 && Kind < int(std::size(kinds)) ? kinds[Kind] : R::trIndex;
}

TCAD_PtInfoRec Point(TCAD_PointType Type, double X, double Y)
{
    TCAD_PtInfoRec point;
    point.PointType = Type;
    point.PenStyle = TPenStyle::psSolid;
    point.Pt = {X, Y};
    return point;
}

// Count, not the length of the vector, says how many points are valid. With a Count of 2 and three
// stored points, the third is dropped, the new point takes its place and Count becomes 3.
void Append(TCAD_BasePtInfoTblRec &Table, const TCAD_PtInfoRec &Point)
{
    Table.Points.resize(std::size_t(Table.Count));
    Table.Points.push_back(Point);
    Table.Count = std::int32_t(Table.Points.size());
}

// Fields 0 to 3 name the customer, building, floor and room, and the tokens start at field 4.
// ImportLine finds the owners without making any, and Write builds the new drawing from the tokens
// and hands it to the room.
class TDrawingImport : public TLevelImportBase {
public:
    explicit TDrawingImport(TImportList &List) : TLevelImportBase(List, QStringLiteral("26"), 0, -1, 3) {}
    void ImportLine(const QString &Line, int LineNo) override
    {
        TImportBase::ImportLine(Line, LineNo);
        // Without its four owners' fields the line cannot be read: an error line, and the run goes on.
        if (Fields().size() < 4) {
            AddError(QStringLiteral("line too short"));
            return;
        }
        // The floor import files a floor without a number under the same word, so the drawing
        // finds it there.
        if (Field(2).isEmpty())
            SetField(2, QStringLiteral("ERROR"));
        if (!Accepted()) {
            CountNotImported();
            return;
        }
        TLevel *customer = nullptr, *floor = nullptr, *room = nullptr;
        if (!FindFloorOwners(customer, floor, QStringLiteral("Drawing not found")))
            return;
        // The room is looked up and not made: a drawing without its room is an error.
        if (!ImportList().FindRoom(Field(3), room, false, floor->GetLevelList())) {
            AddError(QStringLiteral("Room not found"));
            return;
        }
        Guarded(QStringLiteral("Could not insert Drawing"), [&] { Write(room); });
    }

private:
    // Reads with the default locale, which settles the decimal separator. Text that cannot be read
    // counts as 0 and does not stop the line.
    double Number(int Index) const
    {
        bool ok = false;
        const double value = QLocale().toDouble(Field(Index).trimmed(), &ok);
        return ok ? value : 0;
    }
    // A lock on the room or a parent is tested first and outranks the rest. A room with an OID
    // below 1 or with a state that is not empty may then be written by any import kind. For other
    // rooms it takes an XML import that is permitted to write the drawing data.
    bool MayWrite(TLevel *Room) const
    {
        if (!MayWriteLockedLevels() && Room->LockStateSelfOrParent())
            return false;
        if (Room->GetOID() < 1 || !Room->GetState().Empty())
            return true;
        return IsXMLImport() && MayWriteField(TURLTempFieldDef::utDrawing_DrawingData);
    }
    // The new drawing is put together apart from the old one and replaces it in a single step at
    // the end.
    void Write(TLevel *Room)
    {
        const TCAD_CADObjectsRec *old = Room->GetDrawing();
        // Count and the vector are both tested, because front() on an empty vector is undefined.
        // The result is needed again for the work state.
        const bool hadObject = old && old->Count > 0 && !old->Objects.empty();
        std::optional<TCAD_TextsRec> oldTexts;
        if (hadObject)
            oldTexts = old->Objects.front().Texts;
        // A room that is not written keeps its drawing and counts as imported.
        if (!MayWrite(Room))
            return;
        std::unique_ptr<TCAD_CADObjectsRec> drawing = InitializeCADPtr();
        drawing->Count = 1;
        drawing->Objects.resize(1);
        // A reference into the vector, so Objects must not be resized while it is in use.
        TCAD_CADObjectRec &object = drawing->Objects.front();
        InitializeCADObject(object);
        // The old texts and their anchor are carried over. Text tokens are added behind them, and
        // the anchor stays unless the line brings a new one.
        if (oldTexts)
            object.Texts = *oldTexts;
        ReadTokens(Room, *drawing, object);
        // Neither the old drawing nor the line gave an anchor. The position is worked out from the
        // walls, so the tokens must have been read before.
        if (object.Texts.Anchor.PointType == TCAD_PointType::ptClear) {
            const TCAD_XYRec origin = CAD_GetTextOrigin(object.Walls, TCAD_Placement::plTopLeft, 12, 12);
            object.Texts.Anchor = Point(TCAD_PointType::ptTextAnchor, origin.X, origin.Y);
        }
        // A new room keeps its state. One that had no drawing object becomes changed; one that had
        // one becomes reviewed, unless it already counts as changed.
        if (ImportList().MarkWorkStates && Room->GetWorkState() != TWorkState::wsNew) {
            if (!hadObject)
                Room->SetWorkState(TWorkState::wsChanged);
            else if (Room->GetWorkState() != TWorkState::wsChanged)
                Room->SetWorkState(TWorkState::wsReviewed);
        }
        // The room takes over ownership here. Neither drawing, object nor the old pointer may be
        // used after this line.
        Room->SetDrawing(std::move(drawing));
        Room->UpdateDrawing();
    }
    // Walks through tokens of different length. A point token takes three fields, code, x and y; a
    // text token takes four, or five with its own text. With point codes 1 and 3 at the start, the
    // codes stand in fields 4 and 7.
    void ReadTokens(TLevel *Room, TCAD_CADObjectsRec &Drawing, TCAD_CADObjectRec &Object)
    {
        for (int i = 4; i < Fields().size();) {
            const int code = IntegerField(i, 0);
            const double x = Number(i + 1), y = Number(i + 2);
            switch (code) {
            case 1:
            case 2:
                // Codes 1 and 2 both start the outline and differ in the quality they give the
                // whole drawing. If both occur, the later one decides.
                Append(Object.Walls, Point(TCAD_PointType::ptPlusWallStart, x, y));
                Drawing.Quality = code == 1 ? TCAD_QualityType::qlDraft : TCAD_QualityType::qlMeasured;
                break;
            case 3: Append(Object.Walls, Point(TCAD_PointType::ptPlusWall, x, y)); break;
            case 4: Append(Object.Walls, Point(TCAD_PointType::pt3PtArcEnd, x, y)); break;
            case 5:
                // Opens a new line; the points of codes 6 and 7 go to the line opened last.
                Object.Lines.emplace_back();
                Append(Object.Lines.back(), Point(TCAD_PointType::ptLineStart, x, y));
                break;
            case 6:
            case 7:
                // A line point before any line start is left out.
                if (!Object.Lines.empty())
                    Append(Object.Lines.back(), Point(code == 6 ? TCAD_PointType::ptLine : TCAD_PointType::pt3PtArcEnd, x, y));
                break;
            case 9: Object.Texts.Anchor = Point(TCAD_PointType::ptTextAnchor, x, y); break;
            case 36:
                // Opens a further wall in the same way. A point of code 37 before any code 36 is
                // passed over, but its three fields are still consumed.
                Object.MinusWalls.emplace_back();
                Append(Object.MinusWalls.back(), Point(TCAD_PointType::ptMinusWallStart, x, y));
                break;
            case 37:
                if (!Object.MinusWalls.empty())
                    Append(Object.MinusWalls.back(), Point(TCAD_PointType::ptMinusWall, x, y));
                break;
            default:
                // The length of an unknown token is not known, so the next one could not be
                // located. Reading stops and what was read so far is kept. Code 0, the fallback
                // for the code field, ends here too.
                if (code < 10 || code > 34)
                    return;
                // In a text token the kind stands where a point has its x, which moves the
                // coordinates one field on.
                const int kind = IntegerField(i + 1, 0);
                AddText(Object, code, kind, Number(i + 2), Number(i + 3));
                // A free text brings its wording in a fifth field. The room holds the wording, and
                // the drawing has just the reference to it.
                if (kind == 255) {
                    Room->SetDrawingText(Field(i + 4));
                    i += 5;
                } else {
                    i += 4;
                }
                // The text token has already moved i, so the common step of three below must be
                // skipped.
                continue;
            }
            i += 3;
        }
    }
    static void AddText(TCAD_CADObjectRec &Object, int Code, int Kind, double X, double Y)
    {
        TCAD_TxtRec text;
        text.Layer = 0;
        // Texts lie with y down.
        text.Pos = Point(TCAD_PointType::ptText, X, -Y);
        text.TextRef = TextReference(Kind);
        text.Color = 0;
        text.FontName = QStringLiteral("Arial");
        // The code carries the font size: 10 gives 0, 11 gives 2 * 1 + 4 = 6, and 34, the highest
        // code let through, gives 52.
        text.FontSize = Code == 10 ? 0 : 2 * (Code - 10) + 4;
        // Imported texts are neither stretched nor turned, and sit on a shown white background
        // without a frame line.
        text.StretchRotate = {1, 1, 0};
        text.Frame.FrameColor = 0xFFFFFF;
        text.Frame.BrushStyle = TBrushStyle::bsSolid;
        text.Frame.BrushColor = 0;
        text.Frame.FrameWidth = 0;
        text.Frame.FrameStyle = TCAD_FrameStyle::fsNoFrame;
        TCAD_TextsRec &texts = Object.Texts;
        // Follows the same rule as Append: Count says which entries are valid, and texts carried
        // over from the old drawing stay in front.
        texts.Texts.resize(std::size_t(texts.Count));
        texts.Texts.push_back(text);
        texts.Count = std::int32_t(texts.Texts.size());
    }
};

} // namespace

std::unique_ptr<TImportBase> NewDrawingImporter(TImportList &List) { return std::make_unique<TDrawingImport>(List); }

} // namespace kv
