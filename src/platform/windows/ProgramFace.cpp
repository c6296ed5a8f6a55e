/*
 * Registers the font files with Qt under a private family name, changing their naming table in
 * memory only. programFamily() triggers loadFaces(), which sends each file through loadedFamily():
 * read the bytes, let renamedFont() attach a table built by namingTable(), hand the result to
 * QFontDatabase. A failure on the way shows up as a family name other than kOwnFamily, and
 * kStandIn is returned.
 */
#include "platform/windows/ProgramFace.h"

#include <QFile>
#include <QFontDatabase>
#include <QtEndian>
#include <QtGlobal>
#include <vector>

namespace platform {
namespace {

const QString kOwnFamily = QStringLiteral("Wiebolds Halloween Sans");
const QString kStandIn = QStringLiteral("Liberation Sans");

struct FaceFile {
    const char* path;
    const char* style;
};

constexpr FaceFile kFaceFiles[] = {
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", "Regular"},
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf", "Bold"},
};

constexpr int kOffsetTableSize = 12;
constexpr int kTableRecordSize = 16;

quint16 read16(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

void append16(QByteArray& bytes, quint16 value)
{
    const quint16 big = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char*>(&big), 2);
}

void write32(QByteArray& bytes, int at, quint32 value)
{
    qToBigEndian(value, bytes.data() + at);
}

// Adds the table up as big-endian 32-bit words, wrapping on overflow; bytes missing from the last
// word count as zero. The bytes 01 02 03 04 05 give 0x01020304 + 0x05000000 = 0x06020304.
quint32 tableChecksum(const QByteArray& table)
{
    quint32 sum = 0;
    for (int at = 0; at < table.size(); at += 4) {
        quint32 word = 0;
        for (int i = 0; i < 4; ++i)
            word = (word << 8) | static_cast<quint8>(at + i < table.size() ? table[at + i] : 0);
        sum += word;
    }
    return sum;
}

// A naming table in its first format with English names for the Windows
// platform only, which every font reader understands.
QByteArray namingTable(const QString& family, const QString& style)
{
    // A PostScript name may not contain spaces, so "Wiebolds Halloween Sans" in "Bold" becomes
    // "WieboldsHalloweenSans-Bold".
    const QString postScript = QString(family + '-' + style).remove(' ');
    // The ids must stay in ascending order, as the format wants its records sorted.
    const std::vector<std::pair<quint16, QString>> names{
        {1, family}, {2, style}, {4, family + ' ' + style}, {6, postScript}};
    QByteArray records;
    QByteArray strings;
    for (const auto& [id, text] : names) {
        QByteArray utf16;
        for (const QChar c : text)
            append16(utf16, c.unicode());
        // Length and offset count bytes, not characters. The offset is the size of `strings`
        // before this name is added, so the append must come after the record.
        for (const quint16 field : {quint16(3), quint16(1), quint16(0x409), id,
                                    quint16(utf16.size()), quint16(strings.size())})
            append16(records, field);
        strings += utf16;
    }
    QByteArray table;
    append16(table, 0);
    append16(table, static_cast<quint16>(names.size()));
    // Where the strings begin: 6 header bytes plus four records of 12 bytes make 54.
    append16(table, static_cast<quint16>(6 + records.size()));
    return table + records + strings;
}

// Finds the byte position of the directory entry tagged "name", or -1 when there is none or the
// data ends too early. Entry 2, for example, starts at 12 + 2 * 16 = 44.
int namingTableRecord(const QByteArray& font)
{
    // read16() checks no bounds, so the header must be complete before the table count is read
    // from it.
    if (font.size() < kOffsetTableSize)
        return -1;
    const int tables = read16(font, 4);
    for (int i = 0; i < tables; ++i) {
        const int record = kOffsetTableSize + i * kTableRecordSize;
        if (record + kTableRecordSize > font.size())
            return -1;
        if (font.mid(record, 4) == "name")
            return record;
    }
    return -1;
}

// `font` (an OpenType or TrueType file) with a naming table that calls it
// `family` in `style` and nothing else; empty when `font` is no such file.
QByteArray renamedFont(const QByteArray& font, const QString& family, const QString& style)
{
    const int record = namingTableRecord(font);
    if (record < 0)
        return {};
    // The new table goes at the end, on a four-byte boundary as tables start;
    // the old one stays where it is, unreferenced.
    QByteArray renamed = font;
    // The outer % 4 turns a padding of four into none: 1002 bytes get 2 more, 1004 get 0.
    renamed.append((4 - renamed.size() % 4) % 4, '\0');
    const QByteArray table = namingTable(family, style);
    write32(renamed, record + 4, tableChecksum(table));
    // The size is taken after the padding and before the table is appended, so it is exactly the
    // offset at which the new table will start.
    write32(renamed, record + 8, static_cast<quint32>(renamed.size()));
    write32(renamed, record + 12, static_cast<quint32>(table.size()));
    return renamed + table;
}

QString loadedFamily(const FaceFile& face)
{
    QFile file(QString::fromLatin1(face.path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray font = renamedFont(file.readAll(), kOwnFamily, QString::fromLatin1(face.style));
    const int id = QFontDatabase::addApplicationFontFromData(font);
    // Empty font data is refused with the id -1, which has no families, so value(0) yields an
    // empty string instead of failing.
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

QString loadFaces()
{
    for (const FaceFile& face : kFaceFiles) {
        // One failing face is enough to fall back, so kOwnFamily is returned only when both
        // regular and bold have loaded.
        if (loadedFamily(face) != kOwnFamily) {
            qWarning("Cannot read the font file %s of the package fonts-liberation2; "
                     "the texts are drawn in whatever font the system finds for \"Liberation Sans\".",
                     face.path);
            return kStandIn;
        }
    }
    return kOwnFamily;
}

}  // namespace

QString programFamily()
{
    static const QString family = loadFaces();
    return family;
}

}  // namespace platform
