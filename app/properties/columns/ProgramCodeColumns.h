#pragma once
// The columns of a level's cleaning programmes: the code text of each period, typed freely, and
// the programme codes the level refers to per period and alternative, chosen from the global list
// of programme codes of the column's kind. Every change asks for a recalculation.

#include "app/properties/columns/PropManagers.h"
#include "domain/vocabulary/DomainEnums.h"

namespace kv {
class TProgramInfo;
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
class TPgm1Column : public TPgmCodeTextColumn {
public:
    explicit TPgm1Column(TPropManager &Manager);
};
class TPgm2Column : public TPgmCodeTextColumn {
public:
    explicit TPgm2Column(TPropManager &Manager);
};
class TPgm3Column : public TPgmCodeTextColumn {
public:
    explicit TPgm3Column(TPropManager &Manager);
};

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
class TPgmP1Column : public TPgmColumn {
public:
    explicit TPgmP1Column(TPropManager &Manager);
};
class TAltPgmP1Column : public TPgmColumn {
public:
    explicit TAltPgmP1Column(TPropManager &Manager);
};
class TPgmP2Column : public TPgmColumn {
public:
    explicit TPgmP2Column(TPropManager &Manager);
};
class TAltPgmP2Column : public TPgmColumn {
public:
    explicit TAltPgmP2Column(TPropManager &Manager);
};
class TPgmP3Column : public TPgmColumn {
public:
    explicit TPgmP3Column(TPropManager &Manager);
};
class TAltPgmP3Column : public TPgmColumn {
public:
    explicit TAltPgmP3Column(TPropManager &Manager);
};

} // namespace kv::props
