#pragma once
// Room texts on floor plans: named text styles (system fonts), the room texts that say which
// information goes where in which style, and the named sets of room texts a new room drawing gets.
// The system fonts and the sets are global lists of the facade; both always hold "[Standard]".

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/drawings/CADTypes.h"
#include "domain/vocabulary/EnumDecl.h"

namespace kv {

// System colours keep their high byte; they become real colours only when painted.
inline constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000FU);
inline constexpr TColor clWindowText = static_cast<TColor>(0xFF000008U);

// A font as drawings, room texts and section layouts keep it.
struct TFontValue {
    QString Name = QStringLiteral("Arial");
    int Size = 8;
    TColor Color = clWindowText;
    TFontStyles Style;
    bool operator==(const TFontValue &) const = default;
};

// The style bits of stored fonts: 2 bold, 4 italic, 8 underline, 16 strike-out.
int FontStylesToBits(TFontStyles Styles);
TFontStyles FontStylesFromBits(int Bits);

class TSystemFont : public TBaseObject {
    KV_CLASS(TSystemFont)
public:
    using TBaseObject::TBaseObject;

    const TFontValue &GetFont() const;
    void SetFont(const TFontValue &Value);
    QString GetFontName() const { return GetFont().Name; }
    void SetFontName(const QString &Value);
    int GetFontSize() const { return GetFont().Size; }
    void SetFontSize(int Value);
    TColor GetFontColor() const { return GetFont().Color; }
    void SetFontColor(TColor Value);
    int GetFontStyle() const;
    void SetFontStyle(int Bits);
    TColor GetFontBackgroundColor() const;
    void SetFontBackgroundColor(TColor Value);
    bool GetFontBackgroundOn() const;
    void SetFontBackgroundOn(bool Value);
    TColor GetFrameColor() const;
    void SetFrameColor(TColor Value);
    bool GetFrameOn() const;
    void SetFrameOn(bool Value);
    int GetFrameSize() const;
    void SetFrameSize(int Value);

    void AssignTo(TBaseObject *Source) override;

protected:
    ~TSystemFont() override = default;

private:
    TFontValue m_font;
    TColor m_backgroundColor = clBtnFace;
    bool m_backgroundOn = false;
    TColor m_frameColor = 0;
    bool m_frameOn = false;
    int m_frameSize = 1;
};

class TSystemFontList : public TBaseList {
    KV_CLASS(TSystemFontList)
public:
    using TBaseList::TBaseList;
    TSystemFont *GetItems(int Index) { return static_cast<TSystemFont *>(GetItem(Index)); }
    // The first font named Name exactly.
    TSystemFont *Find(const QString &Name);
    // The font named by the imported "Name" when there is one, else a new font.
    TBaseObject *GetImportObject(TImportModifyer &Modifyer) override;

protected:
    ~TSystemFontList() override = default;
    void DoInit() override;
};

KV_DECLARE_ENUM(TRoomTextAlign, raTopLeft, raTopRight, raCenter, raBottomLeft, raBottomRight)

class TRoomText : public TBaseObject {
    KV_CLASS(TRoomText)
public:
    using TBaseObject::TBaseObject;

    TRoomTextAlign GetAlign() const;
    void SetAlign(TRoomTextAlign Value);
    // The text's font; made and loaded on first use.
    TSystemFont *GetSystemFont() const;
    void SetSystemFont(TSystemFont *Value);
    int GetMarginX() const;
    void SetMarginX(int Value);
    int GetMarginY() const;
    void SetMarginY(int Value);
    TCAD_TextRefType GetTextType() const;
    void SetTextType(TCAD_TextRefType Value);

    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TRoomText() override;

private:
    TRoomTextAlign m_align = TRoomTextAlign::raTopLeft;
    mutable TRef m_systemFont;
    int m_marginX = 0;
    int m_marginY = 0;
    TCAD_TextRefType m_textType = TCAD_TextRefType::trIndex;
};

class TRoomTextList : public TBaseList {
    KV_CLASS(TRoomTextList)
public:
    using TBaseList::TBaseList;
    TRoomText *GetItems(int Index) { return static_cast<TRoomText *>(GetItem(Index)); }
    TRoomText *GetRoomText(TCAD_TextRefType Type);
    bool RoomTextExists(TCAD_TextRefType Type) { return GetRoomText(Type) != nullptr; }

protected:
    ~TRoomTextList() override = default;
};

class TDefaultRoomTexts : public TBaseObject {
    KV_CLASS(TDefaultRoomTexts)
public:
    using TBaseObject::TBaseObject;

    TRoomTextList *GetRoomTextList() const;
    TRoomText *GetRoomText(TCAD_TextRefType Type) { return GetRoomTextList()->GetRoomText(Type); }
    // Adds a room text for Type at Point in the "[Standard]" font.
    TRoomText *AddTextObject(const TCAD_XYRec &Point, TCAD_TextRefType Type);

    QString GetUserID() const override;
    void SetUserID(const QString &Value) override { TBaseObject::SetUserID(Value); }
    // The name, which a set without a user ID of its own (or one equal to its name) takes as its
    // user ID too: only a set with a user ID is written.
    void SetText(const QString &Value) override;
    void AddChild(TBaseObject *Child) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;

protected:
    ~TDefaultRoomTexts() override = default;

private:
    mutable TOwned<TRoomTextList> m_roomTexts;
};

class TDefaultRoomTextsList : public TBaseList {
    KV_CLASS(TDefaultRoomTextsList)
public:
    using TBaseList::TBaseList;
    TDefaultRoomTexts *GetItems(int Index) { return static_cast<TDefaultRoomTexts *>(GetItem(Index)); }

protected:
    ~TDefaultRoomTextsList() override = default;
    void DoInit() override;
};

} // namespace kv
