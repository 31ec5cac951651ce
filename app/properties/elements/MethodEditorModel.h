#pragma once
// What the method row editor holds and does, apart from its widgets: the owning object row, the
// method chosen among that object's methods, its local frequency and plan type, the lookup of
// the method's shared values, and the write-back into the calculation's rows on OK.
//
// OWNERSHIP: the model and the rows belong to the caller and outlive the editor.

#include "app/calc/UCalcModel.h"
#include "app/properties/elements/ElementChoices.h"
#include "app/properties/elements/ObjectEditorModel.h"

#include <QString>

#include <vector>

namespace kv {
class TObjectMethod;
}

namespace kv::elements {

class TRoomElementMethodModel {
public:
    TRoomElementMethodModel(calc::TCalcModel &Model, calc::TCalcElements &Elements, int Mode, bool Editable);

    calc::TCalcModel &Model() const { return m_model; }
    int GetMode() const { return m_mode; }
    bool GetEditable() const { return m_editable; }
    bool IsRoomModel() const;

    // --- Set by the caller ---
    TObjectType ObjectType = TObjectType::otInventory;
    int FocusColumn = 0;
    int ElementIndex = -1;
    std::int32_t OwnerReference = -1;
    int NewElementIndex = -1;

    // --- The controls' values ---
    QString OwnerID, OwnerName;
    // The owning object's methods but its base method, in list order.
    std::vector<TObjectMethod *> Methods;
    QString MethodID;
    TLocalFrequency Local;
    int LocalPeriod = 0;
    int PlanType = 0;
    TChoices LocalPeriods;

    // --- What the lookup gave ---
    calc::TBasisSetItem Item;
    QString GlobalPeriodText, GlobalFrequencyHint, WorkTypeName;
    std::array<double, 5> ShownTimes{};
    double ShownCost = 0;
    bool TimesEnabled = true;
    int MarkedTimeSet = 0;

    void ClearFields();
    // The owner: the nearest row at or above Index that is not a method row, and its methods.
    void LoadOwnerObject(int Index);
    void LoadElement();
    void SetMethodID(const QString &Value);
    void FillFromLookup();
    bool PlanTypeEnabled() const { return IsRoomModel(); }
    bool OkEnabled() const { return !MethodID.isEmpty() && m_editable; }
    bool FocusOnLocalFrequency() const { return FocusColumn == 7; }


    // The chosen method of the owning object and its frequency for the model's profile, when the
    // user may change key figures and the type has an object set and a real profile.
    TGlobalChangeTarget GlobalChangeTarget() const;
    void GlobalChangeStored();

    bool Write();

private:
    TCustomObject *ownerObject() const;

    calc::TCalcModel &m_model;
    calc::TCalcElements &m_elements;
    int m_mode;
    bool m_editable;
    TCustomObject *m_owner = nullptr; // the basis set's
};

} // namespace kv::elements
