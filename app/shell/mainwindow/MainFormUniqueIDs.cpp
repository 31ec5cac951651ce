// The main window's unique-ID maintenance: repairing shared unique IDs of the marked levels or
// of their customers, counting and showing duplicates, and giving the marked levels new indexes.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/bases/ListOfCustomers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/MenuItems.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QDateTime>
#include <QMenuBar>
#include <QTreeView>

#include <algorithm>
#include <cmath>

namespace kv {

// Adds the unique-ID commands to the Edit and Developer menus and carries them out on the marked
// or current levels. Both repair commands go through fixUniqueIDs, one with whole customers and
// their sub levels, the other with single marked levels. They share one mode variable per run, so
// an answer stored in it holds for the levels that follow, and a false result ends the run. The
// counting commands only report, and renumbering hands out consecutive numbers that start from a
// clock reading.
void TMainForm::buildUniqueIDCommands()
{
    // The handlers here are plain member functions, so a member pointer is enough and no lambda is
    // needed per command.
    const auto on = [this](QAction *Action, void (TMainForm::*Run)()) { connect(Action, &QAction::triggered, this, Run); };
    if (QMenu *edit = menus::SubMenu(menuBar(), "miEdit")) {
        QMenu *maintenance = edit->addMenu(ResourceString("Level Maintenance"));
        maintenance->menuAction()->setObjectName(QStringLiteral("miLevelMaintenance"));
        on(menus::AddItem(maintenance, QStringLiteral("acCorrectUniqueIDs"), ResourceString("Fix \"Unique ID\" Problems On Customer")),
           &TMainForm::acCorrectUniqueIDsExecute);
        on(menus::AddItem(maintenance, QStringLiteral("acForceChangeUniqueIDs"),
                          ResourceString("Force Changing \"Unique ID\" on Selected Levels")),
           &TMainForm::acForceChangeUniqueIDsExecute);
        on(menus::AddItem(maintenance, QStringLiteral("acRenumberSelected"), ResourceString("Renumber indexes on selected levels")),
           &TMainForm::acRenumberSelectedExecute);
    }
    if (QMenu *developer = menus::SubMenu(menuBar(), "miDeveloper")) {
        on(menus::AddItem(developer, QStringLiteral("CountDubletsFromSelected"), ResourceString("Count Dublets Of Selected Unique ID")),
           &TMainForm::CountDubletsFromSelectedClick);
        on(menus::AddItem(developer, QStringLiteral("CountAllDublets"), ResourceString("Count All Dublets")),
           &TMainForm::CountAllDubletsClick);
        on(menus::AddItem(developer, QStringLiteral("RemoveUniqueIDDublets1"), ResourceString("Remove Unique ID Dublets")),
           &TMainForm::RemoveUniqueIDDublets1Click);
    }
}

// Recursive fills both flags of FixUniqueIDProblems. The two callbacks let the domain code select
// a level in the tree and write to the status bar without knowing the window. Mode is passed by
// reference, so what one call stores there reaches the next one. Both callers stop at the first
// false.
bool TMainForm::fixUniqueIDs(TLevel &Level, bool Recursive, TUniqueIDFixingType &Mode)
{
    return Level.FixUniqueIDProblems(Recursive, Recursive, [this](TLevel *L) { SelectLevelNode(L); },
                                     [this](const QString &Text) { ShowStatusText(Text); }, Mode);
}

void TMainForm::acCorrectUniqueIDsExecute()
{
    if (!m_tree->currentIndex().isValid())
        return;
    // The guard is made after the check for a current row, so without one neither the reload nor
    // "Done..." happens. From here on both happen on every way out, also when the loop breaks off
    // early.
    const auto finally = OnScopeExit([this] {
        ReloadLevelTree();
        ShowStatusText(ResourceString("Done..."));
    });
    TListOfCustomers customers;
    customers.FillFromTree(GetSelectedLevels());
    // Declared outside the loop so that it starts with asking once per command and not once per
    // customer.
    TUniqueIDFixingType mode = TUniqueIDFixingType::uidfAskQuestion;
    for (TCustomer *customer : customers.Customers()) {
        // The children are loaded before the expansion, because expandRecursively can open only
        // what the model already holds. SelectLevelNode may be called for a level deep below the
        // customer.
        if (TNode *node = FindTreeNode(customer)) {
            LoadSubtreeChildren(node);
            m_tree->expandRecursively(m_model->IndexOf(node));
        }
        if (!fixUniqueIDs(*customer, true, mode))
            break;
    }
}

void TMainForm::acForceChangeUniqueIDsExecute()
{
    const auto finally = OnScopeExit([this] {
        ReloadLevelTree();
        ShowStatusText(ResourceString("Done..."));
    });
    // Here Recursive is false: the marked levels are handled one by one, and their sub levels only
    // if they are marked too.
    TUniqueIDFixingType mode = TUniqueIDFixingType::uidfAskQuestion;
    for (TLevel *level : GetSelectedLevels())
        if (!fixUniqueIDs(*level, false, mode))
            break;
}

namespace {
QString renumberBase()
{
    // Days since 30 December 1899 in steps of 1e-8 day: 13 digits for present-day dates.
    const QDateTime now = QDateTime::currentDateTime();
    // Whole days plus the elapsed part of today. Noon on day 45000 gives 45000.5, and times 1e8
    // that is 4500050000000. One step is 0.864 ms.
    const double days = double(QDate(1899, 12, 30).daysTo(now.date())) + now.time().msecsSinceStartOfDay() / 86400000.0;
    return QString::number(std::int64_t(std::trunc(days * 1e8)));
}
} // namespace

void TMainForm::acRenumberSelectedExecute()
{
    if (m_editState != 0)
        return;
    std::vector<TLevel *> levels = GetSelectedLevels();
    // The old IDs decide who gets the lower new number. They are compared as text, so "10" comes
    // before "9", and levels with equal IDs keep their order in the selection.
    std::stable_sort(levels.begin(), levels.end(), [](TLevel *A, TLevel *B) { return A->GetUserID() < B->GetUserID(); });
    // One reading of the clock, counted up: readings taken per level repeat within a step.
    std::int64_t next = renumberBase().toLongLong();
    for (TLevel *level : levels)
        level->SetUserID(QString::number(next++));
}

void TMainForm::CountDubletsFromSelectedClick()
{
    if (TLevel *level = GetCurrentLevel())
        MessageDlg(QString::number(level->FindDubletsInStructureCount()), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

void TMainForm::CountAllDubletsClick()
{
    if (TLevel *level = GetCurrentLevel())
        MessageDlg(QString::number(level->FindDubletsInStructureCountALL()), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

void TMainForm::RemoveUniqueIDDublets1Click()
{
    TLevelList *top = m_pd->GetLevelList();
    TBaseObject *first = nullptr;
    TBaseObject *second = nullptr;
    // Both pointers are read below only after a true result; without a top list or a pair of equal
    // IDs the command ends silently.
    if (!top || !top->LocateEqualUniqueIDs(first, second))
        return;
    // A level is shown by its identification, another kind of object by its user ID, each followed
    // by its text and a line break.
    const auto line = [](TBaseObject *Object) {
        auto *level = dynamic_cast<TLevel *>(Object);
        return (level ? level->GetIdentification() : Object->GetUserID()) + QLatin1Char(' ') + Object->GetText() + QStringLiteral("\r\n");
    };
    MessageDlg(ResourceString("Found: %1 \r\n\r\n").arg(first->GetUniqueID()) + line(first) + line(second),
               TMsgDlgType::mtInformation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbAll});
}

} // namespace kv
