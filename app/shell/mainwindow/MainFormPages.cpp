// The data pages of the main window beside the property pages: the key figures with their
// basis-model lists and object sets, the plans with work plans, personnel and teams, the level list
// and the economy sheets. Their frames come through the doors, are made when their page shows and
// freed when it hides; the window holds the references.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/bases/FrameStdList.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "domain/levels/Adresses.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Sheets.h"
#include "domain/timestandards/BasisSet.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace kv {

namespace {
// Joins a tab page of the basis-model control to the frame class that fills it. modelPageOf
// searches by the page's object name and modelPageOfClass by the class, so both texts have to be
// unique in the table.
struct TModelPage {
    const char *Page;
    const char *FrameClass;
    // The frame is filled only when there is a current basis set.
    bool NeedsBasisSet;
    // sbEnhancedInfo has nothing to show for it.
    bool Plain;
};

constexpr TModelPage kModelPages[] = {
    {"tsBasisModels", "TFrameBasisModels", false, false},
    {"tsServiceProfiles", "TFrameServProfList", false, false},
    {"tsQualityProfiles", "TFrameQualityProfileList", true, false},
    {"tsRoomGroups", "TFrameRoomGrpList", false, false},
    {"tsAdditionalRequirements", "TFrameAdditionalRequirementList", false, true},
    {"tsNIRProfiles", "TFrameNIRProfileList", true, true},
    {"tsNIRImpurities", "TFrameNIRImpurityList", true, true},
    {"tsNIRRiscPoints", "TFrameNIRRiscPointList", true, true},
};

// Null for a null page and for one that is not in the table; PageControl_BasisModelsChange then
// leaves the present frame alone.
const TModelPage *modelPageOf(const QWidget *Page)
{
    for (const TModelPage &p : kModelPages)
        if (Page && Page->objectName() == QLatin1String(p.Page))
            return &p;
    return nullptr;
}

const TModelPage *modelPageOfClass(const QString &ClassName)
{
    for (const TModelPage &p : kModelPages)
        if (ClassName == QLatin1String(p.FrameClass))
            return &p;
    return nullptr;
}

// The geometry serves pages without a layout; where there is one, it takes over the size. A frame
// created under a page that is already visible stays hidden until show is called.
void fillPage(QWidget *Page, QWidget *Frame)
{
    Frame->setGeometry(Page->rect());
    if (QLayout *layout = Page->layout())
        layout->addWidget(Frame);
    Frame->show();
}
} // namespace

// Triggering the shared action keeps this button and the other users of the action on one path.
// Without the data module or the action, nothing happens.
void TMainForm::acBasisSetsSBExecute()
{
    if (TDMNewMain *dm = DMNewMain())
        if (QAction *list = dm->Action(QStringLiteral("actBasisSets")))
            list->trigger();
}

