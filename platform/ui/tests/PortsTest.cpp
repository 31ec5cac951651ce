#include "platform/ui/Ports.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// The ordinals other programs and stored answers rely on.
static_assert(int(TModalResult::mrOk) == 1 && int(TModalResult::mrYes) == 6 && int(TModalResult::mrYesToAll) == 10);
static_assert(int(TMsgDlgBtn::mbHelp) == 10 && int(TMsgDlgType::mtCustom) == 4);

TEST(Ports, ButtonsAnswerWithTheirModalResult)
{
    EXPECT_EQ(ModalResultOf(TMsgDlgBtn::mbNoToAll), TModalResult::mrNoToAll);
    EXPECT_EQ(ModalResultOf(TMsgDlgBtn::mbHelp), TModalResult::mrNone);
}

TEST(Ports, ScriptedAnswersThenDefaultThenFirstButton)
{
    TScriptedPrompt prompt;
    SetPromptPort(&prompt);
    prompt.Answers = {TModalResult::mrNo, TModalResult::mrCancel};
    const TMsgDlgButtons yesNo{TMsgDlgBtn::mbNo, TMsgDlgBtn::mbYes};
    EXPECT_EQ(MessageDlg("Delete?", TMsgDlgType::mtConfirmation, yesNo), TModalResult::mrNo);
    EXPECT_EQ(MessageDlg("Again?", TMsgDlgType::mtConfirmation, yesNo), TModalResult::mrCancel);
    EXPECT_EQ(MessageDlg("First button", TMsgDlgType::mtConfirmation, yesNo), TModalResult::mrYes);
    EXPECT_EQ(MessageDlg("OK first", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbOK}),
              TModalResult::mrOk);
    prompt.DefaultResult = TModalResult::mrAbort;
    EXPECT_EQ(MessageDlg("Default", TMsgDlgType::mtError, yesNo), TModalResult::mrAbort);
    ShowMessage("Plain");
    ShowErrorBox("Broken");
    MessageDlgCaption("Function call", "Not yet", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    SetPromptPort(nullptr);
    MessageDlg("To the default port", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});

    ASSERT_EQ(prompt.Shown.size(), 8);
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("Delete?"));
    EXPECT_EQ(prompt.Shown[0].Buttons, yesNo);
    EXPECT_EQ(prompt.Shown[5].Type, TMsgDlgType::mtCustom);
    EXPECT_EQ(prompt.Shown[6].Caption, QStringLiteral("Error!"));
    EXPECT_EQ(prompt.Shown[6].Type, TMsgDlgType::mtError);
    EXPECT_EQ(prompt.Shown[6].Buttons, TMsgDlgButtons{TMsgDlgBtn::mbOK});
    EXPECT_EQ(prompt.Shown[7].Caption, QStringLiteral("Function call"));
}

TEST(Ports, StatusPostsAreRecordedInOrder)
{
    TRecordingStatusSink sink;
    SetStatusSink(&sink);
    PostStatus(WM_STATUSTEXT, "Loading", 4);
    PostStatus(WM_STATUSTEXT, "", 4);
    PostStatus(WM_IMPOSSIBLE, "Level type");
    SetStatusSink(nullptr);
    PostStatus(WM_STATUSTEXT, "elsewhere", 2);
    ASSERT_EQ(sink.Posts.size(), 3);
    EXPECT_EQ(sink.Posts[0].Kind, 0x8321);
    EXPECT_EQ(sink.Posts[0].Text, QStringLiteral("Loading"));
    EXPECT_EQ(sink.Posts[0].Target, 4);
    EXPECT_TRUE(sink.Posts[1].Text.isEmpty());
    EXPECT_EQ(sink.Posts[2].Kind, 0x8320);
    EXPECT_EQ(sink.Posts[2].Target, 0);
}

TEST(Ports, BusyCursorNestsAndChangesOnlyAtTheOutermostGuard)
{
    TRecordingBusyCursor cursor;
    SetBusyCursorPort(&cursor);
    {
        TBusyCursor outer;
        EXPECT_TRUE(cursor.Busy);
        {
            TBusyCursor inner;
            EXPECT_EQ(TBusyCursor::Depth(), 2);
        }
        EXPECT_TRUE(cursor.Busy);
        try {
            TBusyCursor during;
            throw 1;
        } catch (int) {
        }
        EXPECT_EQ(TBusyCursor::Depth(), 1);
    }
    EXPECT_FALSE(cursor.Busy);
    EXPECT_EQ(TBusyCursor::Depth(), 0);
    EXPECT_EQ(cursor.Changes, QList<bool>({true, false}));
    SetBusyCursorPort(nullptr);
}

TEST(Ports, BeepsAndClipboardTextGoToTheCurrentPortOnly)
{
    TRecordingBeep beep;
    TRecordingClipboard clipboard;
    SetBeepPort(&beep);
    SetClipboardPort(&clipboard);
    Beep();
    Beep();
    ClipboardPort().SetText(QStringLiteral("a;b"));
    SetBeepPort(nullptr);
    SetClipboardPort(nullptr);
    Beep();
    ClipboardPort().SetText(QStringLiteral("headless"));
    EXPECT_EQ(beep.Count, 2);
    EXPECT_EQ(clipboard.Text(), QStringLiteral("a;b"));
    EXPECT_EQ(ClipboardPort().Text(), QStringLiteral("headless"));
}

} // namespace
} // namespace kv
