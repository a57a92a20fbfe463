/*
 * Exercises basGeneral::LoadThemeFile and readThemeFile, which scan a theme file for records of a
 * corner height, a corner width and an embedded bitmap, decode each bitmap into a picture list
 * whose slot 0 stays empty, and report the first failure through a message sink and the returned
 * outcome. The fixture installs a recording sink, an event pass that advances a fake tick clock by
 * 10 and a tick source that reads that clock, so waits on the GeneralBusy and SubBusy flags finish
 * in fixed simulated time. documentedScan restates the record search step by step, which lets
 * randomly built files be checked against it.
 */
#include "platform/eventpump_p.h"
#include "platform/messagebox.h"
#include "platform/runtimeerror.h"
#include "platform/tickcounter_p.h"
#include "skin/busyguard_p.h"
#include "skin/themeloader_p.h"
#include "support/modalwatch.h"
#include "support/warningrecorder.h"
#include "themebytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using basGeneral::GeneralBusy;
using basGeneral::SubBusy;
using themetest::patternBitmap;
using themetest::patternImage;
using themetest::record;
using themetest::themeFile;

using PictureList = std::vector<vantrel::PicturePtr>;

const QString kFailurePrefix = QStringLiteral("Error Loading this Theme File! \r\n");

class ThemeLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The busy flags are globals shared with the loader; zeroing them keeps one test's waits
        // from leaking into the next.
        SubBusy = 0;
        GeneralBusy = 0;
        // Each message is stored with GeneralBusy as it stood when the message was shown, so a
        // test can check that the flag had been released before the box.
        m_previousSink = vantrel::setMessageSink([this](const vantrel::Message& message) {
            messages.push_back(message);
            busyAtMessage = GeneralBusy;
        });
        // Every event pass the loader runs moves the fake clock on by 10 ticks, and the tick
        // source reads that clock, so a timed wait ends after a known number of passes.
        m_previousPass = platform::setEventPass([this] { m_now += 10; });
        m_previousTicks = platform::setTickSource([this] { return m_now; });
    }
    void TearDown() override
    {
        // Puts back the hooks saved in SetUp, so later tests get the sink, event pass and clock
        // they had before.
        vantrel::setMessageSink(std::move(m_previousSink));
        platform::setEventPass(std::move(m_previousPass));
        platform::setTickSource(std::move(m_previousTicks));
        SubBusy = 0;
        GeneralBusy = 0;
    }

    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("theme.xbn"))
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    // The pictures of the file; its corner sizes stay in loaded.
    PictureList load(const QByteArray& bytes)
    {
        // Every load writes under the same file name, overwriting the previous test file.
        loaded = basGeneral::LoadThemeFile(write(bytes)).theme;
        EXPECT_EQ(loaded.corners.size(), loaded.pictures.size());
        return loaded.pictures;
    }

    int cornerWidth(std::size_t image) const { return loaded.cornersOf(image).width; }
    int cornerHeight(std::size_t image) const { return loaded.cornersOf(image).height; }

    // Fails the test unless exactly one message was shown; returns an empty string when there was
    // none.
    QString onlyMessageText() const
    {
        EXPECT_EQ(messages.size(), 1u);
        return messages.empty() ? QString() : messages.front().text;
    }

    std::uint32_t now() const { return m_now; }
    QString folder() const { return m_dir.path(); }

    std::vector<vantrel::Message> messages;
    // GeneralBusy as the sink saw it at the last message.
    std::int16_t busyAtMessage = 0;
    // Theme of the last load call; the corner helpers read from it by image index.
    themefile::Theme loaded;

private:
    QTemporaryDir m_dir;
    // Fake tick count, starting at 5000 and moved only by event passes.
    std::uint32_t m_now = 5000;
    vantrel::MessageSink m_previousSink;
    platform::EventPass m_previousPass;
    platform::TickSource m_previousTicks;
};

