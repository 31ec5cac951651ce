#include "app/masterdata/FrmPeriods.h"

#include "app/masterdata/FrmProfileNumber.h"
#include "app/masterdata/PeriodSplit.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/PDInterface.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "platform/rtl/Translate.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

namespace {

constexpr std::array<TPeriodType, 4> ColumnTypes{TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3,
                                                 TPeriodType::ptNone};
const char *const DayCaptions[8] = {KV_TR_NOOP("Monday"),   KV_TR_NOOP("Tuesday"), KV_TR_NOOP("Wednesday"),
                                    KV_TR_NOOP("Thursday"), KV_TR_NOOP("Friday"),  KV_TR_NOOP("Saturday"),
                                    KV_TR_NOOP("Sunday"),   KV_TR_NOOP("Holidays")};

TPeriodProfile *profileOf(const QTreeWidgetItem *Row) { return static_cast<TPeriodProfile *>(profilelists::ProfileOf(Row)); }

QString days(double Value) { return QString::number(Value, 'f', 2); }

} // namespace

TPeriodsForm::TPeriodsForm(QWidget *Owner) : TDialogMainBase(QStringLiteral("PeriodsForm"), Owner)
{
    setWindowTitle(ResourceString("Periods"));
    RunModal = [](TProfileNumberForm &Form) { return Form.exec(); };
    const auto named = [](auto *Widget, const char *Name) {
        Widget->setObjectName(QLatin1String(Name));
        return Widget;
    };

    lstviewPeriodProfiles = named(new QTreeWidget(this), "lstviewPeriodProfiles");
    lstviewPeriodProfiles->setHeaderLabels({ResourceString("ID"), ResourceString("Name")});
    lstviewPeriodProfiles->setColumnWidth(0, 30);
    lstviewPeriodProfiles->setRootIsDecorated(false);
    lstviewPeriodProfiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    bitbtnNew = named(new QPushButton(ResourceString("Add"), this), "bitbtnNew");
    bitbtnNew->setToolTip(ResourceString("New Period profile"));
    bitbtnNew->setDefault(true);
    bitbtnEdit = named(new QPushButton(ResourceString("Edit"), this), "bitbtnEdit");
    bitbtnEdit->setToolTip(ResourceString("Edit Period Profile "));
    bitbtnDelete = named(new QPushButton(ResourceString("Delete"), this), "bitbtnDelete");
    bitbtnDelete->setToolTip(ResourceString("Delete (Del)"));
    btSetName = named(new QPushButton(ResourceString("Set name"), this), "btSetName");
    btSetName->setToolTip(ResourceString("Automatic generate a name for selected period profile."));
    bitbtnClose = named(new QPushButton(ResourceString("Close"), this), "bitbtnClose");
    bitbtnClose->setToolTip(ResourceString("Close the form"));
    memoDescription = named(new QPlainTextEdit(ResourceString("Descriptions............"), this), "memoDescription");
    memoDescription->setReadOnly(true);
    memoDescription->setMaximumHeight(60);

    auto *definition = named(new QGroupBox(ResourceString("Period definition"), this), "gbPeriodDefinition");
    auto *grid = new QGridLayout(definition);
    edID = named(new QLineEdit(definition), "edID");
    edID->setReadOnly(true);
    edName = named(new QLineEdit(definition), "edName");
    edName->setReadOnly(true);
    grid->addWidget(new QLabel(ResourceString("ID"), definition), 0, 0);
    grid->addWidget(edID, 0, 1);
    grid->addWidget(new QLabel(ResourceString("Name"), definition), 0, 2);
    grid->addWidget(edName, 0, 3, 1, 4);
    grid->addWidget(new QLabel(ResourceString("Splitting"), definition), 1, 0);
    grid->addWidget(new QLabel(ResourceString("Name"), definition), 1, 1);
    grid->addWidget(new QLabel(ResourceString("Amount of days"), definition), 1, 2);
    for (int i = 0; i < 3; ++i) {
        PeriodName[std::size_t(i)] = new QLineEdit(definition);
        PeriodName[std::size_t(i)]->setObjectName(QStringLiteral("Period%1Name").arg(i + 1));
        PeriodName[std::size_t(i)]->setMaxLength(25);
        PeriodName[std::size_t(i)]->setToolTip(ResourceString("Period %1 name").arg(i + 1));
        PeriodDaysPer[std::size_t(i)] = new QLabel(definition);
        PeriodDaysPer[std::size_t(i)]->setObjectName(QStringLiteral("Period%1_DaysPer").arg(i + 1));
        grid->addWidget(new QLabel(ResourceString("Period %1").arg(i + 1), definition), 2 + i, 0);
        grid->addWidget(PeriodName[std::size_t(i)], 2 + i, 1);
        grid->addWidget(PeriodDaysPer[std::size_t(i)], 2 + i, 2);
        const int n = i + 1;
        connect(PeriodName[std::size_t(i)], &QLineEdit::textChanged, this, [this, n] { PeriodNameChanged(n); });
    }
    NoWork_DaysPer = named(new QLabel(definition), "NoWork_DaysPer");
    grid->addWidget(new QLabel(ResourceString("\"No work\" days"), definition), 5, 0);
    grid->addWidget(NoWork_DaysPer, 5, 2);

    // The slanted names stand above the radio columns, 36 pixels apart.
    imPeriodText = named(new QLabel(definition), "imPeriodText");
    imPeriodText->setFixedSize(180, 90);
    auto *days = new QGridLayout;
    days->setHorizontalSpacing(0);
    days->addWidget(imPeriodText, 0, 1, 1, 5, Qt::AlignLeft);
    days->setColumnStretch(5, 1);
    grid->addLayout(days, 6, 0, 9, 4);
    for (int r = 0; r < 8; ++r) {
        auto *group = new QButtonGroup(this);
        auto *caption = new QLabel(ResourceString(DayCaptions[r]), definition);
        caption->setContentsMargins(0, 0, 6, 0); // the columns stand without spacing
        days->addWidget(caption, 1 + r, 0);
        const QString day = r == 7 ? QStringLiteral("HD") : QStringLiteral("D%1").arg(r + 1);
        for (int c = 0; c < 4; ++c) {
            auto *button = new QRadioButton(definition);
            button->setObjectName(QStringLiteral("rb_%1_%2").arg(day, c == 3 ? QStringLiteral("None") : QStringLiteral("P%1").arg(c + 1)));
            group->addButton(button, c);
            rb[std::size_t(r)][std::size_t(c)] = button;
            button->setFixedWidth(36);
            days->addWidget(button, 1 + r, 1 + c);
        }
        rb[std::size_t(r)][3]->setChecked(true);
        connect(group, &QButtonGroup::idClicked, this, [this] { DaysChanged(); });
    }
    cboxPeriodDef = named(new QComboBox(definition), "cboxPeriodDef");
    cboxPeriodDef->addItems({ResourceString("Week"), ResourceString("2 weeks"), ResourceString("3 weeks"), ResourceString("4 weeks")});
    cboxPeriodDef->setToolTip(ResourceString("Period length"));
    lbPer = named(new QLabel(definition), "lbPer");
    grid->addWidget(new QLabel(ResourceString("Period - days"), definition), 15, 0);
    grid->addWidget(cboxPeriodDef, 15, 1);
    grid->addWidget(lbPer, 15, 2);
    Summing_DaysPerPeriod = named(new QLabel(definition), "Summing_DaysPerPeriod");
    Summing_PeriodsPerYear = named(new QLabel(definition), "Summing_PeriodsPerYear");
    Summing_DaysPerYear = named(new QLabel(definition), "Summing_DaysPerYear");
    grid->addWidget(Summing_DaysPerPeriod, 16, 0);
    grid->addWidget(new QLabel(ResourceString("days/period"), definition), 16, 1);
    grid->addWidget(Summing_PeriodsPerYear, 16, 2);
    grid->addWidget(new QLabel(ResourceString("periods/year"), definition), 16, 3);
    grid->addWidget(Summing_DaysPerYear, 17, 0);
    grid->addWidget(new QLabel(ResourceString("days/year"), definition), 17, 1);
    connect(cboxPeriodDef, &QComboBox::currentIndexChanged, this, [this] { PeriodDefChanged(); });

    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(ResourceString("Period profiles"), this));
    left->addWidget(lstviewPeriodProfiles);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {bitbtnNew, bitbtnEdit, bitbtnDelete, btSetName, bitbtnClose})
        buttons->addWidget(b);
    left->addLayout(buttons);
    left->addWidget(new QLabel(ResourceString("Description"), this));
    left->addWidget(memoDescription);
    auto *all = new QHBoxLayout(this);
    all->addLayout(left, 1);
    all->addWidget(definition);

    Observer1 = new shell::TObserver(this);
    Observer1->setObjectName(QStringLiteral("Observer1"));
    Observer1->SetPDClassName(QStringLiteral("TPeriodProfile"));
    Observer1->SetAssociateControl(lstviewPeriodProfiles);
    Observer1->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) {
        auto *profile = dynamic_cast<TPeriodProfile *>(Obj);
        if (m_loading || !profile)
            return;
        if (Kind == TUpdateType::utDelete) {
            delete findRow(profile);
            UpdateButtons();
        } else if (Kind == TUpdateType::utUpdate || Kind == TUpdateType::utInsert) {
            setRow(profile);
        }
    };
    Observer1->OnGetSelected = [this](QObject *, std::vector<TObject *> &List) {
        if (TPeriodProfile *p = SelectedProfile())
            List.push_back(p);
    };

    connect(lstviewPeriodProfiles, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *Current) {
        UpdateButtons();
        if (Current)
            ShowProfile(profileOf(Current));
    });
    connect(lstviewPeriodProfiles, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (bitbtnEdit->isEnabled())
            EditClick();
    });
    connect(bitbtnNew, &QPushButton::clicked, this, &TPeriodsForm::NewClick);
    connect(bitbtnEdit, &QPushButton::clicked, this, &TPeriodsForm::EditClick);
    connect(bitbtnDelete, &QPushButton::clicked, this, &TPeriodsForm::DeleteClick);
    connect(btSetName, &QPushButton::clicked, this, &TPeriodsForm::SetNameClick);
    connect(bitbtnClose, &QPushButton::clicked, this, &QDialog::accept);

    clearFields();
    UpdateButtons();
}

