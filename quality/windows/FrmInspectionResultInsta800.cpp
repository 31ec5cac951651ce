/*
 * Builds and fills the panel showing one inspected room: a header with location and verdict, four
 * optional result sections and an editable comment. The constructor creates the labels once, and
 * LoadSampleLevel then keeps the room pointer, decides from the inspection's scheme which sections
 * appear and calls a fill method for each. The risk point and additional requirement tables grow
 * on demand and reuse their rows for later rooms. User actions write straight into the loaded
 * room's objects; entering or reopening a result also calls m_onChange if it is set. The free
 * functions at the top style cells and make the comment box.
 */
#include "quality/windows/FrmInspectionResultInsta800.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Translate.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleCalcs.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/SamplingSchemes.h"
#include "quality/windows/FrmEnterAdditionalRequirementResult.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kv::quality {
namespace {

// Background of the section headings while a room is loaded; without a room LoadSampleLevel paints
// them white.
const QColor HeaderColour(211, 222, 239);
const QColor Orange(255, 128, 0);

// The cells' colours and weight go into the palette and font (what readers of the cell see) and
// into a style sheet of the cell, which the scroll box's own palette cannot override.
void restyle(QLabel *Label)
{
    // Palette, font and frame shape are the inputs here, so callers must set them first and call
    // this last. A boxed white cell after markCell gives "QLabel { background-color: #ffffff;
    // color: #ff0000; font-weight: bold; border: 1px solid black; }".
    const QPalette p = Label->palette();
    QString sheet = QStringLiteral("QLabel { background-color: %1; color: %2; %3 }")
                        .arg(p.color(QPalette::Window).name(), p.color(QPalette::WindowText).name(),
                             Label->font().bold() ? QStringLiteral("font-weight: bold;") : QString());
    // A style sheet takes over the drawing of the label, so the box frame has to be repeated as a
    // border. The text " }" occurs once, at the end of the sheet, which makes it a usable
    // insertion point.
    if (Label->frameShape() == QFrame::Box)
        sheet.replace(QStringLiteral(" }"), QStringLiteral(" border: 1px solid black; }"));
    Label->setStyleSheet(sheet);
}

// An invalid colour means white; fillAddReq relies on this when it passes QColor() for the smile
// and frown symbols.
void setBackground(QLabel *Label, const QColor &Colour)
{
    Label->setAutoFillBackground(true);
    QPalette p = Label->palette();
    p.setColor(QPalette::Window, Colour.isValid() ? Colour : QColor(Qt::white));
    Label->setPalette(p);
    restyle(Label);
}

// A cell that does not apply: 3-D light and empty.
void greyCell(QLabel *Label)
{
    Label->clear();
    setBackground(Label, QApplication::palette().color(QPalette::Midlight));
    Label->setProperty("greyed", true);
}

// Changes the text colour and weight but leaves text and background alone, so it can follow
// setText on a cell that is already filled.
void markCell(QLabel *Label)
{
    QFont f = Label->font();
    f.setBold(true);
    Label->setFont(f);
    QPalette p = Label->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    Label->setPalette(p);
    Label->setProperty("marked", true);
    restyle(Label);
}

// The user number is appended only when there is one: ID "A1" with number "204" gives "A1, 204 ",
// without a number "A1 ". The trailing blank keeps the text off the cell border.
QString roomIdText(TSampleLevel *Room)
{
    return Room->GetUserNumber().isEmpty() ? Room->GetUserID() + u' '
                                           : Room->GetUserID() + QStringLiteral(", ") + Room->GetUserNumber() + u' ';
}

} // namespace

// The font is set before setBackground because that call ends in restyle, which reads the weight
// from the label's font.
void SetSymbolCell(QLabel *Label, char16_t Symbol, const QColor &Background)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(10);
    Label->setFont(f);
    Label->setAlignment(Qt::AlignCenter);
    Label->setText(QString(QChar(Symbol)));
    setBackground(Label, Background);
}

// Panel must not have a layout yet, since one is installed here. Panel owns the label and the
// memo; the returned pointer is for access, not for deletion.
QPlainTextEdit *MakeCommentPanel(QWidget *Panel, QObject *Filter)
{
    auto *row = new QHBoxLayout(Panel);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(new QLabel(ResourceString("Comment:"), Panel));
    auto *memo = new QPlainTextEdit(Panel);
    memo->setObjectName(QStringLiteral("meComment"));
    memo->setFixedHeight(44);
    QPalette p = memo->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 210));
    memo->setPalette(p);
    // From here on Filter receives the memo's events, before the caller has stored the returned
    // pointer. A filter that compares against its own memo member must therefore cope with that
    // member still being null.
    memo->installEventFilter(Filter);
    row->addWidget(memo, 1);
    return memo;
}

