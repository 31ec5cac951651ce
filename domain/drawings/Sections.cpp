/*
 * Maps sections to their table columns, keeps their template, layout and level links, and answers
 * which sections show a given level. A section is filled either by its mapper on first use or in
 * bulk: the section list selects its customer's section and level rows, creates one section per
 * row, and each section fills its own level list from the same level rows. The level list derives
 * a cached list of the levels above its items and drops it when they change. Setters load the
 * section before storing, whereas the row loader writes the fields directly.
 */
#include "domain/drawings/Sections.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/ProcessVariables.h"
#include "domain/core/Proxies.h"
#include "domain/core/TreeModifyers.h"
#include "domain/drawings/ReportDrawings.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

#include <algorithm>

namespace kv {

// Each stored field declares its column at its place in the table; the drawing, the layout and
// the owner are keys the mapper moves.
#define KV_SECTION_P(Name, Type, Size, Place)                                                      \
    kv::Published(#Name, &TSection::Get##Name, &TSection::Set##Name).StoredIn(TFieldType::Type, Size).ColumnAt(Place)
// For fields whose column name differs from the property name, such as Left in "SectionLeft".
// fillFromRow reads the same columns by literal name, so a renamed column has to change in both
// places.
#define KV_SECTION_PS(Name, Column, Type, Size, Place)                                             \
    kv::Published(#Name, &TSection::Get##Name, &TSection::Set##Name)                               \
        .StoredAs(Column)                                                                          \
        .StoredIn(TFieldType::Type, Size)                                                          \
        .ColumnAt(Place)
#define KV_SECTION_REF(Name) kv::Published(#Name, &TSection::Get##Name, &TSection::Set##Name)
// The last number of an entry is the column's place, not its position in this list:
// PeriodOfValidity stands before the two ShowGrid entries but has place 36 after their 34 and 35.
// Places 10, 13 and 14 are taken by no stored field here, so a new field needs a place above 37
// rather than one that looks free.
KV_IMPLEMENT_CLASS(TSection, TBaseObject, KV_FACTORY(TSection),
                   KV_SECTION_PS(Text, "Name", ftString, 50, 1), KV_SECTION_P(Comment, ftMemo, 120, 9),
                   KV_SECTION_PS(Left, "SectionLeft", ftInteger, 0, 2),
                   KV_SECTION_PS(Top, "SectionTop", ftInteger, 0, 3),
                   KV_SECTION_PS(Width, "SectionWidth", ftInteger, 0, 4),
                   KV_SECTION_PS(Height, "SectionHeight", ftInteger, 0, 5), KV_SECTION_P(Color, ftInteger, 0, 6),
                   KV_SECTION_P(Scale, ftInteger, 0, 7), KV_SECTION_P(Layer, ftInteger, 0, 8),
                   KV_SECTION_P(LandScape, ftBoolean, 0, 11),
                   KV_SECTION_PS(LegendPlacment, "Placment", ftInteger, 0, 12),
                   KV_SECTION_PS(Columns, "ColumnCount", ftInteger, 0, 15), KV_SECTION_REF(ReportDrawing),
                   KV_SECTION_REF(SectionLayout), KV_SECTION_P(CustomerBound, ftBoolean, 0, 16),
                   KV_SECTION_PS(FileName, "Filename", ftMemo, 1, 17), KV_SECTION_P(DeviceType, ftString, 15, 18),
                   KV_SECTION_P(DeviceClass, ftString, 15, 19), KV_SECTION_P(UseDateID, ftBoolean, 0, 20),
                   KV_SECTION_P(UseUniqueDateID, ftBoolean, 0, 21), KV_SECTION_P(UseCustomerID, ftBoolean, 0, 22),
                   KV_SECTION_P(UseCustomerName, ftBoolean, 0, 23), KV_SECTION_P(UseBuildingID, ftBoolean, 0, 24),
                   KV_SECTION_P(UseBuildingName, ftBoolean, 0, 25), KV_SECTION_P(UseFloorID, ftBoolean, 0, 26),
                   KV_SECTION_P(UseFloorName, ftBoolean, 0, 27), KV_SECTION_P(UseGridTypeName, ftBoolean, 0, 28),
                   KV_SECTION_P(UseSectionName, ftBoolean, 0, 29), KV_SECTION_P(UseSpecificText, ftBoolean, 0, 30),
                   KV_SECTION_P(RevisionDateTime, ftDateTime, 0, 31),
                   KV_SECTION_P(UseRevisionDateTime, ftBoolean, 0, 32), KV_SECTION_P(RevisionID, ftString, 50, 33),
                   KV_SECTION_P(PeriodOfValidity, ftString, 50, 36),
                   KV_SECTION_P(ShowGridAmountOnPrint, ftBoolean, 0, 34),
                   KV_SECTION_P(ShowGridAreaOnPrint, ftBoolean, 0, 35),
                   KV_SECTION_P(LevelIdxIsOwner, ftBoolean, 0, 37))
#undef KV_SECTION_REF
#undef KV_SECTION_PS
#undef KV_SECTION_P
KV_IMPLEMENT_CLASS(TSectionLevelList, TLevelContainerList, KV_FACTORY(TSectionLevelList))
KV_IMPLEMENT_CLASS(TSectionList, TBaseList, KV_FACTORY(TSectionList))

namespace {

// Stands between the condition and the order clause of both bulk selects.
const QString CRLF = QStringLiteral("\r\n");

} // namespace

// --- TSection ------------------------------------------------------------------------------------

TSection::TSection(TBaseObject *AOwner, std::int32_t AOID) : TBaseObject(AOwner, AOID) {}

TSection::~TSection()
{
    FreeObject(m_reportDrawing);
    FreeObject(m_sectionLayout);
}

// Init comes first so that the new value is compared with the loaded one and not with a default.
// Update runs only on a real change: setting the scale to 200 on a section that already has 200
// reports nothing.
template <typename T> void TSection::setField(T &Field, const T &Value)
{
    Init();
    if (assignChanged(Field, Value))
        Update();
}

// Type must be exactly the type of the field, because setField deduces a single T from both
// arguments; a near match such as int for a bool field does not compile.
#define KV_SECTION_ACCESS(Type, Name, Field)                                                       \
    Type TSection::Get##Name() const { EnsureInit(); return Field; }                               \
    void TSection::Set##Name(Type Value) { setField(Field, Value); }
KV_SECTION_ACCESS(int, Left, m_left)
KV_SECTION_ACCESS(int, Top, m_top)
KV_SECTION_ACCESS(int, Width, m_width)
KV_SECTION_ACCESS(int, Height, m_height)
KV_SECTION_ACCESS(TColor, Color, m_color)
KV_SECTION_ACCESS(int, Scale, m_scale)
KV_SECTION_ACCESS(int, Layer, m_layer)
KV_SECTION_ACCESS(bool, LandScape, m_landScape)
KV_SECTION_ACCESS(TPlacement, LegendPlacment, m_legendPlacment)
KV_SECTION_ACCESS(bool, CustomerBound, m_customerBound)
KV_SECTION_ACCESS(bool, UseDateID, m_useDateID)
KV_SECTION_ACCESS(bool, UseUniqueDateID, m_useUniqueDateID)
KV_SECTION_ACCESS(bool, UseCustomerID, m_useCustomerID)
KV_SECTION_ACCESS(bool, UseCustomerName, m_useCustomerName)
KV_SECTION_ACCESS(bool, UseBuildingID, m_useBuildingID)
KV_SECTION_ACCESS(bool, UseBuildingName, m_useBuildingName)
KV_SECTION_ACCESS(bool, UseFloorID, m_useFloorID)
KV_SECTION_ACCESS(bool, UseFloorName, m_useFloorName)
KV_SECTION_ACCESS(bool, UseGridTypeName, m_useGridTypeName)
KV_SECTION_ACCESS(bool, UseSectionName, m_useSectionName)
KV_SECTION_ACCESS(bool, UseSpecificText, m_useSpecificText)
KV_SECTION_ACCESS(TDateTime, RevisionDateTime, m_revisionDateTime)
KV_SECTION_ACCESS(bool, UseRevisionDateTime, m_useRevisionDateTime)
KV_SECTION_ACCESS(bool, ShowGridAmountOnPrint, m_showGridAmountOnPrint)
KV_SECTION_ACCESS(bool, ShowGridAreaOnPrint, m_showGridAreaOnPrint)
KV_SECTION_ACCESS(bool, LevelIdxIsOwner, m_levelIdxIsOwner)
#undef KV_SECTION_ACCESS
#define KV_SECTION_TEXT_ACCESS(Name, Field)                                                        \
    QString TSection::Get##Name() const { EnsureInit(); return Field; }                            \
    void TSection::Set##Name(const QString &Value) { setField(Field, Value); }
KV_SECTION_TEXT_ACCESS(FileName, m_fileName)
KV_SECTION_TEXT_ACCESS(DeviceType, m_deviceType)
KV_SECTION_TEXT_ACCESS(DeviceClass, m_deviceClass)
KV_SECTION_TEXT_ACCESS(RevisionID, m_revisionID)
KV_SECTION_TEXT_ACCESS(PeriodOfValidity, m_periodOfValidity)
#undef KV_SECTION_TEXT_ACCESS

int TSection::GetColumns() const
{
    EnsureInit();
    // While the internal update runs, the stored number is returned even when it is 0, so the
    // layout's number is not taken for the section's own.
    if (m_columns > 0 || HasState(TBaseStateMember::bsUpdatingInternal))
        return m_columns;
    TSectionLayout *layout = GetSectionLayout();
    // With 0 stored and a legend layout of 3 columns the answer is 3; with 2 stored it is 2 and
    // the layout is not asked for. Without a layout the stored value is returned as it is.
    return layout ? layout->GetLegendLayout()->GetColumns() : m_columns;
}

// Storing 0 or less hands the choice back to the legend layout, see GetColumns.
void TSection::SetColumns(int Value) { setField(m_columns, Value); }

TReportDrawing *TSection::GetReportDrawing() const
{
    // The getter is const but may have to fill the mutable field on first use, hence the
    // const_cast. The class info passed here is what makes the static_cast below valid.
    const_cast<TSection *>(this)->CreateAggregation(TReportDrawing::StaticClassInfo(), m_reportDrawing, false);
    return static_cast<TReportDrawing *>(m_reportDrawing);
}

void TSection::SetReportDrawing(TReportDrawing *Value)
{
    // The section is loaded before the link is set; LoadReportDrawingOID, used while a row is
    // being filled, leaves that step out.
    Init();
    SetAssociation(m_reportDrawing, Value);
}

TSectionLayout *TSection::GetSectionLayout() const
{
    const_cast<TSection *>(this)->CreateAggregation(TSectionLayout::StaticClassInfo(), m_sectionLayout, false);
    return static_cast<TSectionLayout *>(m_sectionLayout);
}

void TSection::SetSectionLayout(TSectionLayout *Value)
{
    Init();
    SetAssociation(m_sectionLayout, Value);
}

// Looks only at the field and, unlike GetReportDrawing, creates nothing. A template whose own OID
// is not above 0 counts as none: OID -5 gives 0, as an empty field does.
std::int32_t TSection::GetReportDrawingOID() const
{
    EnsureInit();
    return m_reportDrawing && m_reportDrawing->GetOID() > 0 ? m_reportDrawing->GetOID() : 0;
}

void TSection::LoadReportDrawingOID(std::int32_t Value)
{
    // A key of 0 or less leaves the present link untouched; it does not clear it.
    if (Value <= 0)
        return;
    FreeObject(m_reportDrawing);
    // Only the key is given here, so filling many sections does not read their templates. Neither
    // Init nor Update is called, since the section itself is in the middle of being filled.
    m_reportDrawing = CreateInstance(TReportDrawing::StaticClassInfo(), nullptr, Value);
    // Linked as a set association is: the drawing, shared by many sections and freed by its
    // mapper, clears this field when it goes.
    if (m_reportDrawing)
        FreeNotification(m_reportDrawing.get());
}

std::int32_t TSection::GetSectionLayoutOID() const
{
    EnsureInit();
    return m_sectionLayout && m_sectionLayout->GetOID() > 0 ? m_sectionLayout->GetOID() : 0;
}

// Works as LoadReportDrawingOID does, for the sheet layout: the old link is released first, then
// the new object is registered so that its end clears the field.
void TSection::LoadSectionLayoutOID(std::int32_t Value)
{
    if (Value <= 0)
        return;
    FreeObject(m_sectionLayout);
    m_sectionLayout = CreateInstance(TSectionLayout::StaticClassInfo(), nullptr, Value);
    if (m_sectionLayout)
        FreeNotification(m_sectionLayout.get());
}

TRect TSection::GetRect() const
{
    EnsureInit();
    // Left 10, Top 20, Width 100 and Height 50 give (10, 20, 110, 70).
    return {m_left, m_top, m_left + m_width, m_top + m_height};
}

// The reverse of GetRect: (10, 20, 110, 70) is stored as width 100 and height 50. The sides are
// not put in order, so a Right left of Left gives a negative width. The four fields change under a
// single Update, which runs even when the rectangle is the same as before.
void TSection::SetRect(const TRect &Value)
{
    Init();
    m_top = Value.Top;
    m_left = Value.Left;
    m_height = Value.Bottom - Value.Top;
    m_width = Value.Right - Value.Left;
    Update();
}

// A new section, whose scale is 200, gives "1:200".
QString TSection::GetScaleText() const { return QStringLiteral("1:") + QString::number(GetScale()); }

TSectionLevelList *TSection::GetLevelList() const
{
    // The section becomes the owner of the list, and the list relies on that: it takes the
    // section's OID, customer and active flag through OwnerRef. Making the list does not fill it.
    if (!m_levelList)
        m_levelList = MakeOwned<TSectionLevelList>(const_cast<TSection *>(this));
    return m_levelList.get();
}

void TSection::Notification(TBaseObject *Partner, TOperation Operation)
{
    // The test for a null Partner matters because an empty field would compare equal to it.
    if (Partner && Partner == m_reportDrawing)
        ChangeAssociation(m_reportDrawing, Partner, Operation, nullptr);
    else if (Partner && Partner == m_sectionLayout)
        ChangeAssociation(m_sectionLayout, Partner, Operation, nullptr);
    // The level list listens through this object: a level that goes away leaves it.
    TBaseObject::Notification(Partner, Operation);
}

void TSection::DropReference(TBaseObject *Partner)
{
    TBaseObject::DropReference(Partner);
    // The field is emptied directly, without ChangeAssociation. A null Partner needs no test here,
    // as it could only empty a field that is empty already.
    if (Partner == m_reportDrawing)
        m_reportDrawing = nullptr;
    if (Partner == m_sectionLayout)
        m_sectionLayout = nullptr;
}

void TSection::ModifyChildren(TCustomModifyer &Modifyer)
{
    TBaseObject::ModifyChildren(Modifyer);
    // The level list is visited only by a modifier that asks for details; asking for it here
    // creates it when there is none yet.
    if (Modifyer.GetWithDetails())
        GetLevelList()->Modify(Modifyer);
}

void TSection::Delete()
{
    TSectionLevelList *levels = GetLevelList();
    // Taken from the end, so no remaining item changes its index, and the count is read anew each
    // round. The levels themselves belong to others and only leave this list.
    while (levels->GetCount() > 0)
        levels->Delete(levels->GetCount() - 1);
    TBaseObject::Delete();
}

void TSection::ClearAssociations()
{
    TBaseObject::ClearAssociations();
    FreeObject(m_reportDrawing);
    FreeObject(m_sectionLayout);
    // After this both OID getters answer 0.
    m_reportDrawing = nullptr;
    m_sectionLayout = nullptr;
}

// BeginInit and EndInit enclose the whole fill. A failing row is logged and does not end the bulk
// load: its section is still returned and stays in List.
TSection *TSection::CreateSectionFromDbTable(TBaseList &List, TDataBaseTable &Sections, int Row, TDataBaseTable &Levels)
{
    const std::int32_t idx = Sections.GetFieldAsInteger(Row, Sections.FieldIndexByName(QStringLiteral("IDX")));
    // The instance comes from the identity map by its OID and may therefore be one that List
    // already holds, which is why ItemExists is asked before adding.
    auto *section = static_cast<TSection *>(CreateInstance(TSection::StaticClassInfo(), nullptr, idx));
    section->BeginInit();
    section->SetOwnerList(&List);
    section->SetOwner(List.OwnerRef());
    // The qualified call runs the base version of Add directly, passing by any override in a
    // derived list.
    if (!List.ItemExists(section))
        List.TBaseList::Add(section, false);
    bool filled = false;
    try {
        section->fillFromRow(Sections, Row, Levels);
        filled = true;
    } catch (const std::exception &) {
        // Half a row must not be written back: the section stays unloaded, so its mapper reads it.
        LogHandledFailure(QStringLiteral("Section %1 could not be loaded").arg(idx));
    }
    if (filled)
        section->SetLoaded(true);
    // Reached after a failed row too, because the handler above swallows the exception; otherwise
    // BeginInit would stay unbalanced.
    section->EndInit();
    return section;
}

// Columns are found by name, so their order in the select does not matter. The fields are assigned
// directly, which avoids a load and an Update for each; only the text and the comment go through
// setters.
void TSection::fillFromRow(TDataBaseTable &T, int Row, TDataBaseTable &Levels)
{
    auto col = [&](const char *Name) { return T.FieldIndexByName(QLatin1String(Name)); };
    auto integer = [&](const char *Name) { return T.GetFieldAsInteger(Row, col(Name)); };
    auto flag = [&](const char *Name) { return T.GetFieldAsBoolean(Row, col(Name)); };
    auto text = [&](const char *Name) { return T.GetFieldAsString(Row, col(Name)); };
    const std::int32_t drawingID = integer("DrawingID");
    const std::int32_t layoutIDX = integer("SectionLayoutIDX");
    SetText(text("Name"));
    m_left = integer("SectionLeft");
    m_top = integer("SectionTop");
    m_width = integer("SectionWidth");
    m_height = integer("SectionHeight");
    m_color = integer("Color");
    m_scale = integer("Scale");
    m_layer = integer("Layer");
    SetComment(text("Comment"));
    LoadReportDrawingOID(drawingID);
    m_landScape = flag("LandScape");
    const int placement = integer("Placment");
    // A stored number outside the enumeration becomes plLeftUp instead of an invalid enum value.
    m_legendPlacment = InEnumRange<TPlacement>(placement) ? EnumValue<TPlacement>(placement) : TPlacement::plLeftUp;
    LoadSectionLayoutOID(layoutIDX);
    // Kept as stored: 0 is meaningful and makes GetColumns ask the legend layout.
    m_columns = integer("ColumnCount");
    m_customerBound = flag("CustomerBound");
    m_fileName = text("Filename");
    m_deviceType = text("DeviceType");
    m_deviceClass = text("DeviceClass");
    m_useDateID = flag("UseDateID");
    m_useUniqueDateID = flag("UseUniqueDateID");
    m_useCustomerID = flag("UseCustomerID");
    m_useCustomerName = flag("UseCustomerName");
    m_useBuildingID = flag("UseBuildingID");
    m_useBuildingName = flag("UseBuildingName");
    m_useFloorID = flag("UseFloorID");
    m_useFloorName = flag("UseFloorName");
    m_useGridTypeName = flag("UseGridTypeName");
    m_useSectionName = flag("UseSectionName");
    m_useSpecificText = flag("UseSpecificText");
    m_revisionDateTime = T.GetFieldAsDateTime(Row, col("RevisionDateTime"));
    m_useRevisionDateTime = flag("UseRevisionDateTime");
    m_revisionID = text("RevisionID");
    m_showGridAmountOnPrint = flag("ShowGridAmountOnPrint");
    m_showGridAreaOnPrint = flag("ShowGridAreaOnPrint");
    m_periodOfValidity = text("PeriodOfValidity");
    m_levelIdxIsOwner = flag("LevelIdxIsOwner");
    // Inside the caller's try block, so a failure among the levels also leaves the section not
    // loaded.
    GetLevelList()->AddLevelsToSectionLevelList(Levels);
}

// --- TSectionLevelList ---------------------------------------------------------------------------

void TSectionLevelList::Clear()
{
    TLevelContainerList::Clear();
    // The owner list is derived from the items. It is emptied after the base call, so that one
    // rebuilt during that call does not survive; the three methods below keep the same order.
    m_ownerList.clear();
}

void TSectionLevelList::Remove(TBaseObject *Item)
{
    TLevelContainerList::Remove(Item);
    m_ownerList.clear();
}

void TSectionLevelList::Notify(TBaseObject *Item, TListNotification Action)
{
    TLevelContainerList::Notify(Item, Action);
    m_ownerList.clear();
}

void TSectionLevelList::DoChange(TListNotification Action, TBaseObject *Item)
{
    TLevelContainerList::DoChange(Action, Item);
    m_ownerList.clear();
}

// The reference points to the cache itself, which the next change of the items empties, so callers
// should not hold on to it.
const std::vector<TLevel *> &TSectionLevelList::GetOwnerList()
{
    // Empty doubles as the mark for "out of date". A list that really has no owners is thus
    // computed again at each call.
    if (m_ownerList.empty())
        UpdateParentList();
    return m_ownerList;
}

bool TSectionLevelList::AddOwner(TLevel *Level)
{
    // Levels are ranked by the ordinal of their type; ltCustomerGrp and whatever ranks before it
    // are refused. Null is refused as well, which covers a failed dynamic_cast in the callers.
    if (!Level || Ord(Level->GetLevelType()) <= Ord(TLevelType::ltCustomerGrp))
        return false;
    if (std::find(m_ownerList.begin(), m_ownerList.end(), Level) != m_ownerList.end())
        return false;
    m_ownerList.push_back(Level);
    return true;
}

void TSectionLevelList::UpdateParentList()
{
    for (int i = 0; i < GetCount(); ++i) {
        TLevel *level = GetItems(i);
        for (TBaseObject *owner = level ? level->GetOwner() : nullptr; owner; owner = owner->GetOwner()) {
            // The walk ends at a negative OID, at an owner that is no level, at one ranked too
            // high, or at one already listed. The last is enough because the walk that listed it
            // has gone on upward from there: of two rooms on one floor, the second stops at the
            // floor.
            if (owner->GetOID() < 0 || !AddOwner(dynamic_cast<TLevel *>(owner)))
                break;
        }
    }
    // Adds the section's own owner even when no level is shown; if a walk above has reached it
    // already, AddOwner refuses the duplicate.
    if (TBaseObject *section = OwnerRef())
        AddOwner(dynamic_cast<TLevel *>(section->GetOwner()));
}

bool TSectionLevelList::LevelPresent(TLevel *Level)
{
    const std::vector<TLevel *> &owners = GetOwnerList();
    bool present = std::find(owners.begin(), owners.end(), Level) != owners.end();
    if (!present)
        present = ItemExists(Level);
    auto *section = dynamic_cast<TSection *>(OwnerRef());
    // Stored before CustomerBound is considered, so the two can differ: for a level that is
    // neither listed nor shown, a customer-bound section becomes inactive while the method returns
    // true.
    if (section)
        section->SetSectionActive(present);
    if (!present && section)
        return section->GetCustomerBound();
    return present;
}

void TSectionLevelList::AddLevelsToSectionLevelList(TDataBaseTable &Table)
{
    BeginInit();
    // Runs on a failure too. On the normal way out it comes after SetLoaded, so the list is
    // already marked as loaded when EndInit is called.
    const auto done = OnScopeExit([this] { EndInit(); });
    const std::int32_t sectionOID = OwnerRef() ? OwnerRef()->GetOID() : 0;
    // One table holds the level rows of all sections in the load; the search picks out those of
    // this section and ends with a negative row.
    for (int row = Table.FindFirstRow(sectionOID, {}, {}, QStringLiteral("SectionIDX")); row >= 0;
         row = Table.FindNextRow(row, sectionOID, {}, {}, QStringLiteral("SectionIDX")))
        CreateSectionLevelFromDbTable(Table, row);
    // Set even when no row matched: an empty list is then a known result and not a missing load.
    SetLoaded(true);
}

void TSectionLevelList::CreateSectionLevelFromDbTable(TDataBaseTable &Table, int Row)
{
    const std::int32_t levelIDX = Table.GetFieldAsInteger(Row, Table.FieldIndexByName(QStringLiteral("LevelIDX")));
    // A level that is not found is left out without an error, and the remaining rows still load.
    if (TLevel *level = TLevel::FindAndLoadLevelList(levelIDX))
        Add(level, false);
}

// --- TSectionList --------------------------------------------------------------------------------

TSection *TSectionList::Find(const QString &Name)
{
    // The match is case-sensitive, unlike the sort order in UserIDCompare: "Hall" does not find
    // "HALL". With equal names the first in list order wins.
    for (int i = 0; i < GetCount(); ++i)
        if (GetItems(i) && GetItems(i)->GetText() == Name)
            return GetItems(i);
    return nullptr;
}

// All four comparisons are strict: (0, 0, 10, 10) and (10, 0, 20, 10) only touch, since 10 < 10
// fails. A rectangle of no size still overlaps one that it lies strictly inside.
bool TSectionList::InRect(const TRect &A, const TRect &B)
{
    return B.Left < A.Right && A.Left < B.Right && B.Top < A.Bottom && A.Top < B.Bottom;
}

void TSectionList::AddLevel(const TRect &Rect, TLevel *Level)
{
    // GetRect makes sure each section is initialised, so this can read sections that have not been
    // used before.
    for (int i = 0; i < GetCount(); ++i)
        if (TSection *section = GetItems(i); section && InRect(section->GetRect(), Rect))
            section->GetLevelList()->Add(Level, false);
}

void TSectionList::DeleteLevel(TLevel *Level)
{
    // A list that is not loaded is left alone rather than loaded just to remove a level.
    if (!GetLoaded())
        return;
    for (int i = 0; i < GetCount(); ++i) {
        TSection *section = GetItems(i);
        if (!section)
            continue;
        TSectionLevelList *levels = section->GetLevelList();
        if (const int pos = levels->GetIndex(Level); pos >= 0)
            levels->Delete(pos);
    }
}

// Called for its side effect: LevelPresent stores the section's active flag, and its return value,
// which CustomerBound may change, is not needed.
void TSectionList::SetActiveSections(TLevel *Level)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TSection *section = GetItems(i))
            section->GetLevelList()->LevelPresent(Level);
}

void TSectionList::Import(TImportModifyer &Modifyer)
{
    // Must come first: GetImportObject adds a new section for each imported one, so the old ones
    // would otherwise remain beside them.
    DeleteAll();
    TBaseList::Import(Modifyer);
}

TBaseObject *TSectionList::GetImportObject(TImportModifyer &) { return Add(); }

int TSectionList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    // Two nulls are equal; a single null sorts before any section.
    if (!Item1 || !Item2)
        return Item1 ? 1 : Item2 ? -1 : 0;
    auto *a = static_cast<TSection *>(Item1);
    auto *b = static_cast<TSection *>(Item2);
    if (const int byName = CompareTextEx(a->GetText().toUpper(), b->GetText().toUpper()))
        return byName;
    if (a->GetColor() != b->GetColor())
        return a->GetColor() < b->GetColor() ? -1 : 1;
    // Compared rather than subtracted, as a difference could overflow. Sections alike in name,
    // colour and scale count as equal, whatever their rectangles or levels.
    if (a->GetScale() != b->GetScale())
        return a->GetScale() < b->GetScale() ? -1 : 1;
    return 0;
}