TPeriodsForm::~TPeriodsForm() = default;

bool TPeriodsForm::mayWrite() const { return TUserRights::MayWrite(TRightArea::raModelData); }

TPeriodProfileList *TPeriodsForm::profiles() const
{
    return dynamic_cast<TPeriodProfileList *>(TPDList::GetInstance()->GetPeriodProfileList());
}

void TPeriodsForm::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    FillList();
}

void TPeriodsForm::ApplicationHint(const QString &Hint) { memoDescription->setPlainText(Hint); }

void TPeriodsForm::FillList()
{
    if (m_filled)
        return;
    m_filled = true;
    m_loading = true;
    lstviewPeriodProfiles->clear();
    if (TPeriodProfileList *list = profiles())
        for (int i = 0; i < list->GetCount(); ++i)
            setRow(list->GetItems(i));
    clearFields();
    lstviewPeriodProfiles->sortItems(0, Qt::AscendingOrder);
    if (lstviewPeriodProfiles->topLevelItemCount() > 0)
        lstviewPeriodProfiles->setCurrentItem(lstviewPeriodProfiles->topLevelItem(0));
    m_loading = false;
    if (TPeriodProfile *p = SelectedProfile())
        ShowProfile(p);
    if (m_selectOnShow)
        SelectProfile(m_selectOnShow);
    UpdateButtons();
}

