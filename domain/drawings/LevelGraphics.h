#pragma once
// Pictures and symbols placed on a level's floor plan, in the level's stacking order. The picture
// is loaded from its file on demand; WMF and EMF files have no reader here and give none.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/drawings/CADTypes.h"
#include "domain/vocabulary/StateEnums.h"

#include <memory>

class QImage;

namespace kv {

class TDataBaseTable;

class TLevelGraphicsList;

// A graphic's box in world centimetres and its area in square metres, which the drawing engine
// computes from picture, scale and offset; kept at run time only.
struct TLevelGraphicsBox {
    double Left = 0, Bottom = 0, Right = 0, Top = 0, Area = 0;
};

class TLevelGraphics : public TBaseObject {
    KV_CLASS(TLevelGraphics)
public:
    TLevelGraphics(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    TLevelGraphicsType GetGraphicsType() const;
    void SetGraphicsType(TLevelGraphicsType Value);
    QString GetFileName() const;
    // Another file drops the loaded picture.
    void SetFileName(const QString &Value);
    int GetOffsetX() const;
    void SetOffsetX(int Value);
    int GetOffsetY() const;
    void SetOffsetY(int Value);
    double GetScaleX() const;
    void SetScaleX(double Value);
    double GetScaleY() const;
    void SetScaleY(double Value);
    double GetRotation() const;
    void SetRotation(double Value);
    bool GetVisible() const;
    void SetVisible(bool Value);
    bool GetLocked() const;
    void SetLocked(bool Value);
    TColor GetColor() const;
    void SetColor(TColor Value);
    TColor GetBackgroundColor() const;
    void SetBackgroundColor(TColor Value);
    bool GetTransparentBackground() const;
    void SetTransparentBackground(bool Value);
    TDisplayOrderType GetDisplayOrderType() const;
    void SetDisplayOrderType(TDisplayOrderType Value);
    TColor GetFrameColor() const;
    void SetFrameColor(TColor Value);
    int GetFrameWidth() const;
    void SetFrameWidth(int Value);
    std::int16_t GetSortOrder() const;
    void SetSortOrder(std::int16_t Value);
    TCAD_Placement GetAlignment() const;
    void SetAlignment(TCAD_Placement Value);
    int GetLayer() const;
    void SetLayer(int Value);
    TLevelGraphicsInfoRefType GetInfoRefType() const { return m_infoRefType; }
    void SetInfoRefType(TLevelGraphicsInfoRefType Value) { m_infoRefType = Value; }
    const TLevelGraphicsBox &GetBox() const { return m_box; }
    void SetBox(const TLevelGraphicsBox &Value) { m_box = Value; }

    // The picture of FileName (owned here), loaded on first use; nullptr when none can be read.
    const QImage *GetPicture();
    bool PictureExists() { return GetPicture() != nullptr; }
    bool IsPicture() const { return GetGraphicsType() == TLevelGraphicsType::lgtPicture; }
    bool IsSymbol() const { return GetGraphicsType() == TLevelGraphicsType::lgtSymbol; }

    bool SortOrderCanMoveUp() const { return GetSortOrder() > 0; }
    bool SortOrderCanMoveDown();
    // Exchanges the sort order with the graphic before (after) this one in its list.
    bool SortOrderMoveUp();
    bool SortOrderMoveDown();

    void AssignTo(TBaseObject *Source) override;

protected:
    ~TLevelGraphics() override;

private:
    bool exchangeWith(int Offset);

    TLevelGraphicsType m_type = TLevelGraphicsType::lgtNone;
    QString m_fileName;
    int m_offsetX = 0;
    int m_offsetY = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_rotation = 0;
    bool m_visible = true;
    bool m_locked = false;
    TColor m_color = 0;
    TColor m_backgroundColor = 0;
    bool m_transparentBackground = false;
    TDisplayOrderType m_displayOrder = TDisplayOrderType::dotNone;
    TColor m_frameColor = 0;
    int m_frameWidth = 0;
    std::int16_t m_sortOrder = 0;
    TCAD_Placement m_alignment = TCAD_Placement::plNoAlignment;
    int m_layer = 0;
    TLevelGraphicsInfoRefType m_infoRefType = TLevelGraphicsInfoRefType::lgirNone;
    std::unique_ptr<QImage> m_picture;
    TLevelGraphicsBox m_box;
};

class TLevelGraphicsList : public TBaseList {
    KV_CLASS(TLevelGraphicsList)
public:
    using TBaseList::TBaseList;
    TLevelGraphics *GetItems(int Index) { return static_cast<TLevelGraphics *>(GetItem(Index)); }
    // Nil first, then by sort order.
    int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    // Fills the list with the rows of the owner in the facade's level-graphics scratch table.
    void AddLevelGraphicsFromDBTable();
    // The same from Table.
    void AddLevelGraphicsFromDBTable(TDataBaseTable &Table);

protected:
    ~TLevelGraphicsList() override = default;
};

} // namespace kv
