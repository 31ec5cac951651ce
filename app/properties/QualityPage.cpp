/*
 * Shows a level's quality profile, hygienic room type and three ranked NIR profiles, and writes
 * the user's choices back to the level. The constructor connects the shared boxes and the ones it
 * creates to their handlers. Fill and FillMulti write only texts; a box gets its list when it
 * receives the focus, through eventFilter and the Enter methods. A change handler passes itself to
 * Note and touches the level only when Note answers Replay. Page fills and list fills run under
 * TBusy with flag 3. Two marks show that the room type departs from the basis model, and a
 * double-click on either takes over the model's type.
 */
#include "app/properties/QualityPage.h"

#include "app/properties/MultiSelection.h"

#include "app/components/values/GridBox.h"
#include "app/shell/StdFunctions.h"
#include "domain/levels/Levels.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/Translate.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace kv {

using components::TCustomGridBox;
using components::TGridBox;

namespace {
// One row for each rank, with the columns box, text edit and info edit. The row number is also the
// rank passed to GetNIRProfile and SetNIRProfile.
const char *const kNIRNames[3][3] = {{"gbNIRPrimary", "edNIRPrimaryTxt", "edNIRPrimaryInfo"},
                                     {"gbNIRSecondary", "edNIRSecondaryTxt", "edNIRSecondaryInfo"},
                                     {"gbNIRTertiary", "edNIRTertiaryTxt", "edNIRTertiaryInfo"}};
// Only marked for translation here; Fill translates them when it shows one in place of an empty
// info text.
const char *const kNIRInfoCaptions[3] = {KV_TR_NOOP("NIR Primary Profile"), KV_TR_NOOP("NIR Secondary Profile"), KV_TR_NOOP("NIR Tertiary Profile")};

QString idOf(TBaseObject *Object) { return Object ? Object->GetUserID() : QString(); }
QString textOf(TBaseObject *Object) { return Object ? Object->GetText() : QString(); }
// Null for a missing level, a level without a model and a model of another class, so callers need
// a single test.
TBasisModel *basisModelOf(TLevel *Level) { return Level ? dynamic_cast<TBasisModel *>(Level->GetBasisModel()) : nullptr; }

// The object's name in the box's name edit.

QLabel *differenceMark(QLabel *Mark)
{
    Mark->setText(QStringLiteral("(!)"));
    Mark->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    Mark->setToolTip(ResourceString("Difference attention !!\nThe chosen Hygienic roomtype differs from the basismodel setting.\n\n"
                                    "Double-click to get the settings from the basismodel."));
    // Stays hidden until Fill finds a difference.
    Mark->hide();
    return Mark;
}
} // namespace

TQualityPage::TQualityPage(IPageHost &Host, QWidget &Panel, QWidget &ServicePanel, const TShared &Shared)
    : TPagePresenter(Host, Panel), cbQualProfID(Shared.cbQualProfID), gbHygienicRoomType(Shared.gbHygienicRoomType),
      edQualProfTxt(Shared.edQualProfTxt), edHygienicRoomType(Shared.edHygienicRoomType), edHygienicLevel(Shared.edHygienicLevel)
{
    // Left of the time and cost block that the pages share.
    Make<QLabel>("PanelNIRHeader", 4, 212, 330, 20)->setText(ResourceString("NIR Hygiene Profiles and Room Status Info"));
    for (int rank = 0; rank < 3; ++rank) {
        // The tops are 234, 284 and 334. Each block takes 46 pixels, an edit of 22 and a second
        // one starting 24 below, which leaves a gap of 4 before the next.
        const int top = 234 + rank * 50;
        gbNIR[rank] = Make<TGridBox>(kNIRNames[rank][0], 4, top, 108, 22);
        // The tag counts from 1, while the rank everywhere else in this class counts from 0.
        gbNIR[rank]->setProperty("Tag", rank + 1);
        gbNIR[rank]->setMaxLength(12);
        edNIRTxt[rank] = Make<QLineEdit>(kNIRNames[rank][1], 115, top, 180, 22);
        edNIRInfo[rank] = Make<QLineEdit>(kNIRNames[rank][2], 4, top + 24, 330, 22);
        for (QLineEdit *edit : {edNIRTxt[rank], edNIRInfo[rank]})
            edit->setReadOnly(true);
        gbNIR[rank]->SetAssociatedEdit(edNIRTxt[rank]);
        gbNIR[rank]->OnEditText = KeyInfoEditText;
        // The rank is captured by value; the loop variable no longer exists when the handler runs.
        gbNIR[rank]->OnChange = [this, rank] { gbNIRChange(rank, gbNIR[rank]); };
        gbNIR[rank]->installEventFilter(this);
    }
    // The same mark twice, because the room type matters on this panel and on the service panel.
    // Fill shows or hides both together.
    Label55 = differenceMark(Make<QLabel>("Label55", 280, 121, 20, 18));
    lbHygienicRoomTypeOBS = differenceMark(Make<QLabel>("lbHygienicRoomTypeOBS", 298, 254, 20, 18, &ServicePanel));
    for (QLabel *mark : {Label55, lbHygienicRoomTypeOBS})
        mark->installEventFilter(this);

    // These two boxes come from Shared and were not made here; the assignments below replace any
    // handlers they had before.
    for (TGridBox *box : {cbQualProfID, gbHygienicRoomType}) {
        box->OnEditText = KeyInfoEditText;
        box->installEventFilter(this);
    }
    cbQualProfID->SetAssociatedEdit(edQualProfTxt);
    gbHygienicRoomType->SetAssociatedEdit(edHygienicRoomType);
    cbQualProfID->OnChange = [this] { cbQualProfIDChange(cbQualProfID); };
    gbHygienicRoomType->OnChange = [this] { gbHygienicRoomTypeChange(gbHygienicRoomType); };
}

