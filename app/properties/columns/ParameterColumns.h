#pragma once
// The columns of a level's numeric parameters: the twenty general ones and, for window cleaning,
// the amount and eight parameters. Shown with thousands separators, and read back with them;
// an empty cell, a text that is no number and every number up to -1 are ignored.

#include "app/properties/columns/PropManagers.h"

namespace kv::props {

class TParameterColumn : public TRecalcColumn {
public:
    explicit TParameterColumn(TPropManager &Manager) : TRecalcColumn(Manager) {}
    QString GetText(TBaseObject *Row) override;
    // False for an ignored or an equal value; else writes it and true.
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;
    // The basis model's name of the parameter alone when it has one; else the standard hint.
    QString GetHint(TBaseObject *Row) override;

protected:
    // The typed value as a real: -1 without row, for an empty text or one that is no number.
    static double ParseValue(TBaseObject *Row, const QVariant &Value);

    virtual double Get(TLevel &Level) const = 0;
    virtual void Set(TLevel &Level, double Value) const = 0;
    // The basis model's name of the parameter; empty when it names none.
    virtual QString Name(TLevel &) const { return {}; }
};

// Parameter N of the general record (1 … 20) or of the window-cleaning record (1 … 8).
class TNumberedParameterColumn : public TParameterColumn {
public:
    enum class TRecord : std::uint8_t { rGeneral, rWindows };
    TNumberedParameterColumn(TPropManager &Manager, TRecord Record, int N)
        : TParameterColumn(Manager), m_record(Record), m_n(N)
    {
    }

protected:
    double Get(TLevel &Level) const override;
    void Set(TLevel &Level, double Value) const override;
    QString Name(TLevel &Level) const override;

private:
    TRecord m_record;
    int m_n;
};

// The window-cleaning amount; the standard hint.
class TWindowsAmountColumn : public TParameterColumn {
public:
    using TParameterColumn::TParameterColumn;

protected:
    double Get(TLevel &Level) const override;
    void Set(TLevel &Level, double Value) const override;
};

// Twenty general parameters and eight of the windows.
template <int N>
    requires(N >= 1 && N <= 20)
using TParameterColumnOf = TFixedColumn<TNumberedParameterColumn, TNumberedParameterColumn::TRecord::rGeneral, N>;
template <int N>
    requires(N >= 1 && N <= 8)
using TWindowsParameterColumnOf = TFixedColumn<TNumberedParameterColumn, TNumberedParameterColumn::TRecord::rWindows, N>;

using TParameter1Column = TParameterColumnOf<1>;
using TParameter2Column = TParameterColumnOf<2>;
using TParameter3Column = TParameterColumnOf<3>;
using TParameter4Column = TParameterColumnOf<4>;
using TParameter5Column = TParameterColumnOf<5>;
using TParameter6Column = TParameterColumnOf<6>;
using TParameter7Column = TParameterColumnOf<7>;
using TParameter8Column = TParameterColumnOf<8>;
using TParameter9Column = TParameterColumnOf<9>;
using TParameter10Column = TParameterColumnOf<10>;
using TParameter11Column = TParameterColumnOf<11>;
using TParameter12Column = TParameterColumnOf<12>;
using TParameter13Column = TParameterColumnOf<13>;
using TParameter14Column = TParameterColumnOf<14>;
using TParameter15Column = TParameterColumnOf<15>;
using TParameter16Column = TParameterColumnOf<16>;
using TParameter17Column = TParameterColumnOf<17>;
using TParameter18Column = TParameterColumnOf<18>;
using TParameter19Column = TParameterColumnOf<19>;
using TParameter20Column = TParameterColumnOf<20>;
using TWindowsParameter1Column = TWindowsParameterColumnOf<1>;
using TWindowsParameter2Column = TWindowsParameterColumnOf<2>;
using TWindowsParameter3Column = TWindowsParameterColumnOf<3>;
using TWindowsParameter4Column = TWindowsParameterColumnOf<4>;
using TWindowsParameter5Column = TWindowsParameterColumnOf<5>;
using TWindowsParameter6Column = TWindowsParameterColumnOf<6>;
using TWindowsParameter7Column = TWindowsParameterColumnOf<7>;
using TWindowsParameter8Column = TWindowsParameterColumnOf<8>;

// The basis model's name of parameter N (1 … 20 general, 1 … 8 window cleaning); empty without a
// model. Read-only.
class TParameterTextColumn : public TColumn {
public:
    using TRecord = TNumberedParameterColumn::TRecord;
    TParameterTextColumn(TPropManager &Manager, TRecord Record, int N);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *, const QVariant &) override { return false; }

private:
    TRecord m_record;
    int m_n;
};

template <int N>
    requires(N >= 1 && N <= 20)
using TParameterTextColumnOf = TFixedColumn<TParameterTextColumn, TParameterTextColumn::TRecord::rGeneral, N>;
template <int N>
    requires(N >= 1 && N <= 8)
using TWindowsParameterTextColumnOf = TFixedColumn<TParameterTextColumn, TParameterTextColumn::TRecord::rWindows, N>;

using TParameter1TextColumn = TParameterTextColumnOf<1>;
using TParameter2TextColumn = TParameterTextColumnOf<2>;
using TParameter3TextColumn = TParameterTextColumnOf<3>;
using TParameter4TextColumn = TParameterTextColumnOf<4>;
using TParameter5TextColumn = TParameterTextColumnOf<5>;
using TParameter6TextColumn = TParameterTextColumnOf<6>;
using TParameter7TextColumn = TParameterTextColumnOf<7>;
using TParameter8TextColumn = TParameterTextColumnOf<8>;
using TParameter9TextColumn = TParameterTextColumnOf<9>;
using TParameter10TextColumn = TParameterTextColumnOf<10>;
using TParameter11TextColumn = TParameterTextColumnOf<11>;
using TParameter12TextColumn = TParameterTextColumnOf<12>;
using TParameter13TextColumn = TParameterTextColumnOf<13>;
using TParameter14TextColumn = TParameterTextColumnOf<14>;
using TParameter15TextColumn = TParameterTextColumnOf<15>;
using TParameter16TextColumn = TParameterTextColumnOf<16>;
using TParameter17TextColumn = TParameterTextColumnOf<17>;
using TParameter18TextColumn = TParameterTextColumnOf<18>;
using TParameter19TextColumn = TParameterTextColumnOf<19>;
using TParameter20TextColumn = TParameterTextColumnOf<20>;
using TWindowsParameter1TextColumn = TWindowsParameterTextColumnOf<1>;
using TWindowsParameter2TextColumn = TWindowsParameterTextColumnOf<2>;
using TWindowsParameter3TextColumn = TWindowsParameterTextColumnOf<3>;
using TWindowsParameter4TextColumn = TWindowsParameterTextColumnOf<4>;
using TWindowsParameter5TextColumn = TWindowsParameterTextColumnOf<5>;
using TWindowsParameter6TextColumn = TWindowsParameterTextColumnOf<6>;
using TWindowsParameter7TextColumn = TWindowsParameterTextColumnOf<7>;
using TWindowsParameter8TextColumn = TWindowsParameterTextColumnOf<8>;

} // namespace kv::props
