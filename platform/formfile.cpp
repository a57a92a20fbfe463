/*
 * Turns a StoredForm, or one control's PropertyBag, into indented JSON text and back, and reads
 * and writes form files that hold this text. Writing runs formToText, then controlToJson, then
 * propertiesToJson, then propertyToJson, which picks a type tag from the QVariant's type and nests
 * fonts and pictures as objects. Reading runs the same chain backwards through small checking
 * helpers such as member, textMember and wholeNumberOf. Each helper takes a where-text naming the
 * spot being read, so the first fault throws kErrInvalidFileFormat with a message like "left" of
 * control "Button1" is not a number.
 */
#include "platform/formfile_p.h"

#include "platform/runtimeerror.h"
#include "platform/savefile_p.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Written as the top-level "vantrelForm" value; formFromText rejects any text whose value differs.
constexpr int kFormatVersion = 1;
// Splits the base64 text of a PNG into JSON strings of this many characters, so a changed picture
// shows as changed lines rather than as one long line.
constexpr qsizetype kBase64LineLength = 64;

// Every reading fault goes through here, so all of them raise the same kErrInvalidFileFormat
// error, carrying the where-text of the helper that found the fault.
[[noreturn]] void fail(const QString& what)
{
    throw vantrel::RuntimeError(kErrInvalidFileFormat, QStringLiteral("Invalid form file: %1").arg(what));
}

// --- writing ---------------------------------------------------------------------

QJsonArray base64Lines(const QByteArray& bytes)
{
    // Base64 turns each 3 bytes into 4 characters: a 100-byte PNG gives 136 characters, stored as
    // lines of 64, 64 and 8; no bytes give an empty list.
    const QByteArray encoded = bytes.toBase64();
    QJsonArray lines;
    for (qsizetype at = 0; at < encoded.size(); at += kBase64LineLength)
        lines.append(QString::fromLatin1(encoded.mid(at, kBase64LineLength)));
    return lines;
}

QJsonObject fontToJson(const QFont& font)
{
    QJsonObject json;
    json[QLatin1String("family")] = font.family();
    // Qt reports pointSizeF as -1 for a font whose size was set in pixels, so exactly one of
    // pointSize and pixelSize is written, and fontFromJson looks for pointSize first.
    if (font.pointSizeF() > 0)
        json[QLatin1String("pointSize")] = font.pointSizeF();
    else
        json[QLatin1String("pixelSize")] = font.pixelSize();
    json[QLatin1String("weight")] = font.weight();
    json[QLatin1String("italic")] = font.italic();
    json[QLatin1String("underline")] = font.underline();
    json[QLatin1String("strikeOut")] = font.strikeOut();
    // Qt's fonts are Unicode and carry no character set; the stored sets' fonts are
    // all of the default set 0.
    json[QLatin1String("charset")] = 0;
    return json;
}

// Gives the kind text that pictureFromJson matches; None, and any value outside the enum, comes
// out as "empty".
QString pictureKindName(vantrel::PictureType type)
{
    switch (type) {
    case vantrel::PictureType::Bitmap: return QStringLiteral("bitmap");
    case vantrel::PictureType::Metafile: return QStringLiteral("metafile");
    case vantrel::PictureType::Icon: return QStringLiteral("icon");
    case vantrel::PictureType::None: break;
    }
    return QStringLiteral("empty");
}

// A null pointer becomes JSON null, which pictureFromJson turns back into a null pointer rather
// than an empty picture.
QJsonValue pictureToJson(const vantrel::PicturePtr& picture)
{
    if (!picture)
        return QJsonValue::Null;
    QJsonObject json;
    json[QLatin1String("kind")] = pictureKindName(picture->type());
    // Only bitmaps carry pixels, so they are stored as PNG with their pixel size; icons, metafiles
    // and empty pictures keep just their HIMETRIC extent.
    if (picture->type() == vantrel::PictureType::Bitmap) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Saves into png through the QBuffer; the pixel size is written beside it so the reader
        // can check the decoded image against it.
        picture->image().save(&buffer, "PNG");
        json[QLatin1String("width")] = picture->image().width();
        json[QLatin1String("height")] = picture->image().height();
        json[QLatin1String("png")] = base64Lines(png);
    } else {
        json[QLatin1String("himetricWidth")] = picture->himetricWidth();
        json[QLatin1String("himetricHeight")] = picture->himetricHeight();
    }
    return json;
}

