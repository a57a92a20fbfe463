/*
 * Checks a bitmap file held in memory and decodes it into a picture, and writes a picture back as
 * bitmap bytes or a file. LoadPicture first cuts the data to the size the file declares and reads
 * the headers into a BitmapHeader. It then runs the checks in order, each throwing through reject,
 * so Qt's decoder only sees data whose format, dimensions, masks, colour table and pixel extent
 * are bounded. After decoding, 16-bit pictures have the low bits of their channels cleared. Saving
 * goes through an in-memory buffer and saveWholeFile.
 */
#include "platform/bitmapfile_p.h"

#include "platform/runtimeerror.h"
#include "platform/savefile_p.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QtEndian>

#include <bit>

namespace platform {
namespace {

// The file header comes before the info header, whose size field is read at this offset.
constexpr qsizetype kFileHeaderSize = 14;
// The three bit-field masks follow a 40-byte info header directly; the larger headers hold them at
// the same offset.
constexpr qsizetype kMaskOffset = kFileHeaderSize + 40;
// Three four-byte masks, taken as red, green and blue in that order by withShiftedChannels.
constexpr qsizetype kMaskBytes = 12;

// The info-header sizes, in bytes, that readHeader accepts; any other size is refused.
enum InfoHeaderSize : std::uint32_t {
    kCoreHeader = 12,
    kInfoHeader = 40,
    kOs2Header = 64,
    kV4Header = 108,
    kV5Header = 124,
};

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// Never returns: every check relies on it to leave with an invalid-picture error described by the
// given text.
[[noreturn]] void reject(const QString& what)
{
    throw vantrel::RuntimeError(
        vantrel::kErrInvalidPicture,
        QCoreApplication::translate("RuntimeError", "Invalid picture: %1").arg(what));
}

// Little-endian reads with no bounds check: each caller has already made sure the bytes read lie
// within the view.
std::uint16_t readU16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<std::uint16_t>(bytes.data() + at);
}

std::uint32_t readU32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(bytes.data() + at);
}

// What the headers of a bitmap file declare, read without trusting any of it.
struct BitmapHeader {
    std::uint32_t infoSize = 0;
    // Signed and 64-bit, so a negative height (top-down) survives and width times rows cannot
    // overflow.
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitsPerPixel = 0;
    // Stays kRgb for the 12-byte core header, which has no compression field.
    std::uint32_t compression = kRgb;
    std::uint32_t imageSize = 0;
    std::uint32_t coloursUsed = 0;

    bool isCore() const { return infoSize == kCoreHeader; }
    bool isTopDown() const { return height < 0; }
    std::int64_t rows() const { return height < 0 ? -height : height; }
    bool isRunLength() const { return compression == kRle8 || compression == kRle4; }
};

// The part of the data the bitmap declares as its own.
QByteArrayView declaredExtent(QByteArrayView bytes)
{
    // At least the 14-byte file header and the 4-byte info-header size that readHeader reads next.
    if (bytes.size() < kFileHeaderSize + 4)
        reject(QStringLiteral("%1 bytes are too few for a bitmap file").arg(bytes.size()));
    if (bytes[0] != 'B' || bytes[1] != 'M')
        reject(QStringLiteral("the data does not begin with \"BM\""));
    const std::uint32_t fileSize = readU32(bytes, 2);
    // A declared size of zero leaves the whole data as the bitmap.
    if (fileSize == 0)
        return bytes;
    if (std::int64_t{fileSize} > bytes.size())
        reject(QStringLiteral("the bitmap declares %1 bytes but the data holds only %2")
                   .arg(fileSize)
                   .arg(bytes.size()));
    // Bytes past the declared size are dropped here, so every later check and the decoder see only
    // the bitmap.
    return bytes.first(fileSize);
}

BitmapHeader readHeader(QByteArrayView file)
{
    BitmapHeader header;
    header.infoSize = readU32(file, kFileHeaderSize);
    switch (header.infoSize) {
    case kCoreHeader:
    case kInfoHeader:
    case kOs2Header:
    case kV4Header:
    case kV5Header: break;
    default:
        reject(QStringLiteral("a bitmap header of %1 bytes is not known").arg(header.infoSize));
    }
    // Every field read below lies within the declared header, so a short file is never read past
    // its end.
    if (kFileHeaderSize + std::int64_t{header.infoSize} > file.size())
        reject(QStringLiteral("the bitmap header is cut short"));
    constexpr qsizetype at = kFileHeaderSize + 4;
    // The core header stores width and height as unsigned 16-bit values, so a core bitmap is never
    // top-down.
    if (header.isCore()) {
        header.width = readU16(file, at);
        header.height = readU16(file, at + 2);
        header.planes = readU16(file, at + 4);
        header.bitsPerPixel = readU16(file, at + 6);
        return header;
    }
    // Through int32 first, so a stored height of -600 comes back as -600 rather than 4294966696.
    header.width = static_cast<std::int32_t>(readU32(file, at));
    header.height = static_cast<std::int32_t>(readU32(file, at + 4));
    header.planes = readU16(file, at + 8);
    header.bitsPerPixel = readU16(file, at + 10);
    header.compression = readU32(file, at + 12);
    header.imageSize = readU32(file, at + 16);
    header.coloursUsed = readU32(file, at + 28);
    return header;
}

