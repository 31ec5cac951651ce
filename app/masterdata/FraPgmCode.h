#pragma once
// The programme-code frame: three small edits for the days (P1), the thorough floor days (P2) and
// the thorough inventory days (P3) of one period. The values live in the calculation's normaliser,
// so the frame fits them by the very rule the engine applies to stored codes; the edits only show
// them (in the active user's programme symbols) and parse what the user types. Showing never
// changes a value: a symbol whose character the user left empty shows as nothing and keeps its code.
//
// Typing: digits, "-" and the symbol characters pass, everything else (Backspace included) beeps.
// An entry is taken when it fills its edit (one or two characters by the digit mode) or when the
// edit is left; F2 switches the digit mode while every code is below 10.

#include "app/calc/PgmCodeNormaliser.h"
#include "domain/timestandards/ProgramCodes.h"

#include <QFrame>

class QKeyEvent;

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace kv {

class TEditAlign;

class TFrPgmCode : public QFrame {
    Q_OBJECT
public:
    explicit TFrPgmCode(QWidget *Parent = nullptr);

    // The text of a code in one- or two-digit mode: "" for -1, "-" / " -" for -2, the user's symbol
    // (after a blank in two-digit mode; nothing for an empty symbol) for -3 … -12, the number ("9"
    // for 10 … 99 in one-digit mode, two digits in two-digit mode), "" for anything else.
    static QString CodeText(std::int8_t Code, bool TwoDigits);
    // The code of an edit's text ("" -1, "-" or " -" -2, a symbol alone or after a blank, a whole
    // number 0 … 99); none for anything else.
    static std::optional<std::int8_t> ParseCodeText(const QString &Text);

    // A new day count (254 and 255: none) fits the codes to it again; the same count does nothing.
    void SetPeriodDays(std::uint8_t Days);
    std::uint8_t GetPeriodDays() const { return m_codes.GetPeriodDays(); }
    // Each sets one part and fits the three codes again (a thorough part at most the days).
    void SetDays(std::int8_t Value);
    void SetFloorThorough(std::int8_t Value);
    void SetInventoryThorough(std::int8_t Value);
    void SetCodes(std::int8_t Days, std::int8_t FloorThorough, std::int8_t InventoryThorough);
    // The code's three values; none clears.
    void SetProgramCode(const TProgramCode *Code);
    // All three codes -1.
    void Clear();
    // The fitted codes, an entry still being typed included.
    std::int8_t GetDays() const { return current().Days; }
    std::int8_t GetFloorThorough() const { return current().ThoFlo; }
    std::int8_t GetInventoryThorough() const { return current().ThoInv; }

    // True when PeriodDays is a day count (not 254 or 255) and the days code is not above it; the
    // edits show red and bold when false, normally when true.
    bool CheckDaysInPeriod(std::uint8_t PeriodDays);
    bool GetTwoDigits() const;
    // Switches the digit mode when allowed (to two digits always, back only while every code is
    // below 10); false when not allowed.
    bool SwitchDigitMode();

    // Called after the user changed a value (typing or leaving an edit).
    std::function<void()> OnChange;

    TEditAlign *P1, *P2, *P3;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    TPgmCodes current() const;
    std::array<std::int8_t, 3> currentParts() const;
    int partOf(QObject *Edit) const;
    TEditAlign *edit(int Part) const;
    void edited(int Part, QString Text);
    // Takes Value as the part's code, fits the three and shows them.
    void take(int Part, std::int8_t Value);
    void left(int Part);
    bool keyAccepted(const QKeyEvent &Key) const;
    void setAll(std::int8_t Days, std::int8_t FloorThorough, std::int8_t InventoryThorough);
    void checkDigitMode();
    void showCodes();

    calc::TPgmCodeNormaliser m_codes;
    // The entry typed into an edit but not taken yet (incomplete and not left).
    std::array<std::optional<std::int8_t>, 3> m_typed;
    bool m_updating = false;
};

} // namespace kv
