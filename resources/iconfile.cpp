// Packs the icon's PNG pictures into one Windows icon file (.ico) for the Windows build's
// executable resource. Each picture is stored as PNG, which Windows reads from Vista on.
// Runs at build time on the build machine:
//   vantrel_icon_file OUT.ico PICTURE.png...
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QList>
#include <cstdio>

namespace {

struct IconPicture {
    QByteArray png;
    int width = 0;
    int height = 0;
};

constexpr quint32 kDirectoryHeaderBytes = 6;
constexpr quint32 kDirectoryEntryBytes = 16;
constexpr quint16 kIconResourceType = 1;
constexpr int kLargestIconSide = 256;

bool readPicture(const QString& path, IconPicture& picture)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    picture.png = file.readAll();
    const QImage image = QImage::fromData(picture.png, "PNG");
    picture.width = image.width();
    picture.height = image.height();
    return !image.isNull() && picture.width <= kLargestIconSide &&
           picture.height <= kLargestIconSide;
}

// An entry's side of 256 pixels is written as 0, as the format wants.
quint8 sideByte(int side)
{
    return static_cast<quint8>(side == kLargestIconSide ? 0 : side);
}

bool writeIconFile(const QString& path, const QList<IconPicture>& pictures)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << kIconResourceType << quint16(pictures.size());
    auto offset = static_cast<quint32>(kDirectoryHeaderBytes + kDirectoryEntryBytes * pictures.size());
    for (const IconPicture& picture : pictures) {
        const quint8 noPalette = 0;
        const quint16 planes = 1;
        const quint16 bitsPerPixel = 32;
        out << sideByte(picture.width) << sideByte(picture.height) << noPalette << quint8(0)
            << planes << bitsPerPixel << quint32(picture.png.size()) << offset;
        offset += static_cast<quint32>(picture.png.size());
    }
    for (const IconPicture& picture : pictures)
        out.writeRawData(picture.png.constData(), static_cast<int>(picture.png.size()));
    return out.status() == QDataStream::Ok && file.flush();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.ico PICTURE.png...\n", argv[0]);
        return 2;
    }
    QList<IconPicture> pictures;
    for (int i = 2; i < argc; ++i) {
        IconPicture picture;
        if (!readPicture(QString::fromLocal8Bit(argv[i]), picture)) {
            std::fprintf(stderr, "not a PNG picture of at most 256 x 256 pixels: %s\n", argv[i]);
            return 1;
        }
        pictures << picture;
    }
    if (!writeIconFile(QString::fromLocal8Bit(argv[1]), pictures)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
