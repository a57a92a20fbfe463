/*
 * Checks platform::LoadPicture against hand-built bitmap files and platform::SavePicture against a
 * round trip. Most cases encode the same 3 × 2 image, either through themetest's Qt writer or by
 * assembling header, colour table and pixel bytes with bitmapFile and the row, mask and palette
 * helpers here, so every decoded picture can be compared with one expected image. The damage tests
 * start from one valid 78-byte file, alter a single header field at its byte offset, and check
 * both the error number and a phrase of the description.
 */
#include "platform/bitmapfile_p.h"
#include "platform/runtimeerror.h"
#include "themebytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

using themetest::bitmapFile;
using themetest::BitmapParts;
using themetest::putU16;
using themetest::putU32;

// The 3 × 2 image every format case encodes: red, green, blue over white, black, yellow.
const QList<QRgb> kColours = {qRgb(255, 0, 0),     qRgb(0, 255, 0), qRgb(0, 0, 255),
                              qRgb(255, 255, 255), qRgb(0, 0, 0),   qRgb(255, 255, 0)};

QImage sampleImage()
{
    QImage image(3, 2, QImage::Format_RGB32);
    for (int i = 0; i < 6; ++i)
        image.setPixel(i % 3, i / 3, kColours[i]);
    return image;
}

// Rows of the sample image, bottom-up unless topDown, each padded to 4 bytes.
QByteArray sampleRows(int bytesPerPixel, const std::function<std::uint32_t(QRgb)>& encode,
                      bool topDown = false)
{
    QByteArray bytes;
    for (int row = 0; row < 2; ++row) {
        // Bitmap rows are stored bottom row first, so file row 0 is image row 1 unless topDown is
        // set.
        const int y = topDown ? row : 1 - row;
        QByteArray line;
        for (int x = 0; x < 3; ++x) {
            const std::uint32_t value = encode(kColours[y * 3 + x]);
            // Bytes go out least significant first: bgr(red) is 0xFF0000, which is written 00 00
            // FF, the blue, green, red order a bitmap uses.
            for (int b = 0; b < bytesPerPixel; ++b)
                line += static_cast<char>((value >> (8 * b)) & 0xFF);
        }
        // Three 3-byte pixels make 9 bytes, padded to 12; three 2-byte pixels make 6, padded to 8.
        while (line.size() % 4 != 0)
            line += '\0';
        bytes += line;
    }
    return bytes;
}

std::uint32_t bgr(QRgb c)
{
    // QRgb keeps red in bits 16–23 and blue in bits 0–7, so dropping alpha leaves a value whose
    // low bytes are blue, green, red; a 32-bit pixel's fourth byte is zero.
    return static_cast<std::uint32_t>(c & 0xFFFFFF);
}
std::uint32_t rgb555(QRgb c)
{
    // Keeps the top five bits of each channel: full red gives 255 >> 3 = 31, shifted to 0x7C00.
    return (qRed(c) >> 3 << 10) | (qGreen(c) >> 3 << 5) | (qBlue(c) >> 3);
}
std::uint32_t rgb565(QRgb c)
{
    // Green keeps six bits: 255 >> 2 = 63, shifted to 0x07E0, matching the 0xF800 / 0x07E0 /
    // 0x001F masks it is paired with.
    return (qRed(c) >> 3 << 11) | (qGreen(c) >> 2 << 5) | (qBlue(c) >> 3);
}

QByteArray masks(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    // Red mask at byte 0, green at 4, blue at 8.
    QByteArray bytes(12, '\0');
    putU32(bytes, 0, red);
    putU32(bytes, 4, green);
    putU32(bytes, 8, blue);
    return bytes;
}

QByteArray palette(int entrySize)
{
    QByteArray bytes;
    // Entry i matches kColours[i], so pixel index 3 decodes to white; 4-byte entries carry a
    // trailing zero, 3-byte entries suit the 12-byte core header.
    for (QRgb c : kColours) {
        bytes += static_cast<char>(qBlue(c));
        bytes += static_cast<char>(qGreen(c));
        bytes += static_cast<char>(qRed(c));
        if (entrySize == 4)
            bytes += '\0';
    }
    return bytes;
}

QByteArray withColoursUsed(QByteArray file, std::uint32_t count)
{
    // Offset 46 is 14 bytes of file header plus 32 into the info header, the colours-used count;
    // the short-table test shows that with 0 there an 8-bit file is expected to carry a full
    // table.
    putU32(file, 46, count);
    return file;
}