void TMainForm::buildDataPages()
{
    // The basis-set page's head: the list's caption and the switches of its summary chart.
    QWidget *basis = Page(QStringLiteral("tsBasisModelsEtc"));
    auto *head = new QHBoxLayout;
    // "..." beside the set's caption opens the basis-set list, as the data menu does.
    auto *current = new QLabel(ResourceString("Current basis model set:"), basis);
    current->setObjectName(QStringLiteral("lblCurrentBasisSet"));
    head->addWidget(current);
    auto *basisSets = new QAction(QStringLiteral("..."), this);
    // A button shows an action's icon text, which drops a trailing "..." unless set itself.
    basisSets->setIconText(QStringLiteral("..."));
    basisSets->setObjectName(QStringLiteral("acBasisSetsSB"));
    connect(basisSets, &QAction::triggered, this, [this] { acBasisSetsSBExecute(); });
    auto *basisSetsButton = new QToolButton(basis);
    basisSetsButton->setObjectName(QStringLiteral("sbBasisSets"));
    basisSetsButton->setDefaultAction(basisSets);
    head->addWidget(basisSetsButton);
    auto *models = new QLabel(basis);
    models->setObjectName(QStringLiteral("pnModels"));
    // The stretch of 1 gives this label the spare width and pushes the two switches to the right
    // edge.
    head->addWidget(models, 1);
    for (const auto &[name, caption] : {std::pair{QStringLiteral("sbEnhancedInfo"), ResourceString("Info")},
                                        std::pair{QStringLiteral("sbShowGraph"), ResourceString("Graph")}}) {
        auto *button = new QToolButton(basis);
        button->setObjectName(name);
        button->setText(caption);
        button->setCheckable(true);
        head->addWidget(button);
    }
    // The cast relies on the page having been built with a QVBoxLayout; index 0 puts the head
    // above what the page already holds.
    static_cast<QVBoxLayout *>(basis->layout())->insertLayout(0, head);
    auto *enhanced = findChild<QToolButton *>(QStringLiteral("sbEnhancedInfo"));
    // The graph switch depends on the info switch: it is usable only while info is both down and
    // enabled. The frame is tested because the switch can be toggled when no list frame exists.
    connect(enhanced, &QToolButton::toggled, this, [this, enhanced](bool Down) {
        auto *graph = findChild<QToolButton *>(QStringLiteral("sbShowGraph"));
        graph->setEnabled(Down && enhanced->isEnabled());
        if (m_basisModelFrame)
            m_basisModelFrame->SetShowChart(Down);
    });

    m_personnel = new QTreeWidget(Page(QStringLiteral("TabSheet_Personnel")));
    m_personnel->setObjectName(QStringLiteral("lstviewPersonnel"));
    m_personnel->setHeaderLabels({ResourceString("Initials"), ResourceString("Name")});
    m_personnel->setRootIsDecorated(false);
    m_personnel->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Page(QStringLiteral("TabSheet_Personnel"))->layout()->addWidget(m_personnel);

    // QTabWidget reports only the new index, so the page being left has to be remembered. It is
    // set before the signals are connected, so the first change already knows what to hide.
    m_shownDataPage = m_pageData->currentWidget();
    connect(m_pageData, &QTabWidget::currentChanged, this, &TMainForm::dataPageChanged);
    connect(m_pageBasisModels, &QTabWidget::currentChanged, this, [this] { PageControl_BasisModelsChange(); });
    connect(m_pageKeyFigures, &QTabWidget::currentChanged, this, [this] { PageControl_KeyFiguresChange(); });
    connect(m_pagePlans, &QTabWidget::currentChanged, this, [this] { PageControl_PlansChange(); });
}

// The page being left is cleaned up before the new one is built. The sheets, level list and plan
// frames are deleted on leaving, while the key figures have no hide step here.
void TMainForm::dataPageChanged(int Index)
{
    QWidget *hidden = m_shownDataPage;
    // Updated before the hide and show calls, so a page switch made inside one of them starts from
    // the right page.
    m_shownDataPage = m_pageData->widget(Index);
    const auto named = [](QWidget *Page, const char *Name) { return Page && Page->objectName() == QLatin1String(Name); };
    if (named(hidden, "tsEconomy"))
        tsEconomyHide();
    else if (named(hidden, "tsListview"))
        tsListviewHide();
    else if (named(hidden, "tsPlans"))
        tsPlansHide();
    if (named(m_shownDataPage, "tsEconomy"))
        tsEconomyShow();
    else if (named(m_shownDataPage, "tsListview"))
        tsListviewShow();
    else if (named(m_shownDataPage, "tsPlans"))
        tsPlansShow();
    else if (named(m_shownDataPage, "TabSheet_KeyFigures"))
        PageControl_KeyFiguresChange();
}