// List is a plain function pointer, so only lambdas without captures can be passed. Without a
// current basis set the box keeps the list it has.
void TQualityPage::fillFromBasisSet(TCustomGridBox &Box, TBaseList *(*List)(TBasisSet &))
{
    if (TBasisSet *set = m_host.CurrentBasisSet()) {
        TBusy busy(m_host, 3);
        TStdFunctions::FillGridBox(Box, List(*set));
    }
}

void TQualityPage::cbQualProfIDEnter()
{
    fillFromBasisSet(*cbQualProfID, [](TBasisSet &Set) -> TBaseList * { return Set.GetQualityProfileList(); });
}

void TQualityPage::cbQualProfIDChange(QObject *Sender)
{
    // The lambda lets Note call this handler again with a sender of its choice. Only the Replay
    // step writes, and it writes to ReplayLevel, which need not be the level on display. With
    // nothing selected in the box, null is passed as the profile.
    if (Note(Sender, false, [this](QObject *S) { cbQualProfIDChange(S); }) == TStep::Replay)
        m_host.ReplayLevel()->GetServiceInfo()->SetQualityProfile(dynamic_cast<TQualityProfile *>(cbQualProfID->GetSelectedObject()));
}

void TQualityPage::gbHygienicRoomTypeEnter()
{
    TBusy busy(m_host, 3);
    // The room types come from the host itself, not from the basis set, so this list is filled
    // without asking for a set.
    TStdFunctions::FillGridBox(*gbHygienicRoomType, m_host.HygienicRoomTypes());
}

void TQualityPage::gbHygienicRoomTypeChange(QObject *Sender)
{
    if (Note(Sender, false, [this](QObject *S) { gbHygienicRoomTypeChange(S); }) != TStep::Replay)
        return;
    TLevel *level = m_host.ReplayLevel();
    level->SetHygienicRoomType(dynamic_cast<THygienicRoomType *>(gbHygienicRoomType->GetSelectedObject()));
    // Read back from the level after the write, so the edit shows what the level now holds and not
    // what the box offered.
    showHygienicLevel(level);
    // repaint() draws at once, where update() would wait for the event loop.
    edHygienicLevel->repaint();
}

void TQualityPage::showHygienicLevel(TLevel *Level)
{
    auto *type = Level ? dynamic_cast<THygienicRoomType *>(Level->GetHygienicRoomType()) : nullptr;
    // No type gives an empty text, which keeps it distinct from a type whose level is 0 and shows
    // "0".
    edHygienicLevel->setText(type ? QString::number(type->GetHygienicLevel()) : QString());
}

void TQualityPage::lbHygienicRoomTypeOBSDblClick()
{
    TBasisModel *model = basisModelOf(m_host.CurrentLevel());
    THygienicRoomType *type = model ? model->GetHygienicRoomType() : nullptr;
    // The list has to be filled before the choice: Fill sets only the text, so a box that has not
    // yet had the focus may not contain the type.
    gbHygienicRoomTypeEnter();
    if (type) {
        // When Choose returns false the change handler is called directly, so the double-click
        // still goes through Note.
        if (!Choose(*gbHygienicRoomType, type))
            gbHygienicRoomTypeChange(gbHygienicRoomType);
    } else {
        // Reached without a level, without a model, or with a model that has no room type.
        gbHygienicRoomType->clear();
    }
}

void TQualityPage::gbNIREnter(int Rank)
{
    fillFromBasisSet(*gbNIR[size_t(Rank)], [](TBasisSet &Set) -> TBaseList * { return Set.GetNIRHygieneProfileList(); });
}