// Images 1..n of the list against pattern images of the given seeds.
void expectImages(const PictureList& list, const std::vector<QImage>& images)
{
    // Picture lists carry an empty slot 0, so n images give n + 1 entries.
    ASSERT_EQ(list.size(), images.size() + 1);
    EXPECT_EQ(list[0], nullptr);
    for (std::size_t k = 1; k < list.size(); ++k) {
        ASSERT_TRUE(list[k]) << k;
        EXPECT_EQ(list[k]->image(), images[k - 1]) << k;
    }
}

// A file of exactly size bytes holding one 1 × 1 image, padded with zeros.
QByteArray oneImageFileOf(qsizetype size)
{
    // A record with corner height 3 and corner width 2 around a 1 × 1 image, followed by zeros up
    // to the requested size.
    QByteArray file = themeFile(record(3, 2, patternBitmap(1, 1, 7)));
    file.append(size - file.size(), '\0');
    return file;
}

TEST_F(ThemeLoaderTest, AFileBelow100BytesLoadsNothingAndOneOf100IsScanned)
{
    // At 99 bytes only the empty slot comes back and no message is shown; one byte more and the
    // record is found.
    EXPECT_EQ(load(oneImageFileOf(99)).size(), 1u);
    expectImages(load(oneImageFileOf(100)), {patternImage(1, 1, 7)});
    EXPECT_TRUE(messages.empty());
}