// Plans and departments give way to the property page when the node has no level. The economy page
// stays, since tsEconomyShow has a global list for a missing customer.
void TMainForm::refreshShownDataPage(TNode *Node)
{
    const QString page = m_pageData->currentWidget() ? m_pageData->currentWidget()->objectName() : QString();
    const bool level = Node && Node->Data.Level;
    if (page == QLatin1String("tsEconomy")) {
        tsEconomyShow();
    } else if (page == QLatin1String("tsPlans")) {
        // Personnel and teams are refilled each time, while work plans go through
        // PageControl_PlansChange, which loads again only when the customer differs.
        const QString plans = m_pagePlans->currentWidget()->objectName();
        if (plans == QLatin1String("TabSheet_Personnel"))
            ReloadPersonnelPage();
        else if (plans == QLatin1String("TabSheet_Teams"))
            m_doors.WorkPlanning->FillTeamList();
        else
            PageControl_PlansChange();
        // Comes last, because leaving the plans page runs tsPlansHide and deletes the plan frame.
        if (!level)
            m_pageData->setCurrentWidget(Page(QStringLiteral("TabSheet_Properties")));
    } else if (page == QLatin1String("TabSheet_KeyFigures")) {
        m_doors.MasterData->RefreshKeyFigures();
        // The list shown belongs to the customer and basis set of the new node.
        if (m_basisModelFrame)
            PageControl_BasisModelsChange();
    } else if (page == QLatin1String("tsDepartments") && !level) {
        m_pageData->setCurrentWidget(Page(QStringLiteral("TabSheet_Properties")));
    }
}

// ---- key figures ------------------------------------------------------------------------------------

TLevelType TMainForm::EditedLevelType() const { return IsAddingLevel() ? m_newLevelType : SelectedLevelType(); }

// The first address with text wins, in the order listed: if GetAdress gives an empty text and
// GetAdressPost a filled one, the latter goes below the customer's text. Without any address text
// the customer's text stands alone.
QString TMainForm::BasisModelSubTitle()
{
    TCustomer *customer = GetCurrentCustomer();
    if (!customer)
        return {};
    for (TAdress *address : {customer->GetAdress(), customer->GetAdressPost(), customer->GetAdressInvoice()}) {
        const QString text = address ? address->GetAdressAsText() : QString();
        if (!text.isEmpty())
            return customer->GetText() + QStringLiteral("\r\n") + text;
    }
    return customer->GetText();
}

// Keeps at most one list frame: the same class is left as it is, another class replaces it, and an
// empty class name just deletes it.
void TMainForm::ShowBasisModelFrame(const QString &ClassName)
{
    if (m_basisModelFrame && m_basisModelFrameClass == ClassName)
        return;
    // The guarded pointer reads null once its frame is deleted, so the class name is the part that
    // has to be cleared by hand.
    delete m_basisModelFrame.data();
    m_basisModelFrameClass.clear();
    if (ClassName.isEmpty())
        return;
    auto *enhanced = findChild<QToolButton *>(QStringLiteral("sbEnhancedInfo"));
    auto *graph = findChild<QToolButton *>(QStringLiteral("sbShowGraph"));
    graph->setChecked(false);
    // The frame goes onto the page in front, not onto one found from ClassName, so the page must
    // be switched before this call.
    QWidget *page = m_pageBasisModels->currentWidget();
    m_basisModelFrame = m_doors.MasterData->CreateListFrame(ClassName, page);
    m_basisModelFrameClass = ClassName;
    static const std::pair<const char *, TDropKind> droppable[] = {{"TFrameBasisModels", TDropKind::BasisModel},
                                                                   {"TFrameServProfList", TDropKind::ServiceProfile},
                                                                   {"TFrameQualityProfileList", TDropKind::QualityProfile}};
    for (const auto &[frameClass, kind] : droppable)
        if (ClassName == QLatin1String(frameClass))
            RegisterListFrameDrops(*m_basisModelFrame, kind);
    fillPage(page, m_basisModelFrame);
    const TModelPage *kind = modelPageOfClass(ClassName);
    enhanced->setEnabled(!kind || !kind->Plain);
    // Reads the state set one line before. With info down and a Plain class such as
    // TFrameNIRProfileList, the info switch is disabled although still down, so the graph switch
    // is disabled too.
    graph->setEnabled(enhanced->isChecked() && enhanced->isEnabled());
    m_basisModelFrame->ShowChart(enhanced->isChecked());
    m_basisModelFrame->setProperty("Title", m_pageBasisModels->tabText(m_pageBasisModels->currentIndex()));
    m_basisModelFrame->setProperty("SubTitle", BasisModelSubTitle());
    repaint();
}