// The policy is left alone while the memo has the focus, so the bar does not appear or vanish
// during typing; the decision falls when the focus leaves or a room is loaded. Blocks are
// paragraphs, not wrapped lines: two line breaks make three blocks and switch the bar on, while
// one long wrapped paragraph counts as one.
void UpdateCommentScrollBar(QPlainTextEdit *Memo)
{
    if (Memo->hasFocus())
        return;
    Memo->setVerticalScrollBarPolicy(Memo->document()->blockCount() >= 3 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// Makes a label owned by Parent but does not place it; the caller adds it to a grid. An empty Name
// is used for headings that nothing looks up.
QLabel *TfrInspResInsta800Item::cell(QWidget *Parent, const QString &Name, const QString &Text)
{
    auto *l = new QLabel(Text, Parent);
    l->setObjectName(Name);
    // The frame shape must be set before setBackground, because restyle adds the border only to
    // labels that already have a box frame.
    l->setFrameShape(QFrame::Box);
    l->setMinimumHeight(15);
    l->setAutoFillBackground(true);
    setBackground(l, Qt::white);
    return l;
}

// Creates the sections empty and hides the optional ones; room data arrives through
// LoadSampleLevel. The width is fixed, so only the height varies with the sections shown.
TfrInspResInsta800Item::TfrInspResInsta800Item(QWidget *Parent)
    : QWidget(Parent), m_problemDomain(new TProblemDomain(this))
{
    setFixedWidth(451);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus); // takes the focus from the memo so that the wheel scrolls the list
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Each call appends its panel to the column, so the order of the calls below is the order of
    // the sections from top to bottom.
    auto panel = [&](const char *Name) {
        auto *w = new QWidget(this);
        w->setObjectName(QLatin1String(Name));
        column->addWidget(w);
        return w;
    };
    PanelHeader = panel("PanelHeader");
    auto *h = new QGridLayout(PanelHeader);
    h->setSpacing(0);
    stRoomID = cell(PanelHeader, QStringLiteral("stRoomID"), ResourceString("User number:"));
    stName = cell(PanelHeader, QStringLiteral("stName"), ResourceString("Name:"));
    stArea = cell(PanelHeader, QStringLiteral("stArea"), ResourceString("Area:"));
    stInspectedDate = cell(PanelHeader, QStringLiteral("stInspectedDate"), ResourceString("InspDate:"));
    stFloorID = cell(PanelHeader, QStringLiteral("stFloorID"), ResourceString("ID:"));
    stFloor = cell(PanelHeader, QStringLiteral("stFloor"), ResourceString("Floor:"));
    stBuildingID = cell(PanelHeader, QStringLiteral("stBuildingID"), ResourceString("ID:"));
    stBuilding = cell(PanelHeader, QStringLiteral("stBuilding"), ResourceString("Building:"));
    stExtraRoom = cell(PanelHeader, QStringLiteral("stExtraRoom"), QStringLiteral("[EX]"));
    stExtraRoom->setToolTip(ResourceString("Inspection is done on the extra room/space."));
    stExtraRoom->hide();
    stRoomAccepted = cell(PanelHeader, QStringLiteral("stRoomAccepted"));
    SetSymbolCell(stRoomAccepted, ResultSymbol::Accepted, Qt::green);
    stRoomNOTAccepted = cell(PanelHeader, QStringLiteral("stRoomNOTAccepted"));
    SetSymbolCell(stRoomNOTAccepted, ResultSymbol::Rejected, Qt::red);
    stRoomPendignTestResults = cell(PanelHeader, QStringLiteral("stRoomPendignTestResults"));
    SetSymbolCell(stRoomPendignTestResults, ResultSymbol::Awaiting, Orange);
    stRoomPendignTestResults->setToolTip(ResourceString("Awaiting result(s)"));
    stSampleLevelIndex = cell(PanelHeader, QStringLiteral("stSampleLevelIndex"), ResourceString("Index"));
    h->addWidget(stBuildingID, 0, 0);
    h->addWidget(stBuilding, 0, 1);
    h->addWidget(stFloorID, 1, 0);
    h->addWidget(stFloor, 1, 1);
    h->addWidget(stRoomID, 2, 0);
    h->addWidget(stName, 2, 1);
    h->addWidget(stArea, 0, 2);
    h->addWidget(stInspectedDate, 1, 2);
    h->addWidget(stExtraRoom, 2, 2);
    // The three verdict symbols share one grid cell and would lie over each other, so
    // LoadSampleLevel has to leave at most one of them visible.
    h->addWidget(stRoomAccepted, 0, 3);
    h->addWidget(stRoomNOTAccepted, 0, 3);
    h->addWidget(stRoomPendignTestResults, 0, 3);
    h->addWidget(stSampleLevelIndex, 2, 3);
    h->setColumnStretch(1, 1);

    PanelInsta800 = panel("PanelInsta800");
    buildInsta800();
    PanelHeaderHygienic = panel("PanelHeaderHygienic");
    auto *hh = new QHBoxLayout(PanelHeaderHygienic);
    hh->setContentsMargins(0, 0, 0, 0);
    stHygienicLevel = cell(PanelHeaderHygienic, QStringLiteral("stHygienicLevel"));
    stHygienicRoomType = cell(PanelHeaderHygienic, QStringLiteral("stHygienicRoomType"));
    hh->addWidget(stHygienicLevel);
    hh->addWidget(stHygienicRoomType, 1);
    PanelHygienic = panel("PanelHygienic");
    buildHygienic();

    PanelNIR = panel("PanelNIR");
    m_nirGrid = new QGridLayout(PanelNIR);
    m_nirGrid->setSpacing(0);
    m_nirGrid->addWidget(cell(PanelNIR, QStringLiteral("stNIRHeader"), ResourceString("NIR Hygiene Profile  -  Risc Points / Impurities")), 0, 0);
    m_nirGrid->addWidget(cell(PanelNIR, QStringLiteral("stNIRImpurities"), ResourceString("NIR Impurities")), 0, 1, 1, 5);
    stNIRHeaderProfileTxt = cell(PanelNIR, QStringLiteral("stNIRHeaderProfileTxt"));
    m_nirGrid->addWidget(stNIRHeaderProfileTxt, 1, 0);
    // Impurities are numbered from 1 to 5 in the object names and in the domain calls, while the
    // vector starts at 0; impurity k is stNIRImpurity[k - 1].
    for (int k = 1; k <= 5; ++k) {
        stNIRImpurity.push_back(cell(PanelNIR, QStringLiteral("stNIRImpurity%1").arg(k), QString::number(k)));
        m_nirGrid->addWidget(stNIRImpurity.back(), 1, k);
    }
    m_nirGrid->addWidget(cell(PanelNIR, QStringLiteral("stNIRAcc"), ResourceString("Acc.")), 0, 6, 2, 1);
    stWaitingForData = cell(PanelNIR, QStringLiteral("stWaitingForData"), ResourceString(" NIR Data is not ready yet..."));
    // Row 1000 keeps this message below the risk point rows, which fillNIR adds from grid row 2
    // onwards. Empty grid rows in between take no height. The order holds up to 998 points, the
    // last of them in row 999.
    m_nirGrid->addWidget(stWaitingForData, 1000, 0, 1, 7);
    m_nirGrid->setColumnStretch(0, 1);

    PanelAdditionalRequirements = panel("PanelAdditionalRequirements");
    m_addReqGrid = new QGridLayout(PanelAdditionalRequirements);
    m_addReqGrid->setSpacing(0);
    const QStringList heads{ResourceString("Additional requirements inspection points"), ResourceString("Info"), ResourceString("Result"), ResourceString("Acc.")};
    // The name prefix "stAddReqHead" matters: LoadSampleLevel finds the headings by it to colour
    // them, so a renamed heading would stay white.
    for (int c = 0; c < heads.size(); ++c)
        m_addReqGrid->addWidget(cell(PanelAdditionalRequirements, QStringLiteral("stAddReqHead%1").arg(c), heads[c]), 0, c);
    m_addReqGrid->setColumnStretch(0, 1);
    // One menu serves the rows of the table. Which row it acts on is kept in m_reopenRow, set by
    // stAddReqAcceptanceMouseMove before the menu opens.
    pmnuAdditionalRequirements = new QMenu(this);
    pmnuAdditionalRequirements->setObjectName(QStringLiteral("pmnuAdditionalRequirements"));
    miReopenAdditionalRequirementResult = pmnuAdditionalRequirements->addAction(ResourceString("Reopen Additional Requirement Result"));
    miReopenAdditionalRequirementResult->setObjectName(QStringLiteral("miReopenAdditionalRequirementResult"));
    connect(miReopenAdditionalRequirementResult, &QAction::triggered, this,
            &TfrInspResInsta800Item::miReopenAdditionalRequirementResultClick);

    PanelComment = panel("PanelComment");
    meComment = MakeCommentPanel(PanelComment, this);
    // This signal also fires when the program sets the text, which is why LoadSampleLevel raises
    // m_loading around its own change.
    connect(meComment, &QPlainTextEdit::textChanged, this, &TfrInspResInsta800Item::meCommentChange);
    auto *splitter = panel("PanelSplitter");
    splitter->setFixedHeight(1);
    splitter->setAutoFillBackground(true);
    QPalette sp = splitter->palette();
    sp.setColor(QPalette::Window, QColor(0, 64, 128));
    splitter->setPalette(sp);
    for (QWidget *w : {PanelInsta800, PanelHeaderHygienic, PanelHygienic, PanelNIR, PanelAdditionalRequirements})
        w->hide();
}

// Lays out two heading rows and four object group rows. Result cell m_insta[r][q] sits in grid row
// r + 2 and column q + 1, so the headings placed by hand have to agree with the order of
// Quantities: "Level" in column 9 stands above q = 8, TotalLevel.
void TfrInspResInsta800Item::buildInsta800()
{
    auto *g = new QGridLayout(PanelInsta800);
    g->setSpacing(0);
    g->addWidget(cell(PanelInsta800, QStringLiteral("stObjectGroup"), ResourceString("Object group")), 0, 0, 2, 1);
    const QStringList pairs{ResourceString("Garbage"), ResourceString("Dust_x"), ResourceString("Small spots"), ResourceString("Total Amount")};
    int col = 1;
    // Each heading spans an easy and a hard column: the four pairs take columns 1-2, 3-4, 5-6 and
    // 7-8, leaving column 9 for the level.
    for (const QString &p : pairs) {
        g->addWidget(cell(PanelInsta800, {}, p), 0, col, 1, 2);
        g->addWidget(cell(PanelInsta800, {}, ResourceString("Easy")), 1, col);
        g->addWidget(cell(PanelInsta800, {}, ResourceString("Hard")), 1, col + 1);
        col += 2;
    }
    g->addWidget(cell(PanelInsta800, {}, ResourceString("Level")), 0, 9, 2, 1);
    g->addWidget(cell(PanelInsta800, {}, ResourceString("Acc. level")), 0, 10, 2, 1);
    g->addWidget(cell(PanelInsta800, {}, ResourceString("Big spots in %")), 0, 11, 1, 2);
    g->addWidget(cell(PanelInsta800, {}, ResourceString("Easy")), 1, 11);
    g->addWidget(cell(PanelInsta800, {}, ResourceString("Hard")), 1, 12);
    g->addWidget(cell(PanelInsta800, {}, ResourceString("Level")), 0, 13, 2, 1);
    g->addWidget(cell(PanelInsta800, {}, ResourceString("Acc. level")), 0, 14, 2, 1);
    // The order of this table is a contract: fillInsta800 lists its values in the same order, and
    // markInsta800 addresses cells 6, 7, 8, 10, 11 and 12 by number. Inserting a quantity means
    // changing all three places.
    static const char *const Quantities[14] = {"GarbageEasy", "GarbageHard", "DustEasy", "DustHard",
                                                "SmallSpotsEasy", "SmallSpotsHard", "TotalEasy", "TotalHard",
                                                "TotalLevel", "TotalLevelOK", "BigSpotsEasy", "BigSpotsHard",
                                                "BigSpotsLevel", "BigSpotsLevelOK"};
    // Row order, shared with the scales arrays in fillInsta800 and markInsta800: equipment, wall,
    // floor, loft. With the quantity it forms the object name, for example "stGarbageEasyInv" for
    // row 0, column 0.
    static const char *const Groups[4] = {"Inv", "Wall", "Flo", "Cei"};
    const QStringList names{ResourceString("Inventory"), ResourceString("Walls"), ResourceString("Floor"), ResourceString("Ceiling")};
    for (int r = 0; r < 4; ++r) {
        g->addWidget(cell(PanelInsta800, {}, names[r]), r + 2, 0);
        for (int q = 0; q < 14; ++q) {
            m_insta[r][q] = cell(PanelInsta800, QStringLiteral("st%1%2").arg(QLatin1String(Quantities[q]), QLatin1String(Groups[r])));
            m_insta[r][q]->setAlignment(Qt::AlignCenter);
            g->addWidget(m_insta[r][q], r + 2, q + 1);
        }
    }
}

// Builds ten fixed checkpoint rows of eight cells under two heading rows. The headings are named
// with the prefix "stHygHead", by which LoadSampleLevel finds and colours them; no body cell name
// begins that way.
void TfrInspResInsta800Item::buildHygienic()
{
    auto *g = new QGridLayout(PanelHygienic);
    g->setSpacing(0);
    g->addWidget(cell(PanelHygienic, QStringLiteral("stHygHeadText"), ResourceString("Critical rick checkpoints")), 0, 0, 2, 1);
    g->addWidget(cell(PanelHygienic, QStringLiteral("stHygHeadLevel"), ResourceString("Risk level")), 0, 1, 2, 1);
    g->addWidget(cell(PanelHygienic, QStringLiteral("stHygHeadHumanBio"), ResourceString("Human bio")), 0, 2, 2, 1);
    g->addWidget(cell(PanelHygienic, QStringLiteral("stHygHeadDust"), ResourceString("Dust")), 0, 3, 1, 2);
    g->addWidget(cell(PanelHygienic, QStringLiteral("stHygHeadWaste"), ResourceString("Waste/loose dirt")), 0, 5, 1, 2);
    // The four part headings alternate under the two spanning ones: columns 3 and 4 are easy and
    // hard dust, 5 and 6 easy and hard waste.
    for (int c = 0; c < 4; ++c)
        g->addWidget(cell(PanelHygienic, QStringLiteral("stHygHeadPart%1").arg(c), c % 2 ? ResourceString("Hard") : ResourceString("Easy")), 1, 3 + c);
    g->addWidget(cell(PanelHygienic, QStringLiteral("stHygHeadAcc"), ResourceString("Acc.")), 0, 7, 2, 1);
    static const char *const Cells[8] = {"Text", "Level", "HumanBio", "DustEasy", "DustHard", "WasteEasy", "WasteHard", "Acceptance"};
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 8; ++c) {
            // Row numbers in the names start at 1 and have two digits: r = 0, c = 3 gives
            // "stHygDustEasy01" and r = 9, c = 7 gives "stHygAcceptance10".
            m_hyg[r][c] = cell(PanelHygienic, QStringLiteral("stHyg%1%2").arg(QLatin1String(Cells[c])).arg(r + 1, 2, 10, QLatin1Char('0')));
            if (c)
                m_hyg[r][c]->setAlignment(Qt::AlignCenter);
            g->addWidget(m_hyg[r][c], r + 2, c);
        }
    g->setColumnStretch(0, 1);
}

