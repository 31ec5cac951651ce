#pragma once
// The cost items that cell formulas refer to (materials, investments, salaries, variables) and
// the result fields that cells deliver; installation-wide lists of the domain facade.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QString>

namespace kv {

// A named value that one cell per master sheet delivers ([R name] in formulas).
class TResultField : public TBaseObject {
    KV_CLASS(TResultField)
public:
    using TBaseObject::TBaseObject;

protected:
    ~TResultField() override = default;
};

class TResultFieldList : public TBaseList {
    KV_CLASS(TResultFieldList)
public:
    using TBaseList::TBaseList;
    TResultField *GetItems(int Index) { return static_cast<TResultField *>(GetItem(Index)); }
    // For a list that only refers to fields kept elsewhere: forget one / all of them without
    // touching them (they may be gone already).
    void Forget(const TBaseObject *Field);
    void ForgetAll();

protected:
    ~TResultFieldList() override = default;
};

// A cost item: a priced thing with a kind letter.
class TCost : public TBaseObject {
    KV_CLASS(TCost)
public:
    using TBaseObject::TBaseObject;
    double GetCost() const;
    void SetCost(double Value);
    QString GetUnitType() const;
    void SetUnitType(const QString &Value);
    // The reference form "[K id, text]" of formulas.
    virtual QString GetCostText() const;
    // The kind letter (M, I, S, F).
    virtual QChar GetCharPresentation() const = 0;
    void AssignTo(TBaseObject *Source) override;

protected:
    ~TCost() override = default;

private:
    double m_cost = 0;
    QString m_unitType;
};

class TMaterial : public TCost {
    KV_CLASS(TMaterial)
public:
    using TCost::TCost;
    QChar GetCharPresentation() const override { return QLatin1Char('M'); }

protected:
    ~TMaterial() override = default;
};

class TInvestment : public TCost {
    KV_CLASS(TInvestment)
public:
    using TCost::TCost;
    QChar GetCharPresentation() const override { return QLatin1Char('I'); }

protected:
    ~TInvestment() override = default;
};

class TSalary : public TCost {
    KV_CLASS(TSalary)
public:
    using TCost::TCost;
    QChar GetCharPresentation() const override { return QLatin1Char('S'); }
    // The period type whose time the editor puts in the amount column (ptNone: none).
    TPeriodType GetPeriod() const;
    void SetPeriod(TPeriodType Value);
    bool GetVariable() const;
    void SetVariable(bool Value);

protected:
    ~TSalary() override = default;

private:
    TPeriodType m_period = TPeriodType::ptNone;
    bool m_variable = false;
};

// A user variable: an entered cost beside a formula, optionally tied to a result field.
class TVariable : public TCost {
    KV_CLASS(TVariable)
public:
    using TCost::TCost;
    QChar GetCharPresentation() const override { return QLatin1Char('F'); }
    // "[F id]".
    QString GetCostText() const override;
    QString GetFormula() const;
    void SetFormula(const QString &Value);
    bool GetPercentCost() const;
    void SetPercentCost(bool Value);
    TResultField *GetResultField() const;
    void SetResultField(TResultField *Value);
    // Gives the variable the result field a row names (a placeholder it owns until it is released).
    void LoadResultField(TRefValue Value);
    // The formula contains the variable's own reference text.
    bool SelfReference() const;
    // The formula with its first own reference replaced by the name of (Col, Row).
    QString ReplaceReference(std::int32_t Col, std::int32_t Row) const;
    void AssignTo(TBaseObject *Source) override;
    void ClearAssociations() override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;

protected:
    ~TVariable() override;

private:
    QString m_formula;
    bool m_percentCost = false;
    TRef m_resultField;
};

#define KV_COST_LIST(List, Item)                                                                   \
    class List : public TBaseList {                                                                \
        KV_CLASS(List)                                                                             \
    public:                                                                                        \
        using TBaseList::TBaseList;                                                                \
        Item *GetItems(int Index) { return static_cast<Item *>(GetItem(Index)); }                  \
                                                                                                   \
    protected:                                                                                     \
        ~List() override = default;                                                                \
    };
KV_COST_LIST(TMaterialList, TMaterial)
KV_COST_LIST(TInvestmentList, TInvestment)
KV_COST_LIST(TSalaryList, TSalary)
KV_COST_LIST(TVariableList, TVariable)
#undef KV_COST_LIST

} // namespace kv
