/*
 * Moves values between a level, its basis model and floor line, and the controls that show them.
 * Focus on a box fills its list; a change goes to Note, and where that answers Replay the handler
 * writes to the replay level. Busy level 3 is held while code fills controls, so that handlers can
 * tell this from a user's edit. One flag per method box and parameter says whether the control
 * speaks for the level, and the Feed methods use it to choose between the control and the stored
 * value.
 */
#include "app/properties/BasisModelPage.h"

#include "app/calc/UCalcElements.h"
#include "app/calc/UCalcRoom.h"
#include "app/components/values/GridBox.h"
#include "app/components/values/NumEdit.h"
#include "app/masterdata/FraPgmCode.h"
#include "app/properties/AreaPage.h"
#include "app/properties/KeyInfoPage.h"
#include "app/properties/QualityPage.h"
#include "app/properties/ServiceLevelPage.h"
#include "app/shell/Messages.h"
#include "app/shell/StdFunctions.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/Levels.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/users/Users.h"
#include "utilities/FnpNumericEdit.h"
#include "platform/rtl/Translate.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace kv {

using components::TGridBox;
using M = TModelFloorType;

namespace {

// The method boxes in slot order with their places: column (0 normal, 1 thorough, 2 trim, 3 and 4
// the other methods) and row.
struct TMethodBox {
    const char *Name;
    M Slot;
};
// The order is fixed by the index arithmetic in the constructor and in EnableFloorMethods: six
// entries per period, in pairs of normal, thorough and trim, then three pairs of other methods. An
// entry moved here changes its place on the panel and the period it is enabled with.
constexpr TMethodBox kMethodBoxes[TBasisModelPage::MethodCount] = {
    {"cbNormalMethod1P1", M::mftNormalMet1P1},     {"cbNormalMethod2P1", M::mftNormalMet2P1},
    {"cbThoroughMethod1P1", M::mftThoroughMet1P1}, {"cbThoroughMethod2P1", M::mftThoroughMet2P1},
    {"cbTrimMethod1P1", M::mftTrimMet1P1},         {"cbTrimMethod2P1", M::mftTrimMet2P1},
    {"cbNormalMethod1P2", M::mftNormalMet1P2},     {"cbNormalMethod2P2", M::mftNormalMet2P2},
    {"cbThoroughMethod1P2", M::mftThoroughMet1P2}, {"cbThoroughMethod2P2", M::mftThoroughMet2P2},
    {"cbTrimMethod1P2", M::mftTrimMet1P2},         {"cbTrimMethod2P2", M::mftTrimMet2P2},
    {"cbNormalMethod1P3", M::mftNormalMet1P3},     {"cbNormalMethod2P3", M::mftNormalMet2P3},
    {"cbThoroughMethod1P3", M::mftThoroughMet1P3}, {"cbThoroughMethod2P3", M::mftThoroughMet2P3},
    {"cbTrimMethod1P3", M::mftTrimMet1P3},         {"cbTrimMethod2P3", M::mftTrimMet2P3},
    {"cbPeriodic1Method1", M::mftPeriodic1Met1},   {"cbPeriodic1Method2", M::mftPeriodic1Met2},
    {"cbPeriodic2Method1", M::mftPeriodic2Met1},   {"cbPeriodic2Method2", M::mftPeriodic2Met2},
    {"cbSpringMethod1", M::mftSpringMet1},         {"cbSpringMethod2", M::mftSpringMet2},
};

// Null gives an empty string, so a missing object clears the control it is shown in.
QString idOf(const TBaseObject *Object) { return Object ? Object->GetUserID() : QString(); }
QString textOf(const TBaseObject *Object) { return Object ? Object->GetText() : QString(); }

// The selected object of a box, none when the box is empty.
TBaseObject *chosen(const components::TCustomGridBox &Box)
{
    // Empty text counts as no choice even if the box still has a selected object. An object of
    // another type also gives null.
    return Box.text().isEmpty() ? nullptr : dynamic_cast<TBaseObject *>(Box.GetSelectedObject());
}

TFloorObject *floorOf(TFloorRelation *Relation) { return Relation ? dynamic_cast<TFloorObject *>(Relation->GetRelation()) : nullptr; }

} // namespace

