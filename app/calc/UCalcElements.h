#pragma once
// The rows of a calculation model, in section order: for each object type a header row, its
// object, method, group and group-object rows, and a space row. A row carries its inputs and,
// after calculation, its time, cost and average daily factor for each of the 30 period types.

#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/ParameterTypes.h"
#include "domain/vocabulary/StateEnums.h"
#include "platform/typinfo/TypInfo.h"
#include "platform/rtl/StringList.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kv {
class TCustomObject;
class TXLSheet;
struct TXLFont;
class TLevelSumList;
class TObjWorkTypeFreqList;
}

namespace kv::calc {

class TCalcModel;
class TCalcElements;

struct TSheetRow;
struct TSheetMemo;
struct TSheetMemoDeleter {
    void operator()(TSheetMemo *Memo) const;
};

// The width in pixels of Text drawn in Font.
using TTextWidthFunction = std::function<int(const QString &Text, const TXLFont &Font)>;

// Values by period type; [0] (ptNone) stays 0.
using TPeriodValues = std::array<double, 31>;

// What a row of a calculation and the input that puts it share; the row is put from its input in
// one assignment.
struct TElementFields {
    TDBType DBType = TDBType::dbNone;
    TItemType ItemType = TItemType::itNone;
    TObjectType ObjectType = TObjectType::otAllObjects;
    TPlanType PlanType = TPlanType::ptAllPlanTypes;
    std::int32_t OID = -1;
    std::int32_t RelationIndex = -1;
    bool New = false;
    bool Locked = false;
    QString IDText;
    QString NameText;
    QString UnitText;
    double Amount = 0;
    QString Formula;
    bool LockedAmountFactor = false;
    TParameterType ParameterA = TParameterType::ptAmount;
    TParameterType ParameterB = TParameterType::ptAmount;
    TRoundType RoundType = TRoundType::rtNotRounded;
    bool UseLocalFreq = false;
    std::int32_t LocFreqMultiDiv = 0;
    TFreqPeriodType LocFreqPeriodType = TFreqPeriodType::fptNoPeriodType;
    TPeriodType LocPeriodType = TPeriodType::ptNone;
    QString GlobalFreqText;
    TPeriodType GlobalPeriodType = TPeriodType::ptNone;
    TWorkType WorkType = TWorkType::wtAllTypes;
    double Time = 0;
    double Cost = 0;
    TModelFloorType ModelFloorType = TModelFloorType::mftNo;
    TCustomObject *CustomObject = nullptr; // not owned
};

class TCalcElement : public TObject, public TElementFields {
    KV_CLASS(TCalcElement)
public:
    explicit TCalcElement(TCalcElements *AOwner = nullptr) : m_owner(AOwner) { InitValues(); }

    TCalcElements *GetOwner() const { return m_owner; }
    void InitValues();
    void ClearTimes();
    void ClearCosts();
    void ClearAvgDailyFactors();

    // LocPeriodType with a local frequency, else GlobalPeriodType.
    TPeriodType GetFreqPeriodConnection() const;
    // The local count and kind, else the basis-set frequency as read when it was put.
    void GetFreqValues(std::int32_t &Count, TFreqPeriodType &Kind) const;
    TFreqPeriodType GetFreqPeriodTypeConnection() const;
    // The basis-set frequency: the text as shown, with its count and kind as looked up, so the
    // calculation neither parses nor depends on the active user's frequency letters.
    void SetGlobalFreq(QString Text, std::int32_t Count, TFreqPeriodType Kind);
    // A text alone (a loaded row) is read once here.
    void SetGlobalFreqText(const QString &Text);
    std::int32_t GetGlobalFreqCount() const { return m_globalFreqCount; }
    TFreqPeriodType GetGlobalFreqKind() const { return m_globalFreqKind; }

    // 0 for ptNone and any value past the last period type.
    double GetAvgDailyFactor(int PeriodType) const;
    double GetMaxAvgDailyFactor() const;
    double GetTime(int PeriodType) const;
    double GetCost(int PeriodType) const;
    bool HasConvertedUnit() const;
    // UnitText, in the user's units when the amount is a length, area or volume.
    QString GetShownUnitText() const;
    // The sum of the trim times (costs) of Period (1, 3, 5) for the model's shown trim rounds.
    double GetShownTrimTime(TPeriodType Period) const;
    double GetShownTrimCost(TPeriodType Period) const;

