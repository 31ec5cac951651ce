#include "app/search/FrmSearchPerSelect.h"

#include "app/search/Search.h"
#include "platform/rtl/Translate.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <array>

namespace kv {

namespace {
constexpr std::array<TPeriodType, 3> ChoosablePeriods{TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
}

QString GetPeriodCaption(TPeriodType Type)
{
    static const std::array<const char *, 9> captions{
        KV_TR_NOOP("Period 1"),      KV_TR_NOOP("Period 1 Trim"), KV_TR_NOOP("Period 2"),
        KV_TR_NOOP("Period 2 Trim"), KV_TR_NOOP("Period 3"),      KV_TR_NOOP("Period 3 Trim"),
        KV_TR_NOOP("Periodic 1"),    KV_TR_NOOP("Periodic 2"),    KV_TR_NOOP("Spring")};
    const int index = int(Type) - int(TPeriodType::ptPeriod1);
    return index >= 0 && index < int(captions.size()) ? ResourceString(captions[std::size_t(index)]) : QString();
}

TFormSearchPerSelect::TFormSearchPerSelect(QWidget *Owner) : TFormSearchSelect(Owner)
{
    setObjectName(QStringLiteral("FormSearchPerSelect"));
    setWindowTitle(QStringLiteral("FormSearchPerSelect"));
    auto *row = new QHBoxLayout;
    lbPeriod = new QLabel(ResourceString("Period Type"), this);
    lbPeriod->setObjectName(QStringLiteral("lbPeriod"));
    cbPeriod = new QComboBox(this);
    cbPeriod->setObjectName(QStringLiteral("cbPeriod"));
    for (TPeriodType type : ChoosablePeriods)
        cbPeriod->addItem(GetPeriodCaption(type));
    cbPeriod->setCurrentIndex(0);
    lbPeriod->setBuddy(cbPeriod);
    row->addWidget(lbPeriod);
    row->addWidget(cbPeriod, 1);
    // Above the list box, below the header bar.
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    layout->insertLayout(layout->indexOf(lbSearch), row);
    connect(cbPeriod, &QComboBox::activated, this, &TFormSearchPerSelect::periodChosen);
}

void TFormSearchPerSelect::SetMethodSearch(search::TSearchMethod *Search, std::vector<TLevel *> Candidates)
{
    m_methodSearch = Search;
    m_candidates = std::move(Candidates);
    FillMethods();
}

void TFormSearchPerSelect::FillMethods()
{
    lbSearch->clear();
    if (!m_methodSearch)
        return;
    std::vector<std::pair<QString, TBaseObject *>> entries;
    m_methodSearch->FillList(m_candidates, entries);
    for (const auto &[text, object] : entries)
        AddEntry(text, object);
}

void TFormSearchPerSelect::periodChosen(int Index)
{
    if (Index < 0 || Index >= int(ChoosablePeriods.size()) || !m_methodSearch)
        return;
    m_methodSearch->SetPeriodType(ChoosablePeriods[std::size_t(Index)]);
    FillMethods();
}

} // namespace kv
