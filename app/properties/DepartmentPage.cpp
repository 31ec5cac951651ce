/*
 * Links a level to one department for each of ten letters, with a grid box, a read-only text and a
 * picker button per letter. Fill and FillMulti show stored departments under a busy mark; the box
 * lists are filled later, when a box gets the focus or the picker is used. A choice from the list
 * or the picker ends in gbDepChange, which notes the step and writes the department into the level
 * when the step is replayed. Because a box can show a department without listing it,
 * DepartmentForPreview has to compare the shown text with the stored department.
 */
#include "app/properties/DepartmentPage.h"

#include "app/properties/FrmDepartmentSelection.h"
#include "app/properties/KeyInfoPage.h"
#include "app/properties/MultiSelection.h"

#include "app/components/values/GridBox.h"
#include "app/shell/StdFunctions.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

using components::TCustomGridBox;
using components::TGridBox;

namespace {
// A department box's text: the department's user ID, empty for the placeholder of an unset slot.
QString shownID(TDepartment *Department) { return Department && Department->GetOID() > 0 ? Department->GetUserID() : QString(); }
} // namespace

TDepartment *PickDepartmentInWindow(TDepartmentList &List)
{
    TDepartmentSelectionForm window(QApplication::activeWindow());
    window.FillTree(&List);
    if (window.exec() != QDialog::Accepted)
        return nullptr;
    // Read while the window still exists, as the window is a local object that ends with this
    // function.
    return window.SelectedDepartment();
}

TDepartmentPage::TDepartmentPage(IPageHost &Host, QWidget &Panel) : TPagePresenter(Host, Panel)
{
    PanelHeaderDepartments = Make<QLabel>("PanelHeaderDepartments", 4, 4, 550, 20);
    PanelHeaderDepartments->setText(ResourceString("Department connection"));
    for (int i = 0; i < Count; ++i) {
        const QByteArray letter(1, char('A' + i));
        const int top = 30 + i * 34;
        lbDep[i] = Make<QLabel>(("lbDep" + letter).constData(), 4, top + 2, 96, 18);
        lbDep[i]->setText(ResourceString("Department %1").arg(QLatin1String(letter)));
        // Left of the time and cost block that the pages share.
        gbDep[i] = Make<TGridBox>(("gbDep" + letter).constData(), 104, top, 96, 22);
        edDep[i] = Make<QLineEdit>(("edDep" + letter).constData(), 204, top, 108, 22);
        edDep[i]->setReadOnly(true);
        sbDep[i] = Make<QToolButton>(("sbDep" + letter).constData(), 314, top, 22, 22);
        sbDep[i]->setText(QStringLiteral("..."));
        // Box and button share the 1-based "Tag" (A = 1, J = 10), so that DepartmentIDDblClick can
        // serve both.
        for (QObject *control : std::initializer_list<QObject *>{gbDep[i], sbDep[i]})
            control->setProperty("Tag", i + 1);
        gbDep[i]->SetAssociatedEdit(edDep[i]);
        // The edit beside the box shows the chosen department's text; when no department is
        // selected, Text stays as it came.
        gbDep[i]->OnEditText = [](TCustomGridBox *Box, QString &Text) {
            if (auto *department = dynamic_cast<TDepartment *>(Box->GetSelectedObject()))
                Text = department->GetText();
        };
        gbDep[i]->OnChange = [this, i] { gbDepChange(i, gbDep[i]); };
        gbDep[i]->installEventFilter(this);
        connect(sbDep[i], &QToolButton::clicked, this, [this, i] { DepartmentIDDblClick(sbDep[i]); });
    }
}

// The choice is read from the box on every run, the replay included, so the noted step carries
// just the index. An empty choice is written as nullptr, which unlinks the department.
void TDepartmentPage::gbDepChange(int Index, QObject *Sender)
{
    TGridBox &box = *gbDep[size_t(Index)];
    auto *chosen = dynamic_cast<TDepartment *>(box.GetSelectedObject());
    if (Note(Sender, true, [this, Index](QObject *S) { gbDepChange(Index, S); }) == TStep::Replay)
        m_host.ReplayLevel()->SetDepartment(typeOf(Index), chosen);
}

void TDepartmentPage::gbDepartmentEnter(QObject *Sender)
{
    if (auto *box = dynamic_cast<TCustomGridBox *>(Sender))
        FillDepartmentBox(*box);
}

