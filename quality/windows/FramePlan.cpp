/*
 * Shows and edits one sampling plan: its name, id, inspector and quality level, the acceptance
 * figures that follow from them, and the plan's inspections. Load copies the plan into the
 * controls, cbAQLChange works out the figures from what the controls then show, and Save writes
 * the editable values back. The order inside Load matters, because listing the inspections can
 * change the plan mode and the figures read the room count from its label. The plan, its
 * inspection list and the personnel belong to the model, and the page only points to them.
 */
#include "quality/windows/FramePlan.h"
#include "quality/windows/FrmINSTAMain.h"

#include "app/components/values/GridBox.h"
#include "app/components/values/ZVRComboBox.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Customers.h"
#include "domain/planning/Personnel.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SampleCalcs.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTreeWidget>

namespace kv::quality {

namespace {
// Captions are not kept in members; the parent widget owns and deletes them.
QLabel *label(QWidget *Parent, const QString &Text, int Left, int Top, int Width)
{
    auto *l = new QLabel(Text, Parent);
    l->setGeometry(Left, Top, Width, 20);
    return l;
}

// A framed field for values that are shown but not typed. The object name is set so that the field
// can be found by name.
QLabel *staticText(QWidget *Parent, const char *Name, int Left, int Top, int Width)
{
    auto *l = new QLabel(Parent);
    l->setObjectName(QLatin1String(Name));
    l->setGeometry(Left, Top, Width, 20);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

// A figure with one decimal as the page shows AQLs, limits and risks ("1,234.5").
QString oneDecimal(double Value) { return FloatToStrF(Value, TFloatFormat::ffNumber, 18, 1); }

const QColor kUnselectedPanel(0xD4, 0xD4, 0xD4);
const QColor kBadAQL(0xFD, 0x40, 0x53); // $5340FD as BGR
} // namespace

// The controls must exist before the quality levels are added. Without a calculator the drop-down
// stays empty, and Save then finds no matching entry and leaves the plan's AQL alone.
TFraPlan::TFraPlan(QWidget *Parent) : TFraBase(Parent)
{
    setObjectName(QStringLiteral("FraPlan"));
    resize(553, 660);
    buildControls();
    if (ISampleCalc *calc = ProblemDomain().GetSampleCalculator()) {
        QStringList aqls;
        calc->FillAQLList(aqls);
        cbAQL->addItems(aqls);
    }
}

TFraPlan::~TFraPlan()
{
    // The base would store through its own empty Save once this page is gone.
    try {
        // While this body runs the object is still a TFraPlan, so virtual calls reach the Save of
        // this class. An exception leaving a destructor would end the program, so a standard one
        // is swallowed here.
        ApplyChanges();
    } catch (const std::exception &) {
    }
}

const TClassInfo &TFraPlan::EditedClass() const { return TSamplingPlan::StaticClassInfo(); }

// Null when nothing is being edited or the object is of another class; callers test for this.
TSamplingPlan *TFraPlan::plan() const { return dynamic_cast<TSamplingPlan *>(GetEditObject()); }

// Goes from plan to scheme to customer and gives null as soon as one link is missing.
TCustomer *TFraPlan::Customer() const
{
    TSamplingPlan *p = plan();
    TSamplingScheme *scheme = p ? p->GetSamplingScheme() : nullptr;
    return scheme ? scheme->GetCustomer() : nullptr;
}

// Places everything at fixed positions on PanelBack: captions at 126, values at 235, second values
// mostly at 390. There is no layout, so a new row means moving the ones below it by hand. The
// member pointers are null until this has run.
void TFraPlan::buildControls()
{
    paHeaderBase->setText(ResourceString("Sampling Plan Data"));
    QWidget *back = PanelBack;
    label(back, ResourceString("Id"), 126, 42, 105);
    edtID = new QLineEdit(back);
    edtID->setObjectName(QStringLiteral("edtID"));
    edtID->setMaxLength(15);
    edtID->setGeometry(235, 42, 150, 22);
    WatchEdit(edtID);
    label(back, ResourceString("Name"), 126, 70, 105);
    edtName = new QLineEdit(back);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(50);
    edtName->setGeometry(235, 70, 305, 22);
    WatchEdit(edtName);

    label(back, ResourceString("Inspection Type"), 126, 100, 105);
    label(back, ResourceString("Scheme setting"), 126, 118, 105);
    const char *const names[4] = {"pnInsta800", "pnAddReq", "pnDS2451", "pnNIR"};
    const char *const captions[4] = {"Insta 800", "Add. Req.", "DS/2451", "NIR"};
    // The addresses of the members let the loop fill them. The order here must match the arrays in
    // showInspectionTypes, because lbNoInfluence is shared between the two by index alone.
    QLabel **panels[4] = {&pnInsta800, &pnAddReq, &pnDS2451, &pnNIR};
    for (int i = 0; i < 4; ++i) {
        auto *panel = new QLabel(ResourceString(captions[i]), back);
        panel->setObjectName(QLatin1String(names[i]));
        panel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Without this the panel would not paint the Window colour that showInspectionTypes puts
        // in its palette.
        panel->setAutoFillBackground(true);
        // Steps of 77 leave a gap of 3 between panels: the first starts at 235 and the last at
        // 466, ending at 540 in line with the name field.
        panel->setGeometry(235 + i * 77, 100, 74, 36);
        // A child of the panel, so its position is relative to the panel's corner.
        lbNoInfluence[i] = new QLabel(ResourceString("No influence"), panel);
        lbNoInfluence[i]->setGeometry(1, 18, 72, 16);
        lbNoInfluence[i]->setAlignment(Qt::AlignHCenter);
        lbNoInfluence[i]->hide();
        *panels[i] = panel;
    }

    label(back, ResourceString("Statistics/Status"), 126, 144, 105);
    stSamplingStatistics = staticText(back, "stSamplingStatistics", 235, 144, 150);
    stSamplingSizeType = staticText(back, "stSamplingSizeType", 390, 144, 150);
    stInspectionState = staticText(back, "stInspectionState", 235, 168, 150);

    label(back, ResourceString("Grouping"), 126, 196, 105);
    edGrouping = new QLineEdit(back);
    edGrouping->setObjectName(QStringLiteral("edGrouping"));
    edGrouping->setMaxLength(50);
    // Display only: Load joins the grouping's id and text here, and Save does not read it back.
    edGrouping->setReadOnly(true);
    edGrouping->setGeometry(235, 196, 305, 22);

    label(back, ResourceString("Inspector"), 126, 224, 105);
    cbInspector = new components::TGridBox(back);
    cbInspector->setObjectName(QStringLiteral("cbInspector"));
    cbInspector->SetDropDownRows(5);
    cbInspector->setEnabled(false);
    cbInspector->setGeometry(235, 224, 200, 22);

    label(back, ResourceString("Population"), 126, 272, 105);
    label(back, ResourceString("Total No. Of Spaces"), 235, 254, 125);
    stRoomCount = staticText(back, "stRoomCount", 235, 272, 110);
    label(back, ResourceString("Inspection Size"), 360, 254, 160);
    stRoomChar = staticText(back, "stRoomChar", 360, 272, 161);
    lbChangedStatisticsInfo = new QLabel(ResourceString("*Changed Sampling Statistics\r\ndue to amount of spaces"), back);
    lbChangedStatisticsInfo->setObjectName(QStringLiteral("lbChangedStatisticsInfo"));
    lbChangedStatisticsInfo->setGeometry(410, 266, 140, 32);
    lbChangedStatisticsInfo->hide();

    label(back, ResourceString("AC/RC"), 126, 320, 105);
    label(back, ResourceString("Acceptance No."), 235, 302, 150);
    stAC = staticText(back, "stAC", 235, 320, 150);
    label(back, ResourceString("Rejection No."), 390, 302, 150);
    stRC = staticText(back, "stRC", 390, 320, 150);

    label(back, ResourceString("Quality Level"), 126, 368, 105);
    label(back, ResourceString("Acceptable Quality Level"), 235, 350, 150);
    cbAQL = new components::TZVRComboBox(back);
    cbAQL->setObjectName(QStringLiteral("cbAQL"));
    cbAQL->setEditable(true);
    cbAQL->setGeometry(235, 368, 100, 22);
    // Typing or picking a quality level recalculates the figures at once, before anything is
    // saved.
    cbAQL->OnChange = [this] { cbAQLChange(); };
    // Lies exactly over cbAQL. Load shows one of the two, depending on whether the level may still
    // be changed.
    stAQL = staticText(back, "stAQL", 235, 368, 100);
    stAQL->hide();
    label(back, ResourceString("LQ"), 390, 350, 60);
    stLQ = staticText(back, "stLQ", 390, 368, 80);

    label(back, ResourceString("Risk"), 126, 416, 105);
    label(back, ResourceString("PR"), 235, 398, 60);
    stPR = staticText(back, "stPR", 235, 416, 80);
    label(back, ResourceString("CR"), 390, 398, 60);
    stCR = staticText(back, "stCR", 390, 416, 80);

    auto *header = label(back, ResourceString("Sample Plan Inspections"), 126, 450, 300);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    ListViewInspect = new QTreeWidget(back);
    ListViewInspect->setObjectName(QStringLiteral("ListViewInspect"));
    ListViewInspect->setRootIsDecorated(false);
    ListViewInspect->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewInspect->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The rows stay in the order of the inspection list, which ShowInspections relies on when it
    // takes the last entry.
    ListViewInspect->setSortingEnabled(false);
    ListViewInspect->header()->setSectionsClickable(false);
    ListViewInspect->setHeaderLabels({QString(), ResourceString("Date"), ResourceString("Time"),
                                      ResourceString("Inspection mode"), ResourceString("Accepted"),
                                      ResourceString("Rejected"), ResourceString("Result")});
    const int widths[7] = {25, 75, 53, 95, 58, 58, 115};
    for (int i = 0; i < 7; ++i)
        ListViewInspect->setColumnWidth(i, widths[i]);
    ListViewInspect->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    ListViewInspect->setGeometry(126, 470, 420, 170);
}

// Fills the page from the plan and leaves it untouched when there is none. A scheme may be
// missing; the parts that need it then fall back to defaults.
void TFraPlan::Load()
{
    TSamplingPlan *p = plan();
    if (!p)
        return;
    TSamplingScheme *scheme = p->GetSamplingScheme();
    // Comes first because ShowInspections can set the plan mode, which is read further down for
    // the figures, the state text and the choice between cbAQL and stAQL.
    SetInspectionList(p->GetInspectionList());
    FillInspectors();
    edtName->setText(p->GetText());
    edtID->setText(p->GetUserID());
    cbAQL->SetText(oneDecimal(p->GetAQL()));
    cbAQL->SelectText(cbAQL->GetText());
    // Removes the error colour that an earlier Save may have left.
    cbAQL->setPalette(QPalette());
    stAQL->setText(cbAQL->GetText());
    stRoomCount->setText(QString::number(p->GetLevelCount()));
    // Needs the AQL text and the room count set above, since it reads both from the controls.
    cbAQLChange();

    // Stays as it is when there is no scheme or its statistics type is neither of the two below.
    QString statisticsText = QStringLiteral("???");
    if (scheme && scheme->GetSampleStatisticsType() == TSampleStatisticsType::ssDSISO2859_1)
        statisticsText = ResourceString("DS/ISO 2859-1");
    else if (scheme && scheme->GetSampleStatisticsType() == TSampleStatisticsType::ssInsta800Rev2011)
        statisticsText = ResourceString("Insta 800, rev. 2011");
    stSamplingStatistics->setText(statisticsText);
    // This is the sample size type in use, which can differ from the one the scheme asks for; the
    // comparison further down marks that case.
    switch (p->GetUsedSampleSizeType()) {
    case TSampleSizeType::ssDoubleSample:
        stSamplingSizeType->setText(ResourceString("Double Sampling Plan"));
        break;
    case TSampleSizeType::ssTotalSample:
        stSamplingSizeType->setText(ResourceString("Total Sampling Plan"));
        break;
    default:
        stSamplingSizeType->setText(ResourceString("Single Sampling Plan"));
        break;
    }
    stInspectionState->setText(PlanModeToStr(p->GetPlanMode()));
    showInspectionTypes();

    // Without a scheme there is nothing to compare with, so the page shows no change.
    if (!scheme || scheme->GetSampleSizeType() == p->GetUsedSampleSizeType()) {
        lbChangedStatisticsInfo->hide();
        stRoomChar->resize(161, stRoomChar->height());
    } else {
        stSamplingSizeType->setText(stSamplingSizeType->text() + QLatin1Char('*'));
        lbChangedStatisticsInfo->show();
        stRoomChar->resize(44, stRoomChar->height());
        // The field starts at 360 and is now 44 wide, so its right edge is 403 and the note moves
        // to 409. Narrowing the field first is what makes room for the note.
        lbChangedStatisticsInfo->move(stRoomChar->geometry().right() + 6, lbChangedStatisticsInfo->y());
    }
    // The quality level can be changed only while the plan has no mode or has not started; after
    // that it appears as plain text.
    const bool aqlOpen = p->GetPlanMode() == TPlanMode::pmNotStarted || p->GetPlanMode() == TPlanMode::pmNone;
    cbAQL->setVisible(aqlOpen);
    stAQL->setVisible(!aqlOpen);
    edGrouping->setText(p->GetPlanGroupingID() + QLatin1Char(' ') + p->GetPlanGroupingText());
    // The page is locked once an inspection has been done, and also when the plan has no normal
    // inspection.
    SetReadOnly(p->AnyInspectionsDone() || !p->GetNormalInspection());
    // The other branch clears the box, so the initials of a previously shown plan do not remain.
    if (auto *inspector = dynamic_cast<TPersonnel *>(p->GetInspector()); inspector && !inspector->GetInits().isEmpty())
        cbInspector->setText(inspector->GetInits());
    else
        cbInspector->setText(QString());
}

// Colours the four panels by what the scheme inspects. Without a scheme each one is shown as not
// selected.
void TFraPlan::showInspectionTypes()
{
    TSamplingScheme *scheme = plan() ? plan()->GetSamplingScheme() : nullptr;
    const bool selected[4] = {scheme && scheme->GetINSTA800Inspection(), scheme && scheme->GetAddReqInspection(),
                              scheme && scheme->GetHygienicInspection(), scheme && scheme->GetNIRInspection()};
    const bool disabled[4] = {scheme && scheme->GetDisableInfluenceINSTA800(), scheme && scheme->GetDisableInfluenceAddReq(),
                              scheme && scheme->GetDisableInfluenceHygienic(), scheme && scheme->GetDisableInfluenceNIR()};
    QLabel *panels[4] = {pnInsta800, pnAddReq, pnDS2451, pnNIR};
    for (int i = 0; i < 4; ++i) {
        QPalette colours = panels[i]->palette();
        // Taken from the page and not from the panel, whose own palette may already hold the
        // colours of an earlier call.
        const QPalette standard = palette();
        colours.setColor(QPalette::Window, selected[i] ? standard.color(QPalette::Highlight) : kUnselectedPanel);
        colours.setColor(QPalette::WindowText,
                         selected[i] ? standard.color(QPalette::HighlightedText) : standard.color(QPalette::Shadow));
        panels[i]->setPalette(colours);
        lbNoInfluence[i]->setPalette(colours);
        // The remark appears only for a kind that is both inspected and set to have no influence;
        // for an unselected kind the setting is not shown.
        lbNoInfluence[i]->setVisible(selected[i] && disabled[i]);
    }
}

// Recalculates the figures from the typed quality level and the plan's mode and scheme, without
// setting the level in the plan. Each way out calls Changed, so even an empty or unreadable text
// counts as an edit.
void TFraPlan::cbAQLChange()
{
    const auto marked = [this] { Changed(nullptr); };
    TSamplingPlan *p = plan();
    ISampleCalc *calc = ProblemDomain().GetSampleCalculator();
    if (cbAQL->GetText().isEmpty() || !calc || !p) {
        marked();
        return;
    }
    TSamplingScheme *scheme = p->GetSamplingScheme();
    double aql = 0;
    if (!TryStrToFloat(cbAQL->GetText(), aql)) {
        // The figures stay as they were; the typed text still counts as an edit.
        marked();
        return;
    }
    // The lot size comes from the label that Load filled, so that label must hold a bare number;
    // anything unreadable counts as 0.
    const int lot = StrToIntDef(stRoomCount->text(), 0);
    const TPlanMode mode = p->GetPlanMode();
    const TSampleStatisticsType statistics =
        scheme ? scheme->GetSampleStatisticsType() : TSampleStatisticsType::ssDSISO2859_1;
    // Not const, because the calculator receives it and may hand back another type than the
    // scheme's.
    TSampleSizeType size = scheme ? scheme->GetSampleSizeType() : TSampleSizeType::ssSingleSample;
    QString codeLetter;
    calc->GetCodeLetter(lot, codeLetter);
    stLQ->setText(oneDecimal(calc->GetLQ(aql)));
    const QString three = QStringLiteral("   ");
    if (size == TSampleSizeType::ssDoubleSample) {
        // Must run before the other calls: it settles whether double sampling stands, and they all
        // use the resulting size. The argument before size picks the sample, 0 for the first and 1
        // for the second.
        const int ac1 = calc->GetAcceptanceNumber(lot, mode, aql, statistics, 0, size);
        // The calculator has given up double sampling for this lot and level, so there is one
        // figure of each sort, marked as changed.
        if (size != TSampleSizeType::ssDoubleSample) {
            const int re = calc->GetRejectionNumber(lot, mode, aql, statistics, 0, size);
            const int n = calc->GetSampleSize(lot, mode, aql, statistics, 0, size);
            const QString changed = ResourceString("[Changed]");
            stAC->setText(QString::number(ac1) + QStringLiteral("  ") + changed);
            stRC->setText(QString::number(re) + three + changed);
            stRoomChar->setText(QString::number(n) + three + changed);
        } else {
            const int ac2 = calc->GetAcceptanceNumber(lot, mode, aql, statistics, 1, size);
            const int re1 = calc->GetRejectionNumber(lot, mode, aql, statistics, 0, size);
            const int re2 = calc->GetRejectionNumber(lot, mode, aql, statistics, 1, size);
            const int n1 = calc->GetSampleSize(lot, mode, aql, statistics, 0, size);
            const int n2 = calc->GetSampleSize(lot, mode, aql, statistics, 1, size);
            const auto pair = [&three](int First, int Second) {
                return QStringLiteral("[1] %1").arg(First) + three + QStringLiteral("[2] %1").arg(Second);
            };
            stAC->setText(pair(ac1, ac2));
            stRC->setText(pair(re1, re2));
            // For samples of 20 and 30 this reads "[1] 20   [2] 30 (50)", the total being what is
            // inspected if both samples are needed.
            stRoomChar->setText(pair(n1, n2) + QStringLiteral(" (%1)").arg(n1 + n2));
        }
    } else {
        stAC->setText(QString::number(calc->GetAcceptanceNumber(lot, mode, aql, statistics, 0, size)));
        stRC->setText(QString::number(calc->GetRejectionNumber(lot, mode, aql, statistics, 0, size)));
        stRoomChar->setText(QString::number(calc->GetSampleSize(lot, mode, aql, statistics, 0, size)));
    }
    // Start at 0, so the labels get a defined figure even if the calculator leaves them unset.
    double producerRisk = 0, consumerRisk = 0;
    calc->GetRiskValues(codeLetter, mode, aql, producerRisk, consumerRisk);
    stPR->setText(oneDecimal(producerRisk));
    stCR->setText(oneDecimal(consumerRisk));
    marked();
}

// With Multi only the name is stored; id, inspector and quality level are left as they are. If no
// person is selected the plan keeps its present inspector, so clearing the box does not remove
// one.
void TFraPlan::Save(bool Multi)
{
    TSamplingPlan *p = plan();
    if (!p)
        return;
    p->SetText(edtName->text());
    if (Multi)
        return;
    p->SetUserID(edtID->text());
    if (auto *inspector = dynamic_cast<TPersonnel *>(cbInspector->GetSelectedObject()))
        p->SetInspector(inspector);
    // Only a value of the list is stored; a typed one is a what-if for the figures.
    if (cbAQL->findText(cbAQL->GetText(), Qt::MatchFixedString) >= 0) {
        // The search compares whole texts, ignoring case. If the list holds "4.0", typing "4"
        // finds nothing and the plan keeps its old level, although the figures on the page were
        // worked out for 4.
        double aql = 0;
        QPalette colours = cbAQL->palette();
        if (TryStrToFloat(cbAQL->GetText(), aql)) {
            colours = QPalette();
        } else {
            // A list entry that is not a number is stored as 0, and the field is coloured until a
            // later Save reads a number or Load resets it.
            aql = 0;
            colours.setColor(QPalette::Base, kBadAQL);
        }
        cbAQL->setPalette(colours);
        p->SetAQL(aql);
    }
}

// Keeps the pointer without owning the list, so the list must outlive its use here. Null empties
// the view.
void TFraPlan::SetInspectionList(TInspectionList *List)
{
    m_inspectionList = List;
    ShowInspections();
}

// Does more than display: after filling the rows it also updates the model, setting the plan's
// mode and the mode of the next open inspection. Calling it just to refresh the view therefore has
// side effects.
void TFraPlan::ShowInspections()
{
    TBusyCursor busy;
    ListViewInspect->clear();
    if (!m_inspectionList)
        return;
    for (int i = 0; i < m_inspectionList->GetCount(); ++i)
        addInspectionRow(m_inspectionList->GetItems(i));
    // Guards the lookup below, which would otherwise ask for entry -1.
    if (m_inspectionList->GetCount() == 0)
        return;
    TInspection *last = m_inspectionList->GetItems(m_inspectionList->GetCount() - 1);
    TSamplingPlan *owner = last->SamplingPlan();
    if (!owner)
        return;
    // The mode is derived from the last entry of the list, and the plan updated is that entry's
    // own.
    const TPlanMode mode = owner->GetPlanModeForInspection(last);
    owner->SetPlanMode(mode);
    // Only the first inspection without a verdict gets the mode. With accepted, rejected, open,
    // open, the third is set and the fourth stays as it was.
    for (int i = 0; i < m_inspectionList->GetCount(); ++i) {
        TInspection *inspection = m_inspectionList->GetItems(i);
        const TInspectionState state = inspection->GetSampleState();
        if (state != TInspectionState::sAccepted && state != TInspectionState::sRejected) {
            inspection->SetActivePlanMode(mode);
            break;
        }
    }
}

// Appends one row. Column 0 holds just the icon; the counts and the result stay blank until the
// inspection is accepted or rejected, so an open one does not look like zero rooms.
void TFraPlan::addInspectionRow(TInspection *Inspection)
{
    auto *row = new QTreeWidgetItem(ListViewInspect);
    const TDateTime start = Inspection->GetStartDate();
    row->setText(1, DateToStr(start));
    row->setText(2, FormatDateTime(QStringLiteral("t"), start));
    row->setText(3, PlanModeToStr(Inspection->GetActivePlanMode()));
    const TInspectionState state = Inspection->GetSampleState();
    if (state == TInspectionState::sAccepted || state == TInspectionState::sRejected) {
        row->setText(4, QString::number(Inspection->AcceptedCount()));
        row->setText(5, QString::number(Inspection->RejectedCount()));
        row->setText(6, StateToStr(state));
    }
    row->setTextAlignment(4, Qt::AlignHCenter);
    row->setTextAlignment(5, Qt::AlignHCenter);
    const int image = InspectionStateImage(Inspection);
    // The picture number is kept in the row even when no icon exists for it; the range check then
    // merely leaves the cell without a picture.
    row->setData(0, Qt::UserRole, image);
    if (image >= 0 && size_t(image) < m_stateImages.size())
        row->setIcon(0, m_stateImages[size_t(image)]);
}

// The same pictures as the inspection's node in the window's tree.
int TFraPlan::InspectionStateImage(TInspection *Inspection) { return TFormMain::InspectionImageIndex(Inspection); }

// Rebuilds the choice of inspectors for the current plan. The box is cleared first, so without a
// personnel list it ends up empty.
void TFraPlan::FillInspectors()
{
    cbInspector->Clear();
    TBaseList *persons = ProblemDomain().GetPersonnelList();
    if (!persons)
        return;
    TCustomer *customer = Customer();
    const QChar quote = QLatin1Char('"');
    for (int i = 0; i < persons->GetCount(); ++i) {
        auto *person = dynamic_cast<TPersonnel *>(persons->GetItem(i));
        if (!person)
            continue;
        // Persons tied to a customer are offered only for that customer's plans; those not tied to
        // one are offered for every plan.
        if (person->CustomerRelated() && person->GetOwner() != customer)
            continue;
        // An entry reads like "AB" "Full name", each part in quotes. The person travels with it as
        // the object, which is what Save expects from GetSelectedObject.
        cbInspector->Items().AddObject(quote + person->GetInits() + quote + QLatin1Char(' ') + quote
                                           + person->GetText() + quote,
                                       person);
    }
}

} // namespace kv::quality
