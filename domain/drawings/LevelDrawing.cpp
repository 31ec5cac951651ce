#include "domain/drawings/LevelDrawing.h"

#include "domain/core/PDInterface.h"
#include "domain/drawings/DrawingConvert.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

namespace kv {

KV_IMPLEMENT_CLASS(TLevelDrawing, TSingleObject, KV_FACTORY(TLevelDrawing),
                   kv::Published("Text", &TLevelDrawing::GetText, &TLevelDrawing::SetText))

TLevelDrawing::TLevelDrawing(TBaseObject *AOwner, std::int32_t AOID) : TSingleObject(AOwner, AOID) {}

TLevelDrawing::~TLevelDrawing() = default;

void TLevelDrawing::BeforeDestruction()
{
    if (!m_stringCurrent && GetPersistent() && !GetEmptyInstance())
        Update();
    TSingleObject::BeforeDestruction();
}

TCAD_CADObjectsRec *TLevelDrawing::GetDrawing()
{
    Init();
    if (m_stringCurrent) {
        try {
            m_drawing = DrawingToPtr();
        } catch (const EZVRException &) {
            throw;
        } catch (const Exception &e) {
            // The drawing is gone for this session only: the stored string is not written over,
            // so nothing is lost that a later version could still read.
            m_strDrawing.clear();
            m_drawing.reset();
            m_stringCurrent = true;
            throw EBaseError(TPDList::GetInstance()->TranslateText(QStringLiteral(KV_TR_NOOP("Error reading Drawing with message:")))
                             + QLatin1Char(' ') + e.Message());
        }
    }
    return m_drawing.get();
}

void TLevelDrawing::SetDrawing(std::unique_ptr<TCAD_CADObjectsRec> Record)
{
    // The lazy load first: run by the write below, it would read the stored string over the new
    // drawing (a holder made before its level had a key gets that key later, still unloaded).
    Init();
    if (Record.get() == m_drawing.get())
        return;
    m_stringCurrent = false;
    m_drawing = std::move(Record);
    Update();
}

QByteArray TLevelDrawing::GetStrDrawing()
{
    EnsureInit();
    if (!m_stringCurrent)
        m_strDrawing = DrawingToString(); // a drawing that does not fit raises and keeps the old string
    return m_strDrawing;
}

void TLevelDrawing::SetStrDrawing(const QByteArray &S)
{
    Init(); // as SetDrawing: a later lazy load would read the stored string over S
    if (S != QByteArray(1, '\x01'))
        m_strDrawing = S;
    ResetDrawing();
}

bool TLevelDrawing::HasDrawing()
{
    Init();
    return !GetStrDrawing().isEmpty();
}

void TLevelDrawing::ResetDrawing()
{
    m_stringCurrent = true;
    m_drawing.reset();
}

std::unique_ptr<TCAD_CADObjectsRec> TLevelDrawing::DrawingToPtr()
{
    const bool has = HasDrawing();
    m_stringCurrent = !has;
    if (!has)
        return nullptr;
    const auto keepString = OnScopeFailure([this] { m_stringCurrent = true; });
    return TDrawingToPtr(this).Convert(m_strDrawing);
}

QByteArray TLevelDrawing::DrawingToString()
{
    if (!m_drawing)
        return {};
    return TDrawingToStr(this).Convert(m_drawing.get());
}

bool TLevelDrawing::AnyData() const
{
    return !GetText().isEmpty() || m_drawing || !m_strDrawing.isEmpty();
}

void TLevelDrawing::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TLevelDrawing *>(Source)) {
        // A stored string is copied as it is: it need not be decoded to be moved.
        if (src->StringCurrent()) {
            SetStrDrawing(src->m_strDrawing);
        } else {
            const TCAD_CADObjectsRec *record = src->GetDrawing();
            SetDrawing(record ? std::make_unique<TCAD_CADObjectsRec>(*record) : nullptr);
        }
    }
    TSingleObject::AssignTo(Source);
}

void TLevelDrawing::ClearAssociations()
{
    TSingleObject::ClearAssociations();
    ResetDrawing();
}

bool TLevelDrawing::Update()
{
    if (m_strDrawing.isEmpty() && (!m_drawing || m_drawing->Count <= 0))
        return false;
    const bool written = TSingleObject::Update();
    if (auto *level = dynamic_cast<TLevel *>(GetOwner()))
        if (!GetClearing() && GetPersistent() && !GetInitializing())
            level->SetDrawingDataExist(TDataExistState::deUnknown);
    return written;
}

} // namespace kv
