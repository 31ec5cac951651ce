#include "app/masterdata/FrmRecallBasisModelInfo.h"

#include "app/masterdata/RecallBasisModelInfo.h"
#include "app/masterdata/RecallNodes.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QCoreApplication>

namespace kv {

namespace {

QString ptMark() { return ResourceString("  [PT Dependency(*)]"); }
const QString kStar = QStringLiteral("  (*)");

// The option tree in pre-order: captions, parents and fields.
std::vector<TBatchNode> recallNodes()
{
    std::vector<TBatchNode> nodes;
    const auto add = [&nodes](const QString &Caption, int Parent, int Field) { return AddBatchNode(nodes, Caption, Parent, Field); };
    add(KeyCaption(QStringLiteral("_list_Name")), -1, 0);
    add(KeyCaption(QStringLiteral("_list_Name, short")), -1, 1);
    const int specials = add(ResourceString("Specials"), -1, -1);
    const char *special[] = {"_list_Area, brutto", "_list_Area, netto", "_list_Circumference", "_list_Height"};
    for (int i = 0; i < 4; ++i)
        add(KeyCaption(QString::fromLatin1(special[i])), specials, 2 + i);
    const int floor = add(ResourceString("Floor_x"), -1, -1);
    add(ResourceString("Floor type id"), floor, 6);
    add(KeyCaption(QStringLiteral("_list_Furnish level")), floor, 7);
    AddFloorMethodNodes(nodes, floor, ptMark(), kStar);
    const int service = add(KeyCaption(QStringLiteral("_list_Service profile")) + ptMark(), -1, -1);
    add(ResourceString("Service profile id") + kStar, service, 32);
    AddServiceInfoNodes(nodes, service, ptMark(), kStar);
    add(ResourceString("Hygienic roomtype id"), -1, 50);
    const int nir = add(KeyCaption(QStringLiteral("_list_NIR Hygiene Profile")), -1, -1);
    for (int n = 0; n < 3; ++n)
        add(KeyCaption(QStringLiteral("_list_NIR Hygiene Profile, ") + QString::fromLatin1(n == 0 ? "Primary" : n == 1 ? "Secondary" : "Tertiary")),
            nir, 51 + n);
    const int parameters = add(ResourceString("Parameters"), -1, -1);
    for (int n = 1; n <= 20; ++n)
        add(KeyCaption(QStringLiteral("_list_Parameter, type %1").arg(n)), parameters, 53 + n);
    const int windows = add(ResourceString("Windows Related Data"), -1, -1);
    const int wp = add(ResourceString("WP Parameters"), windows, -1);
    for (int n = 1; n <= 8; ++n)
        add(KeyCaption(QStringLiteral("_list_WP_Parameter, type %1").arg(n)), wp, 74 + n);
    const char *data[] = {"Amount", "Length", "Width", "Area", "Circumference", "SmallPanes", "NormalPanes", "LargePanes"};
    for (int w = 0; w < 8; ++w)
        add(KeyCaption(QStringLiteral("_list_WP_") + QString::fromLatin1(data[w])), windows, 83 + w);
    return nodes;
}

} // namespace

TFormRecallBasisModelInfo::TFormRecallBasisModelInfo(QWidget *Owner, std::vector<TLevel *> Levels, TCustomer *CurrentCustomer,
                                                     const TListOfCustomers &Customers)
    : TFormBatchBase(QStringLiteral("FormRecallBasisModelInfo"), Owner, std::move(Levels), CurrentCustomer, Customers)
{
    Build(RecallTexts(ResourceString("Recall Basis Model Info"), ResourceString("S&elect \"all\"")),
          recallNodes());
    Finish();
}

bool TFormRecallBasisModelInfo::IsSpecial(int Field) { return IsSpecialRecallField(Field); }

bool TFormRecallBasisModelInfo::ConfirmRun()
{
    const TBatchItems items = GetRecallItems();
    if (!items.Contains(2) && !items.Contains(3) && !items.Contains(4))
        return true;
    return MessageDlgCaption(ResourceString("Special options?"),
                             ResourceString("You have selected some special options !\r\nAre you sure that you want these drawing "
                                            "related units (area or circumference) to be taken from the basismodel ?"),
                             TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
           == TModalResult::mrYes;
}

bool TFormRecallBasisModelInfo::LevelWork(TLevel &Level, TCustomer &)
{
    TBasisModel *model = RecalledBasisModel(Level);
    if (!model)
        return false;
    QCoreApplication::processEvents();
    RecallLevelFields(Level, *model, GetRecallItems());
    return true;
}

void TFormRecallBasisModelInfo::PlanTypeWork(TLevel &Level, TCustomer &Customer, TPlanType PlanType)
{
    QCoreApplication::processEvents();
    if (TBasisModel *model = RecalledBasisModel(Level))
        RecallPlanTypeFields(Level, Customer, *model, PlanType, GetRecallItems());
}

} // namespace kv