TBasisModelPage::TBasisModelPage(IPageHost &Host, QWidget &ParameterPanel, QWidget &FloorPanel, const TShared &Shared,
                                 const TPages &Pages)
    : TPagePresenter(Host, ParameterPanel), cbBasisModel(Shared.cbBasisModel), cbFloor(Shared.cbFloor),
      edBasisModelText(Shared.edBasisModelText), edFloorTypeTxt(Shared.edFloorTypeTxt), m_pages(Pages)
{
    // Two columns of ten, left of the time and cost block the pages share.
    for (int n = 0; n < ParameterCount; ++n) {
        // Index 13 lands in the second column, fourth row: left 170, top 92 + 3 * 24 = 164.
        const int left = n < 10 ? 4 : 170, top = 92 + (n % 10) * 24;
        // Object names count from 1 while the arrays count from 0, so index 13 is "fnParam14".
        const QByteArray i = QByteArray::number(n + 1);
        fnParam[n] = Make<TFnpNumericEdit>(("fnParam" + i).constData(), left, top, 60, 22);
        fnParam[n]->SetDecimals(2);
        fnParam[n]->SetMinValue(0);
        fnParam[n]->SetMaxValue(1000000.0);
        fnParam[n]->SetValue(1.0);
        eParamTxt[n] = Make<QLineEdit>(("eParam" + i + "Txt").constData(), left + 62, top, 100, 22);
        eParamTxt[n]->setReadOnly(true);
        lbParamMultiCount[n] = Make<QLabel>(("lbParam" + i + "MultiCount").constData(), left + 40, top + 2, 18, 18);
        lbParamMultiCount[n]->hide();
        // Connected last, so that setting the range and the start value above does not reach the
        // handler. The handler counts parameters from 1, hence n + 1.
        connect(fnParam[n], &TFnpNumericEdit::OnValidChange, this, [this, n] { fnParamValidChange(n + 1, fnParam[size_t(n)]); });
    }

    // Each period: a header, then normal, thorough and trim in three columns of two rows.
    QWidget &floor = FloorPanel;
    const auto label = [&](const char *Name, int Left, int Top, int Width, const char *Caption) {
        auto *l = Make<QLabel>(Name, Left, Top, Width, 18, &floor);
        l->setText(ResourceString(Caption));
        return l;
    };
    label("lbNormalMet", 60, 92, 86, KV_TR_NOOP("Normal met."));
    label("lbThoroughMet", 150, 92, 86, KV_TR_NOOP("Thorough met."));
    label("lbTrimMet", 240, 92, 86, KV_TR_NOOP("Trim met."));
    const char *const headers[3] = {"pnPeriod1_1", "pnPeriod2_1", "pnPeriod3_1"};
    const char *const periodCaptions[3] = {KV_TR_NOOP("Period 1"), KV_TR_NOOP("Period 2"), KV_TR_NOOP("Period 3")};
    // The headers stand at 112, 168 and 224. The step of 56 holds two box rows of 24 and a gap of
    // 8, and has to match the step used for the boxes below.
    for (int p = 0; p < 3; ++p)
        pnPeriodHeader[size_t(p)] = label(headers[p], 4, 112 + p * 56, 54, periodCaptions[p]);
    label("lbOtherMet", 4, 280, 100, KV_TR_NOOP("Other met."));
    const char *const others[3] = {KV_TR_NOOP("Periodic 1 met."), KV_TR_NOOP("Periodic 2 met."), KV_TR_NOOP("Spring clean m.")};
    const char *const otherNames[3] = {"lbPeriodic1Met", "lbPeriodic2Met", "lbSpringMet"};
    for (int o = 0; o < 3; ++o)
        label(otherNames[o], 4, 300 + o * 26, 100, others[o]);
    for (int s = 0; s < MethodCount; ++s) {
        int left = 0, top = 0;
        if (s < 18) {
            // Index 9 is "cbThoroughMethod2P2": period 1, kind 1, row 1, which gives left 60 + 90
            // = 150 and top 112 + 56 + 24 = 192.
            const int period = s / 6, kind = (s % 6) / 2, row = s % 2;
            left = 60 + kind * 90;
            top = 112 + period * 56 + row * 24;
        } else {
            // Index 21 is "cbPeriodic2Method2": other 1, method 1, which gives left 200 and top
            // 326, level with its label.
            const int other = (s - 18) / 2, method = (s - 18) % 2;
            left = 110 + method * 90;
            top = 300 + other * 26;
        }
        TGridBox *box = Make<TGridBox>(kMethodBoxes[s].Name, left, top, 86, 22, &floor);
        // slotOf reads the slot back from here. Without the property it would get 0 for the box,
        // whichever slot it stands for.
        box->setProperty("Tag", int(kMethodBoxes[s].Slot));
        // The handler gets the box itself as Sender, and finds both its flag and its slot from
        // that.
        box->OnChange = [this, box] { cbMethodChange(box); };
        box->installEventFilter(this);
        cbMethod[size_t(s)] = box;
    }

    cbBasisModel->SetAssociatedEdit(edBasisModelText);
    cbBasisModel->OnEditText = KeyInfoEditText;
    cbBasisModel->OnChange = [this] { cbBasisModelChange(cbBasisModel); };
    cbFloor->SetAssociatedEdit(edFloorTypeTxt);
    cbFloor->OnEditText = KeyInfoEditText;
    cbFloor->OnChange = [this] { cbFloorChange(cbFloor); };
    // The two shared boxes also fill their lists on focus, through the same eventFilter.
    for (TGridBox *box : {cbBasisModel, cbFloor})
        box->installEventFilter(this);
}