// Besides answering the tab control, this is called directly when the customer or basis set may
// have changed while the page stayed the same. Busy reason 0 suppresses it.
void TMainForm::PageControl_BasisModelsChange()
{
    if (IsBusy(0))
        return;
    Page(QStringLiteral("TabSheet_KeyFigures"))->repaint();
    const TModelPage *kind = modelPageOf(m_pageBasisModels->currentWidget());
    if (!kind)
        return;
    ShowBasisModelFrame(QString::fromLatin1(kind->FrameClass));
    TBasisSet *set = GetCurrentBasisSet();
    TCustomer *customer = GetCurrentCustomer();
    // Repeated because ShowBasisModelFrame returns early for an unchanged class, and the customer
    // may have changed since the frame was made.
    m_basisModelFrame->setProperty("SubTitle", BasisModelSubTitle());
    // Without a current set, the quality and NIR lists are emptied and not filled, so rows of an
    // earlier set do not linger.
    if (set || !kind->NeedsBasisSet)
        m_doors.MasterData->FillListFrame(*m_basisModelFrame, m_basisModelFrameClass, set, customer);
    else
        m_basisModelFrame->SetList(nullptr);
    // The selected level's basis model is the row to select; a model not in the list selects the first row.
    if (kind->FrameClass == QLatin1String("TFrameBasisModels")) {
        TLevel *level = GetCurrentLevel();
        TBaseObject *model = level ? level->GetBasisModel() : nullptr;
        // Cleared first, so that an empty list does not keep an earlier selection.
        m_basisModelFrame->ClearSelection();
        if (model && m_basisModelFrame->FindItem(model))
            m_basisModelFrame->SelectObject(model);
        else if (m_basisModelFrame->lvList->topLevelItemCount() > 0)
            m_basisModelFrame->SelectObject(TFrameStdList::ObjectOf(m_basisModelFrame->lvList->topLevelItem(0)));
    }
    if (auto *caption = findChild<QLabel *>(QStringLiteral("pnModels")))
        caption->setText(m_pageBasisModels->tabText(m_pageBasisModels->currentIndex()));
}

void TMainForm::PageControl_KeyFiguresChange()
{
    TBusyCursor busy;
    CloseListFrame();
    QWidget *objects = Page(QStringLiteral("TabSheet_Objects"));
    if (m_pageKeyFigures->currentWidget() == objects) {
        if (!m_objectSetFrame) {
            m_objectSetFrame = m_doors.MasterData->CreateObjectSetFrame(objects);
            fillPage(objects, m_objectSetFrame);
        }
        // Handed over on each run, since a kept frame may still have the set of an earlier node.
        m_doors.MasterData->SetObjectSetFrameBasisSet(*m_objectSetFrame, GetCurrentBasisSet());
        m_objectSetFrame->show();
    } else {
        // Deleting a null pointer does nothing, so this also works when the objects tab was never
        // opened.
        delete m_objectSetFrame.data();
        m_doors.MasterData->RefreshKeyFigures();
        // The basis-set page shows the list of its active page.
        if (m_pageData->currentWidget() == Page(QStringLiteral("TabSheet_KeyFigures")))
            PageControl_BasisModelsChange();
    }
}

// Brings up one basis-model page by its object name. A name that is no page of the control is
// ignored, and the view does not change.
void TMainForm::ShowModelPage(const QString &PageName)
{
    QWidget *page = Page(PageName);
    if (!page || m_pageBasisModels->indexOf(page) < 0)
        return;
    {
        // One change handler run for the page, not one per page control switched.
        const QSignalBlocker blockModels(m_pageBasisModels), blockKeys(m_pageKeyFigures), blockData(m_pageData);
        m_pageBasisModels->setCurrentWidget(page);
        m_pageKeyFigures->setCurrentWidget(Page(QStringLiteral("tsBasisModelsEtc")));
    }
    // With the signals blocked, PageControl_KeyFiguresChange did not run to delete this frame when
    // its tab was left.
    delete m_objectSetFrame.data();
    if (m_pageData->currentWidget() != Page(QStringLiteral("TabSheet_KeyFigures")))
        m_pageData->setCurrentWidget(Page(QStringLiteral("TabSheet_KeyFigures")));
    // Called outright, because no signal comes when the key figures were in front already.
    PageControl_BasisModelsChange();
}

