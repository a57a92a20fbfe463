/*
 * Stores a control's named values in a list searched without regard to case, and turns stored
 * values back into integers, Booleans and text. numberOf is the shared route: it turns Booleans,
 * 16- and 32-bit integers and numeric texts into a double, and the comparisons and conversions
 * build on it. A write that matches its default removes the entry instead of storing it. The data
 * sits behind a QSharedDataPointer, so copies share it until a non-const access detaches it.
 */
#include "platform/propertybag.h"

#include "platform/runtimeerror.h"
#include "platform/units_p.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace vantrel {
namespace {

bool isPicture(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<PicturePtr>();
}

bool isNumber(const QVariant& value)
{
    const int type = value.metaType().id();
    return type == QMetaType::Short || type == QMetaType::Int || type == QMetaType::Bool;
}

bool isText(const QVariant& value)
{
    return value.metaType().id() == QMetaType::QString;
}

// The number a text stands for: a decimal number, or "True" (−1) and "False" (0).
std::optional<double> numberFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return -1.0;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return 0.0;
    bool ok = false;
    // The C locale reads a decimal point wherever the program runs, so " 2.5 " gives 2.5; a
    // non-finite result is refused like unreadable text.
    const double number = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<double> numberOf(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? -1.0 : 0.0;
    if (isNumber(value))
        return value.toDouble();
    if (isText(value))
        return numberFromText(value.toString());
    return std::nullopt;
}

// The same pointer, two nulls included, is equal; a single null is not; otherwise type, emptiness,
// size and pixels must all agree.
bool picturesEqual(const PicturePtr& a, const PicturePtr& b)
{
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    return a->type() == b->type() && a->isEmpty() == b->isEmpty() &&
           a->himetricWidth() == b->himetricWidth() && a->himetricHeight() == b->himetricHeight() &&
           a->image() == b->image();
}

// The stored sets' equality: numbers and numeric texts by their numbers, texts
// exactly, fonts by their attributes, pictures by content.
bool valuesMatch(const QVariant& a, const QVariant& b)
{
    // Two texts compare exactly before any number rule, so "5" and "5.0" differ although each
    // matches the integer 5.
    if (isText(a) && isText(b))
        return a.toString() == b.toString();
    if (isNumber(a) || isNumber(b)) {
        const std::optional<double> x = numberOf(a);
        const std::optional<double> y = numberOf(b);
        return x && y && *x == *y;
    }
    if (isPicture(a) && isPicture(b))
        return picturesEqual(a.value<PicturePtr>(), b.value<PicturePtr>());
    if (a.metaType().id() == QMetaType::QFont && b.metaType().id() == QMetaType::QFont)
        return a.value<QFont>() == b.value<QFont>();
    return false;
}

double wholeNumberOf(const QVariant& value)
{
    const std::optional<double> number = numberOf(value);
    if (!number)
        throw RuntimeError(kErrTypeMismatch);
    return platform::roundHalfEven(*number);
}

template <typename Int> Int toInteger(const QVariant& value)
{
    const double whole = wholeNumberOf(value);
    // The range is checked before the cast, since casting an out-of-range double is undefined:
    // 40000 raises kErrOverflow for a 16-bit target, −32768 passes.
    if (whole < std::numeric_limits<Int>::min() || whole > std::numeric_limits<Int>::max())
        throw RuntimeError(kErrOverflow);
    return static_cast<Int>(whole);
}

// Whether the variant holds one of the value types a stored set keeps.
bool isStorableValue(const QVariant& value)
{
    const int type = value.metaType().id();
    return isNumber(value) || type == QMetaType::QString || type == QMetaType::QFont ||
           isPicture(value);
}

} // namespace

std::int16_t toInt16(const QVariant& value)
{
    return toInteger<std::int16_t>(value);
}

std::int32_t toInt32(const QVariant& value)
{
    return toInteger<std::int32_t>(value);
}

bool toBoolean(const QVariant& value)
{
    const std::optional<double> number = numberOf(value);
    if (!number)
        throw RuntimeError(kErrTypeMismatch);
    return *number != 0.0;
}

QString toText(const QVariant& value)
{
    // Bool comes before the number case, which also matches it, because QVariant::toString would
    // give a lower-case "true".
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (isNumber(value) || isText(value))
        return value.toString();
    throw RuntimeError(kErrTypeMismatch);
}

class PropertyBagData : public QSharedData {
public:
    struct Entry {
        QString name;
        QVariant value;
    };

    const Entry* find(const QString& name) const;

    // At most one entry per name regardless of case, kept in first-write order.
    std::vector<Entry> entries;
};

PropertyBag::PropertyBag()
    : d(new PropertyBagData)
{
}

// A moved-from set stays the set it was: copying shares the data, as cheaply.
PropertyBag::PropertyBag(const PropertyBag& other) = default;
PropertyBag& PropertyBag::operator=(const PropertyBag& other) = default;
PropertyBag::~PropertyBag() = default;

QVariant PropertyBag::readProperty(const QString& name, const QVariant& defaultValue) const
{
    const PropertyBagData::Entry* entry = d->find(name);
    return entry ? entry->value : defaultValue;
}

void PropertyBag::writeProperty(const QString& name, const QVariant& value,
                                const QVariant& defaultValue)
{
    // A value matching its default removes any earlier entry, so reading back with the same
    // default gives the default again.
    if (!value.isValid() || (defaultValue.isValid() && valuesMatch(value, defaultValue))) {
        remove(name);
        return;
    }
    if (!isStorableValue(value))
        throw RuntimeError(kErrTypeMismatch,
                           QStringLiteral("A stored property set cannot hold a value of type %1")
                               .arg(QString::fromLatin1(value.typeName())));
    // This non-const access detaches a shared copy first, so other copies keep their old values; a
    // matching entry keeps its lower-case name and position.
    for (PropertyBagData::Entry& entry : d->entries) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0) {
            entry.value = value;
            return;
        }
    }
    d->entries.push_back({name.toLower(), value});
}

bool PropertyBag::contains(const QString& name) const
{
    return d->find(name) != nullptr;
}

void PropertyBag::remove(const QString& name)
{
    // contains reads through the const path, which does not detach, so removing an absent name
    // leaves a shared copy shared.
    if (!contains(name))
        return;
    std::erase_if(d->entries, [&](const PropertyBagData::Entry& entry) {
        return entry.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

QStringList PropertyBag::names() const
{
    QStringList result;
    result.reserve(qsizetype(d->entries.size()));
    for (const PropertyBagData::Entry& entry : d->entries)
        result.append(entry.name);
    return result;
}

bool PropertyBag::operator==(const PropertyBag& other) const
{
    // Names are unique in each set, so equal sizes plus every name found in the other mean the
    // same names; types must match too, so a 16-bit 5 and a 32-bit 5 differ here.
    if (d->entries.size() != other.d->entries.size())
        return false;
    return std::all_of(d->entries.begin(), d->entries.end(), [&](const auto& entry) {
        const PropertyBagData::Entry* match = other.d->find(entry.name);
        return match && match->value.metaType() == entry.value.metaType() &&
               valuesMatch(match->value, entry.value);
    });
}

const PropertyBagData::Entry* PropertyBagData::find(const QString& name) const
{
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
        return entry.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return it == entries.end() ? nullptr : &*it;
}

} // namespace vantrel