// ---- basis model ------------------------------------------------------------------------------

void TBasisModelPage::cbBasisModelEnter()
{
    TCustomer *customer = m_host.CurrentCustomer();
    TBasisSet *set = customer ? m_host.CurrentBasisSet() : nullptr;
    // An open list is left alone, so that the items are not replaced while one is being picked.
    // Without a customer the basis set is not asked for and the list stays as it is.
    if (!set || cbBasisModel->DroppedDown())
        return;
    TBusy busy(m_host, 3);
    TStdFunctions::FillBasisModelGridBox(*cbBasisModel, set->GetBasisModelList(), m_host.GetNewLevelType());
}

// A user's pick first loads the model's defaults into the other pages and only then goes to Note,
// so the controls already hold them when the change is taken up.
void TBasisModelPage::cbBasisModelChange(QObject *Sender)
{
    auto *model = dynamic_cast<TBasisModel *>(chosen(*cbBasisModel));
    // Fill also sets this box, with level 3 held. Loading defaults then would overwrite the values
    // of the level being shown.
    if (!m_host.IsBusy(3) && Sender == cbBasisModel) {
        ShowBasisModelDefaults(model);
        ShowBasisModelParameterTexts(model);
        BasisModelChosen = true;
    }
    m_pages.KeyInfo.RefreshCalcMarks(model, m_host.CurrentLevel());
    // In a replay an empty box passes null, so the level is given no model.
    if (Note(Sender, true, [this](QObject *S) { cbBasisModelChange(S); }) == TStep::Replay)
        m_host.ReplayLevel()->SetNewBasisModel(model);
    if (!m_host.IsBusy(3))
        m_host.SetEditModeButtons();
}

QString TBasisModelPage::GetModelFloorMethodID(TBasisModel *Model, TModelFloorType Slot)
{
    TFloorRelation *relation = Model ? Model->GetFloorRelation() : nullptr;
    return relation ? idOf(relation->GetTheMethod(Slot)) : QString();
}

