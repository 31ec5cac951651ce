#pragma once
// What the object and the method row editors share: the calculation and its rows, the mode, the
// caller's fields, the local frequency and period, the plan type, the basis-set values looked up
// for the row and how they are shown, and the method a global change may work on.
//
// OWNERSHIP: the model and the rows belong to the caller and outlive the editor.

#include "app/calc/UCalcModel.h"
#include "app/properties/elements/ElementChoices.h"

#include <array>

namespace kv {
class TObjectFreq;
class TObjectMethod;
} // namespace kv

namespace kv::elements {

// The method and frequency a global change of a row's shared values works on; Method nullptr when
// none may be changed.
struct TGlobalChangeTarget {
    TObjectMethod *Method = nullptr;
    TObjectFreq *Frequency = nullptr; // may be missing for the profile
    TPeriodProfile *PeriodProfile = nullptr;
};

// Whether the logged-on user may read / change key figures (times, costs, time standards).
bool KeyFiguresReadable();
bool KeyFiguresWritable();

class TRowEditorModel {
public:
    // Mode kEditorNewRow or kEditorExistingRow.
    TRowEditorModel(calc::TCalcModel &Model, calc::TCalcElements &Elements, int Mode, bool Editable);
    virtual ~TRowEditorModel() = default;

    calc::TCalcModel &Model() const { return m_model; }
    calc::TCalcElements &Elements() const { return m_elements; }
    int GetMode() const { return m_mode; }
    bool GetEditable() const { return m_editable; }
    // Exactly a room's calculation (not a basis model's or a work plan's): only it takes a plan type.
    bool IsRoomModel() const;
    bool PlanTypeEnabled() const { return IsRoomModel(); }

    // --- Set by the caller ---
    TObjectType ObjectType = TObjectType::otInventory;
    int FocusColumn = 0;
    int ElementIndex = -1;
    // Set on OK of a new row: the row added.
    int NewElementIndex = -1;

    // --- The controls' values ---
    TLocalFrequency Local;
    int LocalPeriod = 0;
    int PlanType = 0;
    TChoices LocalPeriods;

    // --- What the lookup gave and how it is shown ---
    calc::TBasisSetItem Item;
    QString GlobalPeriodText, GlobalFrequencyHint, WorkTypeName;
    // The five times and the cost as shown (0 without the right to read key figures).
    std::array<double, 5> ShownTimes{};
    double ShownCost = 0;
    // The time edit of the basis set's time set for the type (1 … 5, 0 none), and whether the
    // times and the cost are usable.
    int MarkedTimeSet = 0;
    bool TimesEnabled = true;

    virtual void FillFromLookup() = 0;
    // The row's values from the calculation (an existing row).
    virtual void LoadElement() = 0;
    // OK may be pressed; OK writes the row (false: nothing written, the dialog stays).
    virtual bool OkEnabled() const = 0;
    virtual bool Write() = 0;
    // The row's shared method and its frequency, when a global change of them is allowed.
    virtual TGlobalChangeTarget GlobalChangeTarget() const = 0;
    // After a confirmed global change: every row of the type re-read from the basis set.
    void GlobalChangeStored();

protected:
    // The local period list, its first entry, the time-set marking and the access rule.
    void resetCommon();
    // The period connection, the hints, the times and cost by the right, the work-type name of Item.
    void showLookup();
    // The local values of a row: frequency, period and plan type.
    void loadLocal(const calc::TCalcElement &Row);
    struct TLocalValues {
        TPlanType Plan;
        TPeriodType Period;
        int Count;
        TFreqPeriodType Kind;
    };
    TLocalValues localValues() const;
    // Method and its frequency for the model's profile of the type, when the user may change key
    // figures, the basis set has an object set for the type and the profile is a real one.
    TGlobalChangeTarget targetOf(TObjectMethod *Method) const;

    calc::TCalcModel &m_model;
    calc::TCalcElements &m_elements;
    int m_mode;
    bool m_editable;
};

} // namespace kv::elements