// Index counts from 0 and is shown from 1, so 0 appears as "1". The value is kept because
// LoadSampleLevel writes the number again after filling.
void TfrInspResInsta800Item::SetIndex(int Index)
{
    m_index = Index;
    stSampleLevelIndex->setText(QString::number(Index + 1));
}

// Room is kept as a plain pointer that the comment, button and menu handlers use later, so it must
// stay valid until another room or nullptr is loaded. With nullptr the headings turn white and the
// method stops; those handlers then change nothing, as each of them tests m_room.
void TfrInspResInsta800Item::LoadSampleLevel(TSampleLevel *Room)
{
    m_room = Room;
    for (QLabel *l : findChildren<QLabel *>())
        if (l->objectName().startsWith(QLatin1String("stHygHead")) || l->objectName().startsWith(QLatin1String("stAddReqHead")))
            setBackground(l, Room ? HeaderColour : QColor(Qt::white));
    if (!Room)
        return;
    const QLocale locale;
    stRoomID->setText(roomIdText(Room));
    stName->setText(QStringLiteral("  ") + Room->GetText());
    stArea->setText(ResourceString("Area") + QStringLiteral(": ") + locale.toString(Room->GetArea(), 'f', 2));
    const QDateTime inspected = DateTimeToQDateTime(Room->GetInspectedDate());
    stInspectedDate->setText(locale.toString(inspected.date(), QLocale::ShortFormat) + QStringLiteral(" - ") +
                             locale.toString(inspected.time(), QLocale::ShortFormat));
    TLevel *floor = Room->GetFloor();
    // Location texts are written only for a level that exists and has an OID of 0 or more. The
    // building is looked at only once the floor has passed this test.
    if (floor && floor->GetOID() >= 0) {
        stFloorID->setText(floor->GetUserID() + u' ');
        stFloor->setText(QStringLiteral("  ") + floor->GetText());
        TLevel *building = Room->GetBuilding();
        if (building && building->GetOID() >= 0) {
            stBuildingID->setText(building->GetUserID() + u' ');
            stBuilding->setText(QStringLiteral("  ") + building->GetText());
        }
    }
    // setPlainText emits textChanged at once, and meCommentChange would write the text back into
    // the room as if the user had typed it. The flag holds that back, and must be cleared again
    // before the user can type.
    m_loading = true;
    // An equal text is not set again, since setPlainText would reset the cursor and the undo
    // history when the same room is reloaded.
    if (meComment->toPlainText() != Room->GetComment())
        meComment->setPlainText(Room->GetComment());
    m_loading = false;
    // Called directly because no textChanged arrives when the comment was already equal.
    updateCommentScrollBar();
    stExtraRoom->setVisible(Room->IsExtraLevelUsed());

    TInspection *inspection = Room->Inspection();
    // Without an inspection or a scheme the flags below are false and the four result sections
    // stay hidden; header and comment are still shown.
    TSamplingScheme *scheme = inspection ? inspection->SamplingScheme() : nullptr;
    const bool insta = scheme && scheme->GetINSTA800Inspection();
    const bool hyg = scheme && scheme->GetHygienicInspection();
    // The additional requirements need both the scheme's flag and at least one entry, so a table
    // consisting of headings alone is not shown.
    const bool addReq = scheme && scheme->GetAddReqInspection() && Room->GetAddReqInspectionList()->GetCount() > 0;
    const bool nir = scheme && scheme->GetNIRInspection();
    auto show = [](QWidget *W, bool On) {
        W->setVisible(On);
        W->setEnabled(On);
    };
    show(PanelInsta800, insta);
    show(PanelHeaderHygienic, hyg);
    show(PanelHygienic, hyg);
    show(PanelAdditionalRequirements, addReq);
    show(PanelNIR, nir);
    if (hyg)
        if (THygienicRoomType *type = Room->GetUsedHygienicRoomType()) {
            stHygienicLevel->setText(u' ' + ResourceString("Hygienic Level") + QStringLiteral(": ") + QString::number(type->GetHygienicLevel()));
            stHygienicRoomType->setText(u' ' + type->GetUserID() + QStringLiteral("  ") + type->GetText());
        }
    // Only sections that are switched on get filled. Hidden ones keep the texts of an earlier room
    // until they are shown, and filled, again.
    if (insta)
        fillInsta800();
    if (hyg)
        fillHygienic();
    if (addReq)
        fillAddReq();
    if (nir)
        fillNIR();
    // A state other than accepted or rejected shows neither symbol. Pending test results override
    // the state: a room that is sRejected but still waits for a result shows only the orange
    // symbol.
    stRoomAccepted->setVisible(Room->GetSampleState() == TInspectionState::sAccepted);
    stRoomNOTAccepted->setVisible(Room->GetSampleState() == TInspectionState::sRejected);
    stRoomPendignTestResults->hide();
    if (Room->GetPendingTestResults()) {
        stRoomAccepted->hide();
        stRoomNOTAccepted->hide();
        stRoomPendignTestResults->show();
    }
    SetIndex(m_index);
    // The set of visible sections and rows may have changed, so the height is computed afresh from
    // the layout.
    adjustSize();
}

