#pragma once
// The pick list of a floor-method criterion: "Select search" with a period choice above the list.
// Choosing a period sets the criterion's period type and fills the list again with the methods of
// that period among the candidate levels.

#include "app/search/FrmSearchSelect.h"
#include "domain/vocabulary/DomainEnums.h"

#include <vector>

class QComboBox;
class QLabel;

namespace kv {

class TLevel;

namespace search {
class TSearchMethod;
}

// The caption of a period type 1 to 9 ("Period 1", "Period 1 Trim" … "Spring"); empty for another.
QString GetPeriodCaption(TPeriodType Type);

class TFormSearchPerSelect : public TFormSearchSelect {
    Q_OBJECT
public:
    explicit TFormSearchPerSelect(QWidget *Owner = nullptr);

    // The criterion (not owned) whose methods are listed, over these candidates; fills the list
    // for the criterion's period type.
    void SetMethodSearch(search::TSearchMethod *Search, std::vector<TLevel *> Candidates);
    search::TSearchMethod *MethodSearch() const { return m_methodSearch; }
    // Empties the list and fills it by the criterion's FillList.
    void FillMethods();

    QLabel *lbPeriod;
    QComboBox *cbPeriod;

private:
    void periodChosen(int Index);

    search::TSearchMethod *m_methodSearch = nullptr;
    std::vector<TLevel *> m_candidates;
};

} // namespace kv
