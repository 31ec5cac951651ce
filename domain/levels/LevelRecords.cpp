/*
 * Ties an instruction and two sets of types to the object that owns them, and rebuilds such
 * records from table rows. The link is resolved on reading: a placeholder, known by its negative
 * OID, is exchanged for the catalogue's instruction with the same identifier, so even the const
 * getter may change the link. Setters run Init first and call Update only on a real change. The
 * row loader fills a record between BeginInit and EndInit, a phase in which a new user ID leaves
 * the link alone.
 */
#include "domain/levels/LevelRecords.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/planning/Instructions.h"
#include "domain/vocabulary/EnumDecl.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// The sets declare their columns after the mapper's key, owner and user ID (the instruction's,
// resolved through the catalogue).
KV_IMPLEMENT_CLASS(TInstructionInfo, TBaseObject, KV_FACTORY(TInstructionInfo),
                   kv::Published("Instruction", &TInstructionInfo::GetInstruction, &TInstructionInfo::SetInstruction),
                   kv::Published("WorkTypeSet", &TInstructionInfo::GetWorkTypeSet, &TInstructionInfo::SetWorkTypeSet)
                       .StoredThrough(&TInstructionInfo::StoredWorkTypeWord, &TInstructionInfo::LoadWorkTypeWord)
                       .StoredIn(TFieldType::ftSmallint),
                   kv::Published("PeriodTypeSet", &TInstructionInfo::GetPeriodTypeSet,
                                 &TInstructionInfo::SetPeriodTypeSet)
                       .StoredThrough(&TInstructionInfo::StoredPeriodTypeMask, &TInstructionInfo::LoadPeriodTypeMask)
                       .StoredIn(TFieldType::ftInteger))

std::int32_t TInstructionInfo::WorkTypeWord(TWorkTypes Value) { return std::int16_t(std::uint16_t(Value.Bits() & 0xFFFFu)); }
// The mask drops the sign extension: a column value of -32768 arrives as 0xFFFF8000 and becomes
// 0x8000, so bit 15 alone is set and not bits 15 to 31.
TWorkTypes TInstructionInfo::WorkTypesOfWord(std::int32_t Value) { return TWorkTypes::FromBits(std::uint32_t(Value) & 0xFFFFu); }
std::int32_t TInstructionInfo::PeriodTypeMask(TPeriodTypes Value)
{
    // The shift is done in 64 bits, so the mask stays well defined even for an enumeration of 32
    // elements, where a 32-bit shift would not be.
    return std::int32_t(std::uint32_t(Value.Bits() & ((std::uint64_t(1) << EnumCount<TPeriodType>) - 1)));
}
TPeriodTypes TInstructionInfo::PeriodTypesOfMask(std::int32_t Value)
{
    return TPeriodTypes::FromBits(std::uint32_t(Value) & ((std::uint64_t(1) << EnumCount<TPeriodType>) - 1));
}

TWorkTypes TInstructionInfo::GetWorkTypeSet() const { EnsureInit(); return m_workTypes; }
void TInstructionInfo::SetWorkTypeSet(TWorkTypes Value) { Init(); if (assignChanged(m_workTypes, Value)) Update(); }
TPeriodTypes TInstructionInfo::GetPeriodTypeSet() const { EnsureInit(); return m_periodTypes; }
void TInstructionInfo::SetPeriodTypeSet(TPeriodTypes Value) { Init(); if (assignChanged(m_periodTypes, Value)) Update(); }

TInstructionInfo::~TInstructionInfo() { FreeObject(m_instruction); }

void TInstructionInfo::SetAllPeriodTypeSet(bool Value)
{
    // Each element goes through the getter and setter, so every element that really changes causes
    // its own Update; one already in the wanted state causes none.
    for (int p = 0; p <= 30; ++p) {
        TPeriodTypes set = GetPeriodTypeSet();
        Value ? set.Include(TPeriodType(p)) : set.Exclude(TPeriodType(p));
        SetPeriodTypeSet(set);
    }
}

void TInstructionInfo::SetAllWorkTypeSet(bool Value)
{
    for (int w = 0; w <= 11; ++w) {
        TWorkTypes set = GetWorkTypeSet();
        Value ? set.Include(TWorkType(w)) : set.Exclude(TWorkType(w));
        SetWorkTypeSet(set);
    }
}