// Writes a 4 by 14 table, one scale per row. A row whose scale is missing or whose required level
// is -1 is greyed, and the failing values are marked at the end, once the texts are in place.
void TfrInspResInsta800Item::fillInsta800()
{
    // Must keep the row order of Groups in buildInsta800, otherwise values would land beside the
    // wrong object group name.
    TSampleScale *scales[4] = {m_room->GetEquipmentLevel(), m_room->GetWallLevel(), m_room->GetFloorLevel(), m_room->GetLoftLevel()};
    for (int r = 0; r < 4; ++r) {
        TSampleScale *s = scales[r];
        const bool ceiling = r == 3;
        for (int q = 0; q < 14; ++q) {
            // Columns 0 to 7 alternate easy and hard, so even ones are easy; of the remaining six
            // only 10, BigSpotsEasy, is. The ceiling thus leaves 0, 2, 4, 6 and 10 blank.
            const bool easyPart = q < 8 ? q % 2 == 0 : (q == 10);
            // Tested before the check for a missing scale, so these ceiling cells are blanked
            // rather than greyed even when the whole row does not apply.
            if (ceiling && easyPart) {
                m_insta[r][q]->clear(); // the ceiling has no easy counts
                continue;
            }
            if (!s || s->GetRequiredGreesLevel() == -1) {
                greyCell(m_insta[r][q]);
                continue;
            }
            // Same order as Quantities in buildInsta800; the index q picks the value and the cell
            // alike.
            const std::int32_t values[14] = {s->GetGarbageEasy(), s->GetGarbageHard(), s->GetDustEasy(), s->GetDustHard(),
                                             s->GetSmallSpotsEasy(), s->GetSmallSpotsHard(), s->GetTotalGreesEasy(),
                                             s->GetTotalGreesHard(), s->GetGreesLevel(), s->GetRequiredGreesLevel(),
                                             s->GetBigSpotsEasy(), s->GetBigSpotsHard(), s->GetBigSpotsLevel(),
                                             s->GetRequiredBigSpotsLevel()};
            m_insta[r][q]->setText(QString::number(values[q]));
        }
    }
    markInsta800();
}

