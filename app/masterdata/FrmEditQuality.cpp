/*
 * Builds the quality profile dialog from a table of four rows and moves a profile's values between
 * the domain object and the widgets. The table ties each row's check box and two level boxes to
 * two level kinds, and the constructor, ShowObject and StoreObject walk it by the same index. A
 * level of -1 stands for a row that is not inspected. Switching a row resets its levels, so
 * ShowObject switches it first and fills the levels in afterwards.
 */
#include "app/masterdata/FrmEditQuality.h"

#include "app/components/values/MemoMask.h"
#include "app/masterdata/LinkRefEdit.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/UserRights.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleCalcs.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

namespace kv {

namespace {

using K = TQualityProfile::TLevelKind;

// Caption is a key for ResourceString; Check, Dust and Spot become the object names of the row's
// widgets. The two kinds say which levels of the profile the dust and spot boxes read and write.
struct TRowInfo {
    const char *Caption, *Check, *Dust, *Spot;
    K DustKind, SpotKind;
};
constexpr TRowInfo kRows[] = {
    {KV_TR_NOOP("Inventory"), "cbInventory", "edtInvGrp1", "edtInvGrp2", K::EquipmentDust, K::EquipmentSpot},
    {KV_TR_NOOP("Wall"), "cbWall", "edtWallDust", "edtWallSpot", K::WallDust, K::WallSpot},
    {"Floor_x", "cbFloor", "edtFloorDust", "edtFloorSpot", K::FloorDust, K::FloorSpot},
    {KV_TR_NOOP("Ceiling"), "cbCeiling", "edtCeilingDust", "edtCeilingSpot", K::LoftDust, K::LoftSpot},
};
// Catches a missing or extra entry only; the order is not checked.
static_assert(std::size(kRows) == TFormEditQuality::RowCount);

} // namespace

// ---- level box ----------------------------------------------------------------------------------------

TQualityLevelBox::TQualityLevelBox(QWidget *Parent) : QSpinBox(Parent)
{
    setSpecialValueText(QLatin1String(OffText));
    SetRowEnabled(true);
}

void TQualityLevelBox::SetRowEnabled(bool Enabled)
{
    // -1 is the switched-off value and shows as the special text; a row switched on starts at 0.
    setRange(Enabled ? 0 : -1, 5);
    // QSpinBox shows the special text whenever the value equals the minimum. With the minimum at 0
    // the text must be empty, or a level of 0 would show as switched off.
    setSpecialValueText(Enabled ? QString() : QLatin1String(OffText));
    // Set after the range, because setValue clamps: with the minimum still at 0, -1 would end up
    // as 0.
    setValue(Enabled ? 0 : -1);
    setEnabled(Enabled);
}

QValidator::State TQualityLevelBox::validate(QString &Input, int &Pos) const
{
    // An empty field passes as unfinished, so that the user can delete the digit before typing
    // another.
    if (Input.isEmpty())
        return QValidator::Intermediate;
    bool ok = false;
    const int value = Input.toInt(&ok);
    // Whatever is not a whole number from 0 to 5 falls through to the replacement below: 7, -2 and
    // 3a all become 0.
    if (ok && value >= 0 && value <= 5)
        return QValidator::Acceptable;
    // The caret goes before the 0, so that the next key typed is judged together with it.
    Input = QStringLiteral("0");
    Pos = 0;
    return QValidator::Acceptable;
}

// ---- dialog -------------------------------------------------------------------------------------------

TFormEditQuality::TFormEditQuality(QWidget *Owner) : TFormEditBase(QStringLiteral("FormEditQuality"), Owner)
{
    panelHeader->setText(ResourceString("Quality profile"));
    SetWriteArea(TRightArea::raModelData);
    setFixedSize(520, 560);

    auto *insta = new QGroupBox(ResourceString("INSTA-800"), this);
    insta->setObjectName(QStringLiteral("pnINSTA800"));
    auto *instaLayout = new QHBoxLayout(insta);
    cbAQL = new QComboBox(insta);
    cbAQL->setObjectName(QStringLiteral("cbAQL"));
    auto *aqlCaption = new QLabel(ResourceString("AQL"), insta);
    aqlCaption->setBuddy(cbAQL);
    instaLayout->addWidget(aqlCaption);
    instaLayout->addWidget(cbAQL);
    instaLayout->addStretch();
    QStringList choices;
    // Without a calculator the list stays empty, no item is selected and SelectedAQL returns 0
    // until selectAQL adds a value.
    if (ISampleCalc *calc = PD->GetSampleCalculator())
        calc->FillAQLList(choices);
    cbAQL->addItems(choices);
    m_choices = int(choices.size());
    cbAQL->setCurrentIndex(choices.isEmpty() ? -1 : 0);

    auto *levels = new QGroupBox(ResourceString("INSTA-800 Quality Level"), this);
    levels->setObjectName(QStringLiteral("gbQualityLevel"));
    auto *grid = new QGridLayout(levels);
    grid->addWidget(new QLabel(ResourceString("Inspect"), levels), 0, 1);
    grid->addWidget(new QLabel(ResourceString("Waste/Dust/Stains"), levels), 0, 2);
    grid->addWidget(new QLabel(ResourceString("Surface Soil"), levels), 0, 3);
    for (int r = 0; r < RowCount; ++r) {
        const TRowInfo &info = kRows[r];
        const QString hint = ResourceString("Press Ctrl+%1 to enable or disable object").arg(r + 1);
        auto *caption = new QLabel(ResourceString(info.Caption), levels);
        cbInspect[std::size_t(r)] = new QCheckBox(levels);
        cbInspect[std::size_t(r)]->setObjectName(QLatin1String(info.Check));
        cbInspect[std::size_t(r)]->setChecked(true);
        edtDust[std::size_t(r)] = new TQualityLevelBox(levels);
        edtDust[std::size_t(r)]->setObjectName(QLatin1String(info.Dust));
        edtSpot[std::size_t(r)] = new TQualityLevelBox(levels);
        edtSpot[std::size_t(r)]->setObjectName(QLatin1String(info.Spot));
        for (QWidget *w : {static_cast<QWidget *>(caption), static_cast<QWidget *>(cbInspect[std::size_t(r)]),
                           static_cast<QWidget *>(edtDust[std::size_t(r)]),
                           static_cast<QWidget *>(edtSpot[std::size_t(r)])})
            w->setToolTip(hint);
        grid->addWidget(caption, r + 1, 0);
        grid->addWidget(cbInspect[std::size_t(r)], r + 1, 1, Qt::AlignHCenter);
        grid->addWidget(edtDust[std::size_t(r)], r + 1, 2);
        grid->addWidget(edtSpot[std::size_t(r)], r + 1, 3);
        const auto row = TRow(r);
        connect(cbInspect[std::size_t(r)], &QCheckBox::toggled, this,
                [this, row](bool Checked) { inspectClicked(row, Checked); });
        // Once per key press, wherever the focus is in the dialog.
        auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + r)), this);
        key->setContext(Qt::WindowShortcut);
        key->setAutoRepeat(false);
        // The shortcut toggles the check box and not the row itself, so that keyboard and mouse
        // take the same path through inspectClicked.
        connect(key, &QShortcut::activated, cbInspect[std::size_t(r)], &QCheckBox::toggle);
    }

    auto *links = new QGroupBox(ResourceString("Link References"), this);
    auto *linkLayout = new QVBoxLayout(links);
    const QString imageHint = ResourceString("[Left click] to see file in file explorer.\r\n[Right click] to execute file.");
    for (int i = 0; i < 3; ++i) {
        edLinkRef[std::size_t(i)] = new TLinkRefEdit(QStringLiteral("R%1").arg(i + 1), imageHint, links);
        edLinkRef[std::size_t(i)]->edLinkRef->setObjectName(QStringLiteral("edLinkRef%1").arg(i + 1));
        linkLayout->addWidget(edLinkRef[std::size_t(i)]);
    }

    // Between the comment and the buttons.
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    // The indexes count the items the base dialog has already laid out, and each insert moves the
    // later ones down. An item added to the base layout ahead of these groups would shift all
    // three positions.
    layout->insertWidget(2, insta);
    layout->insertWidget(3, levels);
    layout->insertWidget(4, links);
}