// No message is shown, but the caller learns that there was no file.
TEST_F(ThemeLoaderTest, AMissingFileOrAFolderResetsTheListWithoutAMessage)
{
    // A folder path is handled like a missing file: both give kErrFileNotFound and a single empty
    // slot.
    for (const QString& path : {folder() + QStringLiteral("/absent.xbn"), folder()}) {
        const basGeneral::ThemeLoadOutcome outcome = basGeneral::LoadThemeFile(path);
        ASSERT_EQ(outcome.theme.pictures.size(), 1u);
        EXPECT_EQ(outcome.theme.pictures[0], nullptr);
        EXPECT_EQ(outcome.error, vantrel::kErrFileNotFound);
        EXPECT_TRUE(outcome.description.contains(QStringLiteral("File not found")));
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(GeneralBusy, 0);
}

TEST_F(ThemeLoaderTest, ARecordNeedsANonZeroCornerHeightButMayHaveANoughtCornerWidth)
{
    const QByteArray padding(40, '\0');
    // A corner height of 0 breaks the record pattern, whose first byte must be non-zero, so
    // nothing is found; a corner width of 0 is allowed.
    EXPECT_EQ(load(themeFile(record(0, 4, patternBitmap(3, 3, 1)) + padding)).size(), 1u);

    expectImages(load(themeFile(record(6, 0, patternBitmap(3, 3, 1)) + padding)),
                 {patternImage(3, 3, 1)});
    EXPECT_EQ(cornerWidth(1), 0);
    EXPECT_EQ(cornerHeight(1), 6);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ThemeLoaderTest, ReadsRecordsInFileOrderWithAnyBytesBetweenThem)
{
    // Eleven bytes of text before the first record and three bytes between records are stepped
    // over by the byte-by-byte scan.
    const QByteArray data = QByteArray("junk before", 11) + record(5, 4, patternBitmap(12, 9, 1)) +
                            QByteArray("\x01\x02\x03", 3) +
                            record(255, 255, patternBitmap(40, 3, 2)) +
                            record(1, 9, patternBitmap(2, 30, 3));
    expectImages(load(themeFile(data)),
                 {patternImage(12, 9, 1), patternImage(40, 3, 2), patternImage(2, 30, 3)});
    EXPECT_EQ(cornerHeight(1), 5);
    EXPECT_EQ(cornerWidth(1), 4);
    EXPECT_EQ(cornerHeight(2), 255);
    EXPECT_EQ(cornerWidth(2), 255);
    EXPECT_EQ(cornerHeight(3), 1);
    EXPECT_EQ(cornerWidth(3), 9);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ThemeLoaderTest, ALastRecordRunsToTheEndOfTheData)
{
    QByteArray bitmap = patternBitmap(5, 5, 4);
    themetest::putU32(bitmap, 2, 0); // no declared size: the bitmap is all that follows
    // The 30 trailing 0x11 bytes follow a bitmap with no declared size, yet the image still
    // decodes.
    expectImages(load(themeFile(record(2, 2, bitmap) + QByteArray(30, '\x11'))),
                 {patternImage(5, 5, 4)});
    EXPECT_TRUE(messages.empty());
}

// A bitmap holding "BM" after its own opening pair no longer cuts itself short.
TEST_F(ThemeLoaderTest, ABitmapHoldingBMInsideItLoadsWithTheRecordsAfterIt)
{
    QImage pixelPair = patternImage(4, 2, 5);
    // Stored blue, green, red, this pixel puts the bytes 'B', 'M', 0 among the pixel data.
    pixelPair.setPixel(1, 1, qRgb(0, 'M', 'B'));

    QByteArray headerPair = patternBitmap(4, 2, 6);
    themetest::putU32(headerPair, 38, 0x4D42); // horizontal resolution reads "BM"

    const std::pair<const char*, std::pair<QByteArray, QImage>> cases[] = {
        {"among its pixels", {themetest::qtBitmapFile(pixelPair), pixelPair}},
        {"in a header field", {headerPair, patternImage(4, 2, 6)}},
    };
    for (const auto& [name, c] : cases) {
        SCOPED_TRACE(name);
        messages.clear();
        // Two records follow the one under test, and the third's corner width of 1 shows that the
        // scan reached it.
        const QByteArray data = record(5, 5, c.first) + record(3, 4, patternBitmap(6, 6, 8)) +
                                record(2, 1, patternBitmap(7, 7, 9));
        expectImages(load(themeFile(data)),
                     {c.second, patternImage(6, 6, 8), patternImage(7, 7, 9)});
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(cornerWidth(3), 1);
    }
}

// Pixels that hold a record's pattern are a record to the scan: it is read like any other,
// and its bitmap, made of the pixels after it, fails with the message.
TEST_F(ThemeLoaderTest, ARecordsPatternAmongPixelsIsReadAsARecord)
{
    QImage recordLike(4, 2, QImage::Format_RGB32);
    recordLike.fill(qRgb(0, 0, 0));
    // Written bottom row first, these pixels give 01 00 00 | 00 05 00 | 00 00 'B' | 'M' 00 00: a
    // corner height of 1, zeros, a corner width of 5, zeros, then "BM", exactly the shape of a
    // record.
    const QRgb run[] = {qRgb(0, 0, 1), qRgb(0, 5, 0), qRgb('B', 0, 0), qRgb(0, 0, 'M')};
    for (int x = 0; x < 4; ++x)
        recordLike.setPixel(x, 1, run[x]);
    const QByteArray data =
        record(5, 5, themetest::qtBitmapFile(recordLike)) + record(3, 4, patternBitmap(6, 6, 8));

    // The fake record's bitmap starts at its "BM" followed by zero bytes and fails, so the load
    // stops with three slots and the genuine second record is never read.
    const PictureList list = load(themeFile(data));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1]->image(), recordLike);
    EXPECT_EQ(list[2], nullptr);
    EXPECT_EQ(cornerHeight(2), 1);
    EXPECT_EQ(cornerWidth(2), 5);
    EXPECT_TRUE(onlyMessageText().startsWith(kFailurePrefix + QStringLiteral("Invalid picture")));
}

