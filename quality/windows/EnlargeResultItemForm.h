#pragma once
// The enlargement of a result item form of the result views: the small form that shows one sampled
// room's figures in a spreadsheet grid above a comment memo.

#include <QWidget>

class QPlainTextEdit;

namespace kv {
class TXLGrid;
}

namespace kv::quality {

// A result item form: the form itself with its grid and its comment memo (both children of it).
class TResultItemForm : public QWidget {
public:
    using QWidget::QWidget;
    TXLGrid *Grid = nullptr;
    QPlainTextEdit *Memo = nullptr;
};

// Zooms the grid 50 per cent further and widens and heightens the grid, the memo and the form to
// match. Not undone: a second call enlarges again. Raises EIntOverflow when a size would leave
// what a widget can hold, and then changes nothing; does nothing without a grid or a memo.
void EnlargeResultItemForm(TResultItemForm &Form);

} // namespace kv::quality
