#pragma once
// The combo box that completes typed text from its items, matches the typed text to an item when
// it is left, draws one item as the default item and can fire OnChange when its text is set from
// code. Completion is its own (no QCompleter): the first item that begins with the typed text is
// taken and its tail selected, so that further typing replaces it.

#include "domain/drawings/CADTypes.h"

#include <QBrush>
#include <QComboBox>

#include <functional>

namespace kv::components {

class TZVRComboBox : public QComboBox {
public:
    explicit TZVRComboBox(QWidget *Parent = nullptr);

    QString GetText() const { return currentText(); }
    // Only for a different text: the text becomes S (empty clears the selection); with
    // DoOnChangeOnSetText OnChange fires.
    void SetText(const QString &S);
    // The first item equal to S regardless of case becomes the selected item and OnChange fires;
    // with no item selected afterwards the text becomes S. Completion stays quiet meanwhile.
    void SelectText(const QString &S);

    int GetDefaultItem() const { return m_defaultItem; }
    void SetDefaultItem(int Index);
    QBrush GetDefaultItemBrush() const { return m_defaultItemBrush; }
    void SetDefaultItemBrush(const QBrush &Value);
    TFontStyles GetDefaultItemFontStyle() const { return m_defaultItemFontStyle; }
    void SetDefaultItemFontStyle(TFontStyles Value);
    bool GetDoOnChangeOnSetText() const { return m_doOnChangeOnSetText; }
    void SetDoOnChangeOnSetText(bool Value) { m_doOnChangeOnSetText = Value; }

    // Typed text changes (after completion) and the changes named above.
    std::function<void()> OnChange;

protected:
    void focusOutEvent(QFocusEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void textEdited(const QString &Text);
    void leaving();

    QString m_completionMemory;
    bool m_selectingText = false;
    bool m_settingText = false;
    int m_defaultItem = 0;
    QBrush m_defaultItemBrush = QBrush(Qt::white);
    TFontStyles m_defaultItemFontStyle;
    bool m_doOnChangeOnSetText = false;
};

} // namespace kv::components
