/*
 * Moves rows of the "Levels" table to and from level, customer and room objects. On loading, the
 * row's kind picks the class, InitValues sets kind and name, and GetValues fills the links;
 * SetValues is the way back, and InternalUpdate writes a new parent before its child. Department
 * links go through a second mapper, after the level itself. In object text the departments travel
 * as paths of user IDs, which DoAfterExport appends and DoImport resolves. The room mapper uses
 * the level mapper's object list, so both find the same room objects.
 */
#include "persistence/mappers/LevelProxy.h"

#include "persistence/mappers/CustomerRows.h"
#include "persistence/mappers/DepartmentProxy.h"
#include "persistence/mappers/MapperHelpers.h"
#include "persistence/mapping/ProxyList.h"

#include "domain/core/BaseLists.h"
#include "domain/core/ClassCast.h"
#include "domain/core/ProcessVariables.h"
#include "domain/drawings/LevelDrawing.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/Relations.h"
#include "domain/levels/Rooms.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "platform/rtl/ScopeGuard.h"

namespace kv {

KV_IMPLEMENT_CLASS(TLevelProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TRoomProxy, TLevelProxy, nullptr)

namespace {

// The columns that are no plain property of the level, at their places in the table: the key, the
// owner, the references by key or user ID, the attention states and two columns written empty. The
// level's own properties declare the others beside them (Levels.cpp).
enum TLevelColumn : int {
    // GetValues, SetValues and DoBeforExport pass these numbers to GetItem, so each must equal the
    // column's final position among all columns of the mapper. A column inserted before one of
    // them shifts the numbers behind it.
    cIDX = 0, cPrevious = 2, cBasisModelID = 15, cParameterInfoIDX = 22, cISOInfoIDX = 23, cCustomerIDX = 26,
    cAreaLocked = 35, cFloor = 36, cUsedTrimInfoIDX = 37, cDoStdTrimInfoIDX = 38, cWPParameterInfoIDX = 39,
    cInspector = 41, cWPBasisModelID = 47, cAttentionStates = 48, cNIRProfilePrimary = 56
};

// One hand-declared column. SetProperties compares Place to recognise the key and the owner
// column; it does not hand the number on to AddAttribute.
struct TColumn {
    TLevelColumn Place;
    const char *Name;
    TFieldType Type;
    int Size;
};

using F = TFieldType;
// The three profile columns must stay next to each other: loading and storing reach them as
// cNIRProfilePrimary + rank, which gives 56, 57 and 58 for the ranks 0 to 2.
const TColumn LevelColumns[] = {
    {cIDX, "IDX", F::ftAutoInc, 0},
    {cPrevious, "Previous", F::ftInteger, 0},
    {cBasisModelID, "BasisModelID", F::ftString, 12},
    {cParameterInfoIDX, "ParameterInfoIDX", F::ftInteger, 0},
    {cISOInfoIDX, "ISOInfoIDX", F::ftInteger, 0},
    {cCustomerIDX, "CustomerIDX", F::ftInteger, 0},
    {cAreaLocked, "AreaLocked", F::ftBoolean, 0},
    {cFloor, "Floor", F::ftString, 1},
    {cUsedTrimInfoIDX, "UsedTrimInfoIDX", F::ftInteger, 0},
    {cDoStdTrimInfoIDX, "DoStdTrimInfoIDX", F::ftInteger, 0},
    {cWPParameterInfoIDX, "WPParameterInfoIDX", F::ftInteger, 0},
    {cInspector, "Inspector", F::ftString, 12},
    {cWPBasisModelID, "WPBasisModelID", F::ftString, 12},
    {cAttentionStates, "AttentionStates", F::ftInteger, 0},
    {TLevelColumn(cNIRProfilePrimary), "NIRProfilePrimary", F::ftString, 12},
    {TLevelColumn(cNIRProfilePrimary + 1), "NIRProfileSecondary", F::ftString, 12},
    {TLevelColumn(cNIRProfilePrimary + 2), "NIRProfileTertiary", F::ftString, 12},
};

// The five record references a plain export carries as 0.
constexpr TLevelColumn RecordColumns[] = {cParameterInfoIDX, cISOInfoIDX, cUsedTrimInfoIDX, cDoStdTrimInfoIDX,
                                          cWPParameterInfoIDX};

// Separates the user IDs of a department path, which runs from the department itself outwards:
// department 3 inside department A is written as 3@A.
constexpr QChar PathDelimiter(u'@');

// Turns a stored number into an enum value. A number outside the enum's range gives Fallback, so a
// row with an unknown kind still loads.
template <typename E> E enumOf(int Ordinal, E Fallback)
{
    return InEnumRange<E>(Ordinal) ? EnumValue<E>(Ordinal) : Fallback;
}

// The key to store for a linked record. A missing record and one without a positive key both give
// -1: key 17 stays 17, while key 0 becomes -1.
std::int32_t storedOID(const TBaseObject *Record) { return Record && Record->GetOID() > 0 ? Record->GetOID() : -1; }

// One element of delimited text: quoted when it holds a blank, a quote or the delimiter.
QString quotedElement(const QString &Text)
{
    // Plain IDs stay unquoted, so Ward3 goes into the path as it is, and an empty text stays
    // empty.
    if (!Text.contains(QLatin1Char(' ')) && !Text.contains(QLatin1Char('"')) && !Text.contains(PathDelimiter))
        return Text;
    // Inner quotes are doubled before the outer pair is added; the other order would double the
    // outer pair too. The text 5" x becomes "5"" x", which splitPath turns back into 5" x.
    QString quoted = Text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Splits delimited text. A quoted element ends at its closing quote (doubled quotes stand for one)
// or, unterminated, at the end of the text; the splitter never reads past the text.
QStringList splitPath(const QString &Text)
{
    QStringList parts;
    qsizetype i = 0;
    const qsizetype n = Text.size();
    // An empty text has no elements at all, whereas a lone delimiter has two empty ones.
    if (n == 0)
        return parts;
    while (i <= n) {
        QString part;
        if (i < n && Text[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (Text[i] == QLatin1Char('"')) {
                    // Two quotes in a row inside a quoted element are one quote character of its
                    // text, so both are consumed and the element goes on.
                    if (i + 1 < n && Text[i + 1] == QLatin1Char('"')) {
                        part += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    // Steps over the closing quote. A delimiter met before this point was plain
                    // text: "a@b"@c gives the two elements a@b and c.
                    ++i;
                    break;
                }
                part += Text[i++];
            }
            while (i < n && Text[i] != PathDelimiter) // text after a closing quote belongs to it
                part += Text[i++];
        } else {
            while (i < n && Text[i] != PathDelimiter)
                part += Text[i++];
        }
        parts << part;
        if (i >= n)
            break;
        ++i; // the delimiter
        // A delimiter at the very end opens one more, empty element: A@ gives A and an empty text.
        // Without this step the loop would read nothing more and the last element would be lost or
        // depend on the loop bound.
        if (i == n) {
            parts << QString();
            break;
        }
    }
    return parts;
}

} // namespace

// Finds the mapper registered for the level class. The result is null without a list, without such
// a mapper, or when the mapper found is of another class, so callers have to test it.
TLevelProxy *LevelProxyOf(TProxyList *List)
{
    return List ? dynamic_cast<TLevelProxy *>(List->GetProxy(&TLevel::StaticClassInfo())) : nullptr;
}

// ---- TLevelProxy ---------------------------------------------------------------------------------

void TLevelProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TLevel::StaticClassInfo());
    SetListClass(&TLevelList::StaticClassInfo());
    SetOwnerClass(&TLevel::StaticClassInfo());
    // The connection type is read once, while the columns are declared, so it has to be set before
    // this method runs.
    if (CurrConnectionType == TConnectionType::ctSQLServer)
        IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("Levels"));
    SetSPVersion(QStringLiteral("Vx01"));
    // Place decides the two flags: the first marks IDX as the key, the last marks Previous as the
    // owner column.
    for (const TColumn &c : LevelColumns)
        Attributes().AddAttribute(QLatin1String(c.Name), c.Type, c.Size, c.Place == cIDX, false, c.Place == cPrevious);
    TIndexItem *index = Attributes().IndexList().Add();
    index->Name = QStringLiteral("idxPrevious");
    index->Attributes().Add(Attributes().AttByName(QStringLiteral("Previous")));
    SetIndexName(index->Name);
    // Rooms are rows of this table too.
    AddColumnsOf(TRoom::StaticClassInfo());
}