// The type tag records the QVariant's exact type so that propertyValueFromJson restores the same
// type; a Short, for example, comes back as qint16, not as int32.
QJsonObject propertyToJson(const QString& name, const QVariant& value)
{
    QJsonObject json;
    json[QLatin1String("name")] = name;
    switch (value.metaType().id()) {
    case QMetaType::Short:
        json[QLatin1String("type")] = QStringLiteral("int16");
        json[QLatin1String("value")] = value.toInt();
        break;
    case QMetaType::Int:
        json[QLatin1String("type")] = QStringLiteral("int32");
        json[QLatin1String("value")] = value.toInt();
        break;
    case QMetaType::Bool:
        json[QLatin1String("type")] = QStringLiteral("bool");
        json[QLatin1String("value")] = value.toBool();
        break;
    case QMetaType::QString:
        json[QLatin1String("type")] = QStringLiteral("string");
        json[QLatin1String("value")] = value.toString();
        break;
    case QMetaType::QFont:
        json[QLatin1String("type")] = QStringLiteral("font");
        json[QLatin1String("value")] = fontToJson(value.value<QFont>());
        break;
    // Any type other than the five above is written as a picture; for a variant that holds no
    // PicturePtr, value<PicturePtr>() gives a null pointer and so a JSON null.
    default:
        json[QLatin1String("type")] = QStringLiteral("picture");
        json[QLatin1String("value")] = pictureToJson(value.value<vantrel::PicturePtr>());
        break;
    }
    return json;
}

// Writes one entry per name, in the order bag.names() gives them.
QJsonArray propertiesToJson(const vantrel::PropertyBag& bag)
{
    QJsonArray properties;
    for (const QString& name : bag.names())
        properties.append(propertyToJson(name, bag.readProperty(name)));
    return properties;
}

// Position, size and extent go in as plain numbers; the range checks are applied only on reading.
QJsonObject controlToJson(const StoredControl& control)
{
    QJsonObject json;
    json[QLatin1String("class")] = control.className;
    json[QLatin1String("name")] = control.name;
    json[QLatin1String("left")] = control.left;
    json[QLatin1String("top")] = control.top;
    json[QLatin1String("width")] = control.width;
    json[QLatin1String("height")] = control.height;
    json[QLatin1String("extentX")] = control.extentX;
    json[QLatin1String("extentY")] = control.extentY;
    json[QLatin1String("properties")] = propertiesToJson(control.properties);
    return json;
}

// --- reading ---------------------------------------------------------------------

QJsonValue member(const QJsonObject& object, const char* key, const QString& where)
{
    // Only a missing key fails here; an explicit null passes, which lets a picture value of null
    // reach pictureFromJson.
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        fail(QStringLiteral("%1 has no \"%2\"").arg(where, QLatin1String(key)));
    return value;
}

QString textMember(const QJsonObject& object, const char* key, const QString& where)
{
    const QJsonValue value = member(object, key, where);
    if (!value.isString())
        fail(QStringLiteral("\"%1\" of %2 is not a text").arg(QLatin1String(key), where));
    return value.toString();
}

bool booleanMember(const QJsonObject& object, const char* key, const QString& where)
{
    const QJsonValue value = member(object, key, where);
    if (!value.isBool())
        fail(QStringLiteral("\"%1\" of %2 is not true or false").arg(QLatin1String(key), where));
    return value.toBool();
}

