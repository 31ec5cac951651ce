#pragma once
// The time part shared by the object editor and the object-method editor: the five standard
// times (centiminutes), the cost, the work-type box of the object kind (its default item bold)
// and, for floor objects, the five-by-nine furnish table behind the "Furnish level time" button
// (also a double click or F3 on a time edit).

#include "app/masterdata/FurnishLevels.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QDialog;
class QPushButton;

namespace kv {

class TObjectBaseSet;
class TObjectMethod;
namespace components {
class TZVRNumEdit;
}

class TMethodTimes : public QWidget {
    Q_OBJECT
public:
    explicit TMethodTimes(QWidget *Parent = nullptr);

    // The kind's work types in the box (0: all), the default item selected and drawn bold.
    void SetObjectKind(int ObjectType);
    // Floor methods have furnish levels, whose automated times follow Set's factor.
    void SetFurnish(bool Floor, const TObjectBaseSet *Set);
    bool GetFurnish() const { return m_floor; }
    // The unit type: the area entry is offered for "Area based" (1) only, lengths otherwise.
    void SetUnitType(int UnitType);

    // Fills the edits (and the furnish table) from Method; nullptr shows nothing.
    void ShowMethod(TObjectMethod *Method);
    // Writes the five times, the cost and the work type, then the furnish table.
    void StoreMethod(TObjectMethod &Method) const;
    // The table of a method that is not stored yet.
    void SetFurnishTable(const TFurnishTable &Table) { m_table = Table; }
    const TFurnishTable &GetFurnishTable() const { return m_table; }
    TWorkType GetWorkType() const;
    void SetWorkType(TWorkType Value);

    // Opens the furnish-level dialog on time set 1 … 5 (floor methods only); afterwards the five
    // edits show the rows' standard times.
    void EditFurnishLevels(int TimeSet);
    // The time set whose edit has the focus; 0 when none.
    int FocusedTimeSet() const { return m_focusedSet; }

    // Runs the furnish-level dialog modally; a test replaces it to drive the dialog.
    std::function<int(QDialog &)> RunModal;

    std::array<components::TZVRNumEdit *, 5> edTime{};
    components::TZVRNumEdit *edCost;
    QComboBox *cbWorkType;
    QPushButton *btnFurnish;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void timeEntered(int TimeSet);

    int m_objectType = 0;
    bool m_floor = false;
    double m_factor = 0;
    TFurnishTable m_table = UniformFurnishTable(0, true);
    int m_focusedSet = 0;
};

} // namespace kv