void checkFormat(const BitmapHeader& header)
{
    if (header.planes != 1)
        reject(QStringLiteral("the bitmap has %1 colour planes, not 1").arg(header.planes));
    switch (header.bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32: break;
    default:
        reject(QStringLiteral("%1 bits per pixel is not a bitmap depth").arg(header.bitsPerPixel));
    }
    // Run-length coding needs its own depth (8 for kRle8, 4 for kRle4); bit fields need 16 or 32
    // bits and a header other than the 64-byte one.
    const bool fits = header.compression == kRgb ||
                      (header.compression == kRle8 && header.bitsPerPixel == 8) ||
                      (header.compression == kRle4 && header.bitsPerPixel == 4) ||
                      (header.compression == kBitFields && header.infoSize != kOs2Header &&
                       (header.bitsPerPixel == 16 || header.bitsPerPixel == 32));
    if (!fits)
        reject(QStringLiteral("compression %1 does not go with %2 bits per pixel")
                   .arg(header.compression)
                   .arg(header.bitsPerPixel));
    if (header.isTopDown() && header.isRunLength())
        reject(QStringLiteral("a top-down bitmap cannot be run-length coded"));
}

void checkDimensions(const BitmapHeader& header, std::int64_t maxPixels)
{
    const QString size = QStringLiteral("%1 × %2 pixels").arg(header.width).arg(header.height);
    // Width must be positive; height may be negative (top-down) but not zero.
    if (header.width <= 0 || header.height == 0)
        reject(QStringLiteral("a bitmap of %1 holds no image").arg(size));
    if (header.width > kMaxBitmapSide || header.rows() > kMaxBitmapSide)
        reject(QStringLiteral("a bitmap of %1 is too large: a side may have at most %2 pixels")
                   .arg(size)
                   .arg(kMaxBitmapSide));
    // Both sides are at most 32767 here, so the product fits in 64 bits; at the default limit 4096
    // × 4096 passes and 4097 × 4096 does not.
    if (header.width * header.rows() > maxPixels)
        reject(QStringLiteral("a bitmap of %1 is too large: it may have at most %2 pixels")
                   .arg(size)
                   .arg(maxPixels));
}

void checkBitFieldMasks(QByteArrayView file, const BitmapHeader& header)
{
    if (header.compression != kBitFields)
        return;
    // The masks are read at one offset whatever the header size; checkFormat has already refused
    // bit fields with the 64-byte header, and a core header never has them.
    if (kMaskOffset + kMaskBytes > file.size())
        reject(QStringLiteral("the bit-field masks are cut short"));
    for (qsizetype at = kMaskOffset; at < kMaskOffset + kMaskBytes; at += 4) {
        if (readU32(file, at) == 0)
            reject(QStringLiteral("a bit-field mask is empty"));
    }
}

// Where the colour table ends, checked against the declared extent.
std::int64_t colourTableEnd(QByteArrayView file, const BitmapHeader& header)
{
    // Only the 40-byte header is followed by separate masks; the larger headers count them in
    // infoSize.
    const bool masksFollow = header.infoSize == kInfoHeader && header.compression == kBitFields;
    const std::int64_t headerEnd =
        kFileHeaderSize + header.infoSize + (masksFollow ? kMaskBytes : 0);
    std::int64_t entries = 0;
    // Depths above 8 bits get no table here, whatever coloursUsed says.
    if (header.bitsPerPixel <= 8) {
        const std::int64_t most = std::int64_t{1} << header.bitsPerPixel;
        if (header.coloursUsed > most)
            reject(QStringLiteral("%1 palette colours are too many for %2 bits per pixel")
                       .arg(header.coloursUsed)
                       .arg(header.bitsPerPixel));
        // Zero means a full table: at 8 bits with a 40-byte header that is 256 entries, ending at
        // 14 + 40 + 256 × 4 = 1078.
        entries = header.coloursUsed == 0 ? most : header.coloursUsed;
    }
    // Core-header entries take 3 bytes, the others 4.
    const std::int64_t end = headerEnd + entries * (header.isCore() ? 3 : 4);
    if (end > file.size())
        reject(QStringLiteral("the colour table is cut short"));
    return end;
}

