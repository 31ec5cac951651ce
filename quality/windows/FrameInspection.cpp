#include "quality/windows/FrameInspection.h"

#include "quality/windows/HandPCDoor.h"

#include "app/components/grid/XLPaint.h"
#include "app/components/grid/XLPorts.h"
#include "app/components/values/GridBox.h"
#include "app/shell/bases/UserRights.h"
#include "domain/helpers/RandomEngine.h"
#include "domain/levels/Customers.h"
#include "domain/planning/Personnel.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/NIRImpurities.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/users/Users.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"
#include "app/shell/bases/ProblemDomain.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimeEdit>

namespace kv::quality {

namespace {

using S = TInspectionState;

constexpr TColor clGradientActiveCaption = std::int32_t(0x8000001Bu);
constexpr TColor cl3DDkShadow = std::int32_t(0x80000015u);
constexpr TColor clCaptionText = std::int32_t(0x80000009u);
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clWhite = 0xFFFFFF;

bool notStarted(S State) { return State == S::sNotStarted || State == S::sNotStartedCanceled; }

void setColours(QWidget *Widget, TColor Text, TColor Back)
{
    QPalette colours = Widget->palette();
    colours.setColor(QPalette::WindowText, ToQColor(Text, colours));
    colours.setColor(QPalette::Window, ToQColor(Back, colours));
    Widget->setAutoFillBackground(true);
    Widget->setPalette(colours);
}

QLabel *caption(QWidget *Parent, const QString &Text, int Left, int Top, int Width)
{
    auto *label = new QLabel(Text, Parent);
    label->setGeometry(Left, Top, Width, 16);
    return label;
}

// A caption bar over a group of controls.
QLabel *bar(QWidget *Parent, const char *Name, const QString &Text, int Left, int Top, int Width)
{
    auto *label = new QLabel(Text, Parent);
    label->setObjectName(QLatin1String(Name));
    label->setGeometry(Left, Top, Width, 18);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setAutoFillBackground(true);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Static texts are centred, sunken and of fixed size.
QLabel *staticText(QWidget *Parent, const char *Name, int Left, int Top, int Width, int Height = 20)
{
    auto *label = new QLabel(Parent);
    label->setObjectName(QLatin1String(Name));
    label->setGeometry(Left, Top, Width, Height);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAutoFillBackground(true);
    return label;
}

// A state picture: a small coloured disc with the state's hint.
QLabel *stateImage(QWidget *Parent, const char *Name, const QString &Hint, const QColor &Colour, int Left)
{
    auto *image = new QLabel(Parent);
    image->setObjectName(QLatin1String(Name));
    image->setToolTip(Hint);
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(Colour);
    painter.drawEllipse(1, 1, 13, 13);
    painter.end();
    image->setPixmap(picture);
    image->setGeometry(Left, 2, 18, 18);
    image->hide();
    return image;
}

QString nirLines(TBaseList *List)
{
    QString text;
    for (int i = 0; List && i < List->GetCount(); ++i) {
        TBaseObject *entry = List->GetItem(i);
        text += entry->GetUserID() + QLatin1Char(' ') + entry->GetText() + QLatin1Char('\n');
    }
    return text;
}

} // namespace

TFraInspection::TFraInspection(QWidget *Parent) : TFraBase(Parent)
{
    setObjectName(QStringLiteral("FraInspection"));
    paHeaderBase->setText(QStringLiteral("Inspection data"));
    buildForm();
}

TFraInspection::~TFraInspection()
{
    try {
        ApplyChanges();
    } catch (const std::exception &) {
    }
    // The controls go after this page: their last signals (a lost focus) must not reach it.
    for (QWidget *control : PanelBack->findChildren<QWidget *>())
        control->blockSignals(true);
}

const TClassInfo &TFraInspection::EditedClass() const { return TInspection::StaticClassInfo(); }

TInspection *TFraInspection::Inspection() const { return dynamic_cast<TInspection *>(GetEditObject()); }

void TFraInspection::buildForm()
{
    QWidget *p = PanelBack;
    const int l = 24;
    caption(p, QStringLiteral("Id"), l, 30, 100);
    edtID = new QLineEdit(p);
    edtID->setObjectName(QStringLiteral("edtID"));
    // Room for the drawn identifier "yy-mm-dd#n" (up to 15 characters), which a shorter edit would cut.
    edtID->setMaxLength(15);
    edtID->setGeometry(l, 46, 120, 22);
    WatchEdit(edtID);
    caption(p, QStringLiteral("Name"), l + 130, 30, 100);
    edtName = new QLineEdit(p);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(50);
    edtName->setGeometry(l + 130, 46, 300, 22);
    WatchEdit(edtName);

    auto *status = new QWidget(p);
    status->setObjectName(QStringLiteral("PanelStatus"));
    status->setGeometry(l + 440, 46, 200, 22);
    imManualInspection = stateImage(status, "imManualInspection", QStringLiteral("Started as manual inspection"), QColor(240, 200, 60), 0);
    imSendToSmartDevice = stateImage(status, "imSendToSmartDevice", QStringLiteral("Inspection is \"Send To Device\""), QColor(90, 140, 230), 0);
    imExecutedOnSmartDevice = stateImage(status, "imExecutedOnSmartDevice",
                                         QStringLiteral("Inspection is \"Send To Device\"\nand is probably started"), QColor(40, 80, 200), 0);
    imInspectionAccepted = stateImage(status, "imInspectionAccepted", QStringLiteral("Accepted Inspection"), QColor(60, 170, 60), 0);
    imInspectionRejected = stateImage(status, "imInspectionRejected", QStringLiteral("Rejected Inspection"), QColor(220, 50, 50), 0);
    imInspectionAwaitingResults = stateImage(status, "imInspectionAwaitingResults", QStringLiteral("Inspections \"Awaiting Results\""),
                                             QColor(255, 170, 80), 0);
    imInspectionSomething = stateImage(status, "imInspectionSomething", QStringLiteral("Inspection ...."), QColor(160, 160, 160), 0);
    imInspectionNotStarted = stateImage(status, "imInspectionNotStarted", QString(), QColor(255, 255, 255), 0);
    imPrintedResult = stateImage(status, "imPrintedResult", QStringLiteral("\"Inspection Results\" have been printed"), QColor(120, 120, 200), 20);
    imPrintedPriorToInspection = stateImage(status, "imPrintedPriorToInspection",
                                            QStringLiteral("Inspection Room List have been printed prior to inspection"), QColor(200, 120, 200), 40);
    imExportedInspectionResult = stateImage(status, "imExportedInspectionResult", QStringLiteral("Exported to CSV file"), QColor(120, 200, 200), 60);

    bar(p, "barKinds", QStringLiteral("Inspection Type"), l, 76, 240);
    const auto kind = [&](const char *Name, const QString &Caption, int Left) {
        auto *panel = new QFrame(p);
        panel->setObjectName(QLatin1String(Name));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setGeometry(Left, 96, 57, 33);
        panel->setAutoFillBackground(true);
        auto *text = new QLabel(Caption, panel);
        text->setObjectName(QStringLiteral("lbCaption"));
        text->setGeometry(2, 2, 53, 14);
        text->setAlignment(Qt::AlignCenter);
        auto *none = new QLabel(QStringLiteral("No influence"), panel);
        none->setObjectName(QStringLiteral("lbNoInfluence"));
        none->setGeometry(2, 17, 53, 13);
        none->setAlignment(Qt::AlignCenter);
        QFont small = none->font();
        small.setPixelSize(8);
        none->setFont(small);
        none->hide();
        panel->installEventFilter(this);
        return panel;
    };
    pnInsta800 = kind("pnInsta800", QStringLiteral("Insta 800"), l);
    pnDS2451 = kind("pnDS2451", QStringLiteral("DS/2451"), l + 61);
    pnAddReq = kind("pnAddReq", QStringLiteral("Add. Req."), l + 122);
    pnNIR = kind("pnNIR", QStringLiteral("NIR"), l + 183);

    bar(p, "barStatistics", QStringLiteral("Statistics/Status"), l + 250, 76, 240);
    stSamplingStatistics = staticText(p, "stSamplingStatistics", l + 250, 96, 240, 16);
    stSamplingSizeType = staticText(p, "stSamplingSizeType", l + 250, 113, 160, 16);
    stInspectionState = staticText(p, "stInspectionState", l + 412, 113, 78, 16);

    bar(p, "barDate", QStringLiteral("Date/Time"), l, 136, 240);
    dtpInspectionDate = new QDateEdit(p);
    dtpInspectionDate->setObjectName(QStringLiteral("dtpInspectionDate"));
    dtpInspectionDate->setCalendarPopup(true);
    dtpInspectionDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpInspectionDate->setGeometry(l, 156, 120, 22);
    dtpInspectionDate->installEventFilter(this);
    dtpInspectionTime = new QTimeEdit(p);
    dtpInspectionTime->setObjectName(QStringLiteral("dtpInspectionTime"));
    dtpInspectionTime->setDisplayFormat(QStringLiteral("HH:mm"));
    dtpInspectionTime->setGeometry(l + 124, 156, 80, 22);
    edtInspectionDate = new QLineEdit(p);
    edtInspectionDate->setObjectName(QStringLiteral("edtInspectionDate"));
    edtInspectionDate->setReadOnly(true);
    edtInspectionDate->setGeometry(l, 156, 120, 22);
    edtInspectionDate->hide();
    edtInspectionTime = new QLineEdit(p);
    edtInspectionTime->setObjectName(QStringLiteral("edtInspectionTime"));
    edtInspectionTime->setReadOnly(true);
    edtInspectionTime->setGeometry(l + 124, 156, 80, 22);
    edtInspectionTime->hide();
    connect(dtpInspectionDate, &QDateEdit::dateChanged, this, [this] { dtpInspectionDateChange(); });
    // A day picked from the calendar, or typed and left, is checked once it differs from the stored one.
    connect(dtpInspectionDate, &QDateEdit::editingFinished, this, [this] {
        if (TInspection *inspection = Inspection();
            inspection && dtpInspectionDate->date() != DateTimeToQDate(inspection->GetStartDate()))
            dtpInspectionDateCloseUp();
    });
    connect(dtpInspectionTime, &QTimeEdit::timeChanged, this, [this] { Changed(dtpInspectionTime); });

    stInspector = staticText(p, "stInspector", l + 250, 156, 150);
    stInspector->hide();
    cbInspector = new components::TGridBox(p);
    cbInspector->setObjectName(QStringLiteral("cbInspector"));
    cbInspector->SetSelectType(components::TGBSelectType::stRow);
    cbInspector->SetDropDownRows(5);
    cbInspector->setGeometry(l + 404, 156, 86, 22);
    cbInspector->OnChange = [this] { Changed(cbInspector); };
    cbInspector->hide();

    ShapeDate = new QFrame(p);
    ShapeDate->setObjectName(QStringLiteral("ShapeDate"));
    ShapeDate->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    ShapeDate->setGeometry(l, 220, 269, 2);
    panelSendToDevice = bar(p, "panelSendToDevice", QStringLiteral("Send To Device"), l + 250, 136, 240);
    panelSendToDevice->hide();
    stDeviceInfo1 = new QLabel(p);
    stDeviceInfo1->setObjectName(QStringLiteral("stDeviceInfo1"));
    stDeviceInfo1->setGeometry(l + 250, 156, 220, 60);
    stDeviceInfo1->setWordWrap(true);
    stDeviceInfo1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    stDeviceInfo1->setAlignment(Qt::AlignCenter);
    stDeviceInfo1->setCursor(Qt::PointingHandCursor);
    stDeviceInfo1->installEventFilter(this);
    stDeviceInfo1->hide();
    lbFileIsMissing = new QLabel(QStringLiteral("!"), p);
    lbFileIsMissing->setObjectName(QStringLiteral("lbFileIsMissing"));
    QFont black(QStringLiteral("Arial Black"));
    black.setPixelSize(24);
    black.setBold(true);
    lbFileIsMissing->setFont(black);
    setColours(lbFileIsMissing, clRed, clBtnFace);
    lbFileIsMissing->setAutoFillBackground(false);
    lbFileIsMissing->setGeometry(l + 474, 156, 16, 40);
    lbFileIsMissing->installEventFilter(this);
    lbFileIsMissing->hide();

    const int t = 224;
    caption(p, QStringLiteral("Total No. Of Spaces"), l, t, 160);
    stRoomCount = staticText(p, "stRoomCount", l, t + 16, 161);
    caption(p, QStringLiteral("Inspection Size"), l + 170, t, 160);
    stInspectCount = staticText(p, "stInspectCount", l + 170, t + 16, 161);
    lbChangedStatisticsInfo = new QLabel(QStringLiteral("*Changed Sampling Statistics\ndue to amount of spaces"), p);
    lbChangedStatisticsInfo->setObjectName(QStringLiteral("lbChangedStatisticsInfo"));
    QFont small = lbChangedStatisticsInfo->font();
    small.setPixelSize(9);
    lbChangedStatisticsInfo->setFont(small);
    setColours(lbChangedStatisticsInfo, clRed, clBtnFace);
    lbChangedStatisticsInfo->setAutoFillBackground(false);
    lbChangedStatisticsInfo->setGeometry(l + 218, t + 14, 140, 26);
    lbChangedStatisticsInfo->hide();
    caption(p, QStringLiteral("No. of Accepted Spaces"), l, t + 42, 160);
    stAC = staticText(p, "stAC", l, t + 58, 161);
    caption(p, QStringLiteral("No. of Rejected Spaces"), l + 170, t + 42, 160);
    stRC = staticText(p, "stRC", l + 170, t + 58, 161);
    caption(p, QStringLiteral("Accepted/Rejected"), l, t + 84, 160);
    stStage = staticText(p, "stStage", l, t + 100, 161);
    caption(p, QStringLiteral("Type"), l + 170, t + 84, 160);
    stPlanmode = staticText(p, "stPlanmode", l + 170, t + 100, 161);
    caption(p, QStringLiteral("Start Date/Time"), l, t + 126, 160);
    stDateStart = staticText(p, "stDateStart", l, t + 142, 161);
    caption(p, QStringLiteral("End Date/Time"), l + 170, t + 126, 160);
    stDateEnd = staticText(p, "stDateEnd", l + 170, t + 142, 161);

    Panel10 = bar(p, "Panel10", QStringLiteral("Comment"), l, t + 170, 490);
    Panel10->installEventFilter(this);
    lbComment = caption(p, QStringLiteral("Comment"), l, t + 190, 100);
    lbComment->setObjectName(QStringLiteral("lbComment"));
    meActionHistory = new QPlainTextEdit(p);
    meActionHistory->setObjectName(QStringLiteral("meActionHistory"));
    meActionHistory->setReadOnly(true);
    meActionHistory->setGeometry(l, t + 206, 490, 120);
    QPalette green = meActionHistory->palette();
    green.setColor(QPalette::Base, ToQColor(clMoneyGreen, green));
    meActionHistory->setPalette(green);
    meActionHistory->viewport()->installEventFilter(this);
    meComment = new QPlainTextEdit(p);
    meComment->setObjectName(QStringLiteral("meComment"));
    meComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    meComment->setGeometry(l, t + 206, 490, 120);
    connect(meComment, &QPlainTextEdit::textChanged, this, [this] { Changed(meComment); });
    setMinimumSize(l + 520, t + 340);
}

// --- Load and save -------------------------------------------------------------------------------

void TFraInspection::fillInspectors(TInspection *Inspection)
{
    cbInspector->Clear();
    TBaseList *personnel = ProblemDomain().GetPersonnelList();
    TCustomer *customer = Inspection ? Inspection->Customer() : nullptr;
    for (int i = 0; personnel && i < personnel->GetCount(); ++i) {
        auto *person = dynamic_cast<TPersonnel *>(personnel->GetItem(i));
        if (!person)
            continue;
        person->Init();
        if (person->CustomerRelated() && person->GetOwner() != customer)
            continue;
        cbInspector->Items().AddObject(QLatin1Char('"') + person->GetInits() + QStringLiteral("\" \"") + person->GetText() +
                                           QLatin1Char('"'),
                                       person);
    }
}

void TFraInspection::showStateImages(TInspection *Inspection)
{
    for (QLabel *image : {imManualInspection, imSendToSmartDevice, imExecutedOnSmartDevice, imInspectionAccepted,
                          imInspectionRejected, imInspectionAwaitingResults, imInspectionSomething, imPrintedResult,
                          imPrintedPriorToInspection, imInspectionNotStarted})
        image->hide();
    switch (Inspection->GetSampleState()) {
    case S::sSendToManualInput: imManualInspection->show(); break;
    case S::sSendToDevice:
        (Inspection->GetBeenUpdatedFromServerFile() ? imExecutedOnSmartDevice : imSendToSmartDevice)->show();
        break;
    case S::sAccepted:
    case S::sAcceptedWithoutInspection: imInspectionAccepted->show(); break;
    case S::sRejected: imInspectionRejected->show(); break;
    case S::sAwaitingResults: imInspectionAwaitingResults->show(); break;
    case S::sReopenedForManualInput: imInspectionSomething->show(); break;
    default: break;
    }
}

void TFraInspection::showKinds(TInspection *Inspection)
{
    TSamplingScheme *scheme = Inspection->SamplingScheme();
    const struct {
        QFrame *Panel;
        bool On, NoInfluence;
    } kinds[] = {
        {pnInsta800, scheme && scheme->GetINSTA800Inspection(), scheme && scheme->GetDisableInfluenceINSTA800()},
        {pnDS2451, scheme && scheme->GetHygienicInspection(), scheme && scheme->GetDisableInfluenceHygienic()},
        {pnAddReq, scheme && scheme->GetAddReqInspection(), scheme && scheme->GetDisableInfluenceAddReq()},
        {pnNIR, scheme && scheme->GetNIRInspection(), scheme && scheme->GetDisableInfluenceNIR()},
    };
    for (const auto &k : kinds) {
        auto *text = k.Panel->findChild<QLabel *>(QStringLiteral("lbCaption"));
        auto *none = k.Panel->findChild<QLabel *>(QStringLiteral("lbNoInfluence"));
        const TColor fore = k.On ? clCaptionText : cl3DDkShadow;
        setColours(k.Panel, fore, k.On ? clGradientActiveCaption : KindOffColor);
        setColours(text, fore, k.On ? clGradientActiveCaption : KindOffColor);
        setColours(none, fore, k.On ? clGradientActiveCaption : KindOffColor);
        none->setVisible(k.On && k.NoInfluence);
    }
}

void TFraInspection::Load()
{
    TInspection *inspection = Inspection();
    fillInspectors(inspection);
    if (!inspection)
        return;
    showStateImages(inspection);
    const S state = inspection->GetSampleState();
    SetReadOnly(!notStarted(state));
    TSamplingPlan *plan = inspection->SamplingPlan();
    TSamplingScheme *scheme = inspection->SamplingScheme();

    edtName->setText(inspection->GetText());
    edtID->setText(inspection->GetUserID());
    // Where the date stands is found again for the name now shown.
    DatePos = DateLen = 0;
    meComment->setPlainText(inspection->GetComment());
    meActionHistory->setPlainText(inspection->GetActionHistory());
    const TDateTime start = inspection->GetStartDate();
    edtInspectionDate->setText(DateToStr(start));
    edtInspectionTime->setText(FormatDateTime(QStringLiteral("hh:nn"), start));
    {
        const QSignalBlocker quietDate(dtpInspectionDate);
        const QSignalBlocker quietTime(dtpInspectionTime);
        dtpInspectionDate->setDate(DateTimeToQDate(start));
        dtpInspectionTime->setTime(DateTimeToQTime(start));
    }
    if (dtpInspectionDate->hasFocus())
        dtpInspectionDateEnter();

    // The inspector is kept with the plan the inspection belongs to.
    auto *inspector = dynamic_cast<TPersonnel *>(plan ? plan->GetInspector() : nullptr);
    if (inspector && !inspector->GetInits().isEmpty()) {
        cbInspector->setText(inspector->GetInits());
        stInspector->setText(inspector->GetText());
    } else {
        stInspector->clear();
    }

    stStage->setText(StateToStrExt(state));
    QFont stageFont = stStage->font();
    stageFont.setBold(state == S::sAccepted || state == S::sRejected || state == S::sAwaitingResults);
    stStage->setFont(stageFont);
    switch (state) {
    case S::sAccepted: setColours(stStage, clWindowText, AcceptedColor); break;
    case S::sRejected: setColours(stStage, clWhite, RejectedColor); break;
    case S::sAwaitingResults: setColours(stStage, clWindowText, AwaitingColor); break;
    default: setColours(stStage, clWindowText, clBtnFace); break;
    }
    const TPlanMode mode = inspection->GetActivePlanMode();
    const bool shownMode = mode == TPlanMode::pmReduced || mode == TPlanMode::pmNormal ||
                           mode == TPlanMode::pmTightened || mode == TPlanMode::pmCanceled;
    stPlanmode->setText(shownMode ? PlanModeToStr(mode) : QString());
    stRoomCount->setText(QString::number(inspection->GetLevelCount()));
    const bool alternative = plan && plan->GetAlternativeSampleSizeType();
    lbChangedStatisticsInfo->setVisible(alternative);
    stInspectCount->resize(alternative ? 44 : 161, stInspectCount->height());
    if (state == S::sAccepted || state == S::sRejected) {
        stInspectCount->setText(QString::number(inspection->AcceptedCount() + inspection->RejectedCount()));
    } else if (inspection->GetSampleSizeType() == TSampleSizeType::ssDoubleSample) {
        const int first = inspection->InspectAmount(0), second = inspection->InspectAmount(1);
        stInspectCount->setText(QStringLiteral("[1] ") + QString::number(first) + QStringLiteral("   [2] ") +
                                QString::number(second) + QStringLiteral(" (") + QString::number(first + second) +
                                QLatin1Char(')'));
    } else {
        stInspectCount->setText(QString::number(inspection->GetInspectCount()));
    }
    stAC->setText(QString::number(inspection->AcceptedCount()));
    stRC->setText(QString::number(inspection->RejectedCount()));
    if (const TDateTime begun = inspection->InspectStart(); begun > 0) {
        const auto shown = [](TDateTime Value) {
            return DateToStr(Value) + QStringLiteral(" - ") + FormatDateTime(QStringLiteral("t"), Value);
        };
        stDateStart->setText(shown(begun));
        stDateEnd->setText(shown(inspection->InspectEnd()));
    } else {
        stDateStart->clear();
        stDateEnd->clear();
    }
    const TSampleStatisticsType statistics = scheme ? scheme->GetSampleStatisticsType() : TSampleStatisticsType(-1);
    stSamplingStatistics->setText(statistics == TSampleStatisticsType::ssDSISO2859_1       ? QStringLiteral("DS/ISO 2859-1")
                                  : statistics == TSampleStatisticsType::ssInsta800Rev2011 ? QStringLiteral("Insta 800, rev. 2011")
                                                                                           : QStringLiteral("???"));
    switch (plan ? plan->GetUsedSampleSizeType() : TSampleSizeType::ssUndefined) {
    case TSampleSizeType::ssDoubleSample: stSamplingSizeType->setText(QStringLiteral("Double Sampling Plan")); break;
    case TSampleSizeType::ssTotalSample: stSamplingSizeType->setText(QStringLiteral("Total Sampling Plan")); break;
    default: stSamplingSizeType->setText(QStringLiteral("Single Sampling Plan")); break;
    }
    stInspectionState->setText(plan ? PlanModeToStr(plan->GetPlanMode()) : QString());
    showKinds(inspection);
    ShowSendInfo();
    imPrintedPriorToInspection->setVisible(inspection->GetBeenPrintedBeforeInspection());
    imPrintedResult->setVisible(inspection->GetBeenPrintedResult());
    imExportedInspectionResult->setVisible(inspection->GetBeenExportedToCSV());
}

void TFraInspection::ShowSendInfo()
{
    TInspection *inspection = Inspection();
    if (!inspection)
        return;
    const bool sent = inspection->GetSampleState() == S::sSendToDevice;
    stDeviceInfo1->setVisible(sent);
    panelSendToDevice->setVisible(sent);
    if (!sent)
        lbFileIsMissing->hide();
    const QString file = inspection->GetFileNamez();
    QString text = inspection->GetSyncReferenceName() + QStringLiteral(": \r") + QFileInfo(file).fileName();
    stDeviceInfo1->setToolTip(file);
    ShapeDate->resize(sent ? 513 : 269, ShapeDate->height());
    if (!file.isEmpty()) {
        const QFileInfo info(file);
        const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
        const bool dat = QFileInfo::exists(base + QStringLiteral("._dat"));
        const bool temp = QFileInfo::exists(base + QStringLiteral("._Temp"));
        if (!QFileInfo::exists(file) && !dat && !temp) {
            text += QStringLiteral("\r[Local Inspectionfile is NOT FOUND...]");
            lbFileIsMissing->setVisible(sent);
        } else if (dat || temp) {
            text += QStringLiteral("\r[Inspectionfile Awaits Import...]");
            lbFileIsMissing->hide();
        } else {
            lbFileIsMissing->hide();
        }
    }
    // A label breaks lines at line feeds; the stored text keeps the carriage returns.
    stDeviceInfo1->setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    stDeviceInfo1->setProperty("infoText", text);
}

void TFraInspection::Save(bool Multi)
{
    TInspection *inspection = Inspection();
    if (!inspection)
        return;
    inspection->SetText(edtName->text());
    if (Multi)
        return;
    inspection->SetUserID(edtID->text());
    const QDateTime when(dtpInspectionDate->date(), dtpInspectionTime->time());
    const TDateTime start = QDateTimeToDateTime(when);
    edtInspectionDate->setText(DateToStr(start));
    edtInspectionTime->setText(FormatDateTime(QStringLiteral("hh:nn"), start));
    inspection->SetStartDate(start);
    inspection->SetComment(meComment->toPlainText());
}

void TFraInspection::SetReadOnly(bool Value)
{
    TFraBase::SetReadOnly(Value);
    edtInspectionDate->setReadOnly(true);
    edtInspectionTime->setReadOnly(true);
    TInspection *inspection = Inspection();
    const bool pickers = inspection ? !Value && notStarted(inspection->GetSampleState()) : !Value;
    dtpInspectionDate->setVisible(pickers);
    dtpInspectionTime->setVisible(pickers);
    edtInspectionDate->setVisible(!pickers);
    edtInspectionTime->setVisible(!pickers);
    meComment->setReadOnly(false);
}

// --- The date picker -----------------------------------------------------------------------------

QString TFraInspection::shortDate(const QDate &Date) const { return DateToStr(QDateToDateTime(Date)); }

void TFraInspection::dtpInspectionDateEnter()
{
    const QString date = shortDate(dtpInspectionDate->date());
    DatePos = int(edtName->text().indexOf(date)) + 1;
    DateLen = int(date.length());
}

void TFraInspection::dtpInspectionDateChange()
{
    Changed(dtpInspectionDate);
    if (GetEditState().Contains(TEditStateFlag::esLoading))
        return;
    const QDate date = dtpInspectionDate->date();
    if (DatePos > 0) {
        const QString name = edtName->text();
        const QString newDate = shortDate(date);
        edtName->setText(name.left(DatePos - 1) + newDate + name.mid(DatePos - 1 + DateLen));
        // The date text now has the new date's length.
        DateLen = int(newDate.length());
    }
    edtID->setText(date.toString(QStringLiteral("yy-MM-dd")) + QLatin1Char('#') +
                   QString::number(TRandomEngine::Instance().Uniform(999999)));
}

void TFraInspection::dtpInspectionDateCloseUp()
{
    TInspection *inspection = Inspection();
    TSamplingPlan *plan = inspection ? inspection->SamplingPlan() : nullptr;
    if (!plan)
        return;
    const TDateTime chosen = QDateToDateTime(dtpInspectionDate->date());
    if (plan->CanInspectDay(DayOfWeek(chosen)) && chosen > plan->GetInspectionList()->LastInspectedDate())
        return;
    MessageDlg(QStringLiteral("The day and can't be selected!"), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    const QSignalBlocker quiet(dtpInspectionDate);
    dtpInspectionDate->setDate(DateTimeToQDate(inspection->GetStartDate()));
}

// --- Device information and remake ---------------------------------------------------------------

void TFraInspection::edPDAInfoTextClick()
{
    const QString file = stDeviceInfo1->toolTip();
    if (file.isEmpty())
        return;
    // The folder is opened by the desktop; no command line is built from the stored name.
    UrlOpenerPort().Open(QFileInfo(file).absolutePath());
}

void TFraInspection::lbFileIsMissingDblClick()
{
    TInspection *inspection = Inspection();
    if (!inspection)
        return;
    const TMsgDlgButtons yesNo{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    if (MessageDlg(QStringLiteral("Are you sure that you want to remake the inspectionfile?\r\n\r\n"
                                  "It will be generated again and it's possible that it will delete inspectiondata,\r\n"
                                  "if the inspection allready is done on the tablet/smartphone!"),
                   TMsgDlgType::mtWarning, yesNo) != TModalResult::mrYes)
        return;
    if (MessageDlg(QStringLiteral("It will be generated again and it''s possible that it will delete inspectiondata,\r\n"
                                  "if the inspection allready is done on the tablet/smartphone!\r\n\r\n"
                                  "STILL SURE THAT YOU WILL REMAKE INSPECTIONFILE?"),
                   TMsgDlgType::mtWarning, yesNo) != TModalResult::mrYes)
        return;
    const QString file = inspection->GetFileNamez();
    // The name comes from the database: only a file inside a configured sync folder is written.
    if (!InsideSyncFolder(file)) {
        ShowErrorBox(QStringLiteral("The inspection file lies outside the sync folders and is not written:\r\n") + file);
        return;
    }
    std::unique_ptr<IHandPCManeger> manager = MakeHandPCManeger(this);
    if (!manager) {
        ShowErrorBox(QStringLiteral("The device exchange is not available."));
        return;
    }
    bool written = false;
    try {
        written = manager->RewriteInspectionFile(inspection, file);
    } catch (const std::exception &Error) {
        ShowErrorBox(QString::fromUtf8(Error.what()));
    }
    manager.reset();
    if (written)
        ShowSendInfo();
}

// --- Comment, history and NIR lists --------------------------------------------------------------

void TFraInspection::Panel10DblClick()
{
    const bool commentShown = !meComment->isVisible();
    meComment->setVisible(commentShown);
    lbComment->setVisible(commentShown);
    Panel10->setText(commentShown ? QStringLiteral("Comment") : QStringLiteral("Action History"));
    m_middlePresses = 0;
}

// Six middle presses clear the history: only with the write right and after a question, and a
// line saying who cleared it stays in place.
void TFraInspection::meActionHistoryMiddlePress()
{
    if (++m_middlePresses < HistoryClearPresses)
        return;
    m_middlePresses = 0;
    TInspection *inspection = Inspection();
    if (!inspection || !TUserRights::MayWrite(TRightArea::raQualityInspec))
        return;
    if (MessageDlg(QStringLiteral("Clear the action history of this inspection?"), TMsgDlgType::mtConfirmation,
                   {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != TModalResult::mrYes)
        return;
    const TUser *user = TUserList::GetActiveUser();
    const QString who = !user ? QString() : !user->GetText().isEmpty() ? user->GetText() : user->GetUserID();
    inspection->SetActionHistory(QString());
    inspection->ActionHistory_AddingAction(TActionHistoryPropertyType::ahptGeneralUpdate,
                                           QStringLiteral("History cleared by ") + who);
    meActionHistory->setPlainText(inspection->GetActionHistory());
}

void TFraInspection::pnNIRDblClick()
{
    TInspection *inspection = Inspection();
    if (!inspection)
        return;
    MessageDlg(nirLines(inspection->GetNIRHygieneProfileList()), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    MessageDlg(nirLines(inspection->GetNIRImpurityList()), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    MessageDlg(nirLines(inspection->GetNIRRiscPointList()), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

bool TFraInspection::eventFilter(QObject *Watched, QEvent *Event)
{
    const QEvent::Type type = Event->type();
    if (type == QEvent::MouseButtonDblClick) {
        if (Watched == Panel10) {
            Panel10DblClick();
            return true;
        }
        if (Watched == lbFileIsMissing) {
            lbFileIsMissingDblClick();
            return true;
        }
        if (Watched == pnNIR) {
            pnNIRDblClick();
            return true;
        }
    }
    if (type == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(Event);
        if (Watched == meActionHistory->viewport() && mouse->button() == Qt::MiddleButton) {
            meActionHistoryMiddlePress();
            return true;
        }
        if (Watched == stDeviceInfo1 && mouse->button() == Qt::LeftButton) {
            edPDAInfoTextClick();
            return true;
        }
    }
    if (type == QEvent::FocusIn && Watched == dtpInspectionDate)
        dtpInspectionDateEnter();
    return TFraBase::eventFilter(Watched, Event);
}

} // namespace kv::quality
