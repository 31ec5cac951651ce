/*
 * Asks before a drawing's quality changes, gives a level an empty drawing and enlarges brush
 * patterns. The shared engine state links these steps: its host tells which quality is wanted, and
 * its ActObject is reset with the new drawing. The canvas form of the pattern doubling takes the
 * brush image out, passes it to the image form and puts the result back.
 */
#include "app/cad/engine/CADQuality.h"

#include "app/cad/engine/DrawingHost.h"
#include "app/cad/engine/EngineState.h"
#include "domain/drawings/CADFunc.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/Translate.h"

#include <QImage>
#include <QPainter>

namespace kv {

TModalResult CAD_ConfirmQualityChange(bool Professional, int Count)
{
    const QString text = ResourceString("Do you want to change %1 marked object(s) to: %2?")
                             .arg(Count)
                             .arg(Professional ? ResourceString("Professional") : ResourceString("Draft"));
    return MessageDlgCaption(ResourceString("Changing drawing quality ..."), text, TMsgDlgType::mtConfirmation,
                             {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo});
}

void CAD_MatchDrawingQuality(TCAD_QualityType &Quality)
{
    IDrawingHost *host = CAD_Engine().Host;
    // Without a host the action counts as unchecked, so the wanted quality is draft.
    const bool professional = host && host->ActionChecked(QStringLiteral("acProfessional"));
    const TCAD_QualityType wanted = professional ? TCAD_QualityType::qlMeasured : TCAD_QualityType::qlDraft;
    if (Quality != wanted && CAD_ConfirmQualityChange(professional, 1) == TModalResult::mrYes)
        Quality = wanted;
}

void CAD_CreateEmptyDrawing(TLevel *Level)
{
    if (Level)
        Level->SetDrawing(InitializeCADPtr());
    CAD_Engine().ActObject = -1;
}

void CAD_DoubleBrushPattern(QImage &Pattern)
{
    QImage doubled(32, 32, QImage::Format_RGB32);
    doubled.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read and written one by one.
        // Parts the pattern does not cover stay white.
        QPainter copy(&doubled);
        copy.drawImage(0, 0, Pattern);
    }
    // From the bottom-right corner on, every source pixel is read before it is written over.
    for (int y = 31; y >= 0; --y)
        for (int x = 31; x >= 0; --x)
            doubled.setPixel(x, y, doubled.pixel(x / 2, y / 2));
    Pattern = doubled;
}

void CAD_DoubleBrushPattern()
{
    QPainter *canvas = CAD_Engine().Canvas;
    if (!canvas || canvas->brush().textureImage().isNull())
        return;
    QImage pattern = canvas->brush().textureImage();
    CAD_DoubleBrushPattern(pattern);
    canvas->setBrush(QBrush(pattern));
}

} // namespace kv