// The record positions the documented scan visits, read step by step: off runs from 1 to
// L - 12; after a record at off the scan goes on 15 bytes before the first "BM" at or
// after off + 50, or at off + 51 when there is none.
std::vector<qsizetype> documentedScan(const QByteArray& data)
{
    // Positions are 1-based, so byte(p) reads data[p - 1].
    const auto byte = [&](qsizetype position) {
        return static_cast<unsigned char>(data[position - 1]);
    };
    // The 1-based position of the first "BM" at or after from, or 0 when there is none.
    const auto firstBM = [&](qsizetype from) -> qsizetype {
        const qsizetype index = data.indexOf("BM", from - 1);
        return index < 0 ? 0 : index + 1;
    };
    std::vector<qsizetype> records;
    // Because off never passes size - 12, every byte the pattern reads, up to off + 9, lies inside
    // the data.
    const qsizetype last = data.size() - 12;
    qsizetype off = 1;
    while (off <= last) {
        // The pattern: a non-zero corner-height byte and three zeros, any corner-width byte and
        // three zeros, then 'B' (66) and 'M' (77).
        const bool isRecord = byte(off) != 0 && byte(off + 1) == 0 && byte(off + 2) == 0 &&
                              byte(off + 3) == 0 && byte(off + 5) == 0 && byte(off + 6) == 0 &&
                              byte(off + 7) == 0 && byte(off + 8) == 66 && byte(off + 9) == 77;
        if (!isRecord) {
            ++off;
            continue;
        }
        records.push_back(off);
        // Example: for a record at 1 followed by one at 110, whose "BM" sits at 118, the scan
        // resumes at 103 and steps byte by byte to 110; an earlier "BM" inside the bitmap only
        // makes it resume sooner, where the pattern must still match.
        const qsizetype p = firstBM(off + 50);
        off = p > 0 ? p - 15 : off + 51;
    }
    return records;
}

enum class BitmapKind { WellFormed, Overstated, Understated, BMInHeader, BMAmongPixels };

struct GeneratedRecord {
    QByteArray bytes;
    QImage image;
};

GeneratedRecord generatedRecord(std::mt19937& random, BitmapKind kind, int seed)
{
    // Sides of 1 to 9 pixels keep each bitmap small.
    const int w = 1 + static_cast<int>(random() % 9);
    const int h = 1 + static_cast<int>(random() % 9);
    QImage image = patternImage(w, h, seed);
    if (kind == BitmapKind::BMAmongPixels)
        image.setPixel(static_cast<int>(random() % w), static_cast<int>(random() % h),
                       qRgb(0, 'M', 'B'));
    QByteArray bitmap = themetest::qtBitmapFile(image);
    switch (kind) {
    case BitmapKind::Overstated:
        // The declared size is four bytes more than the bitmap holds.
        themetest::putU32(bitmap, 2, static_cast<std::uint32_t>(bitmap.size() + 4));
        break;
    case BitmapKind::Understated:
        // One to nine bytes sit past the declared size.
        bitmap += QByteArray(1 + static_cast<int>(random() % 9), '\x22');
        break;
    // Puts "BM" into the horizontal resolution field at offset 38, as in the header-pair case
    // above.
    case BitmapKind::BMInHeader: themetest::putU32(bitmap, 38, 0x4D42); break;
    default: break;
    }
    // Corner height starts at 1 because a zero first byte fails the record pattern; the width may
    // be 0.
    const auto cornerHeight = static_cast<std::uint32_t>(1 + random() % 255);
    const auto cornerWidth = static_cast<std::uint32_t>(random() % 256);
    return {record(cornerHeight, cornerWidth, bitmap), image};
}

// Whatever a bitmap's declared size and the "BM" pairs inside it, the loader reads every
// record the documented scan finds, in its order and with its corner sizes.
TEST_F(ThemeLoaderTest, ReadsEveryRecordTheDocumentedScanFinds)
{
    const BitmapKind kinds[] = {BitmapKind::WellFormed, BitmapKind::Overstated,
                                BitmapKind::Understated, BitmapKind::BMInHeader,
                                BitmapKind::BMAmongPixels};
    // A fixed seed makes the 60 generated files identical on every run.
    std::mt19937 random(2024);
    for (int file = 0; file < 60; ++file) {
        QByteArray data;
        std::vector<qsizetype> placed;
        std::vector<QImage> images;
        std::string made;
        const int count = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < count; ++i) {
            data += QByteArray(static_cast<int>(random() % 6), '\x11');
            // The record's 1-based start, taken before its bytes are appended.
            placed.push_back(data.size() + 1);
            const BitmapKind kind = kinds[random() % std::size(kinds)];
            made += std::to_string(static_cast<int>(kind)) + ' ';
            const GeneratedRecord generated = generatedRecord(random, kind, file * 8 + i);
            data += generated.bytes;
            images.push_back(generated.image);
        }
        data += QByteArray(40, '\x11');
        SCOPED_TRACE("file " + std::to_string(file) + ", kinds " + made);

        const std::vector<qsizetype> scanned = documentedScan(data);
        // The generated layout must agree with the documented scan before the loader is judged
        // against it.
        ASSERT_EQ(scanned, placed);
        messages.clear();
        expectImages(load(themeFile(data)), images);
        EXPECT_TRUE(messages.empty());
        for (std::size_t k = 1; k <= scanned.size(); ++k) {
            // Corner height is the byte at the record's start and corner width the byte four
            // places later.
            EXPECT_EQ(cornerHeight(k), static_cast<unsigned char>(data[scanned[k - 1] - 1]));
            EXPECT_EQ(cornerWidth(k), static_cast<unsigned char>(data[scanned[k - 1] + 3]));
        }
    }
}