// Gives a column by name and remembers it in Cached, which spares the search by name for each row.
// Cached must be m_levelTypeColumn or m_nameColumn, since no other pointer is reset when the
// layout changes.
const TCustomAttribute &TLevelProxy::column(TCustomAttribute *&Cached, const char *Name)
{
    // A changed layout makes the remembered pointers stale. Both are dropped together, because the
    // layout is noted only once for the two; dropping just the requested one would leave the other
    // pointing into the old columns.
    if (m_columnLayout != Attributes().GetLayout()) {
        m_levelTypeColumn = m_nameColumn = nullptr;
        m_columnLayout = Attributes().GetLayout();
    }
    if (!Cached)
        Cached = Attributes().AttByName(QLatin1String(Name));
    // A missing column is reported by name here, so the callers can use the returned reference
    // without a test.
    if (!Cached)
        throw EDBError(QStringLiteral("No column ") + QLatin1String(Name) + QStringLiteral(" in ") + ClassName());
    return *Cached;
}

const TClassInfo *TLevelProxy::GetClass(int LevelType)
{
    // A room part is a plain level, as it is when a list loads it.
    if (LevelType == Ord(TLevelType::ltCustomer))
        return &TCustomer::StaticClassInfo();
    if (LevelType == Ord(TLevelType::ltRoom))
        return &TRoom::StaticClassInfo();
    // Kinds other than customer and room end here, including the -1 that GetObjectType passes when
    // no kind was read.
    return &TLevel::StaticClassInfo();
}

