#pragma once
// The "Personnel" and "Teams" pages of the main window's plans page: New, Edit (or Show for a
// reading user) and Delete through the work-planning editors' door, with Page Down / Page Up going
// on with the next / previous row; the team rows with their norm time per weekday and week; the
// column sorting of both lists.
//
// OWNERSHIP: made and owned by the property pages; its widgets belong to the window's pages. The
// personnel rows are the window's (TMainForm::ReloadPersonnelPage).

#include <QObject>

#include <array>

class QAbstractButton;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace kv {

class TMainForm;
class TTeam;

class TStaffPages : public QObject {
public:
    // The sort slots of the two lists.
    static constexpr int PersonnelSlot = 18, TeamSlot = 22;
    enum class TTimeKind { tkFree, tkUsed, tkNorm };

    explicit TStaffPages(TMainForm &Form);

    QTreeWidget &List(bool Team) const { return Team ? *m_teams : *m_personnel; }
    // The actions' states by the work-planning right and the list's selection.
    void UpdateActions(bool Team);
    void New(bool Team);
    // Edits row Index and, while the editor is confirmed with Page Down or Page Up, the next or
    // previous row; then the list is reloaded.
    void EditAt(bool Team, int Index);
    void EditSelected(bool Team);
    void Delete(bool Team);
    // The global teams and the current customer's, whose teams replace global ones of the same ID.
    void FillTeamList();
    QTreeWidgetItem *AddTeamItem(TTeam &Team);
    void RefreshTeamItem(TTeam &Team);
    QTreeWidgetItem *FindTeamItem(const TTeam *Team) const;
    void RemoveTeamItem(const TTeam *Team);
    void SetTimeKind(TTimeKind Kind);
    static TTeam *TeamOf(const QTreeWidgetItem *Row);

    QPushButton *NewButton(bool Team) const { return m_buttons[Team ? 1 : 0][0]; }
    QPushButton *EditButton(bool Team) const { return m_buttons[Team ? 1 : 0][1]; }
    QPushButton *DeleteButton(bool Team) const { return m_buttons[Team ? 1 : 0][2]; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void buildButtons(bool Team, QWidget &Page);
    // "obTeams": the selected teams for the Edit commands, the rows kept current when teams are
    // stored, inserted or deleted.
    void createTeamsObserver(QWidget &Page);
    void showTeam(QTreeWidgetItem &Row, TTeam &Team);
    void reload(bool Team);

    TMainForm &m_form;
    QTreeWidget *m_personnel = nullptr;
    QTreeWidget *m_teams = nullptr;
    QWidget *m_personnelPage = nullptr;
    std::array<std::array<QPushButton *, 3>, 2> m_buttons{};
    std::array<QAbstractButton *, 3> m_timeKinds{};
    TTimeKind m_timeKind = TTimeKind::tkFree;
};

} // namespace kv
