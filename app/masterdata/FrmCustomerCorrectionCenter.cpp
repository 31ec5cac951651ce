/*
 * Builds the option tree of a batch window and hands its checked items and the two delete-or-ask
 * choices to a TCustomerCorrection, which does the work. ConfirmRun makes that object at the start
 * of a run; LevelWork and PlanTypeWork then use it for each level and plan type, so neither may
 * run before ConfirmRun. The tree's order is part of the contract, since the header finds the
 * radio buttons by their position in it.
 */
#include "app/masterdata/FrmCustomerCorrectionCenter.h"

#include "app/masterdata/RecallNodes.h"
#include "platform/rtl/Translate.h"

#include <QCoreApplication>
#include <QRadioButton>

namespace kv {

namespace {

// The option tree in pre-order; the items are the recall fields each check box corrects.
std::vector<TBatchNode> correctionNodes()
{
    // Positions count from 0 in the order of adding. The radio pairs must land on 1 and 2 and on
    // 28 and 29, the numbers the header passes to RadioNode; a node inserted before them moves
    // them.
    std::vector<TBatchNode> nodes;
    const auto add = [&nodes](const char *Caption, int Parent, int Item = -1) {
        return AddBatchNode(nodes, ResourceString(Caption), Parent, Item);
    };
    // Adds the delete and ask pair and returns the position of the second, the ask node, so that a
    // caller can hang further options under it.
    const auto radios = [&nodes](int Parent) {
        nodes.push_back({ResourceString("Delete invalid connections"), Parent, -1, true});
        nodes.push_back({ResourceString("Ask on invalid connection"), Parent, -1, true});
        return int(nodes.size()) - 1;
    };
    const int service = add(KV_TR_NOOP("Service profile"), -1, 32);
    const int ask = radios(service);
    // The service corrections hang under the ask button, not under the service profile node
    // itself.
    const int correct = add(KV_TR_NOOP("Correct service info on corrention"), ask);
    const int program = add(KV_TR_NOOP("Program Info"), correct);
    for (int p = 1; p <= 3; ++p) {
        const int period = AddBatchNode(nodes, ResourceString("Programs, Period %1").arg(p), program);
        // Each period takes three fields in a row: period 1 has 33 to 35, period 2 has 36 to 38
        // and period 3 has 39 to 41, which leads up to 42 for the quality profile.
        AddBatchNode(nodes, ResourceString("Program text, period %1").arg(p), period, 30 + 3 * p);
        AddBatchNode(nodes, ResourceString("Program code, period %1").arg(p), period, 31 + 3 * p);
        AddBatchNode(nodes, ResourceString("Alternate program code, period %1").arg(p), period, 32 + 3 * p);
    }
    add(KV_TR_NOOP("Quality profile"), correct, 42);
    const int freq = add(KV_TR_NOOP("Frequency profiles"), correct);
    const char *kinds[] = {KV_TR_NOOP("Floor"), KV_TR_NOOP("Inventory"), KV_TR_NOOP("Wall"), KV_TR_NOOP("Ceiling"),
                           KV_TR_NOOP("Window"), KV_TR_NOOP("Supplementary Time"), KV_TR_NOOP("Outdoor Work")};
    // The order of the kinds fixes their fields: Floor is 43, Outdoor Work 49.
    for (int k = 0; k < 7; ++k)
        add(kinds[k], freq, 43 + k);
    const int floor = add(KV_TR_NOOP("Floor info"), -1);
    // The position returned by radios is dropped here, as nothing hangs under this ask button.
    radios(add(KV_TR_NOOP("Floor type (plantype independent)"), floor, 6));
    add(KV_TR_NOOP("Furnish level (plantype independent)"), floor, 7);
    const char *methods[] = {KV_TR_NOOP("Normal 1"), KV_TR_NOOP("Normal 2"), KV_TR_NOOP("Thorough 1"), KV_TR_NOOP("Thorough 2"),
                             KV_TR_NOOP("Trim 1"), KV_TR_NOOP("Trim 2")};
    // Runs on through both loops below: the three periods with six methods take 8 to 25, the three
    // other headings with two methods each take 26 to 31.
    int field = 8;
    for (int p = 1; p <= 3; ++p) {
        const int period = AddBatchNode(nodes, ResourceString("Methods, period %1").arg(p), floor);
        for (const char *method : methods)
            add(method, period, field++);
    }
    const std::pair<const char *, const char *> others[] = {{KV_TR_NOOP("Methods, Periodic 1 (A)"), KV_TR_NOOP("Periodic Method %1")},
                                                            {KV_TR_NOOP("Methods, Periodic 2 (B)"), KV_TR_NOOP("Periodic Method %1")},
                                                            {KV_TR_NOOP("Methods, Spring Cleaning"), KV_TR_NOOP("Spring Cleaning Method %1")}};
    for (const auto &[heading, method] : others) {
        const int h = add(heading, floor);
        for (int m = 1; m <= 2; ++m)
            AddBatchNode(nodes, ResourceString(method).arg(m), h, field++);
    }
    return nodes;
}

} // namespace

TFormCustomerCorrectionCenter::TFormCustomerCorrectionCenter(QWidget *Owner, std::vector<TLevel *> Levels, TCustomer *CurrentCustomer,
                                                             const TListOfCustomers &Customers)
    : TFormBatchBase(QStringLiteral("FormCustomerCorrectionCenter"), Owner, std::move(Levels), CurrentCustomer, Customers)
{
    TBatchTexts texts = RecallTexts(ResourceString("Customer Correction Center"), ResourceString("S&elect \"all\""));
    texts.ItemsCaption = ResourceString("Apply correction to following informations");
    texts.PlanTypesCaption = ResourceString("Correct info on following plantype(s)");
    Build(texts,
          correctionNodes());
    Finish();
}

// Anything but a checked ask button counts as delete, also when neither button is checked.
TCustomerCorrection::TInvalid TFormCustomerCorrectionCenter::ServiceProfileChoice() const
{
    return rbAskServiceProfiles()->isChecked() ? TCustomerCorrection::TInvalid::Ask : TCustomerCorrection::TInvalid::Delete;
}

TCustomerCorrection::TInvalid TFormCustomerCorrectionCenter::FloorTypeChoice() const
{
    return rbAskFloorTypes()->isChecked() ? TCustomerCorrection::TInvalid::Ask : TCustomerCorrection::TInvalid::Delete;
}

bool TFormCustomerCorrectionCenter::ConfirmRun()
{
    // Every run asks anew: Yes to All holds for one run.
    m_correction.emplace(GetItems(), ServiceProfileChoice(), FloorTypeChoice());
    return true;
}

bool TFormCustomerCorrectionCenter::LevelWork(TLevel &Level, TCustomer &)
{
    // Handles waiting window events between levels, so the window keeps reacting during a long
    // run.
    QCoreApplication::processEvents();
    m_correction->CorrectLevel(Level);
    return true;
}

// Uses the same correction object as LevelWork, so answers it holds carry over from level to level
// within the run.
void TFormCustomerCorrectionCenter::PlanTypeWork(TLevel &Level, TCustomer &Customer, TPlanType PlanType)
{
    QCoreApplication::processEvents();
    m_correction->CorrectPlanType(Level, Customer, PlanType);
}

} // namespace kv
