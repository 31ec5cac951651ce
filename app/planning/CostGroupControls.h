#pragma once
// The controls of one cost group on the costs pages of the work-plan and department editors: the
// salary box "gbCostRelationN" with its name field, the hourly cost "neCostValueTypeN" (5 decimals)
// with its lock and its reload button.

#include <QString>

#include <functional>

class QGridLayout;
class QObject;
class QLineEdit;
class QToolButton;
class QWidget;

namespace kv {
namespace components {
class TGridBox;
class TZVRNumEdit;
}

namespace planning {

struct TCostGroupLink;

struct TCostGroupControls {
    components::TGridBox *Relation = nullptr;
    QLineEdit *Name = nullptr;
    components::TZVRNumEdit *Cost = nullptr;
    QToolButton *Locked = nullptr;
    QToolButton *Reload = nullptr;

    // Makes group N's controls (N from 1) on Page in rows Row and Row + 1 of Layout, the cost
    // with CostHint.
    static TCostGroupControls Add(QWidget *Page, QGridLayout &Layout, int N, int Row, const QString &CostHint);
    // Shows Group: the box's text only when it differs, the cost red where it differs from the salary's.
    void Show(const TCostGroupLink &Group) const;
    // Edits write into Group (not while Showing): a chosen salary and a lock click link it again
    // (Link(false)), the reload button with Link(true), each then Show; a typed cost calls Typed.
    void Wire(QObject *Context, TCostGroupLink &Group, const bool &Showing, std::function<void(bool Reload)> Link,
              std::function<void()> Show, std::function<void()> Typed) const;
};

} // namespace planning
} // namespace kv
