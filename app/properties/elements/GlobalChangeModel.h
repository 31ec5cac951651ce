#pragma once
// What the global change window of one object method holds and does, apart from its widgets: the
// method's shared times, cost, work type, comment and its frequency for one frequency profile,
// shown and written back. A change here reaches every room, work plan and basis model that uses
// the method, so nothing is written that the user did not choose: a work type the box cannot show
// stays, and a frequency text that names no frequency is refused.

#include "app/properties/elements/ElementChoices.h"

#include <QString>
#include <QStringList>

#include <array>

namespace kv {
class TBaseObject;
class TObjectFreq;
class TObjectMethod;
class TPeriodProfile;
} // namespace kv

namespace kv::elements {

class TElementGlobalChangeModel {
public:
    QString ObjID, ObjName, MetID, MetName;
    std::array<double, 5> Times{};
    double Cost = 0;
    QStringList WorkTypes;
    int DefaultWorkType = 0;
    int WorkType = -1; // box index, -1 none
    QString Comment;
    QString Freq;
    TChoices Periods;
    int Period = 0;
    // The object type of the method's object (0 for none).
    int ObjectType = 0;

    void ShowMethod(TObjectMethod *Method, TObjectFreq *Frequency, const TPeriodProfile *Profile);
    // False (and nothing written) when there is a frequency to write and Freq names none.
    bool CanStore(const TObjectFreq *Frequency) const;
    // Writes the window back; false when CanStore refuses.
    bool StoreMethod(TObjectMethod *Method, TObjectFreq *Frequency) const;
    void FillPeriodBox(const TPeriodProfile *Profile);
    // 0, 1, 3 or 5 by the period box; SetPeriodType selects the item of 0, 1, 3 or 5.
    int GetPeriodType() const;
    void SetPeriodType(int PeriodType);
    // Normalises the typed text in place.
    void FreqTyped(QString &Text);

    // The type of an object (its kind) or an object set; 0 for anything else.
    static int ObjectTypeOf(const TBaseObject *Object);
    // The object a method belongs to; nullptr when none.
    static TBaseObject *OwnerObjectOf(const TObjectMethod *Method);
};

} // namespace kv::elements