// Every JSON number parses as a double, so isDouble is true for whole numbers too.
double numberOf(const QJsonValue& value, const char* key, const QString& where)
{
    if (!value.isDouble())
        fail(QStringLiteral("\"%1\" of %2 is not a number").arg(QLatin1String(key), where));
    return value.toDouble();
}

std::int64_t wholeNumberOf(const QJsonValue& value, const char* key, const QString& where,
                           std::int64_t lowest, std::int64_t highest)
{
    const double number = numberOf(value, key, where);
    if (number != std::floor(number) || number < double(lowest) || number > double(highest))
        fail(QStringLiteral("\"%1\" of %2 is not a whole number from %3 to %4")
                 .arg(QLatin1String(key), where)
                 .arg(lowest)
                 .arg(highest));
    // The check above keeps the value inside the range, so this conversion cannot overflow.
    return std::int64_t(number);
}

std::int32_t int32Member(const QJsonObject& object, const char* key, const QString& where)
{
    return std::int32_t(wholeNumberOf(member(object, key, where), key, where,
                                      std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max()));
}

// A control's width or height: twips in a signed 16-bit value, as on the platform the
// stored sets come from, so no form asks for a control too large to draw.
std::int32_t controlSizeMember(const QJsonObject& object, const char* key, const QString& where)
{
    // Allows 0 to 32767: a width of 32768 fails, and so does a negative one.
    return std::int32_t(wholeNumberOf(member(object, key, where), key, where, 0,
                                      std::numeric_limits<std::int16_t>::max()));
}

// Names the value by where alone, since an array entry has no key.
QJsonObject objectOf(const QJsonValue& value, const QString& where)
{
    if (!value.isObject())
        fail(QStringLiteral("%1 is not an object").arg(where));
    return value.toObject();
}

QJsonArray arrayMember(const QJsonObject& object, const char* key, const QString& where)
{
    const QJsonValue value = member(object, key, where);
    if (!value.isArray())
        fail(QStringLiteral("\"%1\" of %2 is not a list").arg(QLatin1String(key), where));
    return value.toArray();
}

// Starts from a default QFont and sets each stored attribute; a missing or mistyped member throws
// instead of being left at the default.
QFont fontFromJson(const QJsonObject& json, const QString& where)
{
    QFont font;
    font.setFamily(textMember(json, "family", where));
    // The writer puts in exactly one of pointSize and pixelSize; if both are present, pointSize
    // wins.
    if (json.contains(QLatin1String("pointSize"))) {
        const double size = numberOf(json.value(QLatin1String("pointSize")), "pointSize", where);
        // The negated form fails a size of 0 or below, and one of 10000 or more.
        if (!(size > 0 && size < 10000))
            fail(QStringLiteral("the point size of %1 is out of range").arg(where));
        font.setPointSizeF(size);
    } else {
        // Without pointSize, pixelSize is required and must be 1 to 10000.
        font.setPixelSize(
            int(wholeNumberOf(member(json, "pixelSize", where), "pixelSize", where, 1, 10000)));
    }
    // Qt's weights run from 1 to 1000, with 400 for normal and 700 for bold.
    font.setWeight(
        QFont::Weight(wholeNumberOf(member(json, "weight", where), "weight", where, 1, 1000)));
    font.setItalic(booleanMember(json, "italic", where));
    font.setUnderline(booleanMember(json, "underline", where));
    font.setStrikeOut(booleanMember(json, "strikeOut", where));
    // The character set is only checked to be 0 to 255 and then dropped, since a QFont has no
    // place to keep it.
    wholeNumberOf(member(json, "charset", where), "charset", where, 0, 255);
    return font;
}

