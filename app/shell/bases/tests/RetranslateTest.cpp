// Open windows follow a change of language: every text the resource-text entry gave turns into
// the new language's and back, in the form, its frames, a dialog it opened and their actions,
// while names, values and texts put together stay.

#include "app/shell/bases/FormBase.h"
#include "app/shell/bases/FrameBase.h"
#include "platform/rtl/Translate.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTranslator>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace kv::test {
namespace {

// A language of a few words, installed as a catalogue is.
class TWordsTranslator : public QTranslator {
public:
    // Looks a source text up by its exact spelling, so "All periods" and "All Periods" are two
    // entries that share one translation.
    QString translate(const char *Context, const char *Source, const char *, int) const override
    {
        static const std::map<QByteArray, QString> words{
            {"&File", QStringLiteral("&Datei")}, {"Customer", QStringLiteral("Kunde")}, {"Rooms", QStringLiteral("Räume")},
            {"Close", QStringLiteral("Schließen")}, {"Area", QStringLiteral("Fläche")}, {"Name", QStringLiteral("Bezeichnung")},
            {"Delete the room", QStringLiteral("Den Raum löschen")}, {"Room list", QStringLiteral("Raumliste")},
            {"All periods", QStringLiteral("Alle Perioden")}, {"All Periods", QStringLiteral("Alle Perioden")}};
        // Texts of other contexts, such as Qt's own, stay untranslated.
        if (QByteArray(Context) != "Kalvora")
            return {};
        auto found = words.find(Source);
        // A null string tells Qt that there is no translation here, and the caller gets the source
        // text back.
        return found == words.end() ? QString() : found->second;
    }
    // No catalogue file is loaded, so the inherited answer would be true, and Qt announces no
    // change of language for an empty translator.
    bool isEmpty() const override { return false; }
};

// A model that gives its header texts itself, as the level list does.
class THeaderModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex & = {}) const override { return 1; }
    int columnCount(const QModelIndex & = {}) const override { return 2; }
    QVariant data(const QModelIndex &, int) const override { return {}; }
    // The text is looked up at each call and not stored, so the model itself has nothing to
    // retranslate; it answers in the language installed at that moment.
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override
    {
        if (Role != Qt::DisplayRole || Orientation != Qt::Horizontal)
            return {};
        return Section == 0 ? ResourceString("Name") : ResourceString("Area");
    }
};

// Holds one text exactly as the entry gave it and one joined with a value. The joined one matches
// no source as a whole, which is why it has to stay.
class TShownFrame : public TFrameBase {
public:
    explicit TShownFrame(QWidget *Parent) : TFrameBase(Parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(group = new QGroupBox(ResourceString("Rooms"), this));
        layout->addWidget(joined = new QLabel(ResourceString("Customer") + QStringLiteral(": 7"), this));
    }
    void RefreshView() override {}
    QGroupBox *group;
    QLabel *joined;
};