// Marks what made an object group fail. The limits come from the problem domain's calculator for
// the required levels and the room's area; without a calculator the figures stay as written, with
// no marks.
void TfrInspResInsta800Item::markInsta800()
{
    ISampleCalc *calc = m_problemDomain->GetSampleCalculator();
    if (!calc)
        return;
    TSampleScale *scales[4] = {m_room->GetEquipmentLevel(), m_room->GetWallLevel(), m_room->GetFloorLevel(), m_room->GetLoftLevel()};
    for (int r = 0; r < 4; ++r) {
        TSampleScale *s = scales[r];
        // The same condition by which fillInsta800 greys a row, so a group that does not apply is
        // never marked.
        if (!s || s->GetRequiredGreesLevel() == -1)
            continue;
        const TInsta800InspectionPartResult limits =
            calc->Insta800PartResult(s->GetRequiredGreesLevel(), s->GetRequiredBigSpotsLevel(), m_room->GetArea());
        // A higher level is the better one, and reaching the required level exactly passes.
        // Example: required 4, reached 3, 12 easy against a limit of 10 and hard within its limit:
        // cells 6 and 8 turn red, cell 7 does not. A count equal to its limit is not marked.
        if (s->GetGreesLevel() < s->GetRequiredGreesLevel()) {
            if (s->GetTotalGreesEasy() > limits.CountLimitEasy)
                markCell(m_insta[r][6]);
            if (s->GetTotalGreesHard() > limits.CountLimitHard)
                markCell(m_insta[r][7]);
            markCell(m_insta[r][8]);
        }
        // Judged apart from the counts above, with percentage limits: a group can fail on big
        // spots alone, and then only cells among 10, 11 and 12 are marked.
        if (s->GetBigSpotsLevel() < s->GetRequiredBigSpotsLevel()) {
            if (s->GetBigSpotsEasy() > limits.PercentLimitEasy)
                markCell(m_insta[r][10]);
            if (s->GetBigSpotsHard() > limits.PercentLimitHard)
                markCell(m_insta[r][11]);
            markCell(m_insta[r][12]);
        }
    }
}

