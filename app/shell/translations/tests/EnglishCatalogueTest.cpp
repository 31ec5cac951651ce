// The English catalogue as the program loads it from its folder: the keys' display texts, a chosen
// language over it, and the texts that are turned back into values by exact comparison, which must
// stay apart in English as they were as keys.

#include "app/properties/columns/LevelPropManagers.h"
#include "app/properties/columns/tests/TestManager.h"
#include "app/shell/Startup.h"

#include "domain/users/UserSymbols.h"
#include "domain/vocabulary/ColumnGroups.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/ParameterTypes.h"
#include "platform/rtl/Translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

namespace kv::test {
namespace {

using props::TLevelPropManager;
using props::TPropManager;

QCoreApplication &App()
{
    static int argc = 1;
    static char name[] = "translation_tests";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

class EnglishCatalogue : public testing::Test {
protected:
    void SetUp() override
    {
        App();
        ASSERT_TRUE(InstallTranslation(0)) << "no Kalvora_9.qm in " << QCoreApplication::applicationDirPath().toStdString();
    }
    void TearDown() override { RemoveTranslations(); }
};

TEST_F(EnglishCatalogue, GivesTheKeysTheirDisplayTextsWithoutAChosenLanguage)
{
    const std::pair<const char *, const char *> texts[] = {
        {"_DayShort_Monday", "Mo"},
        {"_DayPartlyShort_Sunday", "Sun"},
        {"_list_Department A Short", "Dept. A"},
        {"_list_Department A", "Department, Type A"}, // as the stratification's fixed text
        {"_list_Area, brutto", "Area, gross"},
        {"_list_WP_Parameter, type 3", "WP parameter 3"},
        {"_ShortID_Trim", "Trim"},
        // Design-time captions of the windows.
        {"Floor_x", "Floor"},
        {"Cancelx", "Cancel"},
        {"&Closex", "&Close"},
        {"_Char_Calculation_Object", "O"},
    };
    for (const auto &[key, english] : texts)
        EXPECT_EQ(ResourceString(key), QString::fromUtf8(english)) << key;
    EXPECT_EQ(WeekDaysShortToStr(0), QStringLiteral("Mo"));
    EXPECT_EQ(DepartmentResourceStringShort(TDepartmentType::dtDepJ), QStringLiteral("Dept. J"));
    // Texts that are English already stay as they are.
    EXPECT_EQ(ResourceString("Monday"), QStringLiteral("Monday"));

    // Every key the column groups build has a text of its own.
    for (int g = 0; g < EnumCount<TLevelPropColumnGroup>; ++g)
        for (const QByteArray &key : LevelPropColumnGroupKeys(EnumValue<TLevelPropColumnGroup>(g))) {
            const QString text = ResourceString(key.constData());
            EXPECT_FALSE(text.isEmpty() || text.startsWith(QLatin1Char('_'))) << key.constData();
        }

    // Without the catalogue the keys show; English chosen by its number is the same catalogue.
    RemoveTranslations();
    EXPECT_EQ(ResourceString("_DayShort_Monday"), QStringLiteral("_DayShort_Monday"));
    ASSERT_TRUE(InstallTranslation(EnglishLocale));
    EXPECT_EQ(ResourceString("_DayShort_Monday"), QStringLiteral("Mo"));
}

TEST_F(EnglishCatalogue, AChosenLanguageLiesOverEnglishAndFallsBackToIt)
{
    const QString bin = QCoreApplication::applicationDirPath();
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(bin + QStringLiteral("/Kalvora_9.qm"), folder.filePath(QStringLiteral("Kalvora_9.qm"))));
    ASSERT_TRUE(QFile::copy(bin + QStringLiteral("/translation_tests_data/Kalvora_7.qm"),
                            folder.filePath(QStringLiteral("Kalvora_7.qm"))));

    ASSERT_TRUE(InstallTranslation(7, folder.path()));
    EXPECT_EQ(ResourceString("_DayShort_Monday"), QStringLiteral("Mo (de)"));
    EXPECT_EQ(ResourceString("_DayShort_Tuesday"), QStringLiteral("Tu")); // not in the language: English

    // A language without a catalogue: false, and English alone serves.
    EXPECT_FALSE(InstallTranslation(6, folder.path()));
    EXPECT_EQ(ResourceString("_DayShort_Monday"), QStringLiteral("Mo"));

    // Back to no language: the earlier choice is gone, not left under English.
    ASSERT_TRUE(InstallTranslation(7, folder.path()));
    ASSERT_TRUE(InstallTranslation(0, folder.path()));
    EXPECT_EQ(ResourceString("_DayShort_Monday"), QStringLiteral("Mo"));

    // Without an English catalogue a chosen language still loads; what it lacks shows as the key.
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("Kalvora_9.qm"))));
    EXPECT_TRUE(InstallTranslation(7, folder.path()));
    EXPECT_EQ(ResourceString("_DayShort_Tuesday"), QStringLiteral("_DayShort_Tuesday"));
    EXPECT_FALSE(InstallTranslation(0, folder.path()));
}