// Copies the model's values into the controls, each group only if its setting is on. No model
// changes nothing. A missing part of the model, such as its service info, gives empty texts, so
// nothing of the model chosen before stays in those boxes.
void TBasisModelPage::ShowBasisModelDefaults(TBasisModel *Model)
{
    if (!Model)
        return;
    // Keeps the change handlers from taking the values set below for edits by the user.
    TBusy busy(m_host, 3);
    const TTemporaryBehaviours &set = TUserList::GetTemporaryBehaviours();
    // This setting governs the whole method: with it off, the single settings below have no
    // effect.
    if (!set.SetDataOnLevelFromBasisModel)
        return;
    if (set.SetParameterValues) {
        TParameterInfo *values = Model->GetParameterInfo();
        for (int n = 0; n < ParameterCount; ++n)
            fnParam[size_t(n)]->SetValue(values ? values->GetParameterValue(n + 1) : 1.0);
    }
    if (set.SetName)
        m_pages.KeyInfo.edName->setText(Model->GetText());
    if (set.SetShortName)
        m_pages.KeyInfo.edShortName->setText(Model->GetShortName());
    TLevel *level = m_host.IsAddingLevel() ? nullptr : m_host.CurrentLevel();
    // A level that already has a floor line keeps its floor, methods and measures when another
    // model is chosen. They are filled in only for a level being added, for no level, or for one
    // without a floor line.
    const bool fresh = !level || !level->GetFloorRelation();
    if (fresh) {
        cbFloor->clear();
        if (TFloorRelation *relation = Model->GetFloorRelation()) {
            // The furnishing level is limited to 1 to 9: a model's 0 is shown as 1, and a 12 as 9.
            // It is taken only from a model that has a floor line.
            if (set.SetFurnishLevel)
                m_pages.Areas.seFurnishLevel->setValue(std::clamp<int>(Model->GetFurnishLevel(), 1, 9));
            if (set.SetFloorTypeAndMethods) {
                TBaseObject *floor = relation->GetRelation();
                // The order matters here: the floor list has to be filled before the ID is matched
                // with it, and the floor has to be selected before the loop below, because
                // cbMethodEnter takes each method list from the selected floor.
                cbFloorEnter();
                cbFloor->setText(idOf(floor));
                cbFloor->UpdateItemIndexFromText();
                edFloorTypeTxt->setText(textOf(floor));
                for (TGridBox *box : cbMethod) {
                    cbMethodEnter(*box);
                    box->setText(GetModelFloorMethodID(Model, slotOf(box)));
                    box->UpdateItemIndexFromText();
                }
            }
        }
        // Measures only for a level whose measures no drawing gives.
        if (!level || level->GetDrawingDataExist() == TDataExistState::deFalse) {
            TAreaPage &areas = m_pages.Areas;
            // The model has a single area, which goes into the gross and both net edits: 20 gives
            // 20 in all three. The difference is refreshed after them, when the new figures are in
            // place.
            areas.neAreaBrutto->SetValue(Model->GetArea());
            areas.neAreaNetto->SetValue(Model->GetArea());
            areas.neAreaNettox->SetValue(Model->GetArea());
            areas.neCircumference->SetValue(Model->GetCircumference());
            areas.neHeight->SetValue(Model->GetHeight());
            areas.RefreshAreaDifference();
        }
    }
    TServiceInfo *service = Model->GetServiceInfo();
    TServiceLevelPage &serviceLevel = m_pages.ServiceLevel;
    if (set.SetServiceProfileID) {
        TServiceProfile *profile = service ? service->GetServiceProfile() : nullptr;
        serviceLevel.cbServProfID->setText(idOf(profile));
        serviceLevel.edServProfTxt->setText(textOf(profile));
    }
    if (set.SetFrequencyProfiles)
        for (int k = 0; k < TServiceLevelPage::KindCount; ++k) {
            TFreqProfile *freq = service ? service->GetFreqProfile(TServiceLevelPage::KindType(k)) : nullptr;
            serviceLevel.cbFreqID[size_t(k)]->setText(idOf(freq));
            serviceLevel.edFreqName[size_t(k)]->setText(textOf(freq));
        }
    if (set.SetProgramCodes) {
        TProgramInfo *program = Model->GetProgramInfo();
        const QString pgm[3] = {program ? program->GetPgmP1() : QString(), program ? program->GetPgmP2() : QString(),
                                program ? program->GetPgmP3() : QString()};
        const QString alt[3] = {program ? program->GetAltPgmP1() : QString(), program ? program->GetAltPgmP2() : QString(),
                                program ? program->GetAltPgmP3() : QString()};
        const TPeriodType periods[3] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
        for (int p = 0; p < 3; ++p) {
            serviceLevel.KeyInfo_Pgm[size_t(p)]->setText(pgm[p]);
            serviceLevel.KeyInfo_AltPgm[size_t(p)]->setText(alt[p]);
            if (program)
                serviceLevel.FrPgmCode[size_t(p)]->SetCodes(program->GetDays(periods[p]), program->GetThoFlo(periods[p]),
                                                           program->GetThoInv(periods[p]));
        }
    }
    TQualityPage &quality = m_pages.Quality;
    if (set.SetQualityProfile) {
        TQualityProfile *profile = service ? service->GetQualityProfile() : nullptr;
        quality.cbQualProfID->setText(idOf(profile));
        quality.edQualProfTxt->setText(textOf(profile));
    }
    if (set.SetHygienicRoomType) {
        THygienicRoomType *type = Model->GetHygienicRoomType();
        quality.gbHygienicRoomType->setText(idOf(type));
        quality.edHygienicRoomType->setText(textOf(type));
        // A hygienic level of 0 is shown as "0"; only a missing type leaves the text empty.
        quality.edHygienicLevel->setText(type ? QString::number(type->GetHygienicLevel()) : QString());
    }
    if (set.SetNIRHygieneProfiles)
        for (int rank = 0; rank < 3; ++rank) {
            TNIRHygieneProfile *nir = Model->GetNIRProfile(rank);
            quality.gbNIR[size_t(rank)]->setText(idOf(nir));
            quality.edNIRTxt[size_t(rank)]->setText(textOf(nir));
        }
}