QByteArray rle8File(std::int32_t height = 2)
{
    // Bottom row as runs, top row in absolute mode (padded to a whole word).
    const QByteArray runs("\x01\x03\x01\x04\x01\x05\x00\x00"
                          "\x00\x03\x00\x01\x02\x00"
                          "\x00\x01",
                          16);
    // Runs 01 03, 01 04 and 01 05 paint white, black and yellow on the bottom row and 00 00 ends
    // it; 00 03 copies indices 0, 1, 2 plus one pad byte; 00 01 ends the bitmap. Six colours keep
    // the table at 24 bytes.
    return withColoursUsed(bitmapFile({40, 3, height, 8, 1, palette(4), runs}), 6);
}

QByteArray rle4File()
{
    // At 4 bits a run of one takes its index from the high nibble (0x30 gives 3), and the absolute
    // pair 01 20 holds indices 0, 1, 2 in two bytes, already a whole word, so no pad byte follows.
    const QByteArray runs("\x01\x30\x01\x40\x01\x50\x00\x00"
                          "\x00\x03\x01\x20"
                          "\x00\x01",
                          14);
    return withColoursUsed(bitmapFile({40, 3, 2, 4, 2, palette(4), runs}), 6);
}

QByteArray v5BitFieldsFile()
{
    // A 124-byte header holds its masks 40 bytes in, at file offset 14 + 40 = 54; replace swaps 12
    // bytes for 12, so every later offset stays put.
    QByteArray file = bitmapFile({124, 3, 2, 32, 3, {}, sampleRows(4, bgr)});
    file.replace(54, 12, masks(0x00FF0000, 0x0000FF00, 0x000000FF));
    return file;
}

// The sample as Qt widens 5- and 6-bit channels: shifted up, low bits left zero.
QImage widened(int redBits, int greenBits, int blueBits)
{
    QImage image = sampleImage();
    // Clears the low 8 - bits bits: 255 kept to 5 bits becomes 248, kept to 6 bits 252.
    const auto keep = [](int value, int bits) { return value >> (8 - bits) << (8 - bits); };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            image.setPixel(
                x, y,
                qRgb(keep(qRed(c), redBits), keep(qGreen(c), greenBits), keep(qBlue(c), blueBits)));
        }
    }
    return image;
}

QImage indexed(const QImage& image, int colours)
{
    // Filler colours have green 1, so they differ from each other and from every sample colour;
    // the table reaches the requested length while each sample pixel still finds its exact entry.
    // The 4-bit case asks for 6 colours, the 8-bit case for 200.
    QList<QRgb> table = kColours;
    while (table.size() < colours)
        table += qRgb(static_cast<int>(table.size()), 1, 2);
    return image.convertToFormat(QImage::Format_Indexed8, table);
}

struct FormatCase {
    const char* name;
    QByteArray file;
    QImage expected;
};

TEST(LoadPicture, DecodesEveryUsualKindOfBitmap)
{
    QImage mono(3, 2, QImage::Format_RGB32);
    mono.fill(Qt::white);
    mono.setPixel(1, 0, qRgb(0, 0, 0));
    mono.setPixel(2, 1, qRgb(0, 0, 0));
    const QImage sample = sampleImage();
    // The 8-bit core-header case pads its 3-byte table with 250 zero entries to 256, and its two
    // rows hold indices 3 4 5 and then 0 1 2, each padded to 4 bytes.
    const FormatCase cases[] = {
        {"1 bit", themetest::qtBitmapFile(mono.convertToFormat(QImage::Format_Mono)), mono},
        {"4 bits", themetest::qtBitmapFile(indexed(sample, 6)), sample},
        {"8 bits", themetest::qtBitmapFile(indexed(sample, 200)), sample},
        {"16 bits 5-5-5", bitmapFile({40, 3, 2, 16, 0, {}, sampleRows(2, rgb555)}),
         widened(5, 5, 5)},
        {"16 bits 5-6-5 fields",
         bitmapFile({40, 3, 2, 16, 3, masks(0xF800, 0x07E0, 0x001F), sampleRows(2, rgb565)}),
         widened(5, 6, 5)},
        {"24 bits", themetest::qtBitmapFile(sample), sample},
        {"24 bits top-down", bitmapFile({40, 3, -2, 24, 0, {}, sampleRows(3, bgr, true)}), sample},
        {"24 bits core header", bitmapFile({12, 3, 2, 24, 0, {}, sampleRows(3, bgr)}), sample},
        {"8 bits core header",
         bitmapFile({12, 3, 2, 8, 0, palette(3) + QByteArray(250 * 3, '\0'),
                     QByteArray("\x03\x04\x05\x00\x00\x01\x02\x00", 8)}),
         sample},
        {"32 bits", bitmapFile({40, 3, 2, 32, 0, {}, sampleRows(4, bgr)}), sample},
        {"32 bits fields in a version 5 header", v5BitFieldsFile(), sample},
        {"8 bits run-length", rle8File(), sample},
        {"4 bits run-length", rle4File(), sample},
    };
    for (const FormatCase& c : cases) {
        vantrel::PicturePtr picture;
        try {
            // A throw is reported under the case name and the loop moves on, so one failing format
            // does not hide the results of the others.
            picture = platform::LoadPicture(c.file);
        } catch (const vantrel::RuntimeError& error) {
            ADD_FAILURE() << c.name << ": " << error.description().toStdString();
            continue;
        }
        ASSERT_TRUE(picture) << c.name;
        EXPECT_EQ(picture->type(), vantrel::PictureType::Bitmap) << c.name;
        // Expectations are converted to RGB32 so that the 1-bit and indexed ones compare pixel by
        // pixel.
        EXPECT_EQ(picture->image(), c.expected.convertToFormat(QImage::Format_RGB32)) << c.name;
    }
}