// Two selects serve any number of sections: 40 sections cost two, not one for the sections and 40
// more for their levels.
void TSectionList::LoadSectionsFromDBTable()
{
    // The three flags are cleared on every way out, a failure included.
    const auto clearFlags = OnScopeExit([] {
        dbDoNotInitList = false;
        dbDoNotUpdate = false;
        dbLoadingListFromDbTable = false;
    });
    dbLoadingListFromDbTable = true;
    TDataBaseTable sections;
    TDataBaseTable levels;
    // Only the customer's integer key and the integer key list of the rows enter the conditions.
    const std::int32_t customerOID = OwnerRef() ? OwnerRef()->GetOID() : 0;
    TBaseObject::SelectAllWhere(TSection::StaticClassInfo(), QString(),
                                QStringLiteral("(\"Section\".CustomerIDX = %1)").arg(customerOID) + CRLF +
                                    QStringLiteral("Order by IDX"),
                                sections);
    // Without sections there are no keys for the second select, and the list is left as it was.
    if (sections.RowCount() == 0)
        return;
    const QString keys = sections.MakeIDXListStr(QStringLiteral("IDX"));
    // An empty key list would give "in ()", which is not a valid condition; the levels table then
    // simply stays empty.
    if (!keys.isEmpty())
        TBaseObject::SelectAllWhere(TSectionLevelList::StaticClassInfo(), QString(),
                                    QStringLiteral("SectionIDX in (") + keys + QLatin1Char(')') + CRLF +
                                        QStringLiteral("Order by SectionIDX, LevelIDX"),
                                    levels);
    // Set only after both selects, and kept while the sections are created and filled.
    dbDoNotInitList = true;
    dbDoNotUpdate = true;
    BeginInit();
    // Declared after clearFlags and so run before it: EndInit still sees the three flags set.
    const auto endInit = OnScopeExit([this] { EndInit(); });
    for (int row = sections.FindFirstRow(customerOID, {}, {}, QStringLiteral("CustomerIDX")); row >= 0;
         row = sections.FindNextRow(row, customerOID, {}, {}, QStringLiteral("CustomerIDX")))
        TSection::CreateSectionFromDbTable(*this, sections, row, levels);
}

} // namespace kv
