#pragma once
// The columns of a level's cleaning programmes: the code text of each period, typed freely, and
// the programme codes the level refers to per period and alternative, chosen from the global list
// of programme codes of the column's kind. Every change asks for a recalculation.

#include "app/properties/columns/PropManagers.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/vocabulary/DomainEnums.h"

namespace kv {
}

namespace kv::props {

class TPgmColumnBase : public TRecalcColumn {
public:
    explicit TPgmColumnBase(TPropManager &Manager) : TRecalcColumn(Manager) {}
};

// The code text of one period; the programme code parses what is typed.
class TPgmCodeTextColumn : public TPgmColumnBase {
public:
    using TGetter = QString (TProgramInfo::*)() const;
    using TSetter = void (TProgramInfo::*)(const QString &);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;

protected:
    TPgmCodeTextColumn(TPropManager &Manager, TGetter Get, TSetter Set)
        : TPgmColumnBase(Manager), m_get(Get), m_set(Set)
    {
    }

private:
    TGetter m_get;
    TSetter m_set;
};
using TPgm1Column = TFixedColumn<TPgmCodeTextColumn, &TProgramInfo::GetProgramCode1, &TProgramInfo::SetProgramCode1>;
using TPgm2Column = TFixedColumn<TPgmCodeTextColumn, &TProgramInfo::GetProgramCode2, &TProgramInfo::SetProgramCode2>;
using TPgm3Column = TFixedColumn<TPgmCodeTextColumn, &TProgramInfo::GetProgramCode3, &TProgramInfo::SetProgramCode3>;

// A programme-code reference of one kind. Its choices are an empty entry and the global list's
// codes of that kind, built on the first request.
class TPgmColumn : public TObjectColumn {
public:
    using TGetter = QString (TProgramInfo::*)() const;
    using TSetter = void (TProgramInfo::*)(const QString &);
    TStringList &GetChoices() override;
    // The display of the code of that kind with the stored user ID; empty when none has it.
    QString GetText(TBaseObject *Row) override;
    // Stores the chosen code's user ID (empty for the empty entry); true when it changed.
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;
    TPgmType GetPgmType() const { return m_pgmType; }

protected:
    TPgmColumn(TPropManager &Manager, TPgmType Kind, TGetter Get, TSetter Set)
        : TObjectColumn(Manager), m_pgmType(Kind), m_get(Get), m_set(Set)
    {
    }

private:
    TPgmType m_pgmType;
    TGetter m_get;
    TSetter m_set;
    bool m_filled = false;
};
using TPgmP1Column = TFixedColumn<TPgmColumn, TPgmType::ptP1, &TProgramInfo::GetPgmP1, &TProgramInfo::SetPgmP1>;
using TAltPgmP1Column = TFixedColumn<TPgmColumn, TPgmType::ptAltP1, &TProgramInfo::GetAltPgmP1, &TProgramInfo::SetAltPgmP1>;
using TPgmP2Column = TFixedColumn<TPgmColumn, TPgmType::ptP2, &TProgramInfo::GetPgmP2, &TProgramInfo::SetPgmP2>;
using TAltPgmP2Column = TFixedColumn<TPgmColumn, TPgmType::ptAltP2, &TProgramInfo::GetAltPgmP2, &TProgramInfo::SetAltPgmP2>;
using TPgmP3Column = TFixedColumn<TPgmColumn, TPgmType::ptP3, &TProgramInfo::GetPgmP3, &TProgramInfo::SetPgmP3>;
using TAltPgmP3Column = TFixedColumn<TPgmColumn, TPgmType::ptAltP3, &TProgramInfo::GetAltPgmP3, &TProgramInfo::SetAltPgmP3>;

} // namespace kv::props
