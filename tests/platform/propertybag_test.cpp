/*
 * Unit tests pin down how a property bag keeps named values. Names match without regard to case
 * and are kept in lower case, in the order they were first written. A value equal to the write
 * default is dropped, and an absent name reads as the read default. Copies part once either side
 * is written. The stored-value conversions toInt16, toInt32, toBoolean and toText are checked
 * alongside, with failing cases expected to raise a runtime error whose number errorNumberOf
 * returns.
 */
#include "platform/propertybag.h"
#include "platform/runtimeerror.h"
#include "support/errornumber.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using vantrel::PropertyBag;

// The bag tells qint16 from qint32 apart, both in stored types and in equality, so these helpers
// build variants of exact Qt types from plain literals.
QVariant int16(int v)
{
    return QVariant::fromValue(static_cast<qint16>(v));
}
QVariant int32(int v)
{
    return QVariant::fromValue(static_cast<qint32>(v));
}
QVariant text(const char* v)
{
    return QVariant(QString::fromUtf8(v));
}

TEST(PropertyBag, NamesMatchInAnyCaseAndAreKeptInLowerCase)
{
    PropertyBag bag;
    bag.writeProperty("Skin_Cords", text("1,2,3,4,5,6,7,8"));
    bag.writeProperty("PicState1", int16(1));
    // Rewriting under another case replaces the value but keeps the name's first place, so the
    // list still starts with skin_cords.
    bag.writeProperty("SKIN_cords", text("8,7,6,5,4,3,2,1"));

    EXPECT_EQ(bag.names(), QStringList({"skin_cords", "picstate1"}));
    EXPECT_EQ(bag.readProperty("skin_CORDS").toString(), "8,7,6,5,4,3,2,1");
    EXPECT_TRUE(bag.contains("PICSTATE1"));
    bag.remove("picSTATE1");
    EXPECT_FALSE(bag.contains("PicState1"));
}

TEST(PropertyBag, ValueEqualToTheWriteDefaultIsNotStored)
{
    struct Case {
        const char* what;
        QVariant value;
        QVariant defaultValue;
        bool stored;
    };
    const QString display = QStringLiteral("Display");
    // Numbers compare by value across widths, and a boolean True matches -1. Numeric text matches
    // a number once its spaces are trimmed. Texts compare with case, and an invalid default lets
    // any value be stored.
    const Case cases[] = {
        {"True against the text 0", int32(-1), text("0"), true},
        {"False against the text 0", int32(0), text("0"), false},
        {"Boolean False against the text 0", QVariant(false), text("0"), false},
        {"Boolean True against the text 0", QVariant(true), text("0"), true},
        {"Boolean True against -1", QVariant(true), int16(-1), false},
        {"16-bit against 32-bit of the same value", int16(10), int32(10), false},
        {"different numbers", int16(26), int16(10), true},
        {"a system colour against itself", int32(int(0x8000000F)), int32(int(0x8000000F)), false},
        {"numeric text against a number", text(" 1.0 "), int32(1), false},
        {"a number against a text that is no number", int16(0), text("none"), true},
        {"equal texts", QVariant(display), QVariant(display), false},
        {"texts differing in case", text("display"), QVariant(display), true},
        {"no default given", int16(0), QVariant(), true},
        {"a font against an equal font", QVariant(QFont("Tahoma", 9)), QVariant(QFont("Tahoma", 9)),
         false},
        {"a font against another size", QVariant(QFont("Tahoma", 9)), QVariant(QFont("Tahoma", 10)),
         true},
    };
    for (const Case& c : cases) {
        // A fresh bag for every case, so a value stored by an earlier case cannot affect contains.
        PropertyBag bag;
        bag.writeProperty("Value", c.value, c.defaultValue);
        EXPECT_EQ(bag.contains("value"), c.stored) << c.what;
    }
}

TEST(PropertyBag, AbsentNameReadsAsTheReadDefaultAndStoredValuesKeepTheirType)
{
    PropertyBag bag;
    bag.writeProperty("Characters", int16(26), int16(10));

    // An absent name gives back the read default, or an invalid variant when no default is passed.
    EXPECT_EQ(bag.readProperty("Color", int32(255)), int32(255));
    EXPECT_FALSE(bag.readProperty("Color").isValid());
    const QVariant stored = bag.readProperty("characters", int16(10));
    // The read default's type does not replace the stored type: the value written as qint16 comes
    // back as qint16.
    EXPECT_EQ(stored.metaType(), QMetaType::fromType<qint16>());
    EXPECT_EQ(stored.value<qint16>(), 26);
}

TEST(PropertyBag, RewritingTheDefaultOrNothingRemovesAnEarlierValue)
{
    PropertyBag bag;
    bag.writeProperty("Enabled", int32(-1), text("0"));
    bag.writeProperty("BtnPicture", QVariant::fromValue(vantrel::makePicture(QImage())));
    // Writing the default, or an invalid variant, removes a value stored earlier instead of
    // leaving it in place.
    bag.writeProperty("enabled", int32(0), text("0"));
    bag.writeProperty("btnpicture", QVariant());
    EXPECT_TRUE(bag.names().isEmpty());
}

// A copy shares the values until one of the two is written; then each keeps its own.
TEST(PropertyBag, CopiesAreIndependentOnceWritten)
{
    PropertyBag original;
    original.writeProperty("Caption", text("OK"));
    original.writeProperty("theme_no", int16(2));

    PropertyBag copy = original;
    copy.writeProperty("Caption", text("Cancel"));
    copy.remove("theme_no");
    PropertyBag assigned;
    assigned = original;
    original.writeProperty("Forecolor", int32(255));

    EXPECT_EQ(copy.names(), QStringList({"caption"}));
    EXPECT_EQ(copy.readProperty("Caption").toString(), "Cancel");
    EXPECT_EQ(assigned.names(), QStringList({"caption", "theme_no"}));
    // Names keep first-write order, and forecolor, written after the copies were made, appears
    // only in the original, at its end.
    EXPECT_EQ(original.names(), QStringList({"caption", "theme_no", "forecolor"}));
    EXPECT_EQ(original.readProperty("Caption").toString(), "OK");
}

