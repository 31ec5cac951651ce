#pragma once
// The object-set dialog "Set": ID, name and comment of one object set and, for floor sets, the
// percent time difference between furnish levels (0 to 15). The caller stores after OK; without
// the model-data right OK shows the not-allowed balloon and the dialog stays open.

#include "app/shell/bases/FormBase.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/StateEnums.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class TBaseList;
class TObjectBaseSet;
namespace components {
class TZVRMemo;
class TZVRNumEdit;
}

// The global object-set list of a kind; nullptr for other kinds.
TBaseList *GlobalObjectSetList(TObjectType Kind);
// The set dialog's header of a kind ("Floor Set" …); empty for other kinds.
QString ObjectSetHeader(TObjectType Kind);

class TSetForm : public TDialogMainBase {
    Q_OBJECT
public:
    static constexpr double MaxTimeDiffFactor = 15;
    static constexpr double DefaultTimeDiffFactor = 8;

    explicit TSetForm(QWidget *Owner = nullptr);

    // The kind's global list (not owned), whose IDs a new set must not repeat.
    void SetList(TBaseList *List) { m_list = List; UpdateOKButton(); }
    // fmAdd (new), fmUpdate (edit) or fmCopy (checked like new).
    void SetMode(TFormMode Mode);
    void SetObjectType(TObjectType Kind);
    void ShowSet(const TObjectBaseSet &Set);
    // ID, name, factor (floor sets; 0 for every other kind) and comment.
    void StoreSet(TObjectBaseSet &Set) const;
    void UpdateOKButton();
    // The factor typed, within 0 … 15.
    double TimeDiffFactor() const;

    QLabel *panelHeader, *lbFactor;
    QLineEdit *Set_ID, *Set_Name;
    components::TZVRMemo *Set_Comment;
    components::TZVRNumEdit *neTimeDiffFactor;
    QPushButton *btnOK, *btnCancel, *btnHelp;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void okClicked();

    TBaseList *m_list = nullptr;
    TFormMode m_mode = TFormMode::fmAdd;
    TObjectType m_kind = TObjectType::otFloor;
    QWidget *m_factorRow;
};

} // namespace kv
