#pragma once
// The floor-plan drawing of a level, held in two forms: the stored drawing string and the decoded
// drawing record. The string is decoded only when the drawing is first asked for and encoded again
// only when the string is asked for after a change.

#include "domain/core/BaseObjects.h"
#include "domain/drawings/CADTypes.h"

#include <QByteArray>

#include <memory>

namespace kv {

class TLevelDrawing : public TSingleObject {
    KV_CLASS(TLevelDrawing)
public:
    TLevelDrawing(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // The decoded drawing (nullptr without one). A string that cannot be decoded raises EBaseError
    // ("Error reading Drawing with message: ..."); the holder then has no drawing in memory, and the
    // stored string is left as it is.
    TCAD_CADObjectsRec *GetDrawing();
    // Holds Record (the holder owns it from now on) and writes.
    void SetDrawing(std::unique_ptr<TCAD_CADObjectsRec> Record);
    // The stored string, encoded again after a change. When the drawing does not fit the string,
    // ECADException is raised and the previous string is kept.
    QByteArray GetStrDrawing();
    // Takes S as the stored string and drops the decoded drawing; the one-byte string 0x01 drops the
    // decoded drawing only.
    void SetStrDrawing(const QByteArray &S);
    bool HasDrawing();
    void ResetDrawing();
    std::unique_ptr<TCAD_CADObjectsRec> DrawingToPtr();
    QByteArray DrawingToString();
    // True while the string is the authoritative form.
    bool StringCurrent() const { return m_stringCurrent; }

    bool AnyData() const override;
    void AssignTo(TBaseObject *Source) override;
    void ClearAssociations() override;
    bool Update() override;

protected:
    ~TLevelDrawing() override;
    // A drawing changed since it was encoded is written first.
    void BeforeDestruction() override;

private:
    std::unique_ptr<TCAD_CADObjectsRec> m_drawing;
    QByteArray m_strDrawing;
    bool m_stringCurrent = true;
};

} // namespace kv