    // --- Published fields (with those of TElementFields) ---
    TPeriodValues Times{};
    TPeriodValues Costs{};
    TPeriodValues AvgDailyFactors{};
    TPriority Priority = TPriority::priorityNone;

private:
    friend class TCalcElements;
    friend class TCalcModel; // its frequency lists start from the occurrence hints
    TCalcElements *m_owner;
    std::int32_t m_globalFreqCount = 0;
    TFreqPeriodType m_globalFreqKind = TFreqPeriodType::fptNoPeriodType;
    // Per period state 0 to 9: where the model last found this row's occurrences (only a hint).
    static constexpr std::uint16_t kNoHint = 0xFFFF;
    std::array<std::uint16_t, 10> m_occurrenceHints{kNoHint, kNoHint, kNoHint, kNoHint, kNoHint,
                                                    kNoHint, kNoHint, kNoHint, kNoHint, kNoHint};
};

// The inputs of one row as the adders and loaders give them: the row's fields and the basis-set
// frequency as looked up.
struct TElementInput : TElementFields {
    std::int32_t GlobalFreqCount = 0;
    TFreqPeriodType GlobalFreqKind = TFreqPeriodType::fptNoPeriodType;
};

// A stored row deleted from the model; the store step deletes its relation.
struct TDeletedRecord {
    TDBType DBType = TDBType::dbNone;
    std::int32_t OID = 0;
    TObjectType ObjectType = TObjectType::otAllObjects;
};

class TCalcElements : public TObject {
    KV_CLASS(TCalcElements)
public:
    // The 14 section rows of AModel (not owned).
    explicit TCalcElements(TCalcModel *AModel);
    ~TCalcElements() override;
    TCalcElements(const TCalcElements &) = delete;
    TCalcElements &operator=(const TCalcElements &) = delete;

    TCalcModel *GetModel() const { return m_model; }
    int Count() const { return int(m_rows.size()); }
    // nullptr outside the rows.
    TCalcElement *GetElement(int Index) const;
    std::int32_t GetNewRecCounter() const { return m_newRecCounter; }
    std::int32_t GetFloorPos() const { return m_floorPos; }
    std::int32_t GetRecOffset() const { return m_recOffset; }
    void SetRecOffset(std::int32_t Value) { m_recOffset = Value; }
    const std::vector<TDeletedRecord> &DeletedRecords() const { return m_deleted; }

    // --- Layout -------------------------------------------------------------------------------
    void InitElements();
    // Counters -1, then InitElements.
    void Reset();
    void AddSectionRows();
    void NextNewRecID() { --m_newRecCounter; }
    // Inserts the row at its place in its section, filled from the basis set; its index or -1.
    int AddElement(const TElementInput &Input);
    // The same, taking the input's texts.
    int AddElement(TElementInput &&Input);
    // PutElement with the name, unit text, unit time, cost, work type and frequency the model's
    // lookup gives for the object (a method: under its owner row's object) where it gives them.
    void PutElementFromBasisSet(bool Insert, int Index, TElementInput Input);
    // Inserts at Index (Insert) or overwrites the row there; a floor object row sets FloorPos.
    void PutElement(bool Insert, int Index, TElementInput Input);
    // Between these, AddElement may start the search for an object or group row's place after the
    // row of its section it placed last: the rows must change through AddElement alone meanwhile.
    void BeginOrderedAdds();
    void EndOrderedAdds();

    // --- Model floor --------------------------------------------------------------------------
    int AddModelFloor(const QString &IDText, TDBType DBType);
    // -1 without a model floor row or for mftNo / mftFloor.
    int AddFloorMethod(TModelFloorType Type, const QString &IDText, TDBType DBType);
    void DeleteModelFloorRow(TModelFloorType Type);
    bool ModelFloorIDChanged(TModelFloorType Type, const QString &Text) const;
    QString GetModelFloorIDText(TModelFloorType Type) const;

    // --- Deleting -----------------------------------------------------------------------------
    // With the rows related to it; a stored row is remembered.
    void DeleteElement(int Index);
    void RemoveRow(int Index);
    void DeleteElementsOfDBType(TDBType DBType);
    void SetLockedOfDBType(TDBType DBType, bool Value);
    void RememberDeleted(int Index);
    void ForgetDeleted(int ListIndex);

    // --- Lookups ------------------------------------------------------------------------------
    int IndexOfOID(std::int32_t OID) const;
    TCalcElement *FindElementByOID(std::int32_t OID) const;
    std::int32_t OIDAt(int Index) const;
    int IndexOfModelFloor(TModelFloorType Type) const;
    QString GetIDTextOfOID(std::int32_t OID) const;

