#include "app/masterdata/FrmServiceProfile.h"

#include "app/components/values/GridBox.h"
#include "app/masterdata/FraPgmCode.h"
#include "app/masterdata/FrmBasisModel.h"
#include "app/masterdata/FrmFreqList.h"
#include "app/masterdata/FrmProgramCodes.h"
#include "app/masterdata/LinkRefEdit.h"
#include "app/shell/Messages.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/PDInterface.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/Translate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include <utility>

namespace kv {

namespace {

constexpr TPgmType kPgmTypes[3] = {TPgmType::ptP1, TPgmType::ptP2, TPgmType::ptP3};
constexpr TPgmType kAltTypes[3] = {TPgmType::ptAltP1, TPgmType::ptAltP2, TPgmType::ptAltP3};

TProgramCodeList *programCodes()
{
    return dynamic_cast<TProgramCodeList *>(TPDList::GetInstance()->GetProgramCodeList());
}

} // namespace

const std::array<TObjectType, 7> TServiceProfileForm::FreqKinds{TObjectType::otInventory, TObjectType::otFloor,
                                                                TObjectType::otWall,      TObjectType::otCeiling,
                                                                TObjectType::otSuppTime,  TObjectType::otWindow,
                                                                TObjectType::otOutdoor};

TServiceProfileForm::TServiceProfileForm(QWidget *Owner, TBasisSet *BasisSet, TServiceProfile *Profile, TFormMode Mode)
    : QDialog(Owner), m_basisSet(BasisSet), m_mode(Mode)
{
    setObjectName(QStringLiteral("ServiceProfileForm"));
    setWindowTitle(ResourceString("Service Profile"));
    auto *grid = new QGridLayout(this);
    const auto edit = [this](const char *Name, int MaxLength, bool Upper) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(Name));
        e->setMaxLength(MaxLength);
        if (Upper)
            connect(e, &QLineEdit::textChanged, e, [e] {
                if (e->text() != e->text().toUpper())
                    e->setText(e->text().toUpper());
            });
        return e;
    };
    edID = edit("edID", 12, true);
    edName = edit("edName", 50, false);
    grid->addWidget(new QLabel(ResourceString("ID"), this), 0, 0);
    grid->addWidget(edID, 0, 1);
    grid->addWidget(new QLabel(ResourceString("Name"), this), 1, 0);
    grid->addWidget(edName, 1, 1, 1, 3);
    grid->addWidget(new QLabel(ResourceString("Quality profile connection"), this), 2, 0, 1, 2);
    cbQualityID = new components::TGridBox(this);
    cbQualityID->setObjectName(QStringLiteral("cbQualityID"));
    cbQualityID->SetDropDownRows(20);
    edQualityTXT = edit("edQualityTXT", 100, false);
    edQualityTXT->setReadOnly(true);
    grid->addWidget(new QLabel(ResourceString("Quality profile"), this), 3, 0);
    grid->addWidget(cbQualityID, 3, 1);
    grid->addWidget(edQualityTXT, 3, 2, 1, 2);

    grid->addWidget(new QLabel(ResourceString("Frequency Model Connection"), this), 4, 0, 1, 2);
    const char *kinds[] = {KV_TR_NOOP("Inventory"), "Floor_x", KV_TR_NOOP("Wall"), KV_TR_NOOP("Ceiling"),
                           KV_TR_NOOP("Suppl. time"), KV_TR_NOOP("Window"), KV_TR_NOOP("Outdoor")};
    const char *boxes[] = {"cbInvID", "cbFloID", "cbWalID", "cbCeiID", "cbSupID", "cbWinID", "cbOutID"};
    const char *names[] = {"SP_Inv_Name", "SP_Flo_Name", "SP_Wal_Name", "SP_Cei_Name", "SP_Sup_Name", "SP_Win_Name", "SP_Out_Name"};
    for (int k = 0; k < 7; ++k) {
        auto *box = new components::TGridBox(this);
        box->setObjectName(QLatin1String(boxes[k]));
        box->SetDropDownRows(20);
        cbFreqID[std::size_t(k)] = box;
        edFreqName[std::size_t(k)] = edit(names[k], 100, false);
        edFreqName[std::size_t(k)]->setReadOnly(true);
        grid->addWidget(new QLabel(ResourceString(kinds[k]), this), 5 + k, 0);
        grid->addWidget(box, 5 + k, 1);
        grid->addWidget(edFreqName[std::size_t(k)], 5 + k, 2, 1, 2);
        box->OnChange = [this] { RefreshNames(); };
        box->installEventFilter(this);
    }
    // The outdoor profile is shown and stored, never changed here.
    cbFreqID[6]->setEnabled(false);
    cbQualityID->OnChange = [this] { RefreshNames(); };

    // The notebook of the programmes: page "Normal" the programme edits with their frames, page
    // "Alternate" the alternate edits; its columns are the periods under their panels.
    nbPgms = new QStackedWidget(this);
    nbPgms->setObjectName(QStringLiteral("nbPgms"));
    const auto page = [this](const char *Name) {
        auto *widget = new QWidget(nbPgms);
        widget->setObjectName(QLatin1String(Name));
        auto *layout = new QGridLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        for (int c = 0; c < 3; ++c)
            layout->setColumnStretch(c, 1);
        nbPgms->addWidget(widget);
        return std::pair{widget, layout};
    };
    const auto [normal, normalGrid] = page("Normal");
    const auto [alternate, alternateGrid] = page("Alternate");
    alternateGrid->addWidget(new QLabel(ResourceString("Alt.:"), alternate), 0, 0);
    alternateGrid->setRowStretch(2, 1);
    for (int p = 0; p < 3; ++p) {
        const std::size_t i = std::size_t(p);
        pnPeriod[i] = new QLabel(ResourceString("Period %1").arg(p + 1), this);
        pnPeriod[i]->setObjectName(QStringLiteral("pnPeriod%1").arg(p + 1));
        SP_Pgm[i] = edit(QStringLiteral("SP_PgmP%1").arg(p + 1).toLatin1().constData(), 3, true);
        SP_AltPgm[i] = edit(QStringLiteral("SP_AltPgmP%1").arg(p + 1).toLatin1().constData(), 3, true);
        const auto dots = [this](const QString &Name) {
            auto *button = new QPushButton(QStringLiteral("..."), this);
            button->setObjectName(Name);
            button->setFixedWidth(24);
            return button;
        };
        sbPgmP[i] = dots(QStringLiteral("sbPgmP%1").arg(p + 1));
        sbAltPgmP[i] = dots(QStringLiteral("sbAltPgmP%1").arg(p + 1));
        FrPgmCode[i] = new TFrPgmCode(this);
        FrPgmCode[i]->setObjectName(QStringLiteral("FrPgmCodeP%1").arg(p + 1));
        FrPgmCode[i]->SetPeriodDays(31);
        const auto pair = [](QLineEdit *Edit, QPushButton *Button) {
            auto *row = new QHBoxLayout;
            row->setSpacing(2);
            row->addWidget(Edit, 1);
            row->addWidget(Button);
            return row;
        };
        grid->addWidget(pnPeriod[i], 12, 1 + p);
        normalGrid->addLayout(pair(SP_Pgm[i], sbPgmP[i]), 0, p);
        normalGrid->addWidget(FrPgmCode[i], 1, p);
        alternateGrid->addLayout(pair(SP_AltPgm[i], sbAltPgmP[i]), 1, p);
        SP_Pgm[i]->installEventFilter(this);
        SP_AltPgm[i]->installEventFilter(this);
        connect(SP_Pgm[i], &QLineEdit::textChanged, this, [this, p] { pgmChanged(p); });
        connect(SP_AltPgm[i], &QLineEdit::textChanged, this, [this, p] { altPgmChanged(p); });
        connect(sbPgmP[i], &QPushButton::clicked, this, [this, p] { PickProgram(p, false); });
        connect(sbAltPgmP[i], &QPushButton::clicked, this, [this, p] { PickProgram(p, true); });
    }
    nbPgms->setCurrentIndex(0);
    grid->addWidget(nbPgms, 13, 1, 1, 3);
    sbPgm = new QToolButton(this);
    sbPgm->setObjectName(QStringLiteral("sbPgm"));
    sbPgm->setText(QStringLiteral("<>"));
    connect(sbPgm, &QToolButton::clicked, this, &TServiceProfileForm::sbPgmClick);
    auto *pgmLabel = new QHBoxLayout;
    pgmLabel->addWidget(new QLabel(ResourceString("Pgm."), this));
    pgmLabel->addWidget(sbPgm);
    pgmLabel->addStretch(1);
    grid->addLayout(pgmLabel, 13, 0, Qt::AlignTop);
    for (int c = 1; c <= 3; ++c)
        grid->setColumnStretch(c, 1);

    grid->addWidget(new QLabel(ResourceString("Comment"), this), 16, 0);
    SP_Comment = new QPlainTextEdit(this);
    SP_Comment->setObjectName(QStringLiteral("SP_Comment"));
    grid->addWidget(SP_Comment, 16, 1, 1, 3);
    grid->addWidget(new QLabel(ResourceString("Link References"), this), 17, 0);
    for (int r = 0; r < 3; ++r) {
        auto *link = new TLinkRefEdit(QStringLiteral("R%1").arg(r + 1),
                                      ResourceString("[Left click] to see file in file explorer.\r\n[Right click] to execute file.")
                                          .replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                                      this);
        link->setObjectName(QStringLiteral("edLinkRef%1").arg(r + 1));
        edLinkRef[std::size_t(r)] = link;
        grid->addWidget(link, 18 + r, 0, 1, 4);
    }
    btnOK = new QPushButton(ResourceString("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(ResourceString("Cancelx"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = new QPushButton(ResourceString("Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->hide();
    connect(btnHelp, &QPushButton::clicked, this, [] { TMessages::NotImplemented(); });
    grid->addWidget(btnOK, 21, 2);
    grid->addWidget(btnCancel, 21, 3);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (btnOK->isEnabled())
            accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(edID, &QLineEdit::textChanged, this, &TServiceProfileForm::UpdateOKButton);
    connect(edName, &QLineEdit::textChanged, this, &TServiceProfileForm::UpdateOKButton);
    edID->setEnabled(Mode == TFormMode::fmAdd);
    PickProgramCode = [this](TPgmType Type, const QString &Current) -> std::optional<QString> {
        TProgramCodeDescriptionListForm picker(this);
        picker.SetProgramType(Type);
        picker.SetSelectMode(true);
        if (TProgramCodeList *codes = programCodes())
            picker.lstviewPrograms->SelectObject(codes->FindPgmCode(Current, Type));
        if (picker.exec() != QDialog::Accepted)
            return std::nullopt;
        return picker.SelectedID();
    };
    ShowProfile(Profile);
    UpdateOKButton();
}

void TServiceProfileForm::sbPgmClick() { nbPgms->setCurrentIndex(nbPgms->currentIndex() == 0 ? 1 : 0); }

void TServiceProfileForm::fillBoxes()
{
    try {
        TStdFunctions::FillGridBox(*cbQualityID, m_basisSet ? m_basisSet->GetQualityProfileList() : nullptr);
    } catch (const std::exception &) {
        // Without readable quality profiles the box offers none; a typed ID stays a reference.
        cbQualityID->Items().Clear();
    }
    for (std::size_t k = 0; k < FreqKinds.size(); ++k) {
        TObjectBaseSet *set = m_basisSet ? m_basisSet->ObjectSet(FreqKinds[k]) : nullptr;
        TStdFunctions::FillGridBox(*cbFreqID[k], set ? set->GetFreqProfileList() : nullptr);
    }
}

void TServiceProfileForm::RefreshNames()
{
    for (std::size_t k = 0; k < cbFreqID.size(); ++k) {
        const auto *profile = dynamic_cast<TBaseObject *>(cbFreqID[k]->GetSelectedObject());
        edFreqName[k]->setText(cbFreqID[k]->text().isEmpty() ? QString()
                               : profile                     ? profile->GetText()
                                                             : TBasisModelForm::MissingObjectText());
    }
    if (!m_basisSet) {
        edQualityTXT->setText(ResourceString("<< No basisset assigned >>"));
        return;
    }
    const auto *quality = dynamic_cast<TBaseObject *>(cbQualityID->GetSelectedObject());
    edQualityTXT->setText(cbQualityID->text().isEmpty() ? QString()
                          : quality                     ? quality->GetText()
                                                        : TBasisModelForm::MissingObjectText());
}

void TServiceProfileForm::pgmChanged(int Period)
{
    QLineEdit *edit = SP_Pgm[std::size_t(Period)];
    TProgramCodeList *codes = programCodes();
    TProgramCode *code = codes ? codes->FindPgmCode(edit->text(), kPgmTypes[Period]) : nullptr;
    const bool found = code != nullptr;
    if (code)
        FrPgmCode[std::size_t(Period)]->SetProgramCode(code);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, found || edit->text().isEmpty() ? QPalette().color(QPalette::Text) : QColor(Qt::red));
    edit->setPalette(palette);
    edit->setToolTip(codes ? codes->GetName(edit->text(), kPgmTypes[Period]) : QString());
}