TEST_F(EnglishCatalogue, GridTypeCaptionsTurnBackIntoTheirTypes)
{
    const QString none = GridTypeToStr(TGridType::gtNone);
    for (int o = 0; o < EnumCount<TGridType>; ++o) {
        const TGridType type = EnumValue<TGridType>(o);
        const QString caption = GridTypeToStr(type);
        if (caption != none)
            EXPECT_EQ(StrToGridType(caption), type) << caption.toStdString();
    }
    EXPECT_EQ(StrToGridType(ResourceString("_list_WPBasismodel")), TGridType::gtWPBasisModel);
    EXPECT_EQ(StrToGridType(QStringLiteral("_list_WPBasismodel")), TGridType::gtNone);
}

TEST_F(EnglishCatalogue, SymbolsStayApartAndMatchTheBuiltInEnglish)
{
    // The default symbols are first characters, read back by comparison: each set keeps them apart.
    const std::array<std::pair<int, int>, 3> sets = {{{0, 11}, {12, 21}, {52, 59}}};
    for (const auto &[first, last] : sets) {
        std::set<QString> seen;
        for (int i = first; i <= last; ++i)
            EXPECT_TRUE(seen.insert(TTranslateSymbol::GetDefChar(i)).second) << i;
    }
    // The catalogue's symbol texts are the English ones the defaults fall back to without it.
    std::map<int, QString> withCatalogue;
    for (int i = 0; i <= 60; ++i)
        withCatalogue[i] = TTranslateSymbol::GetDefChar(i);
    std::vector<const char *> keys(FrequencyShortIDKeys.begin(), FrequencyShortIDKeys.end());
    keys.insert(keys.end(), FrequencyLongIDKeys.begin(), FrequencyLongIDKeys.end());
    std::map<const char *, QString> texts;
    for (const char *key : keys)
        texts[key] = SymbolText(key);
    RemoveTranslations();
    for (int i = 0; i <= 60; ++i)
        EXPECT_EQ(TTranslateSymbol::GetDefChar(i), withCatalogue[i]) << i;
    for (const char *key : keys)
        EXPECT_EQ(SymbolText(key), texts[key]) << key;
}

// Group membership of every level-list column under the current language.
std::map<int, std::vector<bool>> groupsOf(const TLevelPropManager &Manager, std::map<int, QString> &Captions)
{
    std::map<int, std::vector<bool>> result;
    for (int i = 0; i < Manager.Columns().Count(); ++i) {
        const props::TColumn *column = Manager.Columns().Items(i);
        Captions[column->GetIndex()] = column->GetCaption();
        auto &groups = result[column->GetIndex()];
        for (int g = 0; g < EnumCount<TLevelPropColumnGroup>; ++g)
            groups.push_back(LevelPropManagerRelatedField(EnumValue<TLevelPropColumnGroup>(g), column->GetCaption()));
    }
    return result;
}

TEST_F(EnglishCatalogue, LevelListColumnsKeepApartAndKeepTheirGroups)
{
    TUserHive hive;
    auto english = TPropManager::Create<TLevelPropManager>(QStringLiteral("LevelPropList"), true);
    std::map<int, QString> captions, keys;
    const auto groups = groupsOf(*english, captions);

    // Stored layouts and the column look-ups find a column by its caption.
    std::set<QString> seen;
    for (const auto &[index, caption] : captions) {
        EXPECT_FALSE(caption.startsWith(QLatin1Char('_'))) << caption.toStdString();
        EXPECT_TRUE(seen.insert(caption).second) << "twice: " << caption.toStdString();
        const props::TColumn *found = english->FindColumn(caption);
        ASSERT_NE(found, nullptr) << caption.toStdString();
        EXPECT_EQ(found->GetIndex(), index) << caption.toStdString();
    }

    // The column groups match captions by their texts' substrings: English keeps the keys' groups.
    RemoveTranslations();
    auto raw = TPropManager::Create<TLevelPropManager>(QStringLiteral("Raw"), true);
    const auto rawGroups = groupsOf(*raw, keys);
    ASSERT_EQ(rawGroups.size(), groups.size());
    for (const auto &[index, memberships] : rawGroups)
        EXPECT_EQ(groups.at(index), memberships) << keys[index].toStdString() << " / " << captions[index].toStdString();
}

} // namespace
} // namespace kv::test