// ObjectType counts from 1: 1 clicks btnInventory, 4 btnCeiling and 7 btnOutdoor. Values outside 1
// to 7 are refused before they can index the array.
void TMainForm::ShowObjectSetPage(int ObjectType, int PageIndex)
{
    static const char *const buttons[] = {"btnInventory", "btnFloor", "btnWall", "btnCeiling", "btnSuppTime", "btnWindow", "btnOutdoor"};
    if (ObjectType < 1 || ObjectType > 7)
        return;
    {
        const QSignalBlocker block(m_pageKeyFigures);
        m_pageKeyFigures->setCurrentIndex(1);
    }
    m_pageData->setCurrentWidget(Page(QStringLiteral("TabSheet_KeyFigures")));
    // Needed when the data page was in front before, since setCurrentWidget then gives no signal.
    // The handler makes the object-set frame used below.
    PageControl_KeyFiguresChange();
    if (!m_objectSetFrame)
        return;
    if (auto *pages = m_objectSetFrame->findChild<QTabWidget *>(QStringLiteral("pcObjects")))
        pages->setCurrentIndex(PageIndex);
    if (auto *button = m_objectSetFrame->findChild<QAbstractButton *>(QString::fromLatin1(buttons[ObjectType - 1]))) {
        // The click runs the button's handlers; checking it afterwards keeps it down even if the
        // click toggled it up.
        button->click();
        button->setChecked(true);
    }
}

// Offers the basis models for the type being edited, which is the new level's type while one is
// being added. Without a choice the box stays untouched.
void TMainForm::cbBasisModelDblClick(QWidget *Box)
{
    TLevel *level = GetCurrentLevel();
    if (!level || !Box)
        return;
    TBaseObject *chosen = nullptr;
    if (!m_doors.MasterData->ChooseBasisModel(EditedLevelType(), GetCurrentBasisSet(), level->GetBasisModel(), chosen) || !chosen)
        return;
    repaint();
    // Setting the text runs the box's change handler, which records the edit.
    if (auto *combo = qobject_cast<QComboBox *>(Box))
        combo->setEditText(chosen->GetUserID());
    else if (auto *edit = qobject_cast<QLineEdit *>(Box))
        edit->setText(chosen->GetUserID());
    if (auto *name = findChild<QWidget *>(QStringLiteral("edName")); name && name->isEnabled() && name->isVisible())
        name->setFocus();
}

// ---- plans and personnel ------------------------------------------------------------------------------

void TMainForm::PageControl_PlansChange()
{
    repaint();
    const QString page = m_pagePlans->currentWidget()->objectName();
    if (page == QLatin1String("TabSheet_WorkPlans")) {
        TCustomer *customer = GetCurrentCustomer();
        // The optional holds the customer whose plans are loaded. Empty means that nothing is
        // loaded yet, which differs from a held null, the state after loading for no customer; a
        // plain pointer could not tell the two apart.
        if (!m_planListFrame || (m_planListCustomer && *m_planListCustomer == customer))
            return;
        m_planListCustomer = customer;
        QWidget *plans = Page(QStringLiteral("TabSheet_WorkPlans"));
        // A frame made on the page is not shown on it yet.
        if (m_planListFrame->parentWidget() != plans || !m_planListFrame->isVisibleTo(plans)) {
            // setParent also hides a widget, so fillPage has to follow and show it again.
            m_planListFrame->setParent(plans);
            fillPage(plans, m_planListFrame);
        }
        m_doors.WorkPlanning->LoadWorkPlans(*m_planListFrame, customer);
        repaint();
    } else if (page == QLatin1String("TabSheet_Personnel")) {
        ReloadPersonnelPage();
    } else if (page == QLatin1String("TabSheet_Teams")) {
        m_doors.WorkPlanning->FillTeamList();
    }
}