// Works in two passes over the ten checkpoints: the first greys what does not apply and writes the
// risk levels, the second writes the checkpoint names and the entered results.
void TfrInspResInsta800Item::fillHygienic()
{
    THygienicRoomType *type = m_room->GetUsedHygienicRoomType();
    using T = THygienicRoomType;
    // Getters, Texts and the THygieneKind values used below are matched purely by position r, so
    // the three orders have to change together.
    std::int32_t (T::*const risk[10])() const = {&T::GetPatientLight, &T::GetBedside, &T::GetSinkAndFaucet, &T::GetScreen,
                                                  &T::GetOtherSanitary, &T::GetGrip, &T::GetTable, &T::GetStands,
                                                  &T::GetTechInst, &T::GetOtherTechInst};
    static const char *const Texts[10] = {"Hyg01_Ligthing near patient", "Hyg02_Bedside", "Hyg03_Sink and fauset",
                                          "Hyg04_Screens", "Hyg05_Other sanitary installations", "Hyg06_Gribs",
                                          "Hyg07_Tables", "Hyg08_Stands", "Hyg09_Tecknical installations near patient",
                                          "Hyg10_Other technical installations"};
    const bool humanBio = type && type->GetHumanBio();
    for (int r = 0; r < 10; ++r) {
        // Without a room type each risk counts as 0, which greys the whole table.
        const int value = type ? (type->*risk[r])() : 0;
        if (!humanBio)
            greyCell(m_hyg[r][2]);
        if (value < 1)
            for (int c = 0; c < 8; ++c)
                greyCell(m_hyg[r][c]);
        else
            m_hyg[r][1]->setText(QString::number(value));
    }
    // The names must come after the greying, because greyCell clears the text. A checkpoint with
    // risk 0 therefore ends as a grey row that still shows its name.
    for (int r = 0; r < 10; ++r) {
        m_hyg[r][0]->setText(ResourceString(Texts[r]));
        const int value = type ? (type->*risk[r])() : 0;
        TSampleHygienic *rec = m_room->GetHygiene(TSampleLevel::THygieneKind(r));
        // A checkpoint without risk, or without a stored record, gets no results and no acceptance
        // symbol from this pass.
        if (value <= 0 || !rec)
            continue;
        if (humanBio)
            m_hyg[r][2]->setText(QString::number(rec->GetHumanBio()));
        m_hyg[r][3]->setText(QString::number(rec->GetDustVisible()));
        m_hyg[r][4]->setText(QString::number(rec->GetDustHardlyVisible()));
        m_hyg[r][5]->setText(QString::number(rec->GetWasteLooseDirtVisible()));
        m_hyg[r][6]->setText(QString::number(rec->GetWasteLooseDirtHardlyVisible()));
        if (rec->GetRejected())
            SetSymbolCell(m_hyg[r][7], ResultSymbol::Rejected, Qt::red);
        else
            SetSymbolCell(m_hyg[r][7], ResultSymbol::Accepted, Qt::green);
    }
}

// Every inspected risk point gets its row: the sheet grows with the list rather than cutting it.
void TfrInspResInsta800Item::fillNIR()
{
    // The list may be null, which counts as no points; the primary sample may be null too and is
    // tested where it is used.
    TInspectedNIRRiscPointList *points = m_room->GetInspectedNIRRiscPointList();
    const int n = points ? points->GetCount() : 0;
    TSampleNIR *primary = m_room->GetSampleNIRPrimary();
    // Rows are only ever added, never removed. A room with 5 points followed by one with 3 makes
    // no new rows; rows 4 and 5 are hidden below.
    while (int(m_nirRows.size()) < n) {
        const int r = int(m_nirRows.size()) + 1;
        const QString nr = QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'));
        std::vector<QLabel *> row{cell(PanelNIR, QStringLiteral("stRiscPoint") + nr)};
        for (int k = 1; k <= 5; ++k) {
            row.push_back(cell(PanelNIR, QStringLiteral("stRiscPoint%1Impurity%2").arg(nr).arg(k)));
            row.back()->setAlignment(Qt::AlignCenter);
        }
        row.push_back(cell(PanelNIR, QStringLiteral("stNIRAcceptance") + nr));
        // r counts from 1 and grid rows 0 and 1 hold the headings, so the first point goes to grid
        // row 2.
        for (int c = 0; c < 7; ++c)
            m_nirGrid->addWidget(row[std::size_t(c)], r + 1, c);
        m_nirRows.push_back(std::move(row));
    }
    for (std::size_t r = 0; r < m_nirRows.size(); ++r)
        for (QLabel *l : m_nirRows[r])
            l->setVisible(int(r) < n);
    // With no points the message takes the place of the rows. It says that the points were
    // accepted without input once the inspection is done or awaiting results, and otherwise that
    // the data is not ready.
    stWaitingForData->setVisible(n == 0);
    stWaitingForData->setText(n == 0 && m_room->Inspection() && m_room->Inspection()->Status_DoneOrAwaitingResults()
                                  ? QStringLiteral("  ") + ResourceString("NIR/Risc Points - Accepted without input")
                                  : ResourceString(" NIR Data is not ready yet..."));
    TBaseObject *profileObject = m_room->GetInspectedNIRProfile();
    // The cast gives null for a missing profile and equally for an object of another class; in
    // both cases the impurity headings are hidden.
    auto *profile = dynamic_cast<TNIRHygieneProfile *>(profileObject);
    for (int k = 1; k <= 5; ++k) {
        QLabel *head = stNIRImpurity[std::size_t(k - 1)];
        if (profile) {
            head->setVisible(profile->ImpurityActive(k));
            head->setText(profile->ImpurityName(k));
            // The tool tip is more than a hint for the heading: the loop over the points reads it
            // back as the impurity's name, so the headings must be filled first.
            head->setToolTip(profile->ImpurityName(k));
        } else {
            head->hide();
        }
    }
    if (profile)
        stNIRHeaderProfileTxt->setText(u' ' + profile->GetUserID() + u'\t' + profile->GetText());
    for (int i = 0; i < n; ++i) {
        // The static cast is unchecked and relies on this list holding nothing but
        // TInspectedNIRRiscPoint objects.
        auto *point = static_cast<TInspectedNIRRiscPoint *>(points->GetItem(i));
        auto &row = m_nirRows[std::size_t(i)];
        row[0]->setText(u' ' + point->GetUserID() + u'\t' + point->GetText());
        row[0]->setProperty("hintText", point->GetText());
        for (int k = 1; k <= 5; ++k) {
            QLabel *l = row[std::size_t(k)];
            const bool active = point->ImpurityActive(k);
            // A column is hidden only when the primary sample has active impurities and k is not
            // one of them. If just 1 and 3 are active there, columns 2, 4 and 5 disappear; with no
            // primary sample, or none active, all five stay. This refines the visibility given to
            // the whole row above.
            const bool shownColumn = !primary || primary->AmountOfImpurityActive() == 0 || primary->ImpurityActive(k);
            l->setVisible(shownColumn);
            // An inactive impurity still shows its result if it has a maximum; grey is left for
            // those that are inactive and have a maximum of -1. The conversion to int drops any
            // fraction.
            if (active || point->ImpurityMax(k) != -1)
                l->setText(QString::number(int(point->ImpurityResult(k))));
            else
                greyCell(l);
            // Only active impurities can be marked. The tool tip then sets the maximum beside the
            // entered result, so the reason for the red figure can be read on the cell.
            if (active && !point->ImpurityAccepted(k)) {
                markCell(l);
                l->setToolTip(stNIRImpurity[std::size_t(k - 1)]->toolTip() + u' ' + ResourceString("on") + u' ' + point->GetText() +
                              u'\n' + ResourceString("Acceptable Maximum") + QStringLiteral(" :  ") + QString::number(int(point->ImpurityMax(k))) +
                              u'\n' + ResourceString("Entered Result") + QStringLiteral(" :  ") + QString::number(int(point->ImpurityResult(k))));
            }
        }
        // The verdict is the point's own and is not derived from the cells marked above.
        if (point->GetRejected())
            SetSymbolCell(row[6], ResultSymbol::Rejected, Qt::red);
        else
            SetSymbolCell(row[6], ResultSymbol::Accepted, Qt::green);
    }
}