void TBasisModelPage::ShowBasisModelParameterTexts(TBasisModel *Model)
{
    TQualityPage &quality = m_pages.Quality;
    // Without a model only the parameter names are cleared; the NIR texts keep what they show.
    if (!Model) {
        for (QLineEdit *text : eParamTxt)
            text->clear();
        return;
    }
    showParameterNames(Model);
    // A negative OID stands for the empty model. Its names are the placeholder by now, and the NIR
    // texts are not touched.
    if (Model->GetOID() < 0)
        return;
    quality.edNIRInfo[0]->setText(Model->GetNIRInfoTextPrimary());
    quality.edNIRInfo[1]->setText(Model->GetNIRInfoTextSecondary());
    quality.edNIRInfo[2]->setText(Model->GetNIRInfoTextTertiary());
}

void TBasisModelPage::showParameterNames(TBasisModel *Model)
{
    // A model that has an OID of 0 or more but no text info gets the placeholder too. Only a null
    // model leaves the names empty.
    TParameterTextInfo *texts = Model && Model->GetOID() >= 0 ? Model->GetParameterTextInfo() : nullptr;
    for (int n = 0; n < ParameterCount; ++n)
        eParamTxt[size_t(n)]->setText(texts ? texts->GetParameterText(n + 1)
                                            : Model ? TMessages::GetNoObjectSetText() : QString());
}

// N has to be 1 to 20, since it indexes the arrays as N - 1: parameter 14 is fnParam[13].
void TBasisModelPage::fnParamValidChange(int N, QObject *Sender)
{
    // Before recording, which previews at once.
    if (!m_host.IsBusy(0) && !m_host.IsBusy(3) && !m_host.ReplayControl())
        m_paramShown[size_t(N - 1)] = true;
    if (Note(Sender, true, [this, N](QObject *S) { fnParamValidChange(N, S); }) == TStep::Replay)
        m_host.ReplayLevel()->GetParameterInfo()->SetParameterValue(N, fnParam[size_t(N - 1)]->Value());
}

// ---- floor and methods ------------------------------------------------------------------------

