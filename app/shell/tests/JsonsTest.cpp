#include "app/shell/Jsons.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace kv {
namespace {

QString ErrorOf(const std::function<void()> &Action)
{
    try {
        Action();
    } catch (const EJsonError &e) {
        return e.Message();
    }
    return QStringLiteral("(no error)");
}

TEST(Jsons, WritesBackWhatItReadCharacterForCharacter)
{
    const QString texts[] = {
        QStringLiteral(R"({"a":[1,"x",{"b":null}],"c":true})"),
        QStringLiteral(R"({"s":"a,b:c","o":{"p":{"q":[[],{}]}},"n":-2.5})"),
        QStringLiteral(R"({"e":"tab\tquote\"slash\/back\\"})"),
        QStringLiteral("{}"),
    };
    for (const QString &text : texts) {
        TJsonObject object;
        object.Parse(text);
        EXPECT_EQ(object.Stringify(), text);
    }
}

TEST(Jsons, SplitsOnlyAtTopLevelSeparators)
{
    TJsonObject object;
    object.Parse(QStringLiteral(R"( { "a" : [1,"x",{"b":null}] , "c" : TRUE, "t": "x, y: z", "o": {"k": 1, "l": [2, 3]} } )"));
    ASSERT_EQ(object.Count(), 4);
    EXPECT_EQ(object.Pairs(0).Name(), QStringLiteral("a"));
    TJsonArray &a = object.Values(QStringLiteral("A")).AsArray();
    ASSERT_EQ(a.Count(), 3);
    EXPECT_EQ(a.Items(0).AsNumber(), 1);
    EXPECT_EQ(a.Items(1).AsString(), QStringLiteral("x"));
    EXPECT_EQ(a.Items(2).AsObject().Values(QStringLiteral("b")).ValueType(), TJsonValueType::jvNull);
    EXPECT_TRUE(object.Values(QStringLiteral("c")).AsBoolean());
    EXPECT_EQ(object.Values(QStringLiteral("t")).AsString(), QStringLiteral("x, y: z"));
    EXPECT_EQ(object.Values(QStringLiteral("o")).AsObject().Count(), 2);

    TJsonArray numbers;
    numbers.Parse(QStringLiteral("[1,5]"));
    ASSERT_EQ(numbers.Count(), 2);
    EXPECT_EQ(numbers.Items(0).AsNumber(), 1);
    EXPECT_EQ(numbers.Items(1).AsNumber(), 5);

    TJsonArray empty;
    empty.Parse(QStringLiteral("[]"));
    EXPECT_EQ(empty.Count(), 0);
}

TEST(Jsons, NumbersUseThePointWhateverTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TJsonObject object;
    object.Parse(QStringLiteral(R"({"x":1234.5,"y":"1,5"})"));
    EXPECT_EQ(object.Values(QStringLiteral("x")).AsNumber(), 1234.5);
    EXPECT_EQ(object.Values(QStringLiteral("x")).AsString(), QStringLiteral("1234.5"));
    EXPECT_EQ(object.Stringify(), QStringLiteral(R"({"x":1234.5,"y":"1,5"})"));
    QLocale::setDefault(saved);
}

TEST(Jsons, ValuesAndEscapes)
{
    TJsonObject object;
    TJsonValue &added = object.Values(QStringLiteral("missing"));
    EXPECT_EQ(object.Count(), 1);
    EXPECT_EQ(added.AsString(), QString());

    object.SetAutoAdd(false);
    EXPECT_EQ(ErrorOf([&] { object.Values(QStringLiteral("other")); }), QStringLiteral("<TJsonObject>other not found"));

    TJsonValue letter;
    letter.Parse(QStringLiteral(R"("\u0041\n\q")"));
    EXPECT_EQ(letter.AsString(), QStringLiteral("A\nq"));
}

TEST(Jsons, ErrorTexts)
{
    TJsonObject object;
    object.Parse(QStringLiteral(R"({"name":{"x":1},"list":[1]})"));
    TJsonValue &name = object.Values(QStringLiteral("name"));
    EXPECT_EQ(ErrorOf([&] { name.AsString(); }), QStringLiteral(R"(<TJsonValue>"name" value type error: jvObject to jvString)"));
    EXPECT_EQ(ErrorOf([&] { object.Values(QStringLiteral("list")).AsObject(); }),
              QStringLiteral(R"(<TJsonValue>"list" value type error: jvArray to jvObject)"));

    const struct {
        QString text;
        QString error;
    } cases[] = {
        {QStringLiteral("[1]"), QStringLiteral(R"(<TJsonObject>"" parse error: [1])")},
        {QStringLiteral(R"({"a":1:2})"), QStringLiteral(R"(<TJsonPair>"" parse error: "a":1:2)")},
        {QStringLiteral(R"({a:1})"), QStringLiteral(R"(<TJsonPair>"" parse error: a)")},
        {QStringLiteral(R"({"a":bad})"), QStringLiteral(R"(<TJsonValue>"a" parse error: bad)")},
        {QStringLiteral(R"({"a":"\u00G1"})"), QStringLiteral(R"(<TJsonValue>Illegal four-hex-digits "00G1")")},
    };
    for (const auto &c : cases) {
        TJsonObject parsed;
        EXPECT_EQ(ErrorOf([&] { parsed.Parse(c.text); }), c.error) << c.text.toStdString();
    }

    TJsonArray array;
    EXPECT_EQ(ErrorOf([&] { array.Assign(&object); }), QStringLiteral("<TJsonArray>assign error: TJsonObject to TJsonArray"));
    EXPECT_EQ(ErrorOf([&] { array.Assign(nullptr); }), QStringLiteral("<TJsonArray>assign error: nil to TJsonArray"));
}

TEST(Jsons, DeepNestingIsAParseErrorNotACrash)
{
    const QString open(100000, QLatin1Char('['));
    const QString close(100000, QLatin1Char(']'));
    for (const QString &text : {open, open + close}) {
        TJsonArray array;
        EXPECT_TRUE(ErrorOf([&] { array.Parse(text); }).startsWith(QStringLiteral("<TJsonArray>\"\" parse error: [[[")));
    }
}

TEST(Jsons, AssignCopiesDeep)
{
    TJsonObject source;
    source.Parse(QStringLiteral(R"({"a":[1,{"b":"c"}],"d":false})"));
    TJsonObject copy;
    copy.Assign(&source);
    source.Values(QStringLiteral("a")).AsArray().Items(1).AsObject().Values(QStringLiteral("b")).Parse(QStringLiteral("\"changed\""));
    EXPECT_EQ(copy.Stringify(), QStringLiteral(R"({"a":[1,{"b":"c"}],"d":false})"));

    TJsonValue value;
    value.Assign(&copy);
    EXPECT_EQ(value.ValueType(), TJsonValueType::jvObject);
    EXPECT_EQ(value.Stringify(), copy.Stringify());
}

} // namespace
} // namespace kv
