#pragma once
// What the element list window opens but does not own the code of: the object and method editors,
// the basis-model and work-plan pickers and the factor-information frame. The program hands the
// window one set of parts; tests hand it fakes.

#include "domain/vocabulary/DomainEnums.h"

#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <vector>

class QPrinter;
class QWidget;

namespace kv {
class TBasisModel;
class TBasisModelList;
class TWorkPlan;
} // namespace kv

namespace kv::calc {

class TCalcElements;
class TCalcModel;

// Editor modes: a new row, an existing row.
inline constexpr int kEditorNewRow = 1;
inline constexpr int kEditorExistingRow = 3;

// The object editor: prepared, shown modally; on OK it writes the row through the model.
class IRoomElementObjectEditor {
public:
    virtual ~IRoomElementObjectEditor() = default;
    virtual void SetObjectType(TObjectType Type) = 0;
    virtual void SetCurrentColumn(int Column) = 0;
    virtual void SetRowIndex(int Index) = 0;
    virtual void InitNewObject(bool New) = 0;
    virtual void LoadElement() = 0;
    // True when the user confirmed.
    virtual bool Execute() = 0;
    // The index of the row the editor added.
    virtual int AddedIndex() const = 0;
};

class IRoomElementMethodEditor {
public:
    virtual ~IRoomElementMethodEditor() = default;
    virtual void SetOwnerOID(std::int32_t OID) = 0;
    virtual void SetObjectType(TObjectType Type) = 0;
    virtual void SetCurrentColumn(int Column) = 0;
    virtual void SetRowIndex(int Index) = 0;
    virtual void ClearFields() = 0;
    virtual void LoadOwnerObject(int Index) = 0;
    virtual void LoadElement() = 0;
    virtual bool Execute() = 0;
    virtual int AddedIndex() const = 0;
};

// The frame that explains the factors of one row.
class IFactorInfoFrame {
public:
    virtual ~IFactorInfoFrame() = default;
    virtual QWidget *Widget() = 0;
    virtual void SetModel(TCalcModel *Model) = 0;
    // Chooses the row and redraws.
    virtual void SetElementIndex(int Index) = 0;
};

class IRoomElementListParts {
public:
    virtual ~IRoomElementListParts() = default;
    virtual std::unique_ptr<IRoomElementObjectEditor> CreateObjectEditor(QWidget *Owner, bool Editable, int Mode,
                                                                         TCalcElements &Elements,
                                                                         TCalcModel &Model) = 0;
    virtual std::unique_ptr<IRoomElementMethodEditor> CreateMethodEditor(QWidget *Owner, bool Editable, int Mode,
                                                                         TCalcElements &Elements,
                                                                         TCalcModel &Model) = 0;
    // The basis-model list as a multi-selection picker of List limited to LevelType; false when
    // the user cancels.
    virtual bool PickBasisModels(QWidget *Owner, TLevelType LevelType, TBasisModelList *List,
                                 std::vector<TBasisModel *> &Picked) = 0;
    // The work plans of the model's customer for multi-selection, without period-type and
    // plan-type filters; false when the user cancels.
    virtual bool PickWorkPlans(QWidget *Owner, TCalcModel &Model, std::vector<TWorkPlan *> &Picked) = 0;
    // A new frame as a child of Parent, which owns its widget.
    virtual IFactorInfoFrame *CreateFactorInfoFrame(QWidget *Parent) = 0;
    // The active user's settings "AcceptDelete" and "AutoCreate" (false without an active user).
    virtual bool AcceptDelete() const;
    virtual bool AutoCreate() const;
    // The print dialog (QPrintDialog) and the page set-up dialog (QPageSetupDialog) for Printer;
    // false when the user cancels.
    virtual bool ChoosePrinter(QWidget *Owner, QPrinter &Printer);
    virtual bool SetUpPage(QWidget *Owner, QPrinter &Printer);
};

} // namespace kv::calc