class Retranslate : public testing::Test {
protected:
    // Installing makes Qt post the LanguageChange events to the top-level windows. No event loop
    // runs in the test, so they are delivered by hand here; otherwise the checks would still see
    // the old texts.
    void install()
    {
        QCoreApplication::installTranslator(&m_words);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // Removing the translator announces a change of language too, and its events need the same
    // push.
    void remove()
    {
        QCoreApplication::removeTranslator(&m_words);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    TWordsTranslator m_words;
};

TEST_F(Retranslate, AnOpenFormItsFramesAndItsDialogFollowTheLanguageAndComeBack)
{
    TFormMainBase form(QStringLiteral("FrmRetranslateTest"));
    QMenu *file = form.menuBar()->addMenu(ResourceString("&File"));
    QAction *deleteRoom = file->addAction(ResourceString("Delete the room"));
    auto *tabs = new QTabWidget(&form);
    form.setCentralWidget(tabs);
    auto *frame = new TShownFrame(tabs);
    tabs->addTab(frame, ResourceString("Customer"));
    auto *tree = new QTreeWidget(tabs);
    // The first header comes from the entry. The second merely contains the word Customer and must
    // not be touched.
    tree->setHeaderLabels({ResourceString("Name"), QStringLiteral("Customer 12")});
    // Neither cell may change: the first equals a known source without coming from the entry, the
    // second did come from it but is a cell and so counts as a value.
    tree->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Customer"), ResourceString("Area")}));
    tabs->addTab(tree, ResourceString("Rooms"));
    auto *view = new QTableView(tabs);
    // The view does not own its model. Declared after the form, the model is destroyed before it.
    THeaderModel model;
    view->setModel(&model);
    tabs->addTab(view, ResourceString("Room list"));
    // A child of the form and yet a window of its own, so it has a title to follow as well as its
    // button.
    auto *dialog = new QDialog(&form);
    auto *close = new QPushButton(ResourceString("Close"), dialog);
    dialog->setWindowTitle(ResourceString("Room list"));
    form.show();
    dialog->show();

    install();
    EXPECT_EQ(file->title(), QStringLiteral("&Datei"));
    EXPECT_EQ(deleteRoom->text(), QStringLiteral("Den Raum löschen"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Kunde"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Raumliste"));
    EXPECT_EQ(frame->group->title(), QStringLiteral("Räume"));
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("Bezeichnung"));
    // Asks the model through the header, since the header keeps no copy of these texts.
    EXPECT_EQ(view->horizontalHeader()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Fläche"));
    EXPECT_EQ(close->text(), QStringLiteral("Schließen"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Raumliste"));
    // A text put together, a name the entry did not give and the cells of a view (values) stay.
    EXPECT_EQ(frame->joined->text(), QStringLiteral("Customer: 7"));
    EXPECT_EQ(tree->headerItem()->text(1), QStringLiteral("Customer 12"));
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Customer"));
    EXPECT_EQ(tree->topLevelItem(0)->text(1), QStringLiteral("Area"));

    // The way back needs the source of each text, because the widgets now show nothing but the
    // translations.
    remove();
    EXPECT_EQ(file->title(), QStringLiteral("&File"));
    EXPECT_EQ(deleteRoom->text(), QStringLiteral("Delete the room"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Customer"));
    EXPECT_EQ(frame->group->title(), QStringLiteral("Rooms"));
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("Name"));
    EXPECT_EQ(close->text(), QStringLiteral("Close"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Room list"));
}

// Both labels read "Alle Perioden" after the change, so a search from the translation back to a
// source could not tell them apart. Each label needs its own source remembered.
TEST_F(Retranslate, TwoTextsOneTranslationGivesComeBackToTheirOwnSources)
{
    TDialogMainBase dialog(QStringLiteral("FrmRetranslateTwins"));
    auto *first = new QLabel(ResourceString("All periods"), &dialog);
    auto *second = new QLabel(ResourceString("All Periods"), &dialog);
    dialog.show();
    install();
    EXPECT_EQ(first->text(), QStringLiteral("Alle Perioden"));
    EXPECT_EQ(second->text(), QStringLiteral("Alle Perioden"));
    remove();
    EXPECT_EQ(first->text(), QStringLiteral("All periods"));
    EXPECT_EQ(second->text(), QStringLiteral("All Periods"));
    // A text the window sets meanwhile is its own again, not the old source's.
    install();
    // The German words are installed, so the entry gives "Räume" here. After the removal the label
    // must read "Rooms"; going back to "All periods" would mean that the source remembered earlier
    // had won over the newer text.
    first->setText(ResourceString("Rooms"));
    remove();
    EXPECT_EQ(first->text(), QStringLiteral("Rooms"));
}

TEST_F(Retranslate, AFrameOutsideAFormFollowsOnItsOwn)
{
    // Without a parent the frame is a top-level window and no form passes the change on to it.
    TShownFrame frame(nullptr);
    frame.show();
    install();
    EXPECT_EQ(frame.group->title(), QStringLiteral("Räume"));
    remove();
    EXPECT_EQ(frame.group->title(), QStringLiteral("Rooms"));
}

} // namespace
} // namespace kv::test