void TQualityPage::gbNIRChange(int Rank, QObject *Sender)
{
    // The rank travels in the lambda, so a replay reaches the same slot: a change in gbNIR[1] is
    // written with SetNIRProfile(1).
    if (Note(Sender, false, [this, Rank](QObject *S) { gbNIRChange(Rank, S); }) == TStep::Replay)
        m_host.ReplayLevel()->SetNIRProfile(Rank, dynamic_cast<TNIRHygieneProfile *>(gbNIR[size_t(Rank)]->GetSelectedObject()));
}

// Shows one level; null empties the texts, puts the captions into the info edits and hides the
// marks.
void TQualityPage::Fill(TLevel *Level)
{
    TBusy busy(m_host, 3);
    TQualityProfile *profile = Level ? Level->GetServiceInfo()->GetQualityProfile() : nullptr;
    // The ID is asked of the service info and not taken from the profile object, unlike the other
    // boxes, which use idOf.
    cbQualProfID->setText(Level ? Level->GetServiceInfo()->QualityProfileID() : QString());
    edQualProfTxt->setText(textOf(profile));
    TBaseObject *type = Level ? Level->GetHygienicRoomType() : nullptr;
    gbHygienicRoomType->setText(idOf(type));
    edHygienicRoomType->setText(textOf(type));
    showHygienicLevel(Level);
    TBasisModel *model = basisModelOf(Level);
    // The info texts belong to the basis model, not to the level's own NIR profiles, and so can be
    // present when a rank has no profile.
    const QString infos[3] = {model ? model->GetNIRInfoTextPrimary() : QString(), model ? model->GetNIRInfoTextSecondary() : QString(),
                              model ? model->GetNIRInfoTextTertiary() : QString()};
    for (int rank = 0; rank < 3; ++rank) {
        TBaseObject *nir = Level ? Level->GetNIRProfile(rank) : nullptr;
        gbNIR[rank]->setText(idOf(nir));
        edNIRTxt[rank]->setText(textOf(nir));
        edNIRInfo[rank]->setText(infos[rank].isEmpty() ? ResourceString(kNIRInfoCaptions[rank]) : infos[rank]);
    }
    // Compared by ID, with unset as an empty one. Model H1 against a level without a type differs;
    // both unset do not. Without a model there is nothing to compare and the marks stay hidden.
    const bool differs = model && idOf(model->GetHygienicRoomType()) != idOf(type);
    Label55->setVisible(differs);
    lbHygienicRoomTypeOBS->setVisible(differs);
}

void TQualityPage::FillMulti(const std::vector<TLevel *> &Levels)
{
    TBusy busy(m_host, 3);
    // ID and text are combined apart, so equal texts can still show as common where the IDs
    // differ.
    QString profileID = kCombineTextStart, profileText = kCombineTextStart, typeID = kCombineTextStart,
            typeText = kCombineTextStart;
    for (TLevel *level : Levels) {
        CombineText(level->GetServiceInfo()->QualityProfileID(), profileID);
        CombineText(textOf(level->GetServiceInfo()->GetQualityProfile()), profileText);
        CombineText(idOf(level->GetHygienicRoomType()), typeID);
        CombineText(textOf(level->GetHygienicRoomType()), typeText);
    }
    cbQualProfID->setText(profileID);
    edQualProfTxt->setText(profileText);
    gbHygienicRoomType->setText(typeID);
    edHygienicRoomType->setText(typeText);
    for (int rank = 0; rank < 3; ++rank) {
        // Started afresh for each rank; otherwise the profiles of one rank would be compared with
        // those of the next.
        QString id = kCombineTextStart, text = kCombineTextStart;
        for (TLevel *level : Levels) {
            TBaseObject *nir = level->GetNIRProfile(rank);
            CombineText(idOf(nir), id);
            CombineText(textOf(nir), text);
        }
        gbNIR[rank]->setText(id);
        edNIRTxt[rank]->setText(text);
    }
}

bool TQualityPage::eventFilter(QObject *Watched, QEvent *Event)
{
    // Both marks share one handler, since they report the same difference.
    if (Event->type() == QEvent::MouseButtonDblClick && (Watched == Label55 || Watched == lbHygienicRoomTypeOBS))
        lbHygienicRoomTypeOBSDblClick();
    if (Event->type() != QEvent::FocusIn)
        return false;
    if (Watched == cbQualProfID)
        cbQualProfIDEnter();
    else if (Watched == gbHygienicRoomType)
        gbHygienicRoomTypeEnter();
    // Filling on each focus lets the list follow the basis set that is current at that moment.
    for (int rank = 0; rank < 3; ++rank)
        if (Watched == gbNIR[size_t(rank)])
            gbNIREnter(rank);
    // False on every path: the filter only listens, and the control still handles its own focus
    // and mouse events.
    return false;
}

} // namespace kv