// Global persons come first, then the customer's own. If the customer has AB and the global list
// has AB and CD, the rows are the global CD and the customer's AB. Without a customer all global
// persons are listed.
void TMainForm::ReloadPersonnelPage()
{
    m_personnel->clear();
    TCustomer *customer = GetCurrentCustomer();
    TBaseList *own = customer ? static_cast<TBaseList *>(customer->GetPersonnelList()) : nullptr;
    // A customer's person hides the global person of the same initials.
    QSet<QString> ownInitials;
    if (own)
        for (int i = 0; i < own->GetCount(); ++i)
            if (auto *person = dynamic_cast<TPersonnel *>(own->GetItem(i)))
                ownInitials.insert(person->GetInits());
    if (TBaseList *global = m_pd->GetPersonnelList())
        for (int i = 0; i < global->GetCount(); ++i)
            if (auto *person = dynamic_cast<TPersonnel *>(global->GetItem(i)); person && !ownInitials.contains(person->GetInits()))
                AddPersonnelItem(person);
    if (own)
        for (int i = 0; i < own->GetCount(); ++i)
            if (auto *person = dynamic_cast<TPersonnel *>(own->GetItem(i)))
                AddPersonnelItem(person);
    m_doors.WorkPlanning->ReloadPersonnelPage();
}

namespace {
// The person pictures by index: a filled figure for the customer's own staff, an outlined one for
// the global staff, with a note mark when the person has a comment.
QIcon personPicture(int Index)
{
    // Drawn once, at the first call. A QPixmap needs a running application object, so the icons
    // cannot be built during static initialisation.
    static const std::array<QIcon, 4> pictures = [] {
        std::array<QIcon, 4> made;
        for (int i = 0; i < 4; ++i) {
            QPixmap picture(16, 16);
            picture.fill(Qt::transparent);
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            // Indices 0 and 1 are the customer's staff, 2 and 3 the global staff; the odd one of
            // each pair gets the note mark.
            const QColor colour = i < 2 ? QColor(40, 110, 190) : QColor(110, 110, 110);
            p.setPen(colour.darker(140));
            p.setBrush(i < 2 ? QBrush(colour) : QBrush(Qt::white));
            p.drawEllipse(QRectF(4.5, 1.5, 6, 6));
            p.drawRoundedRect(QRectF(2.5, 8.5, 10, 7), 3, 3);
            if (i % 2 == 1) {
                p.setPen(QColor(150, 110, 0));
                p.setBrush(QColor(250, 210, 60));
                p.drawRect(QRectF(10.5, 0.5, 5, 6));
            }
            // The painter has to let go of the pixmap before it is copied into the icon.
            p.end();
            made[size_t(i)] = QIcon(picture);
        }
        return made;
    }();
    return Index >= 0 && Index < 4 ? pictures[size_t(Index)] : QIcon();
}

// Writes the whole row, so adding and updating share one path and a comment that comes or goes
// swaps the icon too.
void showPerson(QTreeWidgetItem &Item, TPersonnel &Person)
{
    Item.setText(0, Person.GetInits());
    Item.setText(1, Person.GetText());
    // The row borrows the person and does not own it, so the row has to go before the person is
    // destroyed, or the role would hold a dead pointer.
    Item.setData(0, TFrameStdList::ObjectRole, QVariant::fromValue(static_cast<void *>(&Person)));
    // 0 customer's, 1 customer's with a comment, 2 global, 3 global with a comment.
    const int picture = (Person.CustomerRelated() ? 0 : 2) + (Person.CommentExists() ? 1 : 0);
    // A global person with a comment gives 2 + 1 = 3. The number is stored as well because it
    // cannot be read back from the icon.
    Item.setData(0, Qt::UserRole, picture);
    Item.setIcon(0, personPicture(picture));
}
} // namespace

QTreeWidgetItem *TMainForm::AddPersonnelItem(TPersonnel *Person)
{
    if (!Person)
        return nullptr;
    // Constructing with the tree as parent appends the row and hands it to the tree's ownership.
    auto *item = new QTreeWidgetItem(m_personnel);
    showPerson(*item, *Person);
    return item;
}

