#pragma once
// Paints a level-tree node: the state icon before the node image, the overlay over the image, and
// the node's own font from the model.

#include <QStyledItemDelegate>

#include <functional>

namespace kv {

class TLevelTreeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using TPictures = std::function<QIcon(int Index)>;
    TLevelTreeDelegate(TPictures StatePictures, QObject *Parent = nullptr);

    // Off: no room is kept for state icons (both info and work-state icons hidden).
    void SetStateIconsShown(bool Shown) { m_stateShown = Shown; }
    bool StateIconsShown() const { return m_stateShown; }

    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override;
    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override;

    static constexpr int IconSize = 16;

private:
    TPictures m_statePictures;
    bool m_stateShown = true;
};

} // namespace kv