void TBasisModelPage::cbFloorEnter()
{
    if (cbFloor->DroppedDown())
        return;
    TBasisSet *set = m_host.CurrentBasisSet();
    TObjectBaseSet *floors = set ? set->GetFloObjectSet() : nullptr;
    TBusy busy(m_host, 3);
    // Without a floor set the list is emptied, so floors of a set used before cannot be picked.
    if (floors)
        TStdFunctions::FillGridBox(*cbFloor, floors->GetObjectList());
    else
        cbFloor->Items().Clear();
}

void TBasisModelPage::cbFloorChange(QObject *Sender)
{
    auto *floor = dynamic_cast<TFloorObject *>(chosen(*cbFloor));
    // Runs before Note, so that the method boxes already show the new floor's methods when the
    // change is taken up. Whether the user made the change is checked inside.
    if (Sender == cbFloor)
        ApplyFloorDefaults(floor);
    if (Note(Sender, true, [this](QObject *S) { cbFloorChange(S); }) == TStep::Replay)
        m_host.ReplayLevel()->SetNewFloor(floor);
}

void TBasisModelPage::ApplyFloorDefaults(TFloorObject *Floor)
{
    // The check has to come before the TBusy below, which raises the very level it asks about.
    if (m_host.IsBusy(3))
        return;
    // With level 3 held, the cbMethodChange calls made for each box set no flags, so the whole
    // array is set afterwards. That includes boxes left empty because the floor has no method for
    // them: their rows then go from the preview.
    TBusy busy(m_host, 3);
    ShowFloorObjectMethods(Floor);
    // The chosen floor's methods are the edit now.
    m_methodShown.fill(true);
}

void TBasisModelPage::cbMethodEnter(TGridBox &Box)
{
    // The floor list is refilled first, so that the floor is looked up among the current floors.
    cbFloorEnter();
    auto *floor = dynamic_cast<TFloorObject *>(chosen(*cbFloor));
    TBusy busy(m_host, 3);
    if (floor)
        TStdFunctions::FillMethodGridBox(Box, floor->GetObjectMethodList());
    else if (!Box.DroppedDown())
        Box.Items().Clear();
}

void TBasisModelPage::cbMethodChange(QObject *Sender)
{
    // Only an edit by the user marks the box as changed. Filling by code and replays go past this,
    // otherwise a box could count as changed though nobody touched it.
    if (!m_host.IsBusy(0) && !m_host.IsBusy(3) && !m_host.ReplayControl())
        for (std::size_t s = 0; s < cbMethod.size(); ++s)
            if (cbMethod[s] == Sender)
                m_methodShown[s] = true;
    if (Note(Sender, true, [this](QObject *S) { cbMethodChange(S); }) == TStep::Replay) {
        TLevel *level = m_host.ReplayLevel();
        // In a replay the box meant is the replay control; Sender serves only when there is none.
        auto *box = dynamic_cast<TGridBox *>(m_host.ReplayControl() ? m_host.ReplayControl() : Sender);
        TFloorRelation *relation = level->GetFloorRelation();
        // A level without a floor line has nowhere to keep a method, so nothing is written.
        if (relation && box) {
            const TModelFloorType slot = slotOf(box);
            TFloorObject *floor = floorOf(relation);
            auto *picked = dynamic_cast<TObjectMethod *>(chosen(*box));
            // An ID typed without picking an item counts as well, with the blanks around it cut
            // off.
            const QString id = picked ? picked->GetUserID() : box->text().trimmed();
            // The ID is looked up in the floor of the replayed level, not in the floor box. An ID
            // that floor does not have finds nothing, and the slot's method is then deleted, just
            // as for an emptied box.
            TObjectMethod *own = floor && !id.isEmpty() ? floor->GetObjectMethodList()->FindItem(id) : nullptr;
            if (own && own->GetMethod())
                relation->GetFloorRelationList()->Add(own->GetMethod(), slot);
            else
                relation->GetFloorRelationList()->DeleteMethod(slot);
        }
    }
    // Done for fills by code too, so the tip follows the box; without a selected method it is
    // empty.
    if (auto *box = dynamic_cast<TGridBox *>(Sender))
        box->setToolTip(textOf(chosen(*box)));
}

