#pragma once
// How a printed section sheet looks: its background, the frame around the plan and the legend
// (placement, columns, fonts, its own frame and background). The layouts are a global list of the
// facade that always holds "[Standard]".
//
// OWNERSHIP: a layout owns its three parts, the legend owns its frame and background parts; every
// part refers back to the layout it belongs to, which loads before a part answers and is written
// when a part changes.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/drawings/CADTypes.h"
#include "domain/drawings/Fonts.h"
#include "domain/vocabulary/EnumDecl.h"

#include <memory>

namespace kv {

class TSectionLayout;

KV_DECLARE_ENUM(TPlacement, plLeftUp, plLeftMiddle, plLeftDown, plRightUp, plRightMiddle, plRightDown, plTopMiddle,
                plBottomMiddle, plInMiddle, plHidden)

class TLayoutBase : public TObject {
    KV_CLASS(TLayoutBase)
public:
    explicit TLayoutBase(TSectionLayout *Layout = nullptr) : m_layout(Layout) {}
    TLayoutBase(const TLayoutBase &) = delete;
    TLayoutBase &operator=(const TLayoutBase &) = delete;

    TSectionLayout *GetSectionLayout() const { return m_layout; }
    // The layout a part joins when it is set into one.
    void SetSectionLayout(TSectionLayout *Value) { m_layout = Value; }
    TColor GetColor() const;
    void SetColor(TColor Value);
    bool GetEnabled() const;
    void SetEnabled(bool Value);

protected:
    TLayoutBase(TSectionLayout *Layout, TColor Color) : m_layout(Layout), m_color(Color) {}
    // Loads the owning layout before a value is read.
    void load() const;
    // Writes the owning layout after a value changed.
    void changed();
    template <typename T> void setValue(T &Field, const T &Value);

private:
    TSectionLayout *m_layout;
    TColor m_color = 0xFFFFFF;
    bool m_enabled = true;
};

class TBackgroundLayout : public TLayoutBase {
    KV_CLASS(TBackgroundLayout)
public:
    using TLayoutBase::TLayoutBase;
};

class TFrameLayout : public TLayoutBase {
    KV_CLASS(TFrameLayout)
public:
    explicit TFrameLayout(TSectionLayout *Layout = nullptr);
    TSectionFrameStyle GetFrameStyle() const;
    void SetFrameStyle(TSectionFrameStyle Value);

private:
    TSectionFrameStyle m_frameStyle = TSectionFrameStyle::sfsNoFrame;
};

class TLegendLayout : public TLayoutBase {
    KV_CLASS(TLegendLayout)
public:
    explicit TLegendLayout(TSectionLayout *Layout = nullptr);
    ~TLegendLayout() override;
    void SetSectionLayout(TSectionLayout *Value);

    TBackgroundLayout *GetBackgroundLayout() const;
    // Take Value over (nullptr keeps the current part); its parts join this one's layout.
    void SetBackgroundLayout(std::unique_ptr<TBackgroundLayout> Value);
    TFrameLayout *GetFrameLayout() const;
    void SetFrameLayout(std::unique_ptr<TFrameLayout> Value);
    int GetColumns() const;
    void SetColumns(int Value);
    const TFontValue &GetFont() const;
    void SetFont(const TFontValue &Value);
    const TFontValue &GetHeaderFont() const;
    void SetHeaderFont(const TFontValue &Value);
    TPlacement GetPlacement() const;
    void SetPlacement(TPlacement Value);
    bool GetShowID() const;
    void SetShowID(bool Value);
    bool GetShowText() const;
    void SetShowText(bool Value);

private:
    std::unique_ptr<TBackgroundLayout> m_background;
    std::unique_ptr<TFrameLayout> m_frame;
    int m_columns = 0;
    TFontValue m_font;
    TFontValue m_headerFont;
    TPlacement m_placement = TPlacement::plLeftUp;
    bool m_showID = false;
    bool m_showText = false;
};

class TSectionLayout : public TBaseObject {
    KV_CLASS(TSectionLayout)
public:
    explicit TSectionLayout(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    TBackgroundLayout *GetBackgroundLayout() const;
    TFrameLayout *GetFrameLayout() const;
    TLegendLayout *GetLegendLayout() const;
    // Replace the part when Value is another one (its layout becomes this one) and write.
    void SetBackgroundLayout(std::unique_ptr<TBackgroundLayout> Value);
    void SetFrameLayout(std::unique_ptr<TFrameLayout> Value);
    void SetLegendLayout(std::unique_ptr<TLegendLayout> Value);

protected:
    ~TSectionLayout() override;

private:
    std::unique_ptr<TBackgroundLayout> m_background;
    std::unique_ptr<TFrameLayout> m_frame;
    std::unique_ptr<TLegendLayout> m_legend;
};

class TSectionLayoutList : public TBaseList {
    KV_CLASS(TSectionLayoutList)
public:
    using TBaseList::TBaseList;
    TSectionLayout *GetItems(int Index) { return static_cast<TSectionLayout *>(GetItem(Index)); }

protected:
    ~TSectionLayoutList() override = default;
    // An empty list gets "[Standard]".
    void DoInit() override;
};

} // namespace kv