// An open list is left alone, as clearing it would take the items away under the user's hand. The
// busy mark covers the refill, and the item index is found again from the text, which Fill may
// have set without any items. A "Tag" outside 1 to 10 leaves the list empty.
void TDepartmentPage::FillDepartmentBox(TCustomGridBox &Box)
{
    TCustomer *customer = m_host.CurrentCustomer();
    if (Box.DroppedDown() || !customer)
        return;
    const int tag = Box.property("Tag").toInt();
    TBusy busy(m_host, 3);
    Box.Items().Clear();
    AddDepartmentItems(Box.Items(), tag >= 1 && tag <= Count ? customer->DepartmentList(typeOf(tag - 1)) : nullptr);
    Box.UpdateItemIndexFromText();
}

void TDepartmentPage::AddDepartmentItems(components::TGridBoxStrings &Items, TDepartmentList *List)
{
    // Quotes inside a value are doubled, so the two parts stay apart even when they hold spaces or
    // quotes: ID 10 with text Shop "A" gives "10" "Shop ""A""".
    const auto quoted = [](QString Text) { return QLatin1Char('"') + Text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); };
    const int count = List ? List->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        TDepartment *department = List->GetItems(i);
        if (!department)
            continue;
        Items.AddObject(quoted(department->GetUserID()) + QLatin1Char(' ') + quoted(department->GetText()), department);
        // A department without a list ends the recursion, since a null List counts as zero items.
        AddDepartmentItems(Items, department->GetDepartmentList());
    }
}

void TDepartmentPage::DepartmentIDDblClick(QObject *Sender)
{
    // Tag 3 and tag 131 both give index 2, the letter C. A sender without a "Tag" reads as 0,
    // gives -1 and is turned away below.
    const int index = Sender->property("Tag").toInt() % 128 - 1;
    TCustomer *customer = m_host.CurrentCustomer();
    if (index < 0 || index >= Count || !customer)
        return;
    TDepartmentList *list = customer->DepartmentList(typeOf(index));
    TDepartment *chosen = list ? PickDepartment(*list) : nullptr;
    if (!chosen)
        return;
    TGridBox &box = *gbDep[size_t(index)];
    // The button can be used before the box ever had the focus, so its list is filled here first.
    FillDepartmentBox(box);
    // A department of a sub-tree is no item of the box until it is chosen.
    if (!Choose(box, chosen))
        gbDepChange(index, &box);
}

// An unset slot may hold a placeholder whose OID is not above 0; it is shown as empty, as in
// shownID.
void TDepartmentPage::showDepartment(int Index, TDepartment *Department)
{
    gbDep[size_t(Index)]->setText(shownID(Department));
    edDep[size_t(Index)]->setText(Department && Department->GetOID() > 0 ? Department->GetText() : QString());
}

void TDepartmentPage::Fill(TLevel *Level)
{
    TBusy busy(m_host, 3);
    for (int i = 0; i < Count; ++i)
        showDepartment(i, Level ? Level->Department(typeOf(i)) : nullptr);
}

void TDepartmentPage::FillMulti(const std::vector<TLevel *> &Levels)
{
    TBusy busy(m_host, 3);
    for (int i = 0; i < Count; ++i) {
        // ID and text are combined separately: departments 10 and 20 that are both called Shop
        // show the differs marker in the box but Shop beside it. An unset slot counts as an empty
        // value.
        QString id = kCombineTextStart, text = kCombineTextStart;
        for (TLevel *level : Levels) {
            TDepartment *department = level->Department(typeOf(i));
            CombineText(shownID(department), id);
            CombineText(department && department->GetOID() > 0 ? department->GetText() : QString(), text);
        }
        ShowEditValue(*gbDep[size_t(i)], id);
        ShowEditValue(*edDep[size_t(i)], text);
    }
}

// The shown text decides, as a selection may be older than it. With 10 stored, a box reading 10
// without a list gives the stored department, 20 chosen from the list gives that one, and an
// emptied box gives none.
TDepartment *TDepartmentPage::DepartmentForPreview(int Index, TLevel *Current) const
{
    TGridBox &box = *gbDep[size_t(Index)];
    TDepartment *stored = Current ? Current->Department(typeOf(Index)) : nullptr;
    if (box.text() == kDifferingText)
        return stored;
    if (auto *chosen = dynamic_cast<TDepartment *>(box.GetSelectedObject()); chosen && shownID(chosen) == box.text())
        return chosen;
    // A filled box lists nothing until it is entered: it still shows the stored department.
    return stored && shownID(stored) == box.text() ? stored : nullptr;
}

// The filter is installed on the ten boxes, so Watched is one of them. False lets the box handle
// the event as well.
bool TDepartmentPage::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::FocusIn)
        gbDepartmentEnter(Watched);
    else if (Event->type() == QEvent::MouseButtonDblClick)
        DepartmentIDDblClick(Watched);
    return false;
}

} // namespace kv