void TServiceProfileForm::altPgmChanged(int Period)
{
    if (TProgramCodeList *codes = programCodes())
        SP_AltPgm[std::size_t(Period)]->setToolTip(codes->GetName(SP_AltPgm[std::size_t(Period)]->text(), kAltTypes[Period]));
}

void TServiceProfileForm::PickProgram(int Period, bool Alternate)
{
    QLineEdit *edit = (Alternate ? SP_AltPgm : SP_Pgm)[std::size_t(Period)];
    if (!edit->isEnabled())
        return;
    const std::optional<QString> chosen = PickProgramCode((Alternate ? kAltTypes : kPgmTypes)[Period], edit->text());
    if (chosen && *chosen != edit->text()) {
        edit->setText(*chosen); // its change event runs
        return;
    }
    if (Alternate)
        altPgmChanged(Period);
    else
        pgmChanged(Period);
}

void TServiceProfileForm::PickFreqProfile(std::size_t Kind)
{
    TObjectBaseSet *set = m_basisSet ? m_basisSet->ObjectSet(FreqKinds[Kind]) : nullptr;
    TFormFreqList picker(this);
    picker.SetProfileList(set ? set->GetFreqProfileList() : nullptr);
    picker.SetSelectionMode();
    picker.SelectProfile(dynamic_cast<TFreqProfile *>(cbFreqID[Kind]->GetSelectedObject()));
    if ((RunPicker ? RunPicker(picker) : picker.exec()) == QDialog::Accepted)
        if (TFreqProfile *profile = picker.GetSelectedProfile())
            cbFreqID[Kind]->setText(profile->GetUserID());
}