TEST_F(ThemeLoaderTest, AFileSizeFieldBeginningWithBMLoads)
{
    QByteArray bitmap = patternBitmap(8, 8, 3);
    // 19778 is 0x4D42, so the size field's first two bytes read "BM"; padding the bitmap to
    // exactly that length keeps the declaration true.
    bitmap.append(19778 - bitmap.size(), '\0');
    themetest::putU32(bitmap, 2, 19778);
    ASSERT_EQ(bitmap.mid(2, 2), QByteArray("BM"));
    const QByteArray data = record(4, 4, bitmap) + record(4, 4, patternBitmap(3, 2, 1));
    expectImages(load(themeFile(data)), {patternImage(8, 8, 3), patternImage(3, 2, 1)});
    EXPECT_TRUE(messages.empty());
}

TEST_F(ThemeLoaderTest, The1001stImageEndsTheLoadLeavingOneEmptyElement)
{
    QByteArray data;
    // Corner heights cycle from 1 to 200, never 0, so every record matches the pattern.
    for (int i = 0; i < 1001; ++i)
        data += record(1 + i % 200, i % 256, patternBitmap(1, 1, i));
    const PictureList list = load(themeFile(data));
    // A thousand images fill slots 1 to 1000; the 1001st ends the load with an out-of-range
    // message and leaves slot 1001 empty.
    ASSERT_EQ(list.size(), 1002u);
    EXPECT_TRUE(list[1000]);
    EXPECT_EQ(list[1000]->image(), patternImage(1, 1, 999));
    EXPECT_EQ(list[1001], nullptr);
    EXPECT_EQ(cornerHeight(1000), 1 + 999 % 200);
    EXPECT_EQ(onlyMessageText(), kFailurePrefix + QStringLiteral("Subscript out of range"));
}

// Each load gives the corner sizes of its own file alone.
TEST_F(ThemeLoaderTest, ASmallerFileAfterALargerOneHoldsOnlyItsOwnCornerSizes)
{
    QByteArray five;
    for (std::uint32_t k = 1; k <= 5; ++k)
        five += record(k, 10 + k, patternBitmap(3, 3, static_cast<int>(k)));
    load(themeFile(five));
    QByteArray three;
    for (std::uint32_t k = 1; k <= 3; ++k)
        three += record(100 + k, 200 + k, patternBitmap(3, 3, static_cast<int>(k)));
    // Three images give slots 0 to 3, and nothing from the five-image load survives.
    EXPECT_EQ(load(themeFile(three)).size(), 4u);

    EXPECT_EQ(loaded.corners.size(), 4u);
    EXPECT_EQ(cornerWidth(3), 203);
    EXPECT_EQ(cornerHeight(3), 103);
    // Index 4 lies past the list and is expected to read as zero corners.
    EXPECT_EQ(cornerWidth(4), 0);
    EXPECT_EQ(cornerHeight(4), 0);
}

