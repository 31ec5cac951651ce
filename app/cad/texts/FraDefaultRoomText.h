#pragma once
// The default room-text sets of the domain, edited in place: add, lay out in the room-text
// dialog, rename and delete. A set that a customer still uses is not deleted.

#include <QFrame>

#include <functional>

class QAction;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TCustomer;
class TDefaultRoomTexts;
class TProblemDomain;

// The first customer of the domain's customers whose default room-text set is Set; nullptr when none.
TCustomer *FirstRoomTextsReferrer(TProblemDomain &Domain, TDefaultRoomTexts *Set);

class TFrameDefaultRoomText : public QFrame {
    Q_OBJECT
public:
    explicit TFrameDefaultRoomText(TProblemDomain *Domain, QWidget *Parent = nullptr);

    void FillList();
    // Lays the set out in the room-text dialog; true for OK.
    bool EditRoomTextSet(TDefaultRoomTexts *Set);
    void acAddExecute();
    void acEditExecute();
    void acDeleteExecute();
    void acUpdate();

    static TDefaultRoomTexts *SetOf(const QTreeWidgetItem *Item);

    // The room-text dialog (default: TFormLevelText shown modally); true for OK.
    std::function<bool(TDefaultRoomTexts *)> EditSet;

    QTreeWidget *ListView = nullptr;
    QPushButton *ButtonAdd = nullptr, *ButtonEdit = nullptr, *ButtonDelete = nullptr;
    QAction *acAdd = nullptr, *acEdit = nullptr, *acDelete = nullptr, *acImportSystemData = nullptr;

private:
    QTreeWidgetItem *addItem(TDefaultRoomTexts *Set);

    TProblemDomain *PD;
    bool m_filling = false;
};

} // namespace kv
