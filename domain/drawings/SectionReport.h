#pragma once
// The print job handed to the report generator when sections are printed: the sections to print,
// the current one, and every value a sheet asks for (picture, name, scale, revision data, customer
// and plan type, the buildings, floors and levels shown). The host draws the picture through
// OnDrawPicture and fills the texts printed around the sheet.
//
// OWNERSHIP: the job owns the section list it holds (not the sections) and its picture.

#include "domain/core/BaseObjects.h"
#include "domain/drawings/PagePicture.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/ParameterTypes.h"
#include "platform/rtl/DateUtils.h"
#include "platform/reportgen/ReportJob.h"
#include "platform/typinfo/TypInfo.h"

#include <QString>

#include <functional>
#include <vector>

namespace kv {

class TCustomer;
class TLevel;
class TPDList;
class TSection;
class TSectionLevelList;
class TSectionList;

namespace report {

// One line of the relation text: a level kind with the levels of that kind met.
struct TLevelStrEntry {
    QString Key;
    std::vector<TLevel *> Levels; // not owned
};
using TLevelStrList = std::vector<TLevelStrEntry>;

// A TObject and a report job: it crosses the report generator's binding as one.
class TDrawing : public TObject, public reportgen::IReportJob {
public:
    using TClock = std::function<TDateTime()>;
    using TDrawPictureEvent = std::function<void(TSection *Section, TPagePicture &Picture)>;
    using TTranslateEvent = std::function<QString(const QString &Text)>;

    // Clock answers the current date and time (the local time when empty).
    explicit TDrawing(TClock Clock = {});
    ~TDrawing() override;
    TDrawing(const TDrawing &) = delete;
    TDrawing &operator=(const TDrawing &) = delete;

    // Takes List over, freeing the one held before; nullptr leaves the job without a list.
    void SetSectionList(TOwned<TSectionList> List);
    TSectionList *GetSectionList() const { return m_sections.get(); }
    void SetIndex(int Index) { m_index = Index; }
    int GetIndex() const { return m_index; }
    void SetClock(TClock Clock);

    int GetDrawingCount() const;
    // Lets OnDrawPicture draw the current section into the picture, then answers it. A recorded
    // picture, replayed onto the printer or PDF page: a page image at print resolution would not fit.
    const TPagePicture &GetPicture();
    QString GetName() const;
    QString GetScale() const;
    QString GetComment() const;
    QString GetRevisionID() const;
    QString GetPeriodOfValidity() const;
    TDateTime GetSectionRevisionDateTime() const;
    bool GetSectionUseRevisionDateTime() const;
    TDateTime GetRevisionDateTime() const;
    TCustomer *GetCustomer() const;
    QString GetPlanTypeName() const;
    int GetPlanTypeID() const;
    QString GetBuildingIDs() const { return GetOwnerLevels(TLevelType::ltBuilding, true, QStringLiteral(", "), false); }
    QString GetBuildingIDsAndText() const { return GetOwnerLevels(TLevelType::ltBuilding, true, QStringLiteral(", "), true); }
    QString GetBuildings() const { return GetOwnerLevels(TLevelType::ltBuilding, false, QStringLiteral(", "), true); }
    QString GetFloorIDs() const { return GetOwnerLevels(TLevelType::ltFloor, true, QStringLiteral(", "), false); }
    QString GetFloorIDsAndText() const { return GetOwnerLevels(TLevelType::ltFloor, true, QStringLiteral(", "), true); }
    QString GetFloors() const { return GetOwnerLevels(TLevelType::ltFloor, false, QStringLiteral(", "), true); }
    QString GetRelations() const;
    TPDList *GetPDList() const;

    // Over all sections: each section's owner levels of LevelType in level order, as id, text or
    // "id text", joined by Separator.
    QString GetOwnerLevels(TLevelType LevelType, bool WithID, const QString &Separator, bool WithText) const;
    QString ExtractLevels(TSection *Section, TLevelType LevelType, const QString &Separator, bool WithText,
                          bool WithID) const;
    // Level's owners first, then Level under the translated name of its kind.
    void GetLevelStr(TLevel *Level, TLevelStrList &Strings) const;
    TLevelStrList GetLevelStrList(TSectionLevelList *List) const;
    void TranslateStrings(TLevelStrList &Strings) const;
    // Per level kind: "Kind: " and "id, text. " per level, each line ended by LF CR.
    QString GetRelationString(TSection *Section) const;

    TDrawPictureEvent OnDrawPicture;
    // The paper of a section in millimetres and the resolution its picture is drawn at (the
    // drawing engine's); without them A4 portrait at 300 dpi.
    std::function<QSizeF(TSection *Section)> OnPageSize;
    std::function<int()> OnPictureResolution;

    // The report job: one page per section; the PDF goes to the last section's file name.
    int PageCount() const override { return GetDrawingCount(); }
    void PaintPage(int Index, QPainter &Painter) override;
    QSizeF PageSizeMM(int Index) const override;
    int PictureResolution() const override { return OnPictureResolution ? OnPictureResolution() : 300; }
    QString TargetFile() const override;
    int Resolution() const override { return PDFResolution; }
    TTranslateEvent OnTranslate;

    // Filled by the section list before printing.
    TGridType GridType = TGridType::gtNone;
    QString SpecificText;
    QString CopyrightText;
    QString CompanyName;
    QString DatabaseLocation;
    QString DatabaseName;
    QString PrintedByText;
    int PDFResolution = 300;

private:
    TSection *current() const;

    TPagePicture m_picture;
    TOwned<TSectionList> m_sections;
    int m_index = 0;
    TClock m_clock;
};

// The second report object; it carries nothing yet.
class TOtherReportInfo {
public:
    TOtherReportInfo() = default;
};

} // namespace report
} // namespace kv