// Joins the lines in order before decoding, so where base64Lines broke them plays no part; any
// entry that is not text fails.
QImage imageFromBase64Lines(const QJsonArray& lines, const QString& where)
{
    QByteArray encoded;
    for (const QJsonValue& line : lines) {
        if (!line.isString())
            fail(QStringLiteral("the picture data of %1 holds a line that is no text").arg(where));
        encoded += line.toString().toLatin1();
    }
    // With AbortOnBase64DecodingErrors a stray character makes the result false instead of being
    // skipped; the PNG load then also catches bytes that are no image.
    const auto decoded =
        QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    QImage image;
    if (!decoded || !image.loadFromData(*decoded, "PNG"))
        fail(QStringLiteral("the picture of %1 is not a PNG image").arg(where));
    return image;
}

vantrel::PicturePtr pictureFromJson(const QJsonValue& value, const QString& where)
{
    // JSON null means no picture object at all, matching what pictureToJson writes for a null
    // pointer.
    if (value.isNull())
        return nullptr;
    const QJsonObject json = objectOf(value, where);
    const QString kind = textMember(json, "kind", where);
    if (kind == QLatin1String("bitmap")) {
        const QImage image = imageFromBase64Lines(arrayMember(json, "png", where), where);
        // The stored width and height must match the decoded pixels; the HIMETRIC size is not read
        // but derived from the pixels by the Picture constructor.
        if (image.width() != int32Member(json, "width", where) ||
            image.height() != int32Member(json, "height", where))
            fail(QStringLiteral("the picture of %1 does not have the size given").arg(where));
        return vantrel::makePicture(image);
    }
    // The icon, metafile and empty kinds keep only the HIMETRIC size; empty becomes type None,
    // which nonBitmap gives handle 0.
    vantrel::PictureType type = vantrel::PictureType::None;
    if (kind == QLatin1String("icon"))
        type = vantrel::PictureType::Icon;
    else if (kind == QLatin1String("metafile"))
        type = vantrel::PictureType::Metafile;
    else if (kind != QLatin1String("empty"))
        fail(QStringLiteral("%1 is of the unknown picture kind \"%2\"").arg(where, kind));
    return std::make_shared<vantrel::Picture>(
        vantrel::Picture::nonBitmap(type, int32Member(json, "himetricWidth", where),
                           int32Member(json, "himetricHeight", where)));
}

// Reads the type tag first and then the value, and each tag allows only its own JSON type: the
// string "12" under int32 fails.
QVariant propertyValueFromJson(const QJsonObject& json, const QString& where)
{
    const QString type = textMember(json, "type", where);
    const QJsonValue value = member(json, "value", where);
    // int16 and int32 come back as qint16 and qint32, so the variant's type matches the one
    // propertyToJson saw.
    if (type == QLatin1String("int16"))
        return QVariant::fromValue(
            qint16(wholeNumberOf(value, "value", where, std::numeric_limits<qint16>::min(),
                                 std::numeric_limits<qint16>::max())));
    if (type == QLatin1String("int32"))
        return QVariant::fromValue(
            qint32(wholeNumberOf(value, "value", where, std::numeric_limits<qint32>::min(),
                                 std::numeric_limits<qint32>::max())));
    // Reads "value" again through a typed helper, which checks that its JSON type is right.
    if (type == QLatin1String("bool"))
        return booleanMember(json, "value", where);
    if (type == QLatin1String("string"))
        return textMember(json, "value", where);
    if (type == QLatin1String("font"))
        return fontFromJson(objectOf(value, where), where);
    if (type == QLatin1String("picture"))
        return QVariant::fromValue(pictureFromJson(value, where));
    // fail never returns, so no value is needed after it.
    fail(QStringLiteral("%1 is of the unknown type \"%2\"").arg(where, type));
}

// Writes the properties to the bag in file order; each error names both the property and its
// owner, such as property "Caption" of control "Button1".
vantrel::PropertyBag propertiesFromJson(const QJsonArray& entries, const QString& owner)
{
    vantrel::PropertyBag bag;
    for (const QJsonValue& entry : entries) {
        const QJsonObject property = objectOf(entry, QStringLiteral("a property of ") + owner);
        const QString name = textMember(property, "name", QStringLiteral("a property of ") + owner);
        const QString at = QStringLiteral("property \"%1\" of %2").arg(name, owner);
        bag.writeProperty(name, propertyValueFromJson(property, at));
    }
    return bag;
}