bool TServiceProfileForm::eventFilter(QObject *Watched, QEvent *Event)
{
    // A double click, or F3, in a frequency box or a programme edit opens its picker.
    const bool open = Event->type() == QEvent::MouseButtonDblClick
                      || (Event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_F3);
    for (std::size_t k = 0; k < cbFreqID.size(); ++k)
        if (open && Watched == cbFreqID[k]) {
            PickFreqProfile(k);
            return true;
        }
    for (int p = 0; p < 3; ++p)
        for (const bool alternate : {false, true}) {
            if (Watched != (alternate ? SP_AltPgm : SP_Pgm)[std::size_t(p)])
                continue;
            if (open) {
                PickProgram(p, alternate);
                return true;
            }
        }
    return QDialog::eventFilter(Watched, Event);
}

void TServiceProfileForm::ShowProfile(TServiceProfile *Profile)
{
    fillBoxes();
    if (!Profile) {
        RefreshNames();
        return;
    }
    edID->setText(Profile->GetUserID());
    edName->setText(Profile->GetText());
    cbQualityID->setText(Profile->QualityProfileID());
    cbQualityID->UpdateItemIndexFromText();
    if (TProgramInfo *program = Profile->GetProgramInfo()) {
        const QString pgm[] = {program->GetPgmP1(), program->GetPgmP2(), program->GetPgmP3()};
        const QString alt[] = {program->GetAltPgmP1(), program->GetAltPgmP2(), program->GetAltPgmP3()};
        const TPeriodType periods[] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
        for (std::size_t p = 0; p < 3; ++p) {
            SP_Pgm[p]->setText(pgm[p]);
            SP_AltPgm[p]->setText(alt[p]);
            // The stored code, which may differ from the code its ID names.
            FrPgmCode[p]->SetDays(program->GetDays(periods[p]));
            FrPgmCode[p]->SetFloorThorough(program->GetThoFlo(periods[p]));
            FrPgmCode[p]->SetInventoryThorough(program->GetThoInv(periods[p]));
        }
    }
    for (std::size_t k = 0; k < FreqKinds.size(); ++k) {
        cbFreqID[k]->setText(Profile->FreqProfileID(FreqKinds[k]));
        cbFreqID[k]->UpdateItemIndexFromText();
    }
    SP_Comment->setPlainText(Profile->GetComment());
    edLinkRef[0]->SetText(Profile->GetLinkRef1());
    edLinkRef[1]->SetText(Profile->GetLinkRef2());
    edLinkRef[2]->SetText(Profile->GetLinkRef3());
    RefreshNames();
}