TLevelDepartmentProxy *TLevelProxy::GetDepProxy()
{
    // The mapper is looked up on first use and kept. While there is no mapper list, or no fitting
    // mapper in it, the result stays null and the next call tries again.
    if (!m_depProxy && GetMapperList())
        m_depProxy = dynamic_cast<TLevelDepartmentProxy *>(GetMapperList()->GetProxy(&TDepartmentsLevels::StaticClassInfo()));
    return m_depProxy;
}

// Makes an instance of the given class through this mapper by exchanging its object class for the
// length of the call. The room mapper uses it to have rooms made here.
TBaseObject *TLevelProxy::CreateInstanceOf(const TClassInfo &Class, std::int32_t AOID)
{
    const TClassInfo *own = GetObjectClass();
    if (own == &Class)
        return TProxyNotifyer::CreateInstance(AOID);
    SetObjectClass(&Class);
    // The guard puts the former class back even when the creation throws; otherwise later plain
    // levels would be made as the class of this call.
    const auto restore = OnScopeExit([this, own] { SetObjectClass(own); });
    return TProxyNotifyer::CreateInstance(AOID);
}

bool TLevelProxy::Init(TCustomPersistent *Obj)
{
    const bool found = TProxyNotifyer::Init(Obj);
    // Department links are read only for a level that was found. Lists pass through this method as
    // well and are left out by the cast.
    if (found && ClassCast<TLevel>(Obj))
        if (TLevelDepartmentProxy *deps = GetDepProxy())
            deps->Init(Obj);
    return found;
}

// Offers the read to TCustomerRows first. Its return value tells whether it dealt with the object,
// and found carries the outcome; when it declines, the inherited read takes over.
bool TLevelProxy::DoInit(TCustomPersistent *Obj)
{
    bool found = false;
    if (auto *level = ClassCast<TLevel>(Obj)) {
        // Validate is asked first, so a level that fails it never reaches the customer rows and
        // goes to the inherited read.
        if (Validate(Obj) && TCustomerRows::InitLevel(*this, *level, found))
            return found;
    } else if (TCustomerRows::InitList(*this, Obj, found)) {
        return found;
    }
    return TProxyNotifyer::DoInit(Obj);
}

