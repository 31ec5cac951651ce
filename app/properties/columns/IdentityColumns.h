#pragma once
// The columns of a level's short texts: user number, short name, identification, note, comment,
// free (drawing) text and the six ISO codes. A typed text equal to the stored one writes nothing;
// an ISO change asks for a recalculation.

#include "app/properties/columns/PropManagers.h"

namespace kv::props {

// A level text read and written through a getter and setter pair.
class TLevelTextColumn : public TColumn {
public:
    using TGetter = QString (TLevel::*)() const;
    using TSetter = void (TLevel::*)(const QString &);
    QString GetText(TBaseObject *Row) override;
    // False for a non-level or an unchanged text; else writes it and true.
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;

protected:
    // Shown: what GetText answers; Stored: what a typed text is compared with.
    TLevelTextColumn(TPropManager &Manager, TGetter Shown, TGetter Stored, TSetter Set)
        : TColumn(Manager), m_shown(Shown), m_stored(Stored), m_set(Set)
    {
    }
    TGetter m_shown;
    TGetter m_stored;
    TSetter m_set;
};

class TUserNumberColumn : public TLevelTextColumn {
public:
    explicit TUserNumberColumn(TPropManager &Manager);
};

// Shows the short name with its placeholders filled; compares and hints the stored one.
class TShortNameColumn : public TLevelTextColumn {
public:
    explicit TShortNameColumn(TPropManager &Manager);
    QString GetHint(TBaseObject *Row) override;
};

class TNoteColumn : public TLevelTextColumn {
public:
    explicit TNoteColumn(TPropManager &Manager);
};

class TCommentColumn : public TLevelTextColumn {
public:
    explicit TCommentColumn(TPropManager &Manager);
};

class TFreeTextColumn : public TLevelTextColumn {
public:
    explicit TFreeTextColumn(TPropManager &Manager);
};

// The user number or the user ID, as the customer identifies its levels; read-only.
class TIdentificationColumn : public TColumn {
public:
    explicit TIdentificationColumn(TPropManager &Manager);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *, const QVariant &) override { return false; }
};

// ISO code N (1 … 6) of the level's ISO record.
class TISOColumnBase : public TRecalcColumn {
public:
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;

protected:
    TISOColumnBase(TPropManager &Manager, int Code) : TRecalcColumn(Manager), m_code(Code) {}

private:
    int m_code;
};

template <int N> class TISOColumn : public TISOColumnBase {
public:
    explicit TISOColumn(TPropManager &Manager) : TISOColumnBase(Manager, N) {}
};
using TISO1Column = TISOColumn<1>;
using TISO2Column = TISOColumn<2>;
using TISO3Column = TISOColumn<3>;
using TISO4Column = TISOColumn<4>;
using TISO5Column = TISOColumn<5>;
using TISO6Column = TISOColumn<6>;

} // namespace kv::props