TEST(LoadPicture, IgnoresBytesPastTheDeclaredSize)
{
    const QByteArray file = themetest::qtBitmapFile(sampleImage());
    // 300 bytes of 0x55 after the 78 declared bytes must neither reach the decoder nor fail the
    // load.
    const vantrel::PicturePtr picture = platform::LoadPicture(file + QByteArray(300, '\x55'));
    EXPECT_EQ(picture->image(), sampleImage());
}

struct Damage {
    const char* name;
    std::function<void(QByteArray&)> apply;
    const char* says;
};

TEST(LoadPicture, RejectsTruncatedOrMalformedDataSayingWhatIsWrong)
{
    // 54 header bytes plus two 12-byte rows make 78. The fields altered below are file size at 2,
    // pixel offset at 10, header size at 14, width at 18, height at 22, planes at 26, bits at 28
    // and compression at 30.
    const QByteArray good = themetest::qtBitmapFile(sampleImage());
    const Damage cases[] = {
        {"ten bytes", [](QByteArray& f) { f.truncate(10); }, "too few"},
        {"no signature", [](QByteArray& f) { f[0] = 'X'; }, "does not begin with \"BM\""},
        {"last byte missing", [](QByteArray& f) { f.chop(1); },
         "declares 78 bytes but the data holds only 77"},
        {"header of 20 bytes", [](QByteArray& f) { putU32(f, 14, 20); }, "header of 20 bytes"},
        {"header cut short",
         [](QByteArray& f) {
             // Declaring 30 bytes lets the file-size check pass, so the 40-byte header is what
             // runs out.
             f.truncate(30);
             putU32(f, 2, 30);
         },
         "cut short"},
        {"two planes", [](QByteArray& f) { putU16(f, 26, 2); }, "2 colour planes"},
        {"7 bits", [](QByteArray& f) { putU16(f, 28, 7); }, "7 bits per pixel"},
        {"no width", [](QByteArray& f) { putU32(f, 18, 0); }, "holds no image"},
        {"negative width", [](QByteArray& f) { putU32(f, 18, 0xFFFFFFFD); }, "holds no image"},
        {"no height", [](QByteArray& f) { putU32(f, 22, 0); }, "holds no image"},
        {"sides beyond 16 bits",
         [](QByteArray& f) {
             putU32(f, 18, 100000);
             putU32(f, 22, 100000);
         },
         "too large: a side may have at most 32767 pixels"},
        {"most negative height", [](QByteArray& f) { putU32(f, 22, 0x80000000); },
         "too large: a side may have at most 32767 pixels"},
        {"400 million pixels",
         [](QByteArray& f) {
             // Each side fits 32767, but 20000 × 20000 = 400,000,000 pixels exceeds 16,777,216.
             putU32(f, 18, 20000);
             putU32(f, 22, 20000);
         },
         "too large: it may have at most 16777216 pixels"},
        {"run-length 24 bits", [](QByteArray& f) { putU32(f, 30, 1); },
         "compression 1 does not go with 24"},
        {"embedded image", [](QByteArray& f) { putU32(f, 30, 4); }, "compression 4"},
        {"pixel offset inside the header", [](QByteArray& f) { putU32(f, 10, 20); }, "offset 20"},
        {"pixel offset past the end", [](QByteArray& f) { putU32(f, 10, 500); }, "offset 500"},
        {"last row missing",
         [](QByteArray& f) {
             // Dropping one 12-byte row leaves 66 bytes; zeroing the declared size keeps the
             // 78-byte declaration from failing first, so the pixel-row check is what reports it.
             f.chop(12);
             putU32(f, 2, 0);
         },
         "needs 78 bytes but the bitmap holds 66"},
        {"more rows than bytes", [](QByteArray& f) { putU32(f, 22, 3000); }, "needs"},
    };
    for (const Damage& c : cases) {
        QByteArray file = good;
        c.apply(file);
        try {
            platform::LoadPicture(file);
            ADD_FAILURE() << c.name << " loaded";
        } catch (const vantrel::RuntimeError& error) {
            // Every rejection here carries the invalid-picture number, whatever its cause.
            EXPECT_EQ(error.number(), vantrel::kErrInvalidPicture) << c.name;
            EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.says)))
                << c.name << ": " << error.description().toStdString();
        }
    }
}

