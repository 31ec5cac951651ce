#pragma once
// The system fonts and room-text sets of a user database on SQLite, as the domain door gives them:
// "[Standard]" of each, a second font "Title" and a set "Plan" with two texts (a name at 40, 20 in
// the title font, an area at 12, 60 without a font). Input helpers drive the widgets by events.

#include "app/shell/bases/ProblemDomain.h"
#include "domain/drawings/DrawingLists.h"
#include "domain/drawings/Fonts.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

inline void PrintTo(const QString &Text, std::ostream *Out) { *Out << '"' << Text.toStdString() << '"'; }

namespace kv::test {

class TextsFixture : public testing::Test {
protected:
    TextsFixture()
    {
        db.VerifyUserDatabase();
        RegisterDrawingLists();
        SetPromptPort(&prompt);
        title = static_cast<TSystemFont *>(fonts()->Add());
        title->SetText(QStringLiteral("Title"));
        plan = static_cast<TDefaultRoomTexts *>(sets()->Add());
        plan->SetText(QStringLiteral("Plan"));
        db.List->Update(nullptr);
        name = addText(plan, TCAD_TextRefType::trName, 40, 20, title);
        area = addText(plan, TCAD_TextRefType::trAreaNetto, 12, 60, nullptr);
        db.List->Update(nullptr);
    }
    ~TextsFixture() override { SetPromptPort(nullptr); }

    TSystemFontList *fonts() { return domain.GetSystemFontList(); }
    TDefaultRoomTextsList *sets() { return domain.GetDefaultRoomTextsList(); }
    TDefaultRoomTexts *standardSet()
    {
        for (int i = 0; i < sets()->GetCount(); ++i)
            if (sets()->GetItems(i)->GetText() == QLatin1String("[Standard]"))
                return sets()->GetItems(i);
        return nullptr;
    }
    static TRoomText *addText(TDefaultRoomTexts *Set, TCAD_TextRefType Type, int X, int Y, TSystemFont *Font)
    {
        auto *text = static_cast<TRoomText *>(Set->GetRoomTextList()->Add());
        text->SetOwner(Set);
        text->SetText(QStringLiteral("T%1").arg(int(Type)));
        text->SetTextType(Type);
        text->SetMarginX(X);
        text->SetMarginY(Y);
        text->SetSystemFont(Font);
        return text;
    }
    // The stored column of a room text, read from the user database.
    QVariant stored(const TRoomText *Text, const char *Column)
    {
        db.List->Update(nullptr);
        return db.UserValue(QStringLiteral("RoomText"), QLatin1String(Column), QStringLiteral("\"IDX\" = ?"),
                            {Text->GetOID()});
    }

    // Presses on Widget at At, moves the mouse with the button down to To (in the same widget's
    // coordinates) and releases there.
    static void drag(QWidget *Widget, QPoint At, QPoint To, Qt::KeyboardModifiers Modifiers = {})
    {
        QTest::mousePress(Widget, Qt::LeftButton, Modifiers, At);
        QMouseEvent move(QEvent::MouseMove, QPointF(To), Widget->mapToGlobal(QPointF(To)), Qt::NoButton,
                         Qt::LeftButton, Modifiers);
        QApplication::sendEvent(Widget, &move);
        QTest::mouseRelease(Widget, Qt::LeftButton, Modifiers, To);
    }

    TMapperDatabase db;
    TProblemDomain domain;
    TScriptedPrompt prompt;
    TSystemFont *title = nullptr;
    TDefaultRoomTexts *plan = nullptr;
    TRoomText *name = nullptr;
    TRoomText *area = nullptr;
};

} // namespace kv::test