void TServiceProfileForm::StoreProfile(TServiceProfile *Profile)
{
    if (!Profile)
        return;
    Profile->SetUserID(edID->text());
    Profile->SetText(edName->text());
    // A typed ID that names no profile stays a reference by that ID.
    TStdFunctions::TGridBoxObject quality = TStdFunctions::GetOrCreateGridBoxObject(*cbQualityID, TQualityProfile::StaticClassInfo());
    Profile->SetQualityProfile(static_cast<TQualityProfile *>(quality.Object));
    if (quality.Created)
        Profile->LoadQualityProfile(TRefValue(std::move(quality.Created)));
    // Asked anew for every field: the first write replaces the shared empty record by a stored one.
    const auto program = [Profile] { return Profile->GetProgramInfo(); };
    if (program()) {
        program()->SetPgmP1(SP_Pgm[0]->text());
        program()->SetPgmP2(SP_Pgm[1]->text());
        program()->SetPgmP3(SP_Pgm[2]->text());
        program()->SetAltPgmP1(SP_AltPgm[0]->text());
        program()->SetAltPgmP2(SP_AltPgm[1]->text());
        program()->SetAltPgmP3(SP_AltPgm[2]->text());
        const TPeriodType periods[] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
        for (std::size_t p = 0; p < 3; ++p) {
            program()->SetDays(periods[p], FrPgmCode[p]->GetDays());
            program()->SetThoFlo(periods[p], FrPgmCode[p]->GetFloorThorough());
            program()->SetThoInv(periods[p], FrPgmCode[p]->GetInventoryThorough());
        }
    }
    for (std::size_t k = 0; k < FreqKinds.size(); ++k) {
        TStdFunctions::TGridBoxObject freq = TStdFunctions::GetOrCreateGridBoxObject(*cbFreqID[k], FreqProfileClassOf(FreqKinds[k]));
        Profile->SetFreqProfile(FreqKinds[k], static_cast<TFreqProfile *>(freq.Object));
        // The placeholder of a typed ID that names no profile belongs to the profile.
        if (freq.Created)
            Profile->LoadFreqProfile(FreqKinds[k], TRefValue(std::move(freq.Created)));
    }
    Profile->SetComment(SP_Comment->toPlainText());
    Profile->SetLinkRef1(edLinkRef[0]->GetText());
    Profile->SetLinkRef2(edLinkRef[1]->GetText());
    Profile->SetLinkRef3(edLinkRef[2]->GetText());
}