void TLevelProxy::InitValues(TBaseObject *Obj)
{
    TProxyNotifyer::InitValues(Obj);
    if (auto *level = ClassCast<TLevel>(Obj)) {
        // A number that is no level kind is loaded as ltNone.
        level->LoadLevelType(enumOf(column(m_levelTypeColumn, "LevelType").GetAsInteger(), TLevelType::ltNone));
        level->SetTextEx(column(m_nameColumn, "Name").GetAsString());
    }
}

// Makes the object for the current row. The kind is read from the columns beforehand, because the
// class of a C++ object is fixed once it exists.
TBaseObject *TLevelProxy::AddElement()
{
    const TClassInfo *own = GetObjectClass();
    const int type = column(m_levelTypeColumn, "LevelType").GetAsInteger();
    const TClassInfo *cls = type == Ord(TLevelType::ltCustomer) ? &TCustomer::StaticClassInfo()
                            : type == Ord(TLevelType::ltRoom)   ? &TRoom::StaticClassInfo()
                                                                : &TLevel::StaticClassInfo();
    if (cls == own)
        return TProxyNotifyer::AddElement();
    // Twice a room row: registering the classes by name again (folded name, hash, lock) cost
    // more than making the room.
    ServeObjectClass(cls);
    // Serving another class lasts for one element only. The guard restores the mapper's own class
    // on each way out, so the next row starts from a known state.
    const auto restore = OnScopeExit([this, own] { ServeObjectClass(own); });
    return TProxyNotifyer::AddElement();
}

// Tells the class behind a key without loading the object. An object already in the object list
// answers by its own class, which saves the query.
const TClassInfo *TLevelProxy::GetObjectType(int AOID)
{
    if (TBaseObject *known = GetObjectList().Find(AOID))
        return known->ClassType();
    TMapperLock lock(*this);
    // The search key goes into a separate attribute list, so the values in the mapper's own
    // columns are not overwritten by it.
    auto criteria = std::make_unique<TAttributeList>();
    criteria->GetItem(criteria->AddAttribute(QStringLiteral("IDX"), F::ftInteger))->SetAsInteger(AOID);
    QVariant value = -1;
    GetDataManager().GetValue(criteria.get(), QStringLiteral("LevelType"), value, this);
    // A null answer is treated as kind -1, which GetClass maps to the plain level class.
    return GetClass(value.isNull() ? -1 : value.toInt());
}

QVariant TLevelProxy::GetOID(TCustomPersistent *Obj)
{
    // A list without an owner has the key 0. That is the value SetValues stores in Previous for a
    // level without an owner, so the two must stay equal.
    if (auto *list = dynamic_cast<TBaseList *>(Obj); list && !list->OwnerRef())
        return 0;
    return TProxyNotifyer::GetOID(Obj);
}