TPeriodProfile *TPeriodsForm::SelectedProfile() const { return profileOf(lstviewPeriodProfiles->currentItem()); }

void TPeriodsForm::SelectProfile(TPeriodProfile *Profile)
{
    if (QTreeWidgetItem *row = findRow(Profile))
        lstviewPeriodProfiles->setCurrentItem(row);
}

QTreeWidgetItem *TPeriodsForm::findRow(TPeriodProfile *Profile) const { return profilelists::FindRow(*lstviewPeriodProfiles, Profile); }

void TPeriodsForm::setRow(TPeriodProfile *Profile)
{
    profilelists::SetRow(*lstviewPeriodProfiles, Profile);
    if (Profile == SelectedProfile())
        edName->setText(Profile->GetText());
}

void TPeriodsForm::clearFields()
{
    const bool loading = m_loading;
    m_loading = true;
    edID->clear();
    edName->clear();
    for (QLineEdit *e : PeriodName)
        e->clear();
    cboxPeriodDef->setCurrentIndex(0);
    for (int r = 0; r < 8; ++r)
        rb[std::size_t(r)][3]->setChecked(true);
    enableFields(false);
    DaysChanged();
    DrawPeriodNames();
    lbPer->setText(PerText());
    m_loading = loading;
}

void TPeriodsForm::enableFields(bool Enabled)
{
    for (QLineEdit *e : PeriodName)
        e->setEnabled(Enabled);
    cboxPeriodDef->setEnabled(Enabled);
    for (auto &row : rb)
        for (QRadioButton *b : row)
            b->setEnabled(Enabled);
}