// Every additional requirement gets its row.
void TfrInspResInsta800Item::fillAddReq()
{
    TAdditionalRequirementInspectionList *list = m_room->GetAddReqInspectionList();
    const int c = list->GetCount();
    // As in the risk point table, rows are added until there are enough and are then reused.
    // Signals and event filters are connected once, when a row is made, so refilling does not
    // connect them twice.
    while (int(m_addReqRows.size()) < c) {
        const int r = int(m_addReqRows.size()) + 1;
        const QString nr = QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'));
        QWidget *p = PanelAdditionalRequirements;
        TAddReqRow row{cell(p, QStringLiteral("stAddReqText") + nr), cell(p, QStringLiteral("stAddReqInputRange") + nr),
                       cell(p, QStringLiteral("stAddReqResult") + nr), cell(p, QStringLiteral("stAddReqAcceptance") + nr),
                       cell(p, QStringLiteral("stAddReqAwaitingResult") + nr), new QPushButton(ResourceString("Enter result"), p)};
        row.Enter->setObjectName(QStringLiteral("btEnterAddReqResult") + nr);
        SetSymbolCell(row.Awaiting, ResultSymbol::Awaiting, Orange);
        row.Awaiting->setToolTip(ResourceString("Awaiting result(s)"));
        row.Awaiting->hide();
        row.Enter->hide();
        m_addReqGrid->addWidget(row.Text, r, 0);
        m_addReqGrid->addWidget(row.Info, r, 1);
        m_addReqGrid->addWidget(row.Result, r, 2);
        // Button and result label share a grid cell; the button is made later and so lies on top
        // while a result is awaited.
        m_addReqGrid->addWidget(row.Enter, r, 2);
        m_addReqGrid->addWidget(row.Acceptance, r, 3);
        m_addReqGrid->addWidget(row.Awaiting, r, 4);
        // The handlers capture the row's number rather than a reference to it, since m_addReqRows
        // may move its elements as it grows. Rows are never removed, so the number stays right.
        const int index = r - 1;
        connect(row.Enter, &QPushButton::clicked, this, [this, index] { btEnterAddReqResultClick(index); });
        for (QLabel *l : {row.Result, row.Acceptance}) {
            l->setContextMenuPolicy(Qt::CustomContextMenu);
            // Without tracking, a label gets move events only while a button is held down; the
            // event filter needs them on plain hovering to learn the row.
            l->setMouseTracking(true);
            l->setProperty("addReqRow", index);
            l->installEventFilter(this);
            connect(l, &QWidget::customContextMenuRequested, this, [this, l, index](const QPoint &At) {
                // Sets the row and the enabled state again just before the menu opens, so the menu
                // does not depend on an earlier mouse move having reached the filter.
                stAddReqAcceptanceMouseMove(index);
                pmnuAdditionalRequirements->popup(l->mapToGlobal(At));
            });
        }
        m_addReqRows.push_back(row);
    }
    for (std::size_t r = 0; r < m_addReqRows.size(); ++r) {
        const TAddReqRow &row = m_addReqRows[r];
        const bool used = int(r) < c;
        // The awaiting symbol and the button are left out here because their visibility depends on
        // the result status as well, not just on the row being used.
        for (QWidget *w : {static_cast<QWidget *>(row.Text), static_cast<QWidget *>(row.Info),
                           static_cast<QWidget *>(row.Result), static_cast<QWidget *>(row.Acceptance)})
            w->setVisible(used);
        if (!used) {
            row.Awaiting->hide();
            row.Enter->hide();
            continue;
        }
        TAdditionalRequirementInspection *a = list->GetItems(int(r));
        row.Text->setText(u' ' + a->GetUserID() + u'\t' + a->GetText());
        row.Result->setText(a->ResultAsText(QStringLiteral(","), false));
        row.Result->setToolTip(a->MarkedCheckPointString(QStringLiteral("(x)"), QStringLiteral("( )"), true));
        // Acceptance wins over the impact type. A requirement that is not accepted shows a smile
        // for ariNone, the red symbol for ariReject and a frown for any other type; smile and
        // frown get a white background.
        if (a->GetAccepted())
            SetSymbolCell(row.Acceptance, ResultSymbol::Accepted, Qt::green);
        else if (a->GetImpactType() == TAddReqImpactType::ariNone)
            SetSymbolCell(row.Acceptance, ResultSymbol::Smile, QColor());
        else if (a->GetImpactType() == TAddReqImpactType::ariReject)
            SetSymbolCell(row.Acceptance, ResultSymbol::Rejected, Qt::red);
        else
            SetSymbolCell(row.Acceptance, ResultSymbol::Frown, QColor());
        const bool awaiting = a->GetResultStatus() == TAddReqResultStatus::arrsAwaiting;
        row.Awaiting->setVisible(awaiting);
        row.Enter->setVisible(awaiting);
        // Rows are reused, so the info left by an earlier requirement is wiped before the cases
        // below may set a new one.
        row.Info->setText(QStringLiteral(" "));
        row.Info->setToolTip({});
        // An entered but failed requirement without impact is explained in the info cell, and the
        // explanation replaces the checkpoint tool tip set above. This case goes before the lot
        // number, which is then not shown.
        if (a->ResultStatusEntered() && !a->GetAccepted() && a->GetImpactType() == TAddReqImpactType::ariNone) {
            const QString hint = ResourceString("Rejected, but additional requirement is registered as \"No impact\" inspection point.");
            row.Info->setText(ResourceString("(No impact)"));
            row.Info->setToolTip(hint);
            row.Result->setToolTip(hint);
        } else if (!a->GetSampleLotNo().isEmpty()) {
            row.Enter->setToolTip(ResourceString("Sample Lot No:") + u' ' + a->GetSampleLotNo());
            row.Info->setText(ResourceString("Lot:") + u' ' + a->GetSampleLotNo());
            row.Info->setToolTip(row.Info->text());
        }
    }
}

