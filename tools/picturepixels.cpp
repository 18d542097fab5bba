// Writes each PNG picture given as its pixels, for the program's resources:
// the letters "TRPX", the width and the height as 32-bit numbers, then the
// pixels row by row as 32-bit 0xffRRGGBB, all in the byte order of the
// machine that builds the program. The program reads them without decoding
// anything (platform/Look.cpp); the build runs it.
//   picturepixels OUTPUT_DIR PICTURE.png...   writes OUTPUT_DIR/PICTURE.png.pixels

#include <cstdint>
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: picturepixels OUTPUT_DIR PICTURE.png...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    for (int i = 2; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        QImageReader reader(source, "png");
        const QImage read = reader.read();
        // Kept as opaque pixels: the program paints them without blending.
        if (read.isNull() || read.hasAlphaChannel()) {
            std::fprintf(stderr, "picturepixels: %s: %s\n", argv[i],
                         read.isNull() ? qPrintable(reader.errorString()) : "has transparent pixels");
            return 1;
        }
        const QImage image = read.convertToFormat(QImage::Format_RGB32);
        QFile file(out.filePath(QFileInfo(source).fileName() + QStringLiteral(".pixels")));
        const uint32_t size[] = {uint32_t(image.width()), uint32_t(image.height())};
        bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write("TRPX", 4) == 4 &&
                       file.write(reinterpret_cast<const char*>(size), sizeof size) == sizeof size;
        for (int y = 0; written && y < image.height(); ++y)
            written = file.write(reinterpret_cast<const char*>(image.constScanLine(y)), 4 * image.width()) ==
                      4 * image.width();
        if (!written || !file.flush()) {
            std::fprintf(stderr, "picturepixels: %s: %s\n", qPrintable(file.fileName()), qPrintable(file.errorString()));
            return 1;
        }
    }
    return 0;
}
