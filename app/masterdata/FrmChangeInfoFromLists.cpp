/*
 * Runs a conversion of info ids, driven by a file the user names, over the levels and plan types
 * handled by the batch base class. The constructor gives the base its texts and the tree of
 * conversion points and adds the file field, whose text decides through Startable whether a run
 * may begin. ConfirmRun then creates m_conversion from the file name and the selected points, and
 * LevelWork and PlanTypeWork use it for the actual changes. They depend on ConfirmRun having
 * succeeded, and PlanTypeWork also on the m_levelChanged flag left by LevelWork.
 */
#include "app/masterdata/FrmChangeInfoFromLists.h"

#include "app/masterdata/RecallNodes.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace kv {

namespace {

// Builds the tree of selectable points. AddBatchNode returns the index that later nodes name as
// their parent, and -1 puts a node at the top. The last argument numbers the points from 0 to 11;
// the two group nodes are added without a number.
std::vector<TBatchNode> conversionNodes()
{
    const QString independent = ResourceString(" (plantype independent)");
    std::vector<TBatchNode> nodes;
    AddBatchNode(nodes, KeyCaption(QStringLiteral("_list_Basismodel")) + independent, -1, 0);
    AddBatchNode(nodes, ResourceString("Floor type id") + independent, -1, 1);
    const int service = AddBatchNode(nodes, KeyCaption(QStringLiteral("_list_Service profile")), -1);
    AddBatchNode(nodes, ResourceString("Service profile id"), service, 2);
    AddBatchNode(nodes, ResourceString("Quality profile id"), service, 3);
    const int freq = AddBatchNode(nodes, ResourceString("Frequencyprofiles"), service);
    const char *kinds[] = {KV_TR_NOOP("floor"), KV_TR_NOOP("inventory"), KV_TR_NOOP("walls"), KV_TR_NOOP("ceiling"),
                           KV_TR_NOOP("windows"), KV_TR_NOOP("suppl.time"), KV_TR_NOOP("outdoor")};
    // Frequency points take the numbers 4 to 10 from their place in kinds: floor is 4, outdoor is
    // 10. Reordering the array would therefore change which number a caption stands for.
    for (int k = 0; k < 7; ++k)
        AddBatchNode(nodes, ResourceString("Frequency %1 id").arg(ResourceString(kinds[k])), freq, 4 + k);
    AddBatchNode(nodes, ResourceString("Hygienic roomtype id") + independent, -1, 11);
    return nodes;
}

} // namespace

TFormChangeInfoFromLists::TFormChangeInfoFromLists(QWidget *Owner, std::vector<TLevel *> Levels, TCustomer *CurrentCustomer,
                                                   const TListOfCustomers &Customers)
    : TFormBatchBase(QStringLiteral("FormChangeInfoFromLists"), Owner, std::move(Levels), CurrentCustomer, Customers)
{
    Build({ResourceString("Infolist Conversion"), ResourceString("Selected conversion points"),
           ResourceString("Set info to the following plantype(s)"), ResourceString("Do NOT recall on locked levels!"),
           ResourceString("S&elect \"all\""), ResourceString("All levels?"),
           ResourceString("Changing infos will affect all customer related levels!\r\nIs that correct?")},
          conversionNodes());
    auto *file = new QGroupBox(ResourceString("Temp basismodel"), this);
    auto *fileLayout = new QGridLayout(file);
    fileLayout->addWidget(new QLabel(ResourceString("Basismodel conversion file:"), file), 0, 0, 1, 2);
    Edit1 = new QLineEdit(file);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    fileLayout->addWidget(Edit1, 1, 0);
    sbWorkplan = new QToolButton(file);
    sbWorkplan->setObjectName(QStringLiteral("sbWorkplan"));
    sbWorkplan->setText(QStringLiteral("..."));
    fileLayout->addWidget(sbWorkplan, 1, 1);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { RefreshStart(); });
    connect(sbWorkplan, &QToolButton::clicked, this, [this] {
        const QString name = QFileDialog::getOpenFileName(this, ResourceString("Basismodel conversion file:"), Edit1->text());
        if (!name.isEmpty())
            Edit1->setText(name);
    });
    // Puts the file box at the top of the plan type column, between Build and Finish.
    PlanTypesColumn()->insertWidget(0, file);
    Finish();
}

bool TFormChangeInfoFromLists::Startable() const
{
    // A name made only of blanks counts as empty. The pointer is tested too, because Build runs
    // before Edit1 is created.
    return Edit1 && !Edit1->text().trimmed().isEmpty();
}

bool TFormChangeInfoFromLists::ConfirmRun()
{
    // Creating the conversion can throw; the text is then shown to the user and false refuses the
    // run, so no level is touched.
    try {
        m_conversion.emplace(Edit1->text().trimmed(), GetChangeItems());
    } catch (const std::exception &e) {
        MessageDlgCaption(ResourceString("Error!"), QString::fromUtf8(e.what()), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return false;
    }
    return true;
}

bool TFormChangeInfoFromLists::LevelWork(TLevel &Level, TCustomer &)
{
    // Handles waiting events between levels, so the window keeps repainting and reacting during a
    // long run.
    QCoreApplication::processEvents();
    // Cleared first so that, if ConvertLevel throws, the result of the previous level does not
    // remain in the flag.
    m_levelChanged = false;
    m_levelChanged = m_conversion->ConvertLevel(Level);
    // True even when ConvertLevel changed nothing; that result is kept in m_levelChanged alone.
    return true;
}

void TFormChangeInfoFromLists::PlanTypeWork(TLevel &Level, TCustomer &Customer, TPlanType PlanType)
{
    QCoreApplication::processEvents();
    // Passes on the flag for this level, so LevelWork must have run for the same level before.
    m_conversion->ConvertPlanType(Level, Customer, PlanType, m_levelChanged);
}

} // namespace kv