void TBasisModelPage::ShowFloorRelationMethods(TFloorRelation *Relation)
{
    if (!Relation)
        return ClearMethodBoxes();
    EnterMethodBoxes();
    for (TGridBox *box : cbMethod)
        SetMethodBox(Relation->GetTheMethod(slotOf(box)), *box);
}

// Shows the methods the floor itself gives for the slots, where ShowFloorRelationMethods shows
// those kept in a level's floor line.
void TBasisModelPage::ShowFloorObjectMethods(TFloorObject *Floor)
{
    if (!Floor)
        return ClearMethodBoxes();
    EnterMethodBoxes();
    for (TGridBox *box : cbMethod) {
        TObjectMethod *method = Floor->GetMethodByType(slotOf(box));
        SetMethodBox(method, *box);
    }
}

void TBasisModelPage::SetMethodBox(TBaseObject *Method, TGridBox &Box)
{
    // The list comes first, then the text, then the index matched from the text. With the old list
    // the ID could miss its item.
    cbMethodEnter(Box);
    Box.setText(idOf(Method));
    Box.UpdateItemIndexFromText();
    // Called directly, so that the tool tip is refreshed whether or not the steps above report a
    // change. Callers hold busy level 3; without it the box could be marked as edited by the user.
    cbMethodChange(&Box);
}

void TBasisModelPage::EnterMethodBoxes()
{
    for (TGridBox *box : cbMethod)
        cbMethodEnter(*box);
}

void TBasisModelPage::ClearMethodBoxes()
{
    // Going through SetMethodBox clears the tool tips along with the texts.
    for (TGridBox *box : cbMethod)
        SetMethodBox(nullptr, *box);
}

void TBasisModelPage::EnableFloorMethods(int Period)
{
    const bool on = m_host.CurrentCustomer() != nullptr;
    // Period 2 covers indexes 6 to 11. The periodic and spring boxes, 18 to 23, belong to no
    // period and are not changed here.
    for (int s = (Period - 1) * 6; s < Period * 6; ++s)
        cbMethod[size_t(s)]->setEnabled(on);
    pnPeriodHeader[size_t(Period - 1)]->setEnabled(on);
}

TModelFloorType TBasisModelPage::slotOf(const QObject *Box) const { return TModelFloorType(Box->property("Tag").toInt()); }

// ---- showing a level --------------------------------------------------------------------------

void TBasisModelPage::Fill(TLevel *Level)
{
    // Held to the end, so that setting the controls neither loads a model's defaults nor counts as
    // an edit.
    TBusy busy(m_host, 3);
    BasisModelChosen = false;
    auto *model = Level ? dynamic_cast<TBasisModel *>(Level->GetBasisModel()) : nullptr;
    cbBasisModel->setText(idOf(model));
    cbBasisModel->UpdateItemIndexFromText();
    edBasisModelText->setText(textOf(model));
    // The NIR information of a shown level is the quality page's.
    showParameterNames(model);
    TParameterInfo *values = Level ? Level->GetParameterInfo() : nullptr;
    for (int n = 0; n < ParameterCount; ++n)
        fnParam[size_t(n)]->SetValue(values ? values->GetParameterValue(n + 1) : 1.0);
    TFloorRelation *relation = Level ? Level->GetFloorRelation() : nullptr;
    TBaseObject *floor = relation ? relation->GetRelation() : nullptr;
    // The floor goes in before the methods, whose lists depend on it.
    cbFloor->setText(idOf(floor));
    cbFloor->UpdateItemIndexFromText();
    edFloorTypeTxt->setText(textOf(floor));
    ShowFloorRelationMethods(relation);
    for (int p = 1; p <= 3; ++p)
        EnableFloorMethods(p);
    // From here the controls show this very level, so the preview may read them directly.
    m_methodShown.fill(true);
    m_paramShown.fill(true);
}

