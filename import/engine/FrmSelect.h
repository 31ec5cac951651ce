#pragma once
// The import library's generic chooser "Data Select": a list of named items with a description,
// shown as large or small icons, a list or details. A click, Enter or Space on an item runs the
// form's double-click action.

#include "app/shell/bases/FormBase.h"

class QLabel;
class QTreeWidget;

namespace kv {

class TFormSelect : public TDialogMainBase {
    Q_OBJECT
public:
    // The view styles of the pop-up menu, by the tag of its entries.
    enum class TViewStyle : int { vsIcon = 0, vsSmallIcon = 1, vsList = 2, vsReport = 3 };

    explicit TFormSelect(QWidget *Owner = nullptr, const QString &Name = QStringLiteral("FormSelect"));

    void SetHeaderText(const QString &Text);
    // Appends an item; Image indexes the form's images.
    void AddItem(const QString &Name, const QString &Description, int Image);
    void SetViewStyle(TViewStyle Style);
    TViewStyle ViewStyle() const { return m_viewStyle; }
    // The image of the selected item; -1 when none is selected.
    int SelectedImage() const;

    QTreeWidget *lvSelect;

protected:
    // What choosing an item does; nothing here.
    virtual void DoubleClickAction() {}
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QLabel *m_header;
    TViewStyle m_viewStyle = TViewStyle::vsReport;
};

} // namespace kv
