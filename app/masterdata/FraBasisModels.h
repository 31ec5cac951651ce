#pragma once
// The list frame of a basis set's basis models: ID, name, type, area, programmes, connections and
// the stored time sums per row, or (with the summary chart on) how many rooms of the customer use
// each model, all, active and inactive. New and Edit open the basis-model editor, which browses
// the rows with Page Up and Page Down; the popup offers recalculation, copying object details and
// assigning a room group, hygienic room type or NIR profile to the selected models; the developer
// menu removes duplicate object lines and replaces object references.
//
// Every writing command needs the model-data right and is disabled without it (Edit then reads
// "Show" and opens the editor with OK disabled). The frame owns none of the models.

#include "app/masterdata/UsageColumns.h"
#include "app/shell/bases/FrameStdList.h"
#include "domain/levels/Customers.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QMenu;
class QToolButton;

namespace kv {

class TBasisModel;
class TBasisModelForm;
class TBasisSet;
class TCustomer;
class THygienicRoomType;
class TNIRHygieneProfile;
class TRoomGrp;

class TFrameBasisModels : public TFrameStdList {
    Q_OBJECT
public:
    // Column indices.
    enum TColumn {
        colID, colName, colType, colArea, colPgmP1, colPgmP2, colPgmP3, colRoomGrp, colServProfile, colQualProfile,
        colHygienicRT, colNIR1, colNIR2, colNIR3, colTP1, colTP1t, colTP2, colTP2t, colTP3, colTP3t, colTotalRooms,
        colTotalArea, colActiveRooms, colActiveArea, colInactiveRooms, colInactiveArea, ColumnCount
    };
    static constexpr int ImageRole = Qt::UserRole + 3;

    explicit TFrameBasisModels(QWidget *Parent = nullptr);

    // Shows the basis set's models and sets the customer whose rooms are counted.
    void SetBasisSetAndCustomer(TBasisSet *BasisSet, TCustomer *Customer);
    // A different customer empties the chart and reloads.
    void SetCustomer(TCustomer *Customer);
    TCustomer *GetCustomer() const { return m_customer; }
    // 0 shows every model; another type only the models of that type.
    void SetLevelTypeFilter(TLevelType Value) { m_levelTypeFilter = Value; }
    TLevelType GetLevelTypeFilter() const { return m_levelTypeFilter; }
    // The basis set that owns the shown list; nullptr when none.
    TBasisSet *GetBasisSet() const;

    void EditItem() override;
    // Repeats the editor while it is confirmed and the user's AutoCreate is on.
    void NewItem() override;
    void FillList() override;
    void UpdateListItem(TBaseObject *Obj) override;
    void SetShowChart(bool Value) override;
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;

    // The editor on the selected model at "Area-/Simple Calc.".
    void EditSelectedAreaSimpleCalc();
    // Edits the row's model in Editor at Page and moves on while Page Up / Page Down ask for it.
    void EditBasisModel(TBasisModelForm &Editor, QTreeWidgetItem *Row, int Page);

    // "m/SF", the area marker, the simple marker, joined by "/".
    static QString GetCalcMarkers(TBasisModel &Model);
    static QString GetTypeText(TBasisModel &Model);
    // The level type's image (room 0, floor 2, building 4, customer 6, else -1), +1 with a comment.
    static int GetImageIndex(TBasisModel &Model);

    // The batch assignments to the selected models, asking for each of several.
    void AssignRoomGroup(TRoomGrp *Group);
    void AssignHygienicRoomType(THygienicRoomType *Type);
    // Rank 0 primary, 1 secondary, 2 tertiary.
    void AssignNIRProfile(int Rank, TNIRHygieneProfile *Profile);
    // Copies the object lines of a chosen room model into every selected model, asking for each.
    void CopyObjectDetails();
    void RemoveObjectDuplicates();
    void ReplaceObjectReferences();
    void Recalculate();

    // Runs a modal window of the frame (editor, picker, recalculation, replace); tests replace it.
    std::function<int(QDialog &)> RunModal;
    // Called with every editor the frame makes (the opener sets its object-details window).
    std::function<void(TBasisModelForm &)> OnEditorCreated;

    QAction *acRecalculate, *acCopyObjectDetails, *acRemoveDuplicates, *acReplace, *acReadToFile, *acConvertFromFile;
    QMenu *miSetHygienicRoomType, *miSetRoomGroup, *miSetAdditionalRequirement;
    std::array<QMenu *, 3> miSetNIRProfile{};
    QMenu *pmDeveloper;
    QToolButton *btnDevOptions;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void placeDevOptions();
    void setRow(QTreeWidgetItem *Item, TBasisModel &Model);
    // The column widths of the chart state: the usage columns or the calculation columns.
    void applyColumnWidths();
    void updateActions();
    void rebuildAssignMenus();
    void rebuildDeveloperMenu();
    std::vector<TBasisModel *> selectedModels() const;
    // Assigns to every selected model, asking for each of several; Assign writes one.
    void assignToSelected(const QString &Lead, const QString &Rank, const QString &Label, TBaseObject *Chosen,
                          const std::function<void(TBasisModel &)> &Assign);
    std::unique_ptr<TBasisModelForm> newEditor(TFormMode Mode);

    TCustomer *m_customer = nullptr;
    TListUsage m_usage{&TCustomer::GetBasisModelUsage};
    TLevelType m_levelTypeFilter = TLevelType::ltNone;
    TEnterAs m_areaUnit = TEnterAs::eaM2;
};

} // namespace kv