void TBasisModelPage::FillMulti()
{
    // Has to follow Fill, which sets all these flags. With them cleared, the Feed methods use the
    // current level's stored values until a control is edited.
    m_methodShown.fill(false);
    m_paramShown.fill(false);
}

void TBasisModelPage::FeedFloorMethods(calc::TCalcRoom &Preview, TLevel *Current) const
{
    // A level being added has no stored floor line to fall back on, so its boxes all count as
    // shown.
    TFloorRelation *relation = Current && !m_host.IsAddingLevel() ? Current->GetFloorRelation() : nullptr;
    calc::TCalcElements &rows = Preview.GetElements();
    for (std::size_t s = 0; s < cbMethod.size(); ++s) {
        const TModelFloorType slot = slotOf(cbMethod[s]);
        const bool shown = m_methodShown[s] || m_host.IsAddingLevel();
        // If the box reads "A" unmarked while the level's line has "B", the text is "B" and the
        // row already loaded for "B" stays. Once the user edits the box, its own text counts.
        const QString text = shown ? cbMethod[s]->text().trimmed() : relation ? idOf(relation->GetTheMethod(slot)) : QString();
        // An unchanged slot keeps its row as the level loaded it (with the line's own frequency).
        if (!rows.ModelFloorIDChanged(slot, text))
            continue;
        // The old row goes even if the new text is empty, which is how an emptied box takes its
        // method out of the preview.
        rows.DeleteModelFloorRow(slot);
        if (!text.isEmpty())
            rows.AddFloorMethod(slot, text, Preview.OwnRowKind());
    }
}

void TBasisModelPage::FeedParameters(calc::TCalcRoom &Preview, TLevel *Current) const
{
    TParameterInfo *stored = Current && !m_host.IsAddingLevel() ? Current->GetParameterInfo() : nullptr;
    using TSetter = void (calc::TCalcModel::*)(double);
    // The position decides the parameter: index 4 calls SetParam5Value. The order must stay in
    // step with fnParam.
    static constexpr TSetter setters[ParameterCount] = {
        &calc::TCalcModel::SetParam1Value,  &calc::TCalcModel::SetParam2Value,  &calc::TCalcModel::SetParam3Value,
        &calc::TCalcModel::SetParam4Value,  &calc::TCalcModel::SetParam5Value,  &calc::TCalcModel::SetParam6Value,
        &calc::TCalcModel::SetParam7Value,  &calc::TCalcModel::SetParam8Value,  &calc::TCalcModel::SetParam9Value,
        &calc::TCalcModel::SetParam10Value, &calc::TCalcModel::SetParam11Value, &calc::TCalcModel::SetParam12Value,
        &calc::TCalcModel::SetParam13Value, &calc::TCalcModel::SetParam14Value, &calc::TCalcModel::SetParam15Value,
        &calc::TCalcModel::SetParam16Value, &calc::TCalcModel::SetParam17Value, &calc::TCalcModel::SetParam18Value,
        &calc::TCalcModel::SetParam19Value, &calc::TCalcModel::SetParam20Value};
    for (int n = 0; n < ParameterCount; ++n) {
        const bool shown = m_paramShown[size_t(n)] || m_host.IsAddingLevel();
        // With neither a marked edit nor stored parameters, the preview keeps the value it has.
        if (!shown && !stored)
            continue;
        // The stored parameters cannot be null here, since the check above has skipped that case.
        const double value = shown ? fnParam[size_t(n)]->Value() : stored->GetParameterValue(n + 1);
        (Preview.*setters[n])(value);
    }
}

// Fills a box's list when it gets the focus, so that it fits the basis set and floor selected by
// then.
bool TBasisModelPage::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::FocusIn)
        return false;
    if (Watched == cbBasisModel)
        cbBasisModelEnter();
    else if (Watched == cbFloor)
        cbFloorEnter();
    else if (auto *box = dynamic_cast<TGridBox *>(Watched))
        cbMethodEnter(*box);
    // False lets the event go on to the box; true would keep the focus event from it.
    return false;
}

} // namespace kv