TEST(PropertyBag, RefusesValuesItCannotStore)
{
    PropertyBag bag;
    // Doubles and 64-bit integers are refused with a type-mismatch error, and a refused write
    // leaves no entry behind.
    EXPECT_EQ(errorNumberOf([&] { bag.writeProperty("Ratio", QVariant(0.5)); }),
              vantrel::kErrTypeMismatch);
    EXPECT_EQ(errorNumberOf([&] { bag.writeProperty("Count", QVariant(qint64(1))); }),
              vantrel::kErrTypeMismatch);
    EXPECT_FALSE(bag.contains("Ratio"));
}

TEST(PropertyBag, EqualityIgnoresOrderButNotTypeOrPixels)
{
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue = red;
    blue.setPixel(1, 1, qRgb(0, 0, 255));

    PropertyBag a;
    a.writeProperty("Caption", text("Exit"));
    a.writeProperty("PicState1", QVariant::fromValue(vantrel::makePicture(red)));
    PropertyBag b;
    b.writeProperty("picstate1", QVariant::fromValue(vantrel::makePicture(red)));
    b.writeProperty("caption", text("Exit"));
    // Names written in another case and another order still compare equal. Pictures compare by
    // pixels, so red and blue, which differ at one pixel only, make the bags unequal.
    EXPECT_TRUE(a == b);

    PropertyBag otherPixels = b;
    otherPixels.writeProperty("PicState1", QVariant::fromValue(vantrel::makePicture(blue)));
    EXPECT_FALSE(a == otherPixels);

    PropertyBag numbers;
    numbers.writeProperty("Characters", int16(26));
    PropertyBag wider;
    wider.writeProperty("Characters", int32(26));
    // Equal numbers stored at different widths make the bags unequal, unlike the write-default
    // comparison.
    EXPECT_FALSE(numbers == wider);
}

TEST(StoredValueConversion, ConvertsNumbersAndNumericTexts)
{
    struct Case {
        QVariant value;
        int expected; // 0 when an error is expected
        int error;
    };
    // Halves round to even, so " 2.5" gives 2 and "3.5" gives 4. "32767.5" rounds to 32768 and
    // overflows. True and "True" give -1, while empty text, a font and an invalid variant
    // mismatch.
    const Case int16Cases[] = {
        {text("26"), 26, 0},
        {text(" 2.5"), 2, 0},
        {text("3.5"), 4, 0},
        {QVariant(true), -1, 0},
        {int32(-32768), -32768, 0},
        {text("True"), -1, 0},
        {int32(32768), 0, vantrel::kErrOverflow},
        {text("32767.5"), 0, vantrel::kErrOverflow},
        {text("abc"), 0, vantrel::kErrTypeMismatch},
        {text(""), 0, vantrel::kErrTypeMismatch},
        {QVariant(QFont("Tahoma")), 0, vantrel::kErrTypeMismatch},
        {QVariant(), 0, vantrel::kErrTypeMismatch},
    };
    for (const Case& c : int16Cases) {
        // result stays 0 when the conversion throws, which is why error cases expect 0.
        int result = 0;
        const int error = errorNumberOf([&] { result = vantrel::toInt16(c.value); });
        EXPECT_EQ(error, c.error) << c.value.toString().toStdString();
        EXPECT_EQ(result, c.expected) << c.value.toString().toStdString();
    }
    // Read as signed 32 bits, 0x8000000F is -2147483648 + 15 = -2147483633, so the text converts
    // to that same value.
    EXPECT_EQ(vantrel::toInt32(text("-2147483633")), int(0x8000000F));
    // 2147483648 is one past the largest signed 32-bit value.
    EXPECT_EQ(errorNumberOf([] { vantrel::toInt32(text("2147483648")); }), vantrel::kErrOverflow);
}

TEST(StoredValueConversion, NonZeroIsTrue)
{
    // Any nonzero number is true. Text is converted first, so "0" is false and "true" is true,
    // while "yes" mismatches.
    EXPECT_FALSE(vantrel::toBoolean(text("0")));
    EXPECT_FALSE(vantrel::toBoolean(QVariant(false)));
    EXPECT_TRUE(vantrel::toBoolean(int16(-1)));
    EXPECT_TRUE(vantrel::toBoolean(int32(2)));
    EXPECT_TRUE(vantrel::toBoolean(text("true")));
    EXPECT_EQ(errorNumberOf([] { vantrel::toBoolean(text("yes")); }), vantrel::kErrTypeMismatch);
}

} // namespace

namespace {

TEST(StoredValueConversion, TextOfNumbersBooleansAndTexts)
{
    EXPECT_EQ(vantrel::toText(QVariant(QStringLiteral("Display"))), "Display");
    EXPECT_EQ(vantrel::toText(QVariant::fromValue(qint16(26))), "26");
    EXPECT_EQ(vantrel::toText(QVariant(true)), "True");
    // The test fails if no error is raised, and checks the error number when one is.
    try {
        vantrel::toText(QVariant(QFont("Tahoma")));
        ADD_FAILURE() << "a font has no text";
    } catch (const vantrel::RuntimeError& e) {
        EXPECT_EQ(e.number(), vantrel::kErrTypeMismatch);
    }
}

} // namespace