TPeriodType TPeriodsForm::rowType(int Row) const
{
    for (int c = 0; c < 4; ++c)
        if (rb[std::size_t(Row)][std::size_t(c)]->isChecked())
            return ColumnTypes[std::size_t(c)];
    return TPeriodType::ptNone;
}

void TPeriodsForm::setRowType(int Row, TPeriodType Type)
{
    int column = 3;
    for (int c = 0; c < 3; ++c)
        if (ColumnTypes[std::size_t(c)] == Type)
            column = c;
    rb[std::size_t(Row)][std::size_t(column)]->setChecked(true);
}

void TPeriodsForm::ShowProfile(TPeriodProfile *Profile)
{
    if (!Profile)
        return;
    m_loading = true;
    edID->setText(QString::number(Profile->GetOID()));
    edName->setText(Profile->GetText());
    for (int i = 0; i < 3; ++i)
        PeriodName[std::size_t(i)]->setText(Profile->GetPeriodNameN(i + 1));
    const int length = periods::LengthIndexOf(Profile->GetPeriodDef());
    // A stored month matches no choice: the box shows none and the figures use a month.
    cboxPeriodDef->setCurrentIndex(length);
    for (int d = 0; d < 7; ++d)
        setRowType(d, Profile->GetWeekdayPeriodType(EnumValue<TDayInWeek>(d)));
    setRowType(7, Profile->GetHoliday_PeriodType());
    const bool editable = mayWrite();
    enableFields(editable);
    lbPer->setText(PerText());
    DaysChanged();
    DrawPeriodNames();
    m_loading = false;
}

QString TPeriodsForm::PerText() const
{
    const QString length = cboxPeriodDef->currentIndex() >= 0 ? cboxPeriodDef->currentText() : ResourceString("month");
    return ResourceString("per %1").arg(length);
}

void TPeriodsForm::DaysChanged()
{
    std::array<TPeriodType, 7> weekdays{};
    for (int d = 0; d < 7; ++d)
        weekdays[std::size_t(d)] = rowType(d);
    const periods::TPeriodSplit split = periods::ComputeSplit(weekdays, cboxPeriodDef->currentIndex());
    PeriodDaysPer[0]->setText(days(split.P1));
    PeriodDaysPer[1]->setText(days(split.P2));
    PeriodDaysPer[2]->setText(days(split.P3));
    NoWork_DaysPer->setText(days(split.NoWork));
    Summing_DaysPerPeriod->setText(days(split.DaysPerPeriod));
    Summing_PeriodsPerYear->setText(days(split.PeriodsPerYear));
    Summing_DaysPerYear->setText(days(split.DaysPerYear));
    TPeriodProfile *profile = SelectedProfile();
    if (m_loading || !profile || !mayWrite())
        return;
    for (int d = 0; d < 7; ++d)
        profile->SetWeekdayPeriodType(EnumValue<TDayInWeek>(d), weekdays[std::size_t(d)]);
    profile->SetHoliday_PeriodType(rowType(7));
    profile->SetPeriodDays1(split.P1);
    profile->SetPeriodDays2(split.P2);
    profile->SetPeriodDays3(split.P3);
}