// Compares addresses, so another object for the same stored person does not match. Null is a
// normal answer, for instance for a global person hidden by equal initials.
QTreeWidgetItem *TMainForm::FindPersonnelItem(const TPersonnel *Person) const
{
    for (int i = 0; i < m_personnel->topLevelItemCount(); ++i)
        if (m_personnel->topLevelItem(i)->data(0, TFrameStdList::ObjectRole).value<void *>() == Person)
            return m_personnel->topLevelItem(i);
    return nullptr;
}

void TMainForm::UpdatePersonnelItem(TPersonnel *Person)
{
    if (QTreeWidgetItem *item = FindPersonnelItem(Person))
        showPerson(*item, *Person);
}

// Deleting an item takes it out of its tree, and deleting null does nothing when the person has no
// row.
void TMainForm::RemovePersonnelItem(TPersonnel *Person) { delete FindPersonnelItem(Person); }

// ---- pages made on show -------------------------------------------------------------------------------

void TMainForm::tsEconomyShow()
{
    QWidget *page = Page(QStringLiteral("tsEconomy"));
    // refreshShownDataPage calls tsEconomyShow again for a new node, so an existing frame is kept
    // and just gets another list.
    if (!m_sheetsFrame) {
        m_sheetsFrame = m_doors.CostSheets->CreateSheetsFrame(page);
        fillPage(page, m_sheetsFrame);
        m_sheetsFrame->SetButtons({TFrameStdList::TStdButton::sbNew, TFrameStdList::TStdButton::sbEdit,
                                   TFrameStdList::TStdButton::sbDelete});
        if (auto *extra = m_sheetsFrame->findChild<QWidget *>(QStringLiteral("Button1")))
            extra->show();
    }
    TCustomer *customer = GetCurrentCustomer();
    // Without a customer the problem domain's own sheet list is shown. The casts give both
    // branches the common base type.
    m_sheetsFrame->SetList(customer ? static_cast<TBaseList *>(customer->GetSheetList())
                                    : static_cast<TBaseList *>(m_pd->GetMasterSystemSheetList()));
    m_sheetsFrame->Reload();
}

void TMainForm::tsEconomyHide() { delete m_sheetsFrame.data(); }

void TMainForm::tsListviewShow() { ShowLevelList(TLevelTreeModel::NodeOf(m_tree->currentIndex())); }

void TMainForm::tsListviewHide() { FreeListViewFrame(); }

void TMainForm::FreeListViewFrame()
{
    if (!m_levelListFrame)
        return;
    repaint();
    // Detached first, so the page and its layout no longer refer to the frame when it is
    // destroyed.
    m_levelListFrame->setParent(nullptr);
    delete m_levelListFrame.data();
}

void TMainForm::tsPlansShow()
{
    if (!m_planListFrame) {
        m_planListFrame = m_doors.WorkPlanning->CreatePlanListFrame(Page(QStringLiteral("TabSheet_WorkPlans")));
        // An empty optional makes PageControl_PlansChange load the plans into the new frame, even
        // for the same customer as before.
        m_planListCustomer.reset();
        RegisterListFrameDrops(*m_planListFrame, TDropKind::WorkPlan);
        // The frame hears of stored plans only while "Work Plans" shows.
        shell::TUpdateEvent frameUpdate = m_planListFrame->obGen->OnUpdate;
        // Wraps the frame's own handler, which is captured by value because this assignment
        // overwrites the original. The pages are tested at each event, since they can change after
        // the frame is made.
        m_planListFrame->obGen->OnUpdate = [this, frameUpdate](QObject *Sender, TObject *Obj, QObject *Associate, TUpdateType Kind) {
            if (frameUpdate && m_planListFrame && m_pageData->currentWidget() == Page(QStringLiteral("tsPlans"))
                && m_pagePlans->currentWidget() == Page(QStringLiteral("TabSheet_WorkPlans")))
                frameUpdate(Sender, Obj, Associate, Kind);
        };
    }
    PageControl_PlansChange();
}

