#include "app/masterdata/FrmChangeInfoFromLists.h"

#include "app/masterdata/RecallNodes.h"
#include "platform/ui/Ports.h"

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

std::vector<TBatchNode> conversionNodes()
{
    const QString independent = QStringLiteral(" (plantype independent)");
    std::vector<TBatchNode> nodes;
    AddBatchNode(nodes, KeyCaption(QStringLiteral("_list_Basismodel")) + independent, -1, 0);
    AddBatchNode(nodes, QStringLiteral("Floor type id") + independent, -1, 1);
    const int service = AddBatchNode(nodes, KeyCaption(QStringLiteral("_list_Service profile")), -1);
    AddBatchNode(nodes, QStringLiteral("Service profile id"), service, 2);
    AddBatchNode(nodes, QStringLiteral("Quality profile id"), service, 3);
    const int freq = AddBatchNode(nodes, QStringLiteral("Frequencyprofiles"), service);
    const char *kinds[] = {"floor", "inventory", "walls", "ceiling", "windows", "suppl.time", "outdoor"};
    for (int k = 0; k < 7; ++k)
        AddBatchNode(nodes, QStringLiteral("Frequency %1 id").arg(QString::fromLatin1(kinds[k])), freq, 4 + k);
    AddBatchNode(nodes, QStringLiteral("Hygienic roomtype id") + independent, -1, 11);
    return nodes;
}

} // namespace

TFormChangeInfoFromLists::TFormChangeInfoFromLists(QWidget *Owner, std::vector<TLevel *> Levels, TCustomer *CurrentCustomer,
                                                   const TListOfCustomers &Customers)
    : TFormBatchBase(QStringLiteral("FormChangeInfoFromLists"), Owner, std::move(Levels), CurrentCustomer, Customers)
{
    Build({QStringLiteral("Infolist Conversion"), QStringLiteral("Selected conversion points"),
           QStringLiteral("Set info to the following plantype(s)"), QStringLiteral("Do NOT recall on locked levels!"),
           QStringLiteral("S&elect \"all\""), QStringLiteral("All levels?"),
           QStringLiteral("Changing infos will affect all customer related levels!\r\nIs that correct?")},
          conversionNodes());
    auto *file = new QGroupBox(QStringLiteral("Temp basismodel"), this);
    auto *fileLayout = new QGridLayout(file);
    fileLayout->addWidget(new QLabel(QStringLiteral("Basismodel conversion file:"), file), 0, 0, 1, 2);
    Edit1 = new QLineEdit(file);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    fileLayout->addWidget(Edit1, 1, 0);
    sbWorkplan = new QToolButton(file);
    sbWorkplan->setObjectName(QStringLiteral("sbWorkplan"));
    sbWorkplan->setText(QStringLiteral("..."));
    fileLayout->addWidget(sbWorkplan, 1, 1);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { RefreshStart(); });
    connect(sbWorkplan, &QToolButton::clicked, this, [this] {
        const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Basismodel conversion file:"), Edit1->text());
        if (!name.isEmpty())
            Edit1->setText(name);
    });
    PlanTypesColumn()->insertWidget(0, file);
    Finish();
}

bool TFormChangeInfoFromLists::Startable() const
{
    return Edit1 && !Edit1->text().trimmed().isEmpty();
}

bool TFormChangeInfoFromLists::ConfirmRun()
{
    try {
        m_conversion.emplace(Edit1->text().trimmed(), GetChangeItems());
    } catch (const std::exception &e) {
        MessageDlgCaption(QStringLiteral("Error!"), QString::fromUtf8(e.what()), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return false;
    }
    return true;
}

bool TFormChangeInfoFromLists::LevelWork(TLevel &Level, TCustomer &)
{
    QCoreApplication::processEvents();
    m_levelChanged = false;
    m_levelChanged = m_conversion->ConvertLevel(Level);
    return true;
}

void TFormChangeInfoFromLists::PlanTypeWork(TLevel &Level, TCustomer &Customer, TPlanType PlanType)
{
    QCoreApplication::processEvents();
    m_conversion->ConvertPlanType(Level, Customer, PlanType, m_levelChanged);
}

} // namespace kv