TEST(LoadPicture, RejectsMalformedPalettesMasksAndRuns)
{
    // The green mask is zero.
    QByteArray fields =
        bitmapFile({40, 3, 2, 16, 3, masks(0xF800, 0, 0x001F), sampleRows(2, rgb565)});
    // 257 entries are one more than an 8-bit index can address.
    QByteArray tooManyColours = withColoursUsed(rle8File(), 257);
    // Eight bits, no colours-used count and only six table entries: a full table of 256 runs past
    // the data.
    QByteArray shortTable = bitmapFile({40, 3, 2, 8, 0, palette(4), {}});
    QByteArray topDownRuns = rle8File(-2);
    // Without its two-byte end-of-bitmap marker and with the declared size zeroed, the file needs
    // 54 + 24 + 16 = 94 bytes but holds only 92.
    QByteArray cutRuns = rle8File();
    cutRuns.chop(2);
    putU32(cutRuns, 2, 0);
    const std::pair<QByteArray, const char*> cases[] = {
        {fields, "mask is empty"},
        {tooManyColours, "257 palette colours"},
        {shortTable, "colour table is cut short"},
        {topDownRuns, "top-down"},
        {cutRuns, "needs 94 bytes but the bitmap holds 92"},
    };
    for (const auto& [file, says] : cases) {
        try {
            platform::LoadPicture(file);
            ADD_FAILURE() << says << ": loaded";
        } catch (const vantrel::RuntimeError& error) {
            EXPECT_TRUE(error.description().contains(QString::fromUtf8(says)))
                << error.description().toStdString();
        }
    }
}

TEST(LoadPicture, RefusesARunLengthBitmapOfEnormousSizeFromAFewBytes)
{
    // Four bytes of runs could leave a 30000 × 30000 bitmap blank: refused unread.
    QByteArray file = bitmapFile({40, 30000, 30000, 8, 1, palette(4), QByteArray("\x00\x01", 2)});
    EXPECT_THROW(platform::LoadPicture(file), vantrel::RuntimeError);
    // The second argument caps the pixel count: the sample's six pixels fail a cap of 5 and pass a
    // cap of 6.
    EXPECT_THROW(platform::LoadPicture(themetest::qtBitmapFile(sampleImage()), 5),
                 vantrel::RuntimeError);
    EXPECT_NO_THROW(platform::LoadPicture(themetest::qtBitmapFile(sampleImage()), 6));
}

TEST(SavePicture, WritesA24BitBitmapThatReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("face.bmp");
    // An indexed source must still come out at 24 bits per pixel.
    const vantrel::Picture picture(indexed(sampleImage(), 6));
    platform::SavePicture(picture, path);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Offset 28 holds the bit count.
    EXPECT_EQ(qFromLittleEndian<std::uint16_t>(bytes.constData() + 28), 24);
    EXPECT_EQ(platform::LoadPicture(bytes)->image(), sampleImage());
}

TEST(SavePicture, RefusesAPictureWithoutABitmapAndAnUnwritablePath)
{
    // A default Picture has no bitmap to write.
    EXPECT_THROW(platform::SavePicture(vantrel::Picture(), QStringLiteral("unused.bmp")),
                 vantrel::RuntimeError);
    try {
        platform::SavePicture(vantrel::Picture(sampleImage()),
                              QStringLiteral("/nonexistent/dir/x.bmp"));
        ADD_FAILURE() << "saved";
    } catch (const vantrel::RuntimeError& error) {
        EXPECT_EQ(error.number(), vantrel::kErrPathFileAccess);
    }
}

} // namespace
