#include "app/masterdata/FrmCustomerCorrectionCenter.h"

#include "app/masterdata/RecallNodes.h"

#include <QCoreApplication>
#include <QRadioButton>

namespace kv {

namespace {

// The option tree in pre-order; the items are the recall fields each check box corrects.
std::vector<TBatchNode> correctionNodes()
{
    std::vector<TBatchNode> nodes;
    const auto add = [&nodes](const char *Caption, int Parent, int Item = -1) {
        return AddBatchNode(nodes, QString::fromLatin1(Caption), Parent, Item);
    };
    const auto radios = [&nodes](int Parent) {
        nodes.push_back({QStringLiteral("Delete invalid connections"), Parent, -1, true});
        nodes.push_back({QStringLiteral("Ask on invalid connection"), Parent, -1, true});
        return int(nodes.size()) - 1;
    };
    const int service = add("Service profile", -1, 32);
    const int ask = radios(service);
    const int correct = add("Correct service info on corrention", ask);
    const int program = add("Program Info", correct);
    for (int p = 1; p <= 3; ++p) {
        const int period = AddBatchNode(nodes, QStringLiteral("Programs, Period %1").arg(p), program);
        AddBatchNode(nodes, QStringLiteral("Program text, period %1").arg(p), period, 30 + 3 * p);
        AddBatchNode(nodes, QStringLiteral("Program code, period %1").arg(p), period, 31 + 3 * p);
        AddBatchNode(nodes, QStringLiteral("Alternate program code, period %1").arg(p), period, 32 + 3 * p);
    }
    add("Quality profile", correct, 42);
    const int freq = add("Frequency profiles", correct);
    const char *kinds[] = {"Floor", "Inventory", "Wall", "Ceiling", "Window", "Supplementary Time", "Outdoor Work"};
    for (int k = 0; k < 7; ++k)
        add(kinds[k], freq, 43 + k);
    const int floor = add("Floor info", -1);
    radios(add("Floor type (plantype independent)", floor, 6));
    add("Furnish level (plantype independent)", floor, 7);
    const char *methods[] = {"Normal 1", "Normal 2", "Thorough 1", "Thorough 2", "Trim 1", "Trim 2"};
    int field = 8;
    for (int p = 1; p <= 3; ++p) {
        const int period = AddBatchNode(nodes, QStringLiteral("Methods, period %1").arg(p), floor);
        for (const char *method : methods)
            add(method, period, field++);
    }
    const std::pair<const char *, const char *> others[] = {{"Methods, Periodic 1 (A)", "Periodic Method %1"},
                                                            {"Methods, Periodic 2 (B)", "Periodic Method %1"},
                                                            {"Methods, Spring Cleaning", "Spring Cleaning Method %1"}};
    for (const auto &[heading, method] : others) {
        const int h = add(heading, floor);
        for (int m = 1; m <= 2; ++m)
            AddBatchNode(nodes, QString::fromLatin1(method).arg(m), h, field++);
    }
    return nodes;
}

} // namespace

TFormCustomerCorrectionCenter::TFormCustomerCorrectionCenter(QWidget *Owner, std::vector<TLevel *> Levels, TCustomer *CurrentCustomer,
                                                             const TListOfCustomers &Customers)
    : TFormBatchBase(QStringLiteral("FormCustomerCorrectionCenter"), Owner, std::move(Levels), CurrentCustomer, Customers)
{
    TBatchTexts texts = RecallTexts(QStringLiteral("Customer Correction Center"), QStringLiteral("S&elect \"all\""));
    texts.ItemsCaption = QStringLiteral("Apply correction to following informations");
    texts.PlanTypesCaption = QStringLiteral("Correct info on following plantype(s)");
    Build(texts,
          correctionNodes());
    Finish();
}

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
    QCoreApplication::processEvents();
    m_correction->CorrectLevel(Level);
    return true;
}

void TFormCustomerCorrectionCenter::PlanTypeWork(TLevel &Level, TCustomer &Customer, TPlanType PlanType)
{
    QCoreApplication::processEvents();
    m_correction->CorrectPlanType(Level, Customer, PlanType);
}

} // namespace kv
