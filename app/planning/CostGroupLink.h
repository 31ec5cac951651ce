#pragma once
// One cost group as the cost editors of work plans and departments hold it: the salary it is
// linked to, that salary's name, the hourly cost with its lock, and whether the cost differs from
// the salary's.

#include <QString>

namespace kv {

class TCost;

namespace planning {

struct TCostGroupLink {
    QString SalaryID;   // the relation box's text
    QString SalaryName; // its name field
    double Cost = 0;    // the hourly cost as shown
    bool Locked = false;
    bool Red = false;   // the cost differs from the salary's

    // Links to Salary (nullptr: none has the ID): its name (or "<< The object do not exists! >>"),
    // its cost unless locked (always with Reload), and the red mark. Without an ID only the mark
    // is cleared.
    void Link(const TCost *Salary, bool Reload);
};

} // namespace planning
} // namespace kv