void TFormEditQuality::SetRowEnabled(TRow Row, bool Enabled)
{
    edtDust[std::size_t(Row)]->SetRowEnabled(Enabled);
    edtSpot[std::size_t(Row)]->SetRowEnabled(Enabled);
}

void TFormEditQuality::inspectClicked(TRow Row, bool Checked)
{
    if (GetShowing())
        return;
    // Ticking a row again starts both levels at 0; the levels it had before are not restored.
    SetRowEnabled(Row, Checked);
}

void TFormEditQuality::selectAQL(double Value)
{
    // Drops the value an earlier call appended, so that it does not pile up with the next one.
    // With five calculator items, a foreign value sits at index 5 and is removed here on the next
    // call.
    while (cbAQL->count() > m_choices)
        cbAQL->removeItem(cbAQL->count() - 1);
    // The lookup compares text, so a calculator item is found only if it is written with one
    // decimal too; otherwise the value is appended.
    const QString text = FormatFloat(QStringLiteral("0.0"), Value);
    int index = cbAQL->findText(text);
    if (index < 0) {
        cbAQL->addItem(text);
        index = cbAQL->count() - 1;
    }
    cbAQL->setCurrentIndex(index);
}

double TFormEditQuality::SelectedAQL() const
{
    if (cbAQL->currentIndex() < 0)
        return 0;
    double value = 0;
    return TryStrToFloat(cbAQL->currentText(), value) ? value : 0;
}