TEST_F(ThemeLoaderTest, ADamagedBitmapEndsTheLoadKeepingTheImagesBeforeIt)
{
    QByteArray damaged = patternBitmap(4, 4, 2);
    // Offset 28 is the bit count, and 7 is not a bitmap depth.
    themetest::putU16(damaged, 28, 7);
    const QByteArray data = record(1, 1, patternBitmap(4, 4, 0)) +
                            record(2, 2, patternBitmap(4, 4, 1)) + record(9, 8, damaged) +
                            record(3, 3, patternBitmap(4, 4, 3));
    const PictureList list = load(themeFile(data));

    // The first two images fill slots 1 and 2; the damaged record leaves slot 3 empty but keeps
    // its corners, and the record after it is never read.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2]->image(), patternImage(4, 4, 1));
    EXPECT_EQ(list[3], nullptr);
    EXPECT_EQ(cornerWidth(3), 8);
    EXPECT_EQ(cornerHeight(3), 9);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Vantrel"));
    EXPECT_EQ(messages[0].text,
              kFailurePrefix +
                  QStringLiteral("Invalid picture: 7 bits per pixel is not a bitmap depth"));
    // GeneralBusy had already been released when the message went out.
    EXPECT_EQ(busyAtMessage, 0);
    EXPECT_EQ(GeneralBusy, 0);
}

// The caller gets the failure's number and the description the message shows; a whole
// file, a short one included, ends with none.
TEST_F(ThemeLoaderTest, TheOutcomeNamesTheFailureTheMessageShows)
{
    const QByteArray whole = themeFile(record(3, 3, patternBitmap(8, 8, 1)));
    struct Case {
        const char* what;
        QByteArray file;
        int error;
    };
    const Case cases[] = {
        {"a whole file", whole, 0},
        {"a file under 100 bytes", whole.left(99), 0},
        {"a file cut inside its bitmap", whole.left(whole.size() - 60), vantrel::kErrInvalidPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        const basGeneral::ThemeLoadOutcome outcome = basGeneral::LoadThemeFile(write(c.file));
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_EQ(outcome.loaded(), c.error == 0);
        if (c.error == 0) {
            EXPECT_TRUE(messages.empty());
            EXPECT_TRUE(outcome.description.isEmpty());
        } else {
            // The message text is the fixed prefix followed by the outcome's description.
            EXPECT_EQ(onlyMessageText(), kFailurePrefix + outcome.description);
        }
    }
}

// A program that installs no sink gets the failure in its log; the load returns at once,
// where a modal box would have waited for a click that never comes.
TEST_F(ThemeLoaderTest, WithoutASinkAFailureIsLoggedAndOpensNoBox)
{
    const QByteArray whole = themeFile(record(3, 3, patternBitmap(8, 8, 1)));
    const QString truncated = write(whole.left(whole.size() - 60));
    // Installing an empty sink returns the fixture's recorder, which is put back at the end.
    const vantrel::MessageSink recorder = vantrel::setMessageSink({});
    const WarningRecorder log;
    const ModalWatch modal;

    EXPECT_FALSE(basGeneral::LoadThemeFile(truncated).loaded());

    // No modal box opened; the failure went to the log as a single warning starting with the title
    // and the prefix.
    EXPECT_EQ(modal.opened, 0);
    ASSERT_EQ(log.warnings.size(), 1);
    EXPECT_TRUE(log.warnings[0].startsWith(QStringLiteral("Vantrel: ") + kFailurePrefix))
        << log.warnings[0].toStdString();
    vantrel::setMessageSink(recorder);
}

TEST_F(ThemeLoaderTest, ForgedSizesAreRefusedWithTheMessage)
{
    // 30000 × 30000 pixels with nothing but an end-of-bitmap run.
    QByteArray enormous = themetest::bitmapFile(
        {40, 30000, 30000, 8, 1, QByteArray(1024, '\0'), QByteArray("\x00\x01", 2)});
    QByteArray overlong = patternBitmap(4, 4, 0);
    // Declares 2147483647 bytes, far more than the data holds.
    themetest::putU32(overlong, 2, 0x7FFFFFFF);
    const std::pair<QByteArray, const char*> cases[] = {
        {enormous, "30000 × 30000 pixels is too large"},
        {overlong, "declares 2147483647 bytes"},
    };
    for (const auto& [bitmap, says] : cases) {
        messages.clear();
        const PictureList list = load(themeFile(record(5, 5, bitmap) + QByteArray(40, '\0')));
        // The failed record leaves an empty slot after slot 0.
        EXPECT_EQ(list.size(), 2u);
        EXPECT_TRUE(onlyMessageText().contains(QString::fromUtf8(says)))
            << onlyMessageText().toStdString();
    }
}

// The whole file's pixel budget, once spent, refuses even the smallest image, and says so.
TEST_F(ThemeLoaderTest, ASpentPixelBudgetNamesItselfWhenItRefuses)
{
    // 4096 × 4096 = 16777216 pixels, the most one image may hold; four of them use up the file's
    // 67108864-pixel budget.
    const QByteArray largest = themetest::bitmapFile(
        {40, 4096, 4096, 8, 1, QByteArray(1024, '\0'), QByteArray("\x00\x01", 2)});
    QByteArray data;
    for (int i = 0; i < 4; ++i)
        data += record(2, 2, largest);
    data += record(2, 2, patternBitmap(1, 1, 1)) + QByteArray(40, '\0');

    const PictureList list = load(themeFile(data));
    // Slots 1 to 4 hold the large images; the 1 × 1 image meant for slot 5 is refused.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_TRUE(list[4]);
    EXPECT_EQ(list[5], nullptr);
    EXPECT_EQ(onlyMessageText(),
              kFailurePrefix + QStringLiteral("Invalid picture: the images of one theme file "
                                              "may hold at most 67108864 pixels together"));
}

TEST_F(ThemeLoaderTest, LeavesAUsersButtonTmpAloneAndWritesNoFile)
{
    const QString previous = QDir::currentPath();
    // Button.tmp is opened relative to the current folder, so the test runs inside the temporary
    // folder and restores the previous one at the end.
    ASSERT_TRUE(QDir::setCurrent(folder()));
    QFile user(QStringLiteral("Button.tmp"));
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.write("the user's own notes");
    user.close();
    const QString theme =
        write(themeFile(record(5, 5, patternBitmap(9, 9, 1)) + QByteArray(40, '\0')));
    // The folder's file list after the load must match this one.
    const QStringList before = QDir(folder()).entryList(QDir::Files);

    expectImages(basGeneral::LoadThemeFile(theme).theme.pictures, {patternImage(9, 9, 1)});

    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    EXPECT_EQ(user.readAll(), QByteArray("the user's own notes"));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), before);
    QDir::setCurrent(previous);
}

