#pragma once
// The time factors of the service-level page: one spin edit per object type, 1 to 999 per cent,
// written on the level's factor information on OK. With several levels selected an edit shows
// their common factor; where they differ it keeps a mark of its own (the spin edit cannot show
// the marker), so that the preview takes the current level's stored factor until the user sets one.

#include "app/properties/PagePresenter.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>
#include <optional>
#include <vector>

class QSpinBox;

namespace kv {

class TFactorPage : public TPagePresenter {
public:
    TFactorPage(IPageHost &Host, QWidget &Panel);

    QSpinBox *seFactorFlo = nullptr, *seFactorInv = nullptr, *seFactorWal = nullptr, *seFactorCei = nullptr,
             *seFactorWin = nullptr, *seFactorOut = nullptr, *seFactorSup = nullptr;

    // The change of the object type's factor edit: recorded with the preview, written on replay.
    void seFactorChange(QObject *Sender, TObjectType Type);
    // The level's factors (none: 100) without recording anything.
    void Fill(TLevel *Level);
    // The common factor of the levels, rounded; where they differ the edit shows 1 and is marked.
    void FillMulti(const std::vector<TLevel *> &Levels);
    // The edit's factor in per cent for the preview: none when the edit is empty, Current's stored
    // factor (none without Current) while the edit is marked as differing.
    std::optional<double> FactorEdit(TObjectType Type, TLevel *Current) const;
    // The edit of an object type 1 … 7; none for any other.
    QSpinBox *Edit(TObjectType Type) const;
    bool Differs(TObjectType Type) const { return m_differs[std::size_t(Ord(Type))]; }

private:
    std::array<QSpinBox *, 8> m_edits{};
    std::array<bool, 8> m_differs{};
};

} // namespace kv
