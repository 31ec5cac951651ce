#pragma once
// A framed panel showing one line of text, whose size does not follow its text: a new text only
// repaints the panel and never asks its window for a new layout. For texts that change often,
// such as the model being recalculated; a text wider than the panel is cut at the panel's edge.

#include <QFrame>
#include <QString>

namespace kv {

class TCaptionPanel : public QFrame {
    Q_OBJECT
public:
    explicit TCaptionPanel(const QString &Text, QWidget *Parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &Text);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment Alignment);

    // One line of the font high; as wide as a short caption.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignCenter;
};

} // namespace kv
