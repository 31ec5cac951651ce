#pragma once
// The base of the non-visual components bound to a window's domain door.

#include "app/shell/bases/ProblemDomain.h"

#include <QObject>
#include <QPointer>

namespace kv {

class TZVRDefaultCom : public QObject {
public:
    explicit TZVRDefaultCom(QObject *Owner = nullptr) : QObject(Owner) {}

    // The window's domain door; nullptr when none is set or it has been destroyed since.
    TProblemDomain *ProblemDomain() const { return m_problemDomain; }
    void SetProblemDomain(TProblemDomain *Value) { m_problemDomain = Value; }

private:
    // Not owned: a QPointer forgets the door when it goes before this component.
    QPointer<TProblemDomain> m_problemDomain;
};

} // namespace kv