void TMainForm::tsPlansHide()
{
    delete m_planListFrame.data();
    m_planListCustomer.reset();
}

// ---- cursor brackets -----------------------------------------------------------------------------

void TMainForm::BeginBusyCursor()
{
    if (m_busyCursors++ > 0)
        QApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TMainForm::EndBusyCursor()
{
    // The default cursor: every override of these brackets goes.
    for (; m_busyCursors > 0; --m_busyCursors)
        QApplication::restoreOverrideCursor();
}

void TMainForm::SaveCursor()
{
    const QCursor *cursor = QApplication::overrideCursor();
    // An empty value stands for no override cursor, and RestoreCursor then sets none.
    m_savedCursor = cursor ? std::optional(cursor->shape()) : std::nullopt;
}

void TMainForm::RestoreCursor()
{
    EndBusyCursor();
    if (m_savedCursor) {
        QApplication::setOverrideCursor(*m_savedCursor);
        // Counted like a bracket, so the next EndBusyCursor takes the restored cursor away as
        // well.
        ++m_busyCursors;
    }
}

} // namespace kv

// ---- the property pages below the tree ------------------------------------------------------------

namespace kv {

// The parent widget itself tells where the pages are, so there is no separate flag that could fall
// out of step with it.
bool TMainForm::ArePropertiesOnDrawing() const
{
    return m_pageProperties && m_altInfo && m_pageProperties->parentWidget() == m_altInfo;
}

// Moves the property pages and their two buttons between the property tab and m_altInfo. It acts
// only when the wanted place differs from the present one, so repeated calls change nothing.
void TMainForm::PlacePropertyPages()
{
    if (!m_pageProperties || !m_altInfo || !m_pageData)
        return;
    QWidget *treePanel = m_altInfo->parentWidget();
    // All conditions must hold: a tree panel 537 wide and 582 high is one pixel too low and keeps
    // the pages on their tab.
    const bool fits = IsDrawingActive() && treePanel->width() >= 537 && treePanel->height() >= 583;
    if (fits == ArePropertiesOnDrawing())
        return;
    // The same two buttons move, so their clicks, enabling and hints go along.
    m_buttonRow->removeWidget(m_btnOK);
    m_buttonRow->removeWidget(m_btnCancel);
    if (fits) {
        m_altInfo->setFixedHeight(482);
        m_altInfo->layout()->addWidget(m_pageProperties);
        m_drawingButtons = new QWidget(Page(QStringLiteral("TabSheet_CAD")));
        m_drawingButtons->setObjectName(QStringLiteral("pnCADButtons"));
        m_drawingButtons->setGeometry(10, 30, 82, 66);
        m_btnOK->setParent(m_drawingButtons);
        m_btnCancel->setParent(m_drawingButtons);
        m_btnOK->setGeometry(5, 5, 75, 25);
        m_btnCancel->setGeometry(5, 36, 75, 25);
        // Reparenting hid both buttons, so each must be shown again; whether they appear is then
        // up to the panel.
        m_btnOK->show();
        m_btnCancel->show();
        // Shown by edit mode only, as the buttons it holds are enabled then.
        m_drawingButtons->setVisible(m_editState >= 1 && m_editState <= 3);
        // Raised so that other children of the drawing page do not cover it.
        m_drawingButtons->raise();
    } else {
        auto *properties = static_cast<QVBoxLayout *>(Page(QStringLiteral("TabSheet_Properties"))->layout());
        properties->insertWidget(0, m_pageProperties);
        // The row takes the buttons over before the panel is deleted; otherwise they would be
        // destroyed along with their parent.
        m_buttonRow->addWidget(m_btnOK);
        m_buttonRow->addWidget(m_btnCancel);
        m_btnOK->show();
        m_btnCancel->show();
        delete m_drawingButtons;
        m_drawingButtons = nullptr;
        m_altInfo->setFixedHeight(4);
    }
    // A widget moved into a layout shows only later by itself.
    m_pageProperties->show();
}

} // namespace kv
