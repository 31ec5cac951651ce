#pragma once
// The values of the naming pages of the customer options: the plan types in use and their names,
// the frequency texts, the customer's own contact and ISO-code names, and the headers drawn above
// floor plans with fill patterns (per pattern type and per department type A-J). Each holder
// loads from and stores into a customer.

#include "domain/vocabulary/ParameterTypes.h"

#include <QString>

#include <array>

namespace kv {

class TCustomer;

namespace customeroptions {

class TCustomerPlanTypes {
public:
    int Amount = 1;
    std::array<QString, 5> Names;
    int ActiveItem = 0; // the active plan type 0-4; -1 for none of them

    // Name box k shows as in use (k = 0 always, k up to Amount - 1).
    bool NameInUse(int K) const { return K == 0 || K < Amount; }
    void Load(TCustomer &Source);
    void Store(TCustomer &Target) const;
};

// Rows: daily, weekly, every 14th day, monthly, yearly, trim, light, thorough.
inline constexpr int FrequencyTextCount = 8;

class TCustomerFrequencyTexts {
public:
    std::array<QString, FrequencyTextCount> Short, Long;

    // The active user's frequency letters (lower case), short and long texts by row.
    static std::array<QString, FrequencyTextCount> UserLetters();
    void TakeUserTexts();
    void Load(TCustomer &Source);
    void Store(TCustomer &Target) const;
};

class TCustomerContactNames {
public:
    bool UseOwn = false;
    std::array<QString, 5> Names; // as stored, whether in use or not

    void Load(TCustomer &Source);
    void Store(TCustomer &Target) const;
};

class TCustomerISONames {
public:
    bool UseOwn = false;
    std::array<QString, 6> Names;

    void Load(TCustomer &Source);
    void Store(TCustomer &Target) const;
};

// The 11 pattern types of the page, then departments A-J.
inline constexpr int PatternTypeCount = 11;
inline constexpr int HeaderCount = PatternTypeCount + 10;

class TCustomerHeaders {
public:
    struct TRow {
        TGridType GridType;
        const char *Name; // the name part of the controls: "FloorType" for cbxFloorType and cbFloorType
        bool Hide;        // has a "Hide subtype info" box
    };
    static const std::array<TRow, PatternTypeCount> &PatternRows();
    // The standard header of row I: the pattern type's, or the department type's name.
    static QString Standard(int I);
    // Row I's own header of Customer, whether in use or not.
    static QString OwnHeader(const TCustomer &Customer, int I);

    std::array<bool, HeaderCount> UseOwn{};
    // The stored own headers; a row whose flag is off keeps its stored one.
    std::array<QString, HeaderCount> Own;
    std::array<bool, PatternTypeCount> Hide{}; // rows without the box stay false

    // The header the box of row I shows: the own one in use, else the standard.
    QString Shown(int I) const { return UseOwn[size_t(I)] ? Own[size_t(I)] : Standard(I); }
    void Load(TCustomer &Source);
    // The flags, the hide flags, then the own headers of the rows whose flag is on.
    void Store(TCustomer &Target) const;
};

} // namespace customeroptions
} // namespace kv