void TPeriodsForm::PeriodDefChanged()
{
    TPeriodProfile *profile = SelectedProfile();
    if (!m_loading && profile && mayWrite() && cboxPeriodDef->currentIndex() >= 0)
        profile->SetPeriodDef(EnumValue<TPeriodDef>(cboxPeriodDef->currentIndex()));
    lbPer->setText(PerText());
    DaysChanged();
}

void TPeriodsForm::PeriodNameChanged(int N)
{
    TPeriodProfile *profile = SelectedProfile();
    if (!m_loading && profile && mayWrite())
        profile->SetPeriodNameN(N, PeriodName[std::size_t(N - 1)]->text());
    DrawPeriodNames();
}

void TPeriodsForm::DrawPeriodNames()
{
    QFont font(QStringLiteral("Arial"), 9, QFont::Bold);
    const QStringList texts{PeriodName[0]->text(), PeriodName[1]->text(), PeriodName[2]->text(), ResourceString("\"No work\" days")};
    // The image grows with the longest name (a translation or a long period name), slanted at 45 degrees.
    const QFontMetrics metrics(font);
    int longest = 0;
    for (const QString &text : texts)
        longest = std::max(longest, metrics.horizontalAdvance(text));
    const int rise = (longest * 71 + 99) / 100 + metrics.height();
    imPeriodText->setFixedSize(std::max(180, 8 + 36 * 3 + rise), std::max(90, 15 + rise));
    QPixmap image(imPeriodText->size());
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::gray);
    for (int i = 0; i < texts.size(); ++i) {
        painter.save();
        painter.translate(8 + 36 * i, image.height() - 15);
        painter.rotate(-45);
        painter.drawText(0, 0, texts[i]);
        painter.restore();
    }
    painter.end();
    imPeriodText->setPixmap(image);
}

void TPeriodsForm::SetNameClick()
{
    TPeriodProfile *profile = SelectedProfile();
    if (!profile || !mayWrite())
        return;
    const std::array<QString, 3> names{PeriodName[0]->text(), PeriodName[1]->text(), PeriodName[2]->text()};
    const std::array<double, 3> counts{profile->GetPeriodDays1(), profile->GetPeriodDays2(), profile->GetPeriodDays3()};
    profile->SetText(periods::BuildName(names, counts, lbPer->text()));
    setRow(profile);
}

void TPeriodsForm::NewClick()
{
    TPeriodProfileList *list = profiles();
    if (!list || !mayWrite())
        return;
    TPeriodProfileForm form(this);
    auto *profile = static_cast<TPeriodProfile *>(profilelists::AddNew(
        form, *list, TPeriodProfile::StaticClassInfo(), RunModal, [](TBaseObject &New) { static_cast<TPeriodProfile &>(New).SetStandardData(); }));
    if (!profile)
        return;
    setRow(profile);
    lstviewPeriodProfiles->sortItems(0, Qt::AscendingOrder);
    SelectProfile(profile);
}

void TPeriodsForm::EditClick()
{
    TPeriodProfile *profile = SelectedProfile();
    if (!profile)
        return;
    TPeriodProfileForm form(this);
    if (!profilelists::Rename(form, profiles(), *profile, RunModal, !mayWrite()))
        return;
    setRow(profile);
    lstviewPeriodProfiles->sortItems(0, Qt::AscendingOrder);
}

void TPeriodsForm::DeleteClick()
{
    TPeriodProfile *profile = SelectedProfile();
    if (!profile || !mayWrite())
        return;
    if (!profilelists::ConfirmDelete(ResourceString("Are you sure that you want to delete this Period Profile?")))
        return;
    delete findRow(profile);
    profile->Delete();
    if (!SelectedProfile())
        clearFields();
    UpdateButtons();
}

void TPeriodsForm::UpdateButtons()
{
    const bool selected = SelectedProfile() != nullptr;
    const bool write = mayWrite();
    bitbtnEdit->setEnabled(selected);
    bitbtnEdit->setText(write ? ResourceString("Edit") : ResourceString("Show"));
    btSetName->setEnabled(selected && write);
    bitbtnDelete->setEnabled(selected && write);
    bitbtnNew->setEnabled(write);
}

} // namespace kv