    // --- Amounts ------------------------------------------------------------------------------
    double GetAmount(int Index) const;
    bool GetLockedAmountFactor(int Index) const;
    TParameterType GetParameterA(int Index) const;
    TParameterType GetParameterB(int Index) const;
    // GetAmount, GetLockedAmountFactor, GetParameterA and GetParameterB of the row at Index, with
    // its owner looked up once for all four (an index outside the rows gives what they give).
    struct TRowInputs {
        double Amount = 0;
        bool LockedAmountFactor = false;
        TParameterType ParameterA = TParameterType::ptAmount;
        TParameterType ParameterB = TParameterType::ptAmount;
    };
    TRowInputs GetRowInputs(int Index) const;
    double CalcAmount(TParameterType ParameterA, TParameterType ParameterB, double Amount, TRoundType RoundType) const;
    // As CalcAmount with areas and lengths in the user's units.
    double CalcShownAmount(TParameterType ParameterA, TParameterType ParameterB, double Amount,
                           TRoundType RoundType) const;
    // The value formatted for the model's shown time base, or "[Hidden]" without the right to
    // read key figures (also without an active user).
    QString GetShownTimeText(TPeriodType PeriodType, double Value) const;
    QString GetShownCostText(TPeriodType PeriodType, double Value) const;
    // 0-5: the basis set's time set of object type 1-7; 0 without a basis set.
    int GetTimeSetID(TObjectType ObjectType) const;
    static bool IsPastObjectType(TObjectType RowType, TObjectType Requested);
    static QString GetObjectTypeHeader(TObjectType ObjectType);
    // True when the row's time of a shown period column (each period, its shown trim rounds,
    // periodic 1 and 2, spring) is not 0, or that of a later row under it.
    bool HasShownTime(int Index) const;
    // The period types 1-30 with time in the row and in the rows directly following it under it.
    TPeriodTypes GetTimePeriodTypes(int Index) const;
    // The caption of parameter A, or "A*B" when B is a parameter value or work-plan parameter.
    QString GetParameterNameText(TParameterType ParameterA, TParameterType ParameterB) const;
    TStringList &GetTraceRow() const;
    // Without an active user nobody may read key figures.
    bool KeyFiguresReadable() const;

    // --- Sheet output (17 columns, one title row; element i goes to client row i + RecOffset) -----
    // How texts are measured when names are fitted to their column; without one, the cell font's
    // metrics while a GUI application runs (and every text fits otherwise).
    void SetTextWidthFunction(TTextWidthFunction Function) { m_textWidth = std::move(Function); }
    void WriteSheetTitles(TXLSheet &Sheet, bool TimeMode) const;
    // Every row; with only used tasks shown the rows without shown time are left out and the rows
    // they leave at the end are cleared. RowCount becomes the element count.
    void WriteToSheet(TXLSheet &Sheet, bool TimeMode);
    void PrepareSheetRow(TXLSheet &Sheet, int Index, TObjectType ObjectType) const;
    void WriteObjectRow(TXLSheet &Sheet, int Index, bool TimeMode, const TCalcElement &Element) const;
    void WriteMethodRow(TXLSheet &Sheet, int Index, bool TimeMode, const TCalcElement &Element) const;
    void WriteGroupObjectRow(TXLSheet &Sheet, int Index, bool TimeMode, const TCalcElement &Element) const;
    void WriteGroupRow(TXLSheet &Sheet, int Index, const TCalcElement &Element) const;
    void WriteHeaderRow(TXLSheet &Sheet, int Index, TObjectType ObjectType) const;
    void WriteSpaceRow(TXLSheet &Sheet, int Index) const;
    // Column 6 and the period columns 8-16 of sheet row SheetRow.
    void WriteTimeColumns(TXLSheet &Sheet, int SheetRow, const TCalcElement &Element) const;
    void WriteCostColumns(TXLSheet &Sheet, int SheetRow, const TCalcElement &Element) const;
    // HasShownTime of every row, in one pass.
    std::vector<bool> GetShownTimeFlags() const;
    // True when one of the row's own shown period values is below 0.
    bool HasNegativeTime(int Index) const;
    static QString GetOwnerMark(bool Locked, TDBType DBType);
    static QString GetRoundTypeMark(TRoundType RoundType);
    static QString GetParameterShortText(TParameterType ParameterA, TParameterType ParameterB);
    QString GetObjectAmountText(TParameterType ParameterA, TParameterType ParameterB, double Amount,
                                TRoundType RoundType) const;
    QString GetGroupAmountText(TParameterType ParameterA, TParameterType ParameterB, double Amount,
                               TRoundType RoundType) const;
    QString GetGroupObjectAmountText(TParameterType ParameterA, TParameterType ParameterB, double Amount,
                                     TRoundType RoundType) const;
    // Text cut to fit column Column (less 2 pixels) in the font of cell (Column, SheetRow), ending
    // in "..." when cut.
    QString FitTextToColumn(const QString &Text, TXLSheet &Sheet, int SheetRow, int Column) const;