void TLevelProxy::GetValues(TCustomPersistent *Obj)
{
    auto *level = ClassCast<TLevel>(Obj);
    if (!level)
        return;
    const TAttributeList &a = Attributes();
    auto integer = [&](int C) { return a.GetItem(C)->GetAsInteger(); };
    auto text = [&](int C) { return a.GetItem(C)->GetAsString(); };
    // A stored record is its mapper's lazy instance here: the mapper reads it on use.
    auto record = [&](int C, auto Set) { LoadRecord(GetMapperList(), *level, Set, integer(C)); };
    GuardedMapperCall(*this, "Error writing ", [&] {
        // The row's key is taken over first, because the drawing below is created with the level's
        // OID. A key that is not positive, or that the level has already, changes nothing.
        if (const std::int32_t idx = integer(cIDX); idx > 0 && idx != level->GetOID())
            level->SetOIDEx(idx);
        if (auto *drawings = GetMapperList() ? dynamic_cast<TProxyObject *>(GetMapperList()->GetProxy(&TLevelDrawing::StaticClassInfo())) : nullptr) {
            // The drawing gets the level's own key, since its two columns lie in the level's row.
            auto *drawing = static_cast<TLevelDrawing *>(drawings->CreateInstance(level->GetOID()));
            // The drawing is attached while it is initialising, and the guard ends that state even
            // if attaching it throws.
            drawing->BeginInit();
            const auto done = OnScopeExit([drawing] { drawing->EndInit(); });
            level->SetLevelDrawing(drawing);
        }
    });
    // The columns of the level's published properties. The kind moves in its place: while the
    // level loads no setter reads it (the row's class was chosen from it before, AddElement).
    TProxyNotifyer::GetValues(Obj);
    GuardedMapperCall(*this, "Error writing ", [&] {
        const std::int32_t previous = integer(cPrevious);
        // An empty user ID means no link, and the setter is not called. The second argument tells
        // the two models apart: false for BasisModelID, true for WPBasisModelID.
        if (const QString id = text(cBasisModelID); !id.isEmpty())
            level->LoadBasisModelID(id, false);
        record(cParameterInfoIDX, &TLevel::SetParameterInfo);
        record(cISOInfoIDX, &TLevel::SetISOInfo);
        // Only the customer's key is kept here; the customer object is not looked up.
        level->m_customerIDX = integer(cCustomerIDX);
        record(cUsedTrimInfoIDX, &TLevel::SetUsedTrimRounds);
        record(cDoStdTrimInfoIDX, &TLevel::SetDoStdOnTrimRounds);
        record(cWPParameterInfoIDX, &TLevel::SetWPParameterInfo);
        if (const QString id = text(cWPBasisModelID); !id.isEmpty())
            level->LoadBasisModelID(id, true);
        level->SetAttentionStates(TAttentionStates::FromBits(std::uint32_t(integer(cAttentionStates))));
        // The profiles are placeholders by user ID, which need the profiles' mapper.
        if (HasMapper(GetMapperList(), TNIRHygieneProfile::StaticClassInfo()))
            for (int rank = 0; rank < 3; ++rank)
                level->LoadNIRProfileID(rank, text(cNIRProfilePrimary + rank));
        if (const QString inits = text(cInspector); !inits.isEmpty())
            level->LoadInspectorID(inits);
        // The owner is resolved last, from the key read at the start of this step, when the row's
        // other links are in place.
        GetOwner(level, previous);
    });
}

void TLevelProxy::SetValues(TCustomPersistent *Obj)
{
    auto *level = dynamic_cast<TLevel *>(Obj);
    if (!level)
        return;
    // A customer is a row of this table too. It is initialised before any column takes this
    // level's values, and is left alone when the level is its own customer.
    TCustomer *customer = level->GetCustomerLevel();
    if (customer && customer != level)
        customer->Init();
    TProxyNotifyer::SetValues(Obj); // the columns of the level's published properties
    TAttributeList &a = Attributes();
    auto integer = [&](int C, std::int32_t V) { a.GetItem(C)->SetAsInteger(V); };
    auto text = [&](int C, const QString &V) { a.GetItem(C)->SetAsString(V); };
    auto flag = [&](int C, bool V) { a.GetItem(C)->SetAsBoolean(V); };
    // A linked object may have been looked up by its user ID and not read yet: its stored user ID
    // is asked for (which reads it), else the row would lose the link.
    auto userID = [](const TBaseObject *Ref) { return Ref && !Ref->GetEmptyInstance() ? Ref->GetUserID() : QString(); };
    GuardedMapperCall(*this, "Error reading ", [&] {
        integer(cIDX, level->GetOID());
        const TBaseObject *owner = level->OwnerRef();
        // A level without an owner, or under an owner whose key is -1, is stored with Previous 0,
        // which makes it a top level. An owner with key 12 gives 12.
        integer(cPrevious, owner && owner->GetOID() != -1 ? owner->GetOID() : 0);
        text(cBasisModelID, userID(level->m_basisModel));
        integer(cParameterInfoIDX, storedOID(level->m_parameterInfo));
        integer(cISOInfoIDX, storedOID(level->m_isoInfo));
        // For a level that is its own customer this is its own key, or -1 as long as it has none.
        integer(cCustomerIDX, storedOID(customer));
        flag(cAreaLocked, false);
        text(cFloor, QString());
        integer(cUsedTrimInfoIDX, storedOID(level->m_usedTrimRounds));
        integer(cDoStdTrimInfoIDX, storedOID(level->m_doStdOnTrimRounds));
        integer(cWPParameterInfoIDX, storedOID(level->m_wpParameterInfo));
        text(cInspector, userID(level->m_inspector)); // a person's user ID is its initials
        text(cWPBasisModelID, userID(level->m_wpBasisModel));
        integer(cAttentionStates, std::int32_t(level->GetAttentionStates().Bits()));
        for (int rank = 0; rank < 3; ++rank)
            text(cNIRProfilePrimary + rank, userID(level->m_nirProfiles[std::size_t(rank)]));
    });
}