TEST_F(ThemeLoaderTest, WaitsForABusyButtonThenForARunningLoadThenLoadsAnyway)
{
    SubBusy = -1;
    GeneralBusy = -1;
    const std::uint32_t start = now();
    expectImages(load(oneImageFileOf(100)), {patternImage(1, 1, 7)});
    // 4000 ticks of fake time at 10 per event pass make 400 passes, after which the load goes
    // ahead although both flags stay set.
    EXPECT_EQ(now() - start, 4000u);
    // The load leaves GeneralBusy at 0 and does not touch SubBusy.
    EXPECT_EQ(GeneralBusy, 0);
    EXPECT_EQ(SubBusy, -1);
}

// What a button installs a style from is read at once: no events run meanwhile, so no
// handler can delete the button half way, and nothing is shown.
TEST_F(ThemeLoaderTest, ReadingAloneNeitherWaitsNorRunsEventsNorShowsAFailure)
{
    SubBusy = -1;
    GeneralBusy = -1;
    const QByteArray whole = themeFile(record(3, 3, patternBitmap(8, 8, 1)));
    const std::uint32_t start = now();

    expectImages(basGeneral::readThemeFile(write(whole)).theme.pictures, {patternImage(8, 8, 1)});
    const basGeneral::ThemeLoadOutcome cut =
        basGeneral::readThemeFile(write(whole.left(whole.size() - 60)));

    EXPECT_EQ(cut.error, vantrel::kErrInvalidPicture);
    // The clock did not move, so no event pass ran, and the busy flags keep the values set above.
    EXPECT_EQ(now(), start);
    EXPECT_EQ(GeneralBusy, -1);
    EXPECT_TRUE(messages.empty());
}

} // namespace
