#pragma once
// The options of the inspection pattern kind: the inspections of a level's customer checked in a
// tree (by scheme and plan), and the statistics type the pattern groups by.
//
// OWNERSHIP: Inspections belongs to the caller; the inspections in it to their mappers.

#include "app/shell/bases/FormBase.h"

#include <cstdint>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TBaseObject;
class TINSTATreeManager;
class TInspection;
class TLevel;

class TFormInspectSel : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormInspectSel(QWidget *Owner = nullptr);
    ~TFormInspectSel() override;

    // Loads the inspection tree of Level's customer (in slices, from the event loop).
    void SetLevel(TLevel *Level);
    void SetStatisticsType(std::uint8_t Value);
    std::uint8_t GetStatisticsType() const { return m_statisticsType; }
    // The list OK refills (not owned); nullptr: OK keeps nothing.
    std::vector<TInspection *> *Inspections = nullptr;

    // The picture of an inspection's node.
    static int InspectionImage(TInspection &Inspection);

    void INSTATreeManAddNode(QTreeWidgetItem *Node, TBaseObject *Object);
    void INSTATreeManThreadEnded();
    void TreeInspectionDblClick();
    void btnOkClick();

    QTreeWidget *TreeInspection;
    TINSTATreeManager *INSTATreeMan;
    QLabel *pnStatisticsType;
    QPushButton *sbStatisticsType, *btnOk, *btnCancel, *btnHelp;
    QMenu *pmStatisticsType;
    std::vector<std::pair<QAction *, int>> StatisticsActions;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void popupStatistics();

    TLevel *m_level = nullptr;
    std::uint8_t m_statisticsType = 0;
};

} // namespace kv
