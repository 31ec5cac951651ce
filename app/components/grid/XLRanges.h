#pragma once
// Cell ranges of a grid view: a rectangle of one section through which many cells are formatted
// at once (a brush), merged or cleared; the selection is the range a view keeps for its current
// selected area and tells its grid about every change.

#include "app/components/grid/XLGrids.h"

namespace kv {

class TXLProRange : public TXLValue {
public:
    TXLProRange() = default;
    ~TXLProRange() override = default;

    TXLSection *Section() const { return m_section; }
    // Section coordinates, half-open.
    const TXLRect &Rect() const { return m_rect; }
    // Binds the range; its value class, font and control group become those of the top-left cell
    // (or of the section's default cell) without applying anything.
    void Bind(TXLSection *section, const TXLRect &rect);
    TXLSheet *Sheet() const { return m_section ? m_section->Sheet() : nullptr; }

    // The top-left cell's class; setting it converts every position of the range.
    const TXLCellClass *ValueClass() const override { return m_class; }
    void SetValueClass(const TXLCellClass *valueClass);
    // Value and style address the top-left cell (created when the value or style is set).
    QVariant GetValue() const override;
    void SetValue(const QVariant &value) override;
    TXLStyle *Style() const;
    void SetStyle(TXLStyle *style);
    // A hint change through a range clears the hints of its stored cells.
    void SetHint(const QString &) { GroupChanged(TXLProp::prHint, 0); }

    // Borders uniform over their side, other list values at the top-left position.
    std::int32_t GetStored(int index) const override;
    void PutStored(int index, std::int32_t value) override;
    TXLSides Sides() const override;

    // One union over the range unless it is a single cell or already exactly one union.
    bool Merge();
    // One union per row of the range.
    void MergeRows();
    // Frees every stored cell inside the range.
    void ClearCells();

protected:
    void NotifyChanged(TXLProp group, int detail) override;
    bool OwnsFont() const override { return true; }
    bool OwnsControl() const override { return true; }
    bool CarriesValueClass() const override { return true; }
    // The selection tells its grid; a plain range nobody.
    virtual void Changed() {}
    QString GetText() const override;

private:
    // Calls f for each position of the range that a cell may hold (union interiors skipped).
    template <typename F> void ForEachPosition(F f);
    bool Usable() const { return m_section && !m_rect.IsEmpty(); }
    TXLSection *m_section = nullptr;
    TXLRect m_rect;
    const TXLCellClass *m_class = nullptr;
    TXLFont m_applied; // the font as last applied to the cells
};

// The current selection of a grid view.
class TXLSelection : public TXLProRange {
public:
    explicit TXLSelection(IXLSheetUser *grid = nullptr) : m_grid(grid) {}
    void SetGrid(IXLSheetUser *grid) { m_grid = grid; }

protected:
    void Changed() override;

private:
    IXLSheetUser *m_grid;
};

} // namespace kv
