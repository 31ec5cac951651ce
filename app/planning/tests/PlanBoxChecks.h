#pragma once

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace kv::test {

// A plan box lists a plan's fields as columns, not as one quoted line; the box shows the ID and
// the period-type line beside it reads the plan-type and period columns.
inline void ExpectPlanBoxColumns(const QComboBox &Box, const QLabel &PeriodType, const QString &ID, const QString &Name)
{
    EXPECT_EQ(Box.currentText(), ID);
    const QAbstractItemModel &model = *Box.model();
    const int row = Box.currentIndex();
    ASSERT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.index(row, 1).data().toString(), Name);
    const QString planType = model.index(row, 2).data().toString(), period = model.index(row, 3).data().toString();
    EXPECT_TRUE(planType.startsWith(QStringLiteral("[0: ")) && planType.endsWith(QLatin1Char(']'))) << planType.toStdString();
    EXPECT_FALSE(period.isEmpty());
    for (int c = 0; c < 4; ++c)
        EXPECT_FALSE(model.index(row, c).data().toString().contains(QLatin1Char('"'))) << c;
    EXPECT_EQ(PeriodType.text(), planType + QLatin1Char(' ') + period);
}

} // namespace kv::test