void checkPixelData(QByteArrayView file, const BitmapHeader& header, std::int64_t tableEnd)
{
    const std::uint32_t pixelOffset = readU32(file, 10);
    if (pixelOffset < tableEnd || pixelOffset >= file.size())
        reject(QStringLiteral("the pixel data offset %1 lies outside the bitmap").arg(pixelOffset));
    // Run-length coded pixels have no size of their own but the one the header may give.
    const std::int64_t stride = (header.width * header.bitsPerPixel + 31) / 32 * 4;
    // Uncompressed rows are padded to whole 4-byte words: 3 pixels at 24 bits take 72 bits, (72 +
    // 31) / 32 × 4 = 12 bytes. A run-length bitmap with imageSize zero is only checked to start
    // inside the extent.
    const std::int64_t needed =
        pixelOffset + (header.isRunLength() ? header.imageSize : stride * header.rows());
    if (needed > file.size())
        reject(QStringLiteral("the pixel data needs %1 bytes but the bitmap holds %2")
                   .arg(needed)
                   .arg(file.size()));
}

// Qt 6.4 widens a 16-bit pixel's 5- and 6-bit channels by shifting them up, leaving the
// low bits zero (31 becomes 248); later versions also repeat the top bits there (255). The
// low bits are cleared whatever Qt is below, so that a picture has the same pixels on each.
QImage withShiftedChannels(const QImage& decoded, QByteArrayView file,
                           const BitmapHeader& header)
{
    // Only 16-bit bitmaps are touched; others are returned as decoded.
    if (header.bitsPerPixel != 16)
        return decoded;
    const bool fields = header.compression == kBitFields;
    // Without bit fields a 16-bit pixel has five bits per channel, red highest.
    const std::uint32_t masks[] = {fields ? readU32(file, kMaskOffset) : 0x7C00u,
                                   fields ? readU32(file, kMaskOffset + 4) : 0x03E0u,
                                   fields ? readU32(file, kMaskOffset + 8) : 0x001Fu};
    // The bits of an 8-bit channel that the mask's width fills: five bits give 0xFF << 3 masked to
    // 0xF8, six give 0xFC, eight or more keep all.
    const auto kept = [](std::uint32_t mask) {
        const int bits = std::popcount(mask);
        return bits >= 8 ? 0xFF : (0xFF << (8 - bits)) & 0xFF;
    };
    const QRgb keep = qRgba(kept(masks[0]), kept(masks[1]), kept(masks[2]), 0xFF);
    QImage image = decoded.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] &= keep;
    }
    return image;
}

} // namespace

vantrel::PicturePtr LoadPicture(QByteArrayView bytes, std::int64_t maxPixels)
{
    // The order matters: the header is read only within the declared extent, checkFormat rules out
    // bit fields the mask check could not place, and the pixel offset is measured against the
    // colour table's end.
    const QByteArrayView file = declaredExtent(bytes);
    const BitmapHeader header = readHeader(file);
    checkFormat(header);
    checkDimensions(header, maxPixels);
    checkBitFieldMasks(file, header);
    checkPixelData(file, header, colourTableEnd(file, header));

    QImage image;
    // The decoder gets the cut extent, not the whole data, so trailing bytes are ignored.
    if (!image.loadFromData(file, "BMP") || image.isNull())
        reject(QStringLiteral("the bitmap's pixels cannot be decoded"));
    return vantrel::makePicture(withShiftedChannels(image, file, header));
}

QByteArray bitmapFileBytes(const vantrel::Picture& picture)
{
    if (picture.type() != vantrel::PictureType::Bitmap || picture.image().isNull())
        throw vantrel::RuntimeError(vantrel::kErrInvalidPicture);
    QByteArray bytes;
    // The buffer writes straight into bytes, which are returned once the image is saved.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt writes 32-bit RGB pixels as a 24-bit bitmap.
    picture.image().convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes;
}

void SavePicture(const vantrel::Picture& picture, const QString& path)
{
    const QByteArray bytes = bitmapFileBytes(picture);
    // A failure, when there is one, carries a text that the error joins to the path.
    if (const auto failure = saveWholeFile(path, bytes))
        throw vantrel::RuntimeError(vantrel::kErrPathFileAccess, QCoreApplication::translate(
                                                   "RuntimeError", "Path/File access error: %1: %2")
                                                   .arg(path, *failure));
}

} // namespace platform
