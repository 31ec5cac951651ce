#include "quality/windows/EnlargeResultItemForm.h"

#include "app/components/grid/XLGrid.h"
#include "platform/rtl/SysUtils.h"

#include <QPlainTextEdit>

#include <limits>

namespace kv::quality {

namespace {

// A + B as a widget size; raises EIntOverflow outside what a widget holds instead of wrapping.
int sizeSum(int A, int B)
{
    const long long sum = static_cast<long long>(A) + B;
    if (sum > QWIDGETSIZE_MAX || sum < -QWIDGETSIZE_MAX)
        throw EIntOverflow(QStringLiteral("Arithmetic overflow"));
    return static_cast<int>(sum);
}

} // namespace

void EnlargeResultItemForm(TResultItemForm &Form)
{
    TXLGrid *grid = Form.Grid;
    QPlainTextEdit *memo = Form.Memo;
    if (!grid || !memo)
        return;
    // Every size is worked out first, so that an overflow leaves the form as it was.
    const int scale = sizeSum(grid->Scale(), 50);
    const int gridLeft = sizeSum(grid->x(), -14);
    const int gridHeight = sizeSum(grid->height(), 54);
    const int formWidth = sizeSum(Form.width(), 236);
    const int gridWidth = sizeSum(formWidth, 29);
    const int memoHeight = sizeSum(memo->height(), 35);
    const int memoWidth = sizeSum(formWidth, -17);
    const int formHeight = sizeSum(gridHeight, memoHeight);

    grid->SetScale(scale);
    grid->setGeometry(gridLeft, grid->y(), grid->width(), gridHeight);
    Form.resize(formWidth, Form.height());
    grid->resize(gridWidth, gridHeight);
    QFont font = memo->font();
    font.setPointSize(12);
    memo->setFont(font);
    memo->setGeometry(memo->x(), gridHeight, memoWidth, memoHeight);
    Form.resize(formWidth, formHeight);
}

} // namespace kv::quality