void TServiceProfileForm::UpdateOKButton()
{
    bool ok = !edName->text().isEmpty() && TUserRights::MayWrite(TRightArea::raModelData);
    if (m_mode == TFormMode::fmAdd) {
        TBaseList *profiles = m_basisSet ? m_basisSet->GetServiceProfileList() : nullptr;
        ok = ok && !edID->text().isEmpty() && !(profiles && profiles->GetItemByID(edID->text()));
    }
    btnOK->setEnabled(ok);
}

void TServiceProfileForm::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    if (TPeriodProfile *profile = m_basisSet ? m_basisSet->GetPeriodProfile() : nullptr) {
        const QString names[] = {profile->GetPeriodName1(), profile->GetPeriodName2(), profile->GetPeriodName3()};
        const double days[] = {profile->GetPeriodDays1(), profile->GetPeriodDays2(), profile->GetPeriodDays3()};
        for (std::size_t p = 0; p < 3; ++p) {
            pnPeriod[p]->setText(names[p]);
            // A period without days has no programme.
            if (days[p] == 0) {
                SP_Pgm[p]->clear();
                SP_AltPgm[p]->clear();
                FrPgmCode[p]->Clear();
                for (QWidget *w : std::initializer_list<QWidget *>{SP_Pgm[p], SP_AltPgm[p], sbPgmP[p], sbAltPgmP[p], FrPgmCode[p]})
                    w->setEnabled(false);
            }
        }
    }
    UpdateOKButton();
    (m_mode == TFormMode::fmAdd ? edID : edName)->setFocus();
}

} // namespace kv