    // --- Sums and maxima ----------------------------------------------------------------------
    double GetPeriodTimeSum(TPeriodType PeriodType, TObjectType ObjectType, TPlanType PlanType, TWorkType WorkType) const;
    double GetPeriodCostSum(TPeriodType PeriodType, TObjectType ObjectType, TPlanType PlanType, TWorkType WorkType) const;
    double GetMaxAvgDailyFactor(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const;
    struct TFactorKey {
        TPeriodType PeriodType;
        TObjectType ObjectType;
        TWorkType WorkType;
    };
    // GetMaxAvgDailyFactor of every key, in the keys' order, from one walk over the rows.
    std::vector<double> GetMaxAvgDailyFactors(const std::vector<TFactorKey> &Keys) const;
    // The week plannings of the sums of the model's selected plan type (object and work type not 0)
    // from the frequency entries of their keys: a planning per multiplier and kind, made for an
    // entry with time; plannings without an entry get no value.
    void UpdateWeekPlannings(TLevelSumList &SumList, const TObjWorkTypeFreqList &Frequencies) const;

    // --- Calculation --------------------------------------------------------------------------
    void CalcAll();
    void CalcElementAt(int Index);
    void CalcElement(bool LockedAmountFactor, TParameterType ParameterA, double Amount, TParameterType ParameterB,
                     TCalcElement &Row);
    static void ClearResults(TCalcElement &Row);
    // Re-reads the looked-up fields of the rows of ObjectType (0: all) from the basis set and,
    // while the model calculates on changes, calculates them.
    void RefreshFromBasisSet(TObjectType ObjectType);

    // --- Changes from the row editors ---------------------------------------------------------
    // Rewrite the row at Index with the given values and what the basis set gives for the new ID
    // text; owner kind, item and object type, OID, relation, New, Locked, model-floor type and
    // library object stay. ChangeElement clears the formula. Nothing is recalculated.
    void ChangeElement(int Index, const QString &IDText, double Amount, bool LockedAmountFactor,
                       TParameterType ParameterA, TParameterType ParameterB, TRoundType RoundType, TPlanType PlanType,
                       bool UseLocalFreq, std::int32_t LocFreqMultiDiv, TFreqPeriodType LocFreqPeriodType,
                       TPeriodType LocPeriodType);
    void ChangeElementText(int Index, const QString &IDText, double Amount, const QString &Formula,
                           bool LockedAmountFactor, TParameterType ParameterA, TParameterType ParameterB,
                           TRoundType RoundType, TPlanType PlanType, bool UseLocalFreq, std::int32_t LocFreqMultiDiv,
                           TFreqPeriodType LocFreqPeriodType, TPeriodType LocPeriodType);
    // As ChangeElementText; a changed group-object row also refreshes the rows after it from the
    // basis set, up to and including the first that is not a group object.
    void ChangeElementAndMethods(int Index, const QString &IDText, double Amount, const QString &Formula,
                                 bool LockedAmountFactor, TParameterType ParameterA, TParameterType ParameterB,
                                 TRoundType RoundType, TPlanType PlanType, bool UseLocalFreq,
                                 std::int32_t LocFreqMultiDiv, TFreqPeriodType LocFreqPeriodType,
                                 TPeriodType LocPeriodType);

private:
    // The time (Costs: the cost) of the period over the rows of the object, plan and work type.
    double periodSum(TPeriodType PeriodType, TObjectType ObjectType, TPlanType PlanType, TWorkType WorkType,
                     bool Costs) const;
    double modelValue(TParameterType Type, bool &Has, bool Shown) const;
    double amountOf(TParameterType ParameterA, TParameterType ParameterB, double Amount, TRoundType RoundType,
                    bool Shown) const;
    int textWidth(const QString &Text, const TXLFont &Font) const;
    // While the rows are written in order, called once per row: asks the processor for the rows
    // ahead of Index (their fields, times, costs in a cost sheet, texts) so that their cache
    // misses overlap the writing of the rows before them.
    void prefetchRowsAhead(int Index, bool TimeMode) const;
    bool rowShown(int Index) const;
    // The common start of an object, method, group or group-object row; Bold for groups.
    void startElementRow(TXLSheet &Sheet, int SheetRow, int Index, bool Bold) const;
    void writeNameColumn(TXLSheet &Sheet, int SheetRow, const QString &Prefix, const TCalcElement &Element,
                         std::int32_t Style) const;
    void writeFreqColumn(TXLSheet &Sheet, int SheetRow, const TCalcElement &Element) const;
    struct TTaskRowLook;
    // An object, method or group-object row in the look given.
    void writeTaskRow(TXLSheet &Sheet, int Index, bool TimeMode, const TCalcElement &Element,
                      const TTaskRowLook &Look) const;
    int placeOf(const TElementInput &Input) const;
    // AddElement on an input it may take the texts from.
    int addElement(TElementInput &Input);
    // PutElementFromBasisSet and PutElement on an input they may take the texts from.
    void putFromBasisSet(bool Insert, int Index, TElementInput &Input);
    void putElement(bool Insert, int Index, TElementInput &Input);
    // The row a method or group-object row at Index hangs under (its RelationIndex); -1 when none.
    int ownerIndex(int Index) const;
    // The row whose locked-amount flag and parameters the row at Index takes (itself, or the
    // owner of a method or group-object row); nullptr when none.
    const TCalcElement *parameterRow(int Index) const;
    // Whether Row hangs under an owner row (a method or group-object row).
    static bool isOwned(const TCalcElement &Row);
    // GetAmount of Row with its owner's index already looked up (-1: none).
    double rowAmount(const TCalcElement &Row, int Owner) const;

    // A row as a new one is: a spare one made fresh, or else a new one.
    TCalcElement *newRow();
    // The same for putElement to fill: of a spare row only what putElement does not write is
    // made fresh (the results, the priority and the occurrence hints).
    TCalcElement *newRowToPut();
    // A spare row as it was let go, or else a new one.
    TCalcElement *takeRow();

    TCalcModel *m_model;
    // Every row the collection made, in m_rows or spare: the collection owns them all, the two
    // lists below hold them by pointer, so that an insert or removal moves plain pointers.
    std::vector<std::unique_ptr<TCalcElement>> m_ownRows;
    // The rows in their order.
    std::vector<TCalcElement *> m_rows;
    // The rows let go by the last reset and removed since: a customer recalculation resets the
    // model for every level and plan type, and a row is a kilobyte in the heap.
    std::vector<TCalcElement *> m_spareRows;
    std::vector<TDeletedRecord> m_deleted;
    std::int32_t m_newRecCounter = -1;
    std::int32_t m_floorPos = -1;
    std::int32_t m_recOffset = 0;
    // While ordered adds are on: the object or group row AddElement placed last, and its index.
    // Its search passed every row of its section before it, so a text that does not sort before
    // its text passes them too (CompareTextEx is a total order).
    bool m_orderedAdds = false;
    const TCalcElement *m_lastPlaced = nullptr;
    int m_lastPlacedIndex = -1;
    TTextWidthFunction m_textWidth;
    // HasShownTime of the rows, found as they are asked for in the order of the rows: a row's
    // times are read once, when it or a row it hangs under is asked for, so that a writer reads
    // each row close to writing it instead of in a pass over all rows beforehand.
    struct TShownTimes {
        // Per row: what is known (kOwnKnown, kOwn, kShownKnown, kShown).
        std::vector<std::uint8_t> States;
        // Every row by RelationIndex, then index (underKey), ascending.
        std::vector<std::uint64_t> Under;
        // Per entry of Under starting the entries of one RelationIndex: the last of those rows
        // with shown time of its own (-1 none), once found; kUnknownLast before.
        std::vector<int> LastOwn;
        // The periods of the shown trim rounds of period 1, 2 and 3.
        std::array<std::vector<std::size_t>, 3> TrimPeriods;
    };
    static constexpr std::uint8_t kOwnKnown = 1, kOwn = 2, kShownKnown = 4, kShown = 8;
    static constexpr int kUnknownLast = -2;
    // Starts answering shownTime for the rows as they are now (the rows and their times must stay
    // as they are while Times is asked).
    void beginShownTimes(TShownTimes &Times) const;
    bool shownTime(TShownTimes &Times, int Index) const;
    bool ownShownTime(TShownTimes &Times, int Index) const;
    // While WriteToSheet runs: its shown times; nullptr otherwise.
    TShownTimes *m_shownDuringWrite = nullptr;
    // The sheet row being written while WriteToSheet runs; nullptr otherwise.
    TSheetRow *m_sheetRow = nullptr;
    // What the last writes left in the rows of the sheet written last.
    std::unique_ptr<TSheetMemo, TSheetMemoDeleter> m_sheetMemo;
};

} // namespace kv::calc