void TLevelProxy::InternalUpdate(TCustomPersistent *Obj)
{
    // A level added under a new level in the same edit may reach the writer before its parent:
    // the parent's row is written first, so that this row names the parent's key, not 0. Inside a
    // transaction the transaction writes it, so that an undo takes its row back too.
    if (auto *level = dynamic_cast<TLevel *>(Obj))
        if (auto *parent = dynamic_cast<TLevel *>(level->OwnerRef()); parent && parent->GetOID() == 0 && GetMapperList()) {
            if (GetMapperList()->CurrentLayer())
                GetMapperList()->WriteNew(parent);
            else
                GetMapperList()->WriteObject(parent);
        }
    TProxyNotifyer::InternalUpdate(Obj);
    // The department links follow the level's own row, in the same order in which Init reads them.
    if (dynamic_cast<TLevel *>(Obj))
        if (TLevelDepartmentProxy *deps = GetDepProxy())
            deps->InternalUpdate(Obj);
}

// ---- object text -----------------------------------------------------------------------------------

void TLevelProxy::DoBeforExport(TCustomPersistent *Obj)
{
    // The inherited step comes first, so the zeros set below are not overwritten by it.
    TProxyNotifyer::DoBeforExport(Obj);
    for (TLevelColumn c : RecordColumns)
        Attributes().GetItem(c)->SetAsInteger(0);
}

QString TLevelProxy::ExtractDepartmentPath(TDepartment *Department)
{
    QStringList ids;
    // Walks from the department up through its owners and stops before the customer, so the
    // innermost ID comes first. FindDepartment depends on this order. No department gives an empty
    // path.
    for (TBaseObject *d = Department; d && !dynamic_cast<TCustomer *>(d); d = d->OwnerRef())
        ids << quotedElement(d->GetUserIDEx());
    return ids.join(PathDelimiter);
}

void TLevelProxy::DoAfterExport(QString &Line, TCustomPersistent *Obj)
{
    TProxyNotifyer::DoAfterExport(Line, Obj);
    auto *level = dynamic_cast<TLevel *>(Obj);
    if (!level)
        return;
    for (int d = 1; d <= DepartmentDimensionCount; ++d) {
        auto *department = dynamic_cast<TDepartment *>(level->DepartmentRef(EnumValue<TDepartmentType>(d)));
        // A dimension without a department, or with one that has no user ID, adds nothing to the
        // line.
        if (!department || department->GetUserIDEx().isEmpty())
            continue;
        QString path = ExtractDepartmentPath(department);
        // The path stands between quotes in the line, so its own quotes are replaced by the list's
        // quote mark; left as they are, they would end the field early.
        path.replace(QLatin1String("\""), TAttributeList::QuoteMark());
        // The dimension is named by a letter: 1 gives 1A, 2 gives 1B. A department 3 inside A in
        // the first dimension appends ,"1A:3@A". DoImport asks for the same names, so both must
        // change together.
        Line += QStringLiteral(",\"1") + QChar(u'A' + (d - 1)) + QLatin1Char(':') + path + QLatin1Char('"');
    }
}