// Class and name are read under the caller's where-text (control 1, control 2 and so on); once the
// name is known, later errors name the control by it.
StoredControl controlFromJson(const QJsonObject& json, const QString& where)
{
    StoredControl control;
    control.className = textMember(json, "class", where);
    control.name = textMember(json, "name", where);
    const QString named = QStringLiteral("control \"%1\"").arg(control.name);
    control.left = int32Member(json, "left", named);
    control.top = int32Member(json, "top", named);
    control.width = controlSizeMember(json, "width", named);
    control.height = controlSizeMember(json, "height", named);
    control.extentX = int32Member(json, "extentX", named);
    control.extentY = int32Member(json, "extentY", named);
    control.properties = propertiesFromJson(arrayMember(json, "properties", named), named);
    return control;
}

} // namespace

// Holds the format version, the form's name and the controls, kept in their vector order in the
// array.
QByteArray formToText(const StoredForm& form)
{
    QJsonObject json;
    json[QLatin1String("vantrelForm")] = kFormatVersion;
    json[QLatin1String("form")] = form.name;
    QJsonArray controls;
    for (const StoredControl& control : form.controls)
        controls.append(controlToJson(control));
    json[QLatin1String("controls")] = controls;
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

// A parse error reports Qt's error text together with the byte offset at which parsing stopped.
StoredForm formFromText(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        fail(QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        fail(QStringLiteral("the text is not a form"));
    const QJsonObject json = document.object();
    const QString where = QStringLiteral("the form");
    // Reads the version as a whole number from 0 up; any value but kFormatVersion, such as 2,
    // fails before any control is read.
    if (wholeNumberOf(member(json, "vantrelForm", where), "vantrelForm", where, 0,
                      std::numeric_limits<std::int32_t>::max()) != kFormatVersion)
        fail(QStringLiteral("the form is of another version"));
    StoredForm form;
    form.name = textMember(json, "form", where);
    for (const QJsonValue& entry : arrayMember(json, "controls", where)) {
        // Numbers the controls from 1 by position, so a faulty entry is named even when its name
        // cannot be read.
        const QString at = QStringLiteral("control %1").arg(form.controls.size() + 1);
        form.controls.push_back(controlFromJson(objectOf(entry, at), at));
    }
    return form;
}

// saveWholeFile returns a value holding a failure description when the save did not succeed, and
// that description goes into the kErrPathFileAccess message.
void saveFormFile(const QString& path, const StoredForm& form)
{
    const QByteArray text = formToText(form);
    if (const auto failure = saveWholeFile(path, text))
        throw vantrel::RuntimeError(vantrel::kErrPathFileAccess,
                           QStringLiteral("Cannot save the form file %1: %2").arg(path, *failure));
}

StoredForm loadFormFile(const QString& path)
{
    QFile file(path);
    // Checks that the file exists before opening it, so a missing file raises kErrFileNotFound
    // rather than the access error.
    if (!file.exists())
        throw vantrel::RuntimeError(vantrel::kErrFileNotFound, QStringLiteral("File not found: %1").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        throw vantrel::RuntimeError(
            vantrel::kErrPathFileAccess,
            QStringLiteral("Cannot read the form file %1: %2").arg(path, file.errorString()));
    return formFromText(file.readAll());
}

QByteArray propertiesToText(const vantrel::PropertyBag& properties)
{
    return QJsonDocument(propertiesToJson(properties)).toJson(QJsonDocument::Indented);
}

// Mirrors formFromText for a bare JSON array of properties, the shape that propertiesToText
// writes.
vantrel::PropertyBag propertiesFromText(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        fail(QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset));
    if (!document.isArray())
        fail(QStringLiteral("the text is not a stored set"));
    return propertiesFromJson(document.array(), QStringLiteral("the stored set"));
}

} // namespace platform
