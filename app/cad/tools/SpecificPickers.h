#pragma once
// The specific filters of the grid-manager frame: reading a text of user IDs into objects of one
// kind, and the pickers that choose them. Five small multi-select list windows live here
// (departments of one type, quality profiles, room groups, hygienic room types, teams); the other
// kinds use the list windows of their own subsystems in picker mode.
//
// OWNERSHIP: a picker window belongs to its creator; the objects it lists and returns belong to
// the domain lists.

#include "app/shell/bases/FormBase.h"
#include "domain/vocabulary/ParameterTypes.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace kv {

class TBaseList;
class TBaseObject;
class TCustomer;
class TFrameQualityProfileList;
class TFrameRoomGrpList;
class TFrameStdList;
class TGridManager;
class TTeam;
class TTeamList;

// The entries of "ID;ID;…": the text before each ";" in turn, and a last entry without ";" once.
// "A1;B2" and "A1;B2;" give A1 and B2; ";" gives one empty entry; "" none.
QStringList SplitSpecificText(const QString &Text);
// The object of Kind with the user ID in Customer's lists (the basis set's, the global ones);
// nullptr when none is found.
TBaseObject *LookUpSpecific(TCustomer &Customer, TSpecificListType Kind, int DepartmentType, const QString &ID);
// The picker of Kind for the grid manager's customer, run modally on Owner: the objects chosen in
// selection order, nothing when it closed without OK or the kind has none.
std::optional<std::vector<TBaseObject *>> RunSpecificPicker(QWidget *Owner, TGridManager &Manager, TSpecificListType Kind,
                                                             int DepartmentType);

// The chosen rows of a picker's frame, in the order of the selection.
std::vector<TBaseObject *> SelectedObjects(const TFrameStdList &Frame);

class TFormDepartments : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormDepartments(QWidget *Owner = nullptr);
    // Makes the window a picker of departments of the type ("A" for 1 … "J" for 10).
    void SetDepartmentType(int DepartmentType);
    // The departments listed (not owned), reloaded.
    void SetDepartmentList(TBaseList *List);
    // "Select" while a row is selected, "None" while none is.
    void UpdateSelectButton();
    int DepartmentType() const { return m_type; }

    TFrameStdList *Frame;

protected:
    void showEvent(QShowEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    int m_type = 1;
};

class TFormQualityProfiles : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormQualityProfiles(QWidget *Owner = nullptr);
    void SetSelectionMode();
    TFrameQualityProfileList *Frame;
};

class TFormRoomGroups : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormRoomGroups(QWidget *Owner = nullptr);
    void SetSelectionMode();
    TFrameRoomGrpList *Frame;
};

class TFormHygienicRoomTypes : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormHygienicRoomTypes(QWidget *Owner = nullptr);
    void SetSelectionMode();
    TFrameStdList *Frame;
};

class TFormTeams : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormTeams(QWidget *Owner = nullptr);
    // The global teams whose user ID the customer's list lacks, then the customer's teams; all
    // global teams without a customer list.
    void SetTeamLists(TBaseList *Global, TTeamList *Customer);
    void AddTeam(TTeam *Team);
    TFrameStdList *Frame;
};

} // namespace kv
