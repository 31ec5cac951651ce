/*
 * Builds the widgets that edit one cost group, fills them from a TCostGroupLink and writes edits
 * back into it. Add comes first, Wire attaches the handlers to what it made, and Show refreshes
 * the widgets from the group. Filling a widget can itself set off a change handler, so the caller
 * has to keep the Showing flag true during a refresh; the handlers for salary, cost and lock then
 * do nothing.
 */
#include "app/planning/CostGroupControls.h"

#include "app/components/values/GridBox.h"
#include "app/components/values/NumEdit.h"
#include "app/planning/CostGroupLink.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace kv::planning {

namespace {

QToolButton *groupButton(QWidget *Parent, const QString &Name, const QString &Caption, bool Checkable)
{
    auto *b = new QToolButton(Parent);
    b->setObjectName(Name);
    b->setText(Caption);
    b->setCheckable(Checkable);
    b->setAutoRaise(true);
    return b;
}

} // namespace

TCostGroupControls TCostGroupControls::Add(QWidget *Page, QGridLayout &Layout, int N, int Row, const QString &CostHint)
{
    // Page owns the widgets; the struct only points at them and is usable no longer than they
    // live.
    TCostGroupControls c;
    c.Relation = new components::TGridBox(Page);
    c.Relation->setObjectName(QStringLiteral("gbCostRelation%1").arg(N));
    c.Relation->SetSelectType(components::TGBSelectType::stRow);
    c.Relation->SetDropDownRows(15);
    c.Name = new QLineEdit(Page);
    c.Name->setObjectName(QStringLiteral("edCostRelationName%1").arg(N));
    c.Name->setReadOnly(true);
    c.Cost = new components::TZVRNumEdit(Page);
    c.Cost->setObjectName(QStringLiteral("neCostValueType%1").arg(N));
    c.Cost->SetDecimals(5);
    c.Cost->setMinimumWidth(100);
    c.Cost->setToolTip(CostHint);
    c.Locked = groupButton(Page, QStringLiteral("sbCostLockedType%1").arg(N), ResourceString("Lock"), true);
    c.Reload = groupButton(Page, QStringLiteral("sbReloadCostRelationValue%1").arg(N), QStringLiteral("↻"), false);
    Layout.addWidget(new QLabel(QString::number(N), Page), Row, 0);
    Layout.addWidget(c.Relation, Row, 1);
    Layout.addWidget(c.Name, Row, 2, 1, 2);
    Layout.addWidget(c.Cost, Row + 1, 1);
    Layout.addWidget(new QLabel(ResourceString("Cost/hour"), Page), Row + 1, 2);
    // Created without a parent; addLayout below hands it to Layout.
    auto *pair = new QHBoxLayout;
    pair->addWidget(c.Locked);
    pair->addWidget(c.Reload);
    Layout.addLayout(pair, Row + 1, 3);
    return c;
}

void TCostGroupControls::Show(const TCostGroupLink &Group) const
{
    if (Relation->text() != Group.SalaryID)
        Relation->setText(Group.SalaryID);
    Name->setText(Group.SalaryName);
    Cost->SetValue(Group.Cost);
    QPalette pal = Cost->palette();
    // The application's base colour takes back an earlier red.
    pal.setColor(QPalette::Base, Group.Red ? QColor(Qt::red) : QApplication::palette().color(QPalette::Base));
    Cost->setPalette(pal);
    Locked->setChecked(Group.Locked);
}

// Group and Showing are captured by reference and must outlive the handlers. Link and Show are
// copied and must not be empty, whereas Typed may be.
void TCostGroupControls::Wire(QObject *Context, TCostGroupLink &Group, const bool &Showing,
                              std::function<void(bool Reload)> Link, std::function<void()> Show,
                              std::function<void()> Typed) const
{
    // The handlers capture these pointers instead of this, so the struct itself need not outlive
    // the call.
    components::TGridBox *relation = Relation;
    components::TZVRNumEdit *cost = Cost;
    relation->OnChange = [&Group, &Showing, relation, Link, Show] {
        if (Showing)
            return;
        Group.SalaryID = relation->text();
        Link(false);
        Show();
    };
    cost->OnNewValueEntered = [&Group, &Showing, cost, Typed] {
        if (Showing)
            return;
        Group.Cost = cost->GetValue();
        if (Typed)
            Typed();
    };
    QObject::connect(Locked, &QToolButton::toggled, Context, [&Group, &Showing, Link, Show](bool On) {
        if (Showing)
            return;
        // Set before relinking because TCostGroupLink::Link reads it: unlocking takes the salary's
        // cost, locking keeps the current one.
        Group.Locked = On;
        Link(false);
        Show();
    });
    // Needs no Showing test, since setting a button's state from code does not emit clicked.
    QObject::connect(Reload, &QToolButton::clicked, Context, [Link, Show] {
        Link(true);
        Show();
    });
}

} // namespace kv::planning