// Row is checked against the list because there may be more button rows than requirements in the
// present room. Cancelling the dialog leaves the requirement as it was.
void TfrInspResInsta800Item::btEnterAddReqResultClick(int Row)
{
    if (!m_room || Row < 0 || Row >= m_room->GetAddReqInspectionList()->GetCount())
        return;
    TAdditionalRequirementInspection *a = m_room->GetAddReqInspectionList()->GetItems(Row);
    TFrEnterAdditionalRequirementResult dialog(this);
    dialog.SetHideObjectiveSample(true);
    dialog.SetRequirementInspection(a);
    if (dialog.exec() != QDialog::Accepted)
        return;
    a->SetResultValue(dialog.ResultValue());
    // This status is what later enables the reopen entry of the menu; stAddReqAcceptanceMouseMove
    // accepts no other.
    a->SetResultStatus(TAddReqResultStatus::arrsEnteredAfterAwaiting);
    // The inspection is finished before the reload, so that the header and rows are drawn from the
    // states it leaves behind. The whole room is loaded again, not just the table, because the
    // room's verdict may have changed too.
    if (TInspection *inspection = m_room->Inspection())
        inspection->FinishInspection(true);
    LoadSampleLevel(m_room);
    if (m_onChange)
        m_onChange();
}

// Called for hovering and for the context menu. The row is stored even when it cannot be reopened;
// the menu entry is disabled in that case, and the click handler checks the range again.
void TfrInspResInsta800Item::stAddReqAcceptanceMouseMove(int Row)
{
    TAdditionalRequirementInspectionList *list = m_room ? m_room->GetAddReqInspectionList() : nullptr;
    const bool can = list && Row >= 0 && Row < list->GetCount() &&
                     list->GetItems(Row)->GetResultStatus() == TAddReqResultStatus::arrsEnteredAfterAwaiting;
    miReopenAdditionalRequirementResult->setEnabled(can);
    m_reopenRow = Row;
}

// The room may have changed since the row was stored, so the range is tested anew and a row that
// no longer fits only disables the entry. Reopening changes the status alone; this method leaves
// the entered value in place.
void TfrInspResInsta800Item::miReopenAdditionalRequirementResultClick()
{
    TAdditionalRequirementInspectionList *list = m_room ? m_room->GetAddReqInspectionList() : nullptr;
    if (!list || m_reopenRow < 0 || m_reopenRow >= list->GetCount()) {
        miReopenAdditionalRequirementResult->setEnabled(false);
        return;
    }
    list->GetItems(m_reopenRow)->SetResultStatus(TAddReqResultStatus::arrsAwaiting);
    if (m_onChange)
        m_onChange();
    // Draws the rows from the new status, which brings back the awaiting symbol and the button for
    // entering a result.
    fillAddReq();
}

// Each edit goes into the room at once, so there is no separate save step for the comment here.
// Changes made while loading, or without a room, are not written.
void TfrInspResInsta800Item::meCommentChange()
{
    if (!m_loading && m_room)
        m_room->SetComment(meComment->toPlainText());
    updateCommentScrollBar();
}

void TfrInspResInsta800Item::updateCommentScrollBar()
{
    UpdateCommentScrollBar(meComment);
}

// Watches the memo and the result and acceptance labels. It reacts to events but consumes none
// itself: each goes on to the base class.
bool TfrInspResInsta800Item::eventFilter(QObject *Watched, QEvent *Event)
{
    if (!meComment) // events before the memo is made
        return QWidget::eventFilter(Watched, Event);
    // On losing the focus the scroll bar policy is decided for the text just typed; on gaining it
    // UpdateCommentScrollBar leaves the policy as it is.
    if (Watched == meComment && (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut))
        updateCommentScrollBar();
    else if (Event->type() == QEvent::MouseMove || Event->type() == QEvent::Enter) {
        // Only the result and acceptance labels carry this property, so events from the memo give
        // an invalid value and leave the remembered row alone.
        const QVariant row = Watched->property("addReqRow");
        if (row.isValid())
            stAddReqAcceptanceMouseMove(row.toInt());
        // Hovering brings the focus to this item so that the wheel scrolls the list, but never
        // takes it from a memo in which the user is typing.
        if (!meComment->hasFocus())
            setFocus();
    }
    return QWidget::eventFilter(Watched, Event);
}

} // namespace kv::quality