// Resolves a path against a customer's departments of one dimension. An empty path or a null list
// gives null.
TDepartment *TLevelProxy::FindDepartment(const QString &Path, TDepartmentList *List)
{
    const QStringList parts = splitPath(Path);
    TDepartment *found = nullptr;
    // The outermost department is the last element, so the walk runs backwards: for 3@A, A is
    // sought in the given list first and then 3 in the list of A.
    for (qsizetype i = parts.size() - 1; i >= 0 && List; --i) {
        // Cleared for each element, so the result is the match for the innermost ID and not one
        // left over from an outer department.
        found = nullptr;
        for (int k = 0; k < List->GetCount(); ++k)
            if (TDepartment *d = List->GetItems(k); d->GetUserIDEx() == parts[i]) {
                found = d;
                break;
            }
        if (found && i > 0)
            List = found->GetDepartmentList();
    }
    return found;
}

void TLevelProxy::ExtractDepartment(TLevel &Level, const std::array<QString, 10> &Paths)
{
    TCustomer *customer = Level.GetCustomerLevel();
    // Departments belong to the customer, so a level without one has nothing to search and keeps
    // its departments as they are.
    if (!customer)
        return;
    for (int d = 1; d <= DepartmentDimensionCount; ++d) {
        const QString &path = Paths[std::size_t(d - 1)];
        if (path.isEmpty())
            continue;
        const auto type = EnumValue<TDepartmentType>(d);
        // A path that finds no department leaves the level's present link in this dimension
        // unchanged.
        if (TDepartment *department = FindDepartment(path, customer->DepartmentList(type)))
            Level.SetDepartment(type, department);
    }
}

void TLevelProxy::DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj)
{
    // Values of an earlier row or line are removed first; a column that the line does not name
    // would otherwise keep them.
    Attributes().ClearValues();
    Attributes().Import(Line, ConverterChar, 0);
    std::array<QString, 10> paths;
    // Here the dimensions count from 0, so 0 reads 1A and fills paths[0], which ExtractDepartment
    // uses for dimension 1.
    for (int d = 0; d < DepartmentDimensionCount; ++d)
        ExtractValue(Line, QStringLiteral("1") + QChar(u'A' + d), paths[std::size_t(d)]);
    if (auto *level = dynamic_cast<TLevel *>(Obj))
        ExtractDepartment(*level, paths);
    GetValues(Obj);
}

// ---- TRoomProxy ----------------------------------------------------------------------------------

void TRoomProxy::SetProperties()
{
    // The level's declaration runs first and supplies table, columns and index; the classes are
    // set after it, because it names the level class as the object class.
    TLevelProxy::SetProperties();
    SetObjectClass(&TRoom::StaticClassInfo());
    SetOwnerClass(&TLevel::StaticClassInfo());
}

TLevelProxy *TRoomProxy::GetLevelProxy()
{
    // Looked up on first use. Without a mapper list the result is null, and the methods below then
    // use the inherited behaviour.
    if (!m_levelProxy)
        m_levelProxy = LevelProxyOf(GetMapperList());
    return m_levelProxy;
}

TProxyObjectList &TRoomProxy::GetObjectList()
{
    TLevelProxy *levels = GetLevelProxy();
    // The comparison with this prevents endless recursion: the call is virtual and would come back
    // here if the mapper found were this one.
    return levels && levels != this ? levels->GetObjectList() : TLevelProxy::GetObjectList();
}

// New rooms are made by the level mapper, whose identity map takes them once stored.
TBaseObject *TRoomProxy::CreateInstance(std::int32_t AOID)
{
    TLevelProxy *levels = GetLevelProxy();
    return levels && levels != this ? levels->CreateInstanceOf(*GetObjectClass(), AOID) : TLevelProxy::CreateInstance(AOID);
}

void TRoomProxy::DestroyInstance(TBaseObject *Obj)
{
    // A room is released by the mapper that made it, under the same condition as in
    // CreateInstance; with different conditions it could stay in the other mapper's object list.
    TLevelProxy *levels = GetLevelProxy();
    if (levels && levels != this)
        levels->DestroyInstance(Obj);
    else
        TLevelProxy::DestroyInstance(Obj);
}

} // namespace kv
