#pragma once
// The twenty record importers, one per record code, in the engine's creation order. Each frames its
// line through TImportBase, checks the acceptance flags, finds or creates its target by the user
// indexes of its fields and asks before it overwrites an object that exists.

#include "domain/vocabulary/DomainEnums.h"
#include "platform/rtl/DateUtils.h"
#include "import/engine/ImportBase.h"

#include <array>
#include <memory>

namespace kv {

class TLevel;

// Creates the twenty importers in their registration order and adds them to List.
void CreateRecordImporters(TImportList &List);
// The importer of one of the codes "01" to "12"; nullptr for another code.
std::unique_ptr<TImportBase> NewBasisSideImporter(TImportList &List, const QString &Code);
// The importer of the department, person or work-plan record ("27", "30", "31"); nullptr for
// another code.
std::unique_ptr<TImportBase> NewOrganisationImporter(TImportList &List, const QString &Code);
// The importer of the customer, building or floor record ("20", "21", "22"); nullptr for another
// code.
std::unique_ptr<TImportBase> NewPremisesImporter(TImportList &List, const QString &Code);
// The importer of the room record "23".
std::unique_ptr<TImportBase> NewRoomImporter(TImportList &List);
// The importer of the drawing record "26".
std::unique_ptr<TImportBase> NewDrawingImporter(TImportList &List);

// An importer of the table: code, minimum field count and the fields its error lines name.
class TRecordImportBase : public TImportBase {
public:
    TRecordImportBase(TImportList &List, const QString &Code, int MinFieldCount, int NameField, int UserIDField);
    QString GetRecordName() override { return m_nameField < 0 ? QString() : Field(m_nameField); }
    QString GetRecordUserID() override { return m_userIDField < 0 ? QString() : Field(m_userIDField); }

protected:
    enum class TOverwrite { Write, Skip, Cancel };
    // The four-button question before an existing object is overwritten; Skip has added its
    // error line, Cancel has set the Stop request.
    TOverwrite AskOverwrite(const QString &Message, const QString &First, const QString &Second,
                            const QString &NoMessage = {});
    // Runs Write inside the guard: imported on success, FailureMessage as error line otherwise.
    template <typename F> void Guarded(const QString &FailureMessage, F Write);

private:
    int m_nameField;
    int m_userIDField;
};

// The owner's record of class T: the one it has, or, while it has only the shared empty record,
// a new one made through the mapper and installed.
template <typename T, typename O> T *OwnRecord(O *Owner, T *(O::*Get)() const, void (O::*Set)(T *))
{
    T *record = (Owner->*Get)();
    if (!record || record->GetEmptyInstance()) {
        record = static_cast<T *>(T::CreateInstance(T::StaticClassInfo(), Owner, 0));
        (Owner->*Set)(record);
    }
    return record;
}

// The three day codes of a program code of three characters; any other length gives -2 each.
std::array<int, 3> DayCodes(const QString &Code);

class TFloorRelation;
// A method line of a floor line, unless one with that user index and plan type is there.
void AddMethodRelation(TFloorRelation *Floor, const QString &UserID, TModelFloorType Slot, TFreqPeriodType FreqPeriodType,
                       TPlanType PlanType);

template <typename F> void TRecordImportBase::Guarded(const QString &FailureMessage, F Write)
{
    try {
        Write();
        CountImported();
    } catch (const EImportException &e) {
        AddError(e.Message());
    } catch (const std::exception &) {
        AddError(FailureMessage);
    }
}

class TBasisSetBaseImport : public TRecordImportBase {
public:
    using TRecordImportBase::TRecordImportBase;

protected:
    bool Accepted() const;
    void SetAccepted(bool Value);
};

class TLevelImportBase : public TRecordImportBase {
public:
    using TRecordImportBase::TRecordImportBase;

protected:
    bool Accepted() const;
    void SetAccepted(bool Value);
    // The user index and name of a level: all of it when the level is new or the kind is not XML
    // or URL; on an existing level of those kinds only the selected fields, and only while it and
    // its parents are not locked or locked levels may be written. True when a written value
    // differed from the level's.
    bool WriteLevel(TLevel *Level, bool IsNew, int IDField, TURLTempFieldDef IDDef, int NameField, TURLTempFieldDef NameDef);
    // An existing level of the XML or URL kinds keeps its fields but the selected ones.
    bool KeepsFields(bool IsNew) const;
    // Nothing for an active plan with the factor 100; otherwise the level's plan of PlanType
    // (made when the customer uses that type) takes the type, the flag and the factor for
    // floors, inventory, walls and ceilings.
    static void WritePlanFactors(TLevel *Level, TPlanType PlanType, bool InActive, int Factor);
    // While the run marks work states: a new level becomes new, an existing one that is not new
    // changed when a selected field differed, else reviewed.
    void MarkWorkState(TLevel *Level, bool IsNew, bool Changed) const;
    // The customer, building and floor of fields 0 to 2, none made; false after the error line
    // of the first that is missing (CustomerMissing for the customer).
    bool FindFloorOwners(TLevel *&Customer, TLevel *&Floor, const QString &CustomerMissing);
    // The level type and the calculation switches every imported level starts with.
    static void WriteLevelDefaults(TLevel *Level, TLevelType Type);
    // ISO codes 1 to 6 from six fields from FirstField on.
    void WriteISOCodes(TLevel *Level, int FirstField);
    // The CSV kind: the fields become the named columns (-1: empty); other kinds keep them.
    void MapCSVColumns(std::initializer_list<int> Columns);
    // Day, month and year of a customer's date field; empty or unreadable text gives now.
    static TDateTime ImportDate(const QString &Text);
};

} // namespace kv