TInstruction *TInstructionInfo::GetInstruction() const
{
    EnsureInit();
    auto *self = const_cast<TInstructionInfo *>(this);
    // A mapper list may lack the catalogue's table; the link then stays as it is.
    if (!TPDList::GetInstance()->GetProxy(TInstruction::StaticClassInfo()))
        return static_cast<TInstruction *>(m_instruction);
    const bool placeholder = m_instruction && m_instruction->GetOID() < 0;
    // A placeholder is looked up by its own identifier and an unset link by the record's user ID.
    // A real instruction leaves the text empty, which skips the lookup.
    const QString id = placeholder ? m_instruction->GetUserIDEx() : m_instruction ? QString() : GetUserIDEx();
    if (!id.isEmpty())
        if (TBaseObject *real = TPDList::GetInstance()->GetInstructionList()->GetItemByID(id); real && real->GetOID() >= 0) {
            // The old link must be released before the pointer is overwritten, since FreeObject
            // works on the field itself.
            self->FreeObject(m_instruction);
            m_instruction = real;
            self->FreeNotification(real);
        }
    // Reached with no link when the lookup found nothing. A placeholder without a match is kept
    // instead, so a later call tries the catalogue again.
    if (!m_instruction)
        self->CreateAssociation(TInstruction::StaticClassInfo(), m_instruction, nullptr);
    return static_cast<TInstruction *>(m_instruction);
}

void TInstructionInfo::SetInstruction(TInstruction *Value) { SetAssociation(m_instruction, Value); }

void TInstructionInfo::SetUserID(const QString &Value)
{
    // The comparison needs the old user ID, so it has to run before the base class stores the new
    // one. Without a link nothing is done here, because GetInstruction will search by the new user
    // ID.
    if (!GetInitializing() && m_instruction && Value.compare(GetUserID(), Qt::CaseInsensitive) != 0) {
        if (m_instruction->GetOID() < 0 && !m_instruction->GetEmptyInstance()) {
            m_instruction->SetUserIDEx(Value);
        } else {
            // The real instruction keeps its identifier: the record now names another one.
            FreeObject(m_instruction);
            m_instruction = CreateEmptyObject(&TInstruction::StaticClassInfo(), Value);
        }
    }
    TBaseObject::SetUserID(Value);
}

void TInstructionInfo::AssignTo(TBaseObject *Source)
{
    if (const auto *src = dynamic_cast<const TInstructionInfo *>(Source)) {
        // The sets are copied straight into the fields, past the setters and their Update. If the
        // source holds only a placeholder, this record keeps the link it had.
        m_periodTypes = src->m_periodTypes;
        m_workTypes = src->m_workTypes;
        if (src->m_instruction && src->m_instruction->GetOID() >= 0)
            SetAssociation(m_instruction, src->m_instruction);
    }
    TBaseObject::AssignTo(Source);
}

void TInstructionInfo::AddChild(TBaseObject *Child)
{
    if (auto *instruction = dynamic_cast<TInstruction *>(Child)) {
        SetInstruction(instruction);
        TPDList::GetInstance()->GetInstructionList()->Add(instruction, true);
    } else {
        TBaseObject::AddChild(Child);
    }
}

void TInstructionInfo::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Partner && Partner == m_instruction)
        ChangeAssociation(m_instruction, Partner, Operation, nullptr);
    TBaseObject::Notification(Partner, Operation);
}

void TInstructionInfo::DropReference(TBaseObject *Partner)
{
    TBaseObject::DropReference(Partner);
    // Only the pointer is cleared here; unlike ClearAssociations, this does not call FreeObject on
    // the partner.
    if (Partner == m_instruction)
        m_instruction = nullptr;
}

void TInstructionInfo::ClearAssociations()
{
    TBaseObject::ClearAssociations();
    FreeObject(m_instruction);
}

TBaseObject *AddRecordFromDBTable(const TClassInfo &AClass, TDataBaseTable &Table, std::int32_t IDX,
                                  TBaseObject *AOwner)
{
    if (IDX <= 0)
        return nullptr;
    const int row = Table.FindRow(IDX, QStringLiteral("IDX"));
    if (row < 0)
        return nullptr;
    TBaseObject *record = TBaseObject::CreateInstance(AClass, nullptr, IDX);
    record->BeginInit();
    {
        // The guard calls EndInit even when reading a column throws, so the record cannot stay in
        // its initializing state.
        const auto endInit = OnScopeExit([record] { record->EndInit(); });
        record->SetOwner(AOwner);
        for (int col = 0; col < Table.FieldCount(); ++col) {
            const QString &name = Table.Field(col).Name;
            // Key and owner were set above, so their columns are skipped; columns without a
            // published property of that name are ignored.
            if (name != QLatin1String("IDX") && name != QLatin1String("OwnerIDX") && IsPublishedProp(*record, name))
                SetPropValue(*record, name, Table.GetField(row, col));
        }
    }
    record->SetLoaded(true);
    return record;
}

} // namespace kv
