#pragma once
// "Room Group": the editor of one room group of a basis set: ID, name, comment, three link
// references and the cleaning-technical time supplement of each object kind. OK needs a name,
// in new mode an ID free among the basis set's room groups, and the model-data right.

#include "domain/vocabulary/StateEnums.h"
#include "app/shell/bases/FormBase.h"

#include <array>

class QLineEdit;
class QPushButton;
class QDoubleSpinBox;

namespace kv {

class TBaseList;
class TLinkRefEdit;
class TRoomGrp;
namespace components {
class TZVRMemo;
}

class TFrRoomGrp : public TDialogMainBase {
    Q_OBJECT
public:
    // List is the basis set's room-group list; Group nullptr for none (shown empty).
    TFrRoomGrp(QWidget *Owner, TBaseList *List, TRoomGrp *Group, TFormMode Mode);

    void ShowRoomGroup(TRoomGrp *Group);
    // Writes the dialog into Group, each field through its setter.
    void StoreRoomGroup(TRoomGrp *Group);
    void UpdateOKButton();

    QLineEdit *edID, *edName;
    components::TZVRMemo *meComment;
    std::array<TLinkRefEdit *, 3> edLinkRef{};
    // Floor, inventory, wall, ceiling, supplementary time, window, outdoor.
    QDoubleSpinBox *neFlo, *neInv, *neWal, *neCei, *neSup, *neWin, *neOut;
    QPushButton *btnOK, *btnCancel, *btnHelp;

protected:
    void showEvent(QShowEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    TBaseList *m_list;
    TFormMode m_mode;
};

} // namespace kv
