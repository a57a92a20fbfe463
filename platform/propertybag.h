#pragma once

#include <QFont>
#include <QMetaType>
#include <QSharedDataPointer>
#include <QString>
#include <QVariant>
#include <VantrelWidgets/picture.h>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <cstdint>

Q_DECLARE_METATYPE(vantrel::PicturePtr)

/// \file
/// A stored property set: the named, typed values a host keeps for one control
/// instance. Values are QVariants of qint16, qint32, bool, QString, QFont or
/// vantrel::PicturePtr. Names are compared without regard to case and kept in
/// lower case.
namespace vantrel {

class PropertyBagData;

/// A stored property set: named, typed values, in the order they were first written.
/// Names are matched without regard to case. PropertyBag is implicitly shared: a copy
/// is cheap until one of the two is written.
class VANTRELWIDGETS_EXPORT PropertyBag {
public:
    /// An empty set.
    PropertyBag();
    /// A copy of the set; it shares the values until one of the two is written.
    PropertyBag(const PropertyBag& other);
    /// Makes this a copy of other, sharing the values until one of the two is written.
    PropertyBag& operator=(const PropertyBag& other);
    ~PropertyBag();

    /// The stored value, or defaultValue when the name is not stored.
    QVariant readProperty(const QString& name, const QVariant& defaultValue = {}) const;

    /// Stores the value unless it equals defaultValue (a null defaultValue means
    /// "no default": the value is always stored). Equality follows the stored sets'
    /// rules: numbers compare by value, a number and a numeric text by their numbers.
    /// A value equal to its default also removes what an earlier write stored; so
    /// does a null value, which stands for "nothing to store". A value of any other
    /// type than the six above is refused with kErrTypeMismatch.
    void writeProperty(const QString& name, const QVariant& value,
                       const QVariant& defaultValue = {});

    /// Whether a value is stored under the name.
    bool contains(const QString& name) const;
    /// Removes the value stored under the name, if any.
    void remove(const QString& name);

    /// The stored names, in lower case, in the order they were first written.
    QStringList names() const;

    /// Two sets are equal when they hold the same names with values of the same type
    /// and content (pictures by their type, size and pixels), in any order.
    bool operator==(const PropertyBag& other) const;

private:
    QSharedDataPointer<PropertyBagData> d;
};

/// \name Reading stored values back
/// Conversions of a stored value as a control reads it back. Numbers, Booleans
/// (True is −1) and numeric texts convert; a fraction goes to the nearest whole
/// number, halves to the even one. A value out of the target's range raises
/// kErrOverflow; anything else that is not a number raises kErrTypeMismatch.
///@{

/// The value as a 16-bit integer.
VANTRELWIDGETS_EXPORT std::int16_t toInt16(const QVariant& value);
/// The value as a 32-bit integer.
VANTRELWIDGETS_EXPORT std::int32_t toInt32(const QVariant& value);
/// The value as a Boolean: non-zero is True.
VANTRELWIDGETS_EXPORT bool toBoolean(const QVariant& value);
/// The value as text: texts as they are, numbers in decimal, Booleans as "True" and "False"; fonts
/// and pictures raise kErrTypeMismatch.
VANTRELWIDGETS_EXPORT QString toText(const QVariant& value);
///@}

} // namespace vantrel