void TFormEditQuality::ShowObject()
{
    TFormEditBase::ShowObject();
    auto *profile = dynamic_cast<TQualityProfile *>(GetObject());
    if (!profile)
        return;
    selectAQL(profile->GetAQL());
    edLinkRef[0]->SetText(profile->GetLinkRef1());
    edLinkRef[1]->SetText(profile->GetLinkRef2());
    edLinkRef[2]->SetText(profile->GetLinkRef3());
    for (int r = 0; r < RowCount; ++r) {
        // The spot level alone decides whether the row counts as inspected.
        const bool inspected = profile->GetLevel(kRows[r].SpotKind) >= 0;
        SetRowEnabled(TRow(r), inspected);
        // A changed state emits toggled, which inspectClicked ignores while the dialog is being
        // filled; the row was already switched by the call above.
        cbInspect[std::size_t(r)]->setChecked(inspected);
        if (inspected) {
            edtSpot[std::size_t(r)]->setValue(profile->GetLevel(kRows[r].SpotKind));
            edtDust[std::size_t(r)]->setValue(profile->GetLevel(kRows[r].DustKind));
        }
    }
}

void TFormEditQuality::StoreObject()
{
    TFormEditBase::StoreObject();
    auto *profile = dynamic_cast<TQualityProfile *>(GetObject());
    if (!profile)
        return;
    profile->SetUserID(edtID->text());
    profile->SetText(edtName->text());
    profile->SetAQL(SelectedAQL());
    for (int r = 0; r < RowCount; ++r) {
        // An unticked row stores -1 for both kinds, which ShowObject reads back as not inspected.
        // Unticking Wall, for instance, writes -1 to WallDust and WallSpot.
        const bool inspected = cbInspect[std::size_t(r)]->isChecked();
        profile->SetLevel(kRows[r].DustKind, inspected ? edtDust[std::size_t(r)]->value() : -1);
        profile->SetLevel(kRows[r].SpotKind, inspected ? edtSpot[std::size_t(r)]->value() : -1);
    }
    profile->SetComment(meComment->toPlainText());
    profile->SetLinkRef1(edLinkRef[0]->GetText());
    profile->SetLinkRef2(edLinkRef[1]->GetText());
    profile->SetLinkRef3(edLinkRef[2]->GetText());
}

} // namespace kv
