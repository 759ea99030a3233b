#include "BVVersion.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Version text

bool IsBlank(QChar C) {
    return C.unicode() >= 1 && C.unicode() <= 32;
}

// Splits Text at Delimiter as a loose delimited list: leading blanks are
// skipped, a part ends at the delimiter or at a blank or control character, a
// part that starts with a double quote runs to the closing quote (a doubled
// quote inside stands for one), and a delimiter at the very end adds an empty
// part. A NUL character ends the text.
QStringList SplitDelimited(const QString& Text, QChar Delimiter) {
    QStringList Parts;
    const qsizetype N = Text.indexOf(QChar(u'\0')) >= 0 ? Text.indexOf(QChar(u'\0')) : Text.size();
    qsizetype P = 0;
    auto SkipBlanks = [&] {
        while (P < N && IsBlank(Text[P])) {
            ++P;
        }
    };
    SkipBlanks();
    while (P < N) {
        QString Part;
        if (Text[P] == u'"') {
            ++P;
            while (P < N) {
                if (Text[P] == u'"') {
                    if (P + 1 < N && Text[P + 1] == u'"') {
                        Part += u'"';
                        P += 2;
                        continue;
                    }
                    ++P;
                    break;
                }
                Part += Text[P++];
            }
        } else {
            const qsizetype Start = P;
            while (P < N && !IsBlank(Text[P]) && Text[P] != Delimiter) {
                ++P;
            }
            Part = Text.mid(Start, P - Start);
        }
        Parts << Part;
        SkipBlanks();
        if (P < N && Text[P] == Delimiter) {
            if (P + 1 == N) {
                Parts << QString();
            }
            ++P;
            SkipBlanks();
        }
    }
    return Parts;
}

// A signed 32-bit integer in decimal, or in hexadecimal after "$" or "0x",
// with an optional sign.
std::int32_t ToInt32(const QString& Text) {
    auto Fail = [&]() -> EBVConvertError {
        return EBVConvertError(
            QCoreApplication::translate("TBVVersion", "'%1' is not a valid integer value")
                .arg(Text)
                .toStdString());
    };
    qsizetype P = 0;
    bool Negative = false;
    if (P < Text.size() && (Text[P] == u'+' || Text[P] == u'-')) {
        Negative = Text[P] == u'-';
        ++P;
    }
    int Base = 10;
    if (P < Text.size() && Text[P] == u'$') {
        Base = 16;
        ++P;
    } else if (P + 1 < Text.size() && Text[P] == u'0' &&
               (Text[P + 1] == u'x' || Text[P + 1] == u'X')) {
        Base = 16;
        P += 2;
    }
    if (P == Text.size()) {
        throw Fail();
    }
    std::int64_t Value = 0;
    for (; P < Text.size(); ++P) {
        const char16_t C = Text[P].unicode();
        int Digit;
        if (C >= u'0' && C <= u'9') {
            Digit = C - u'0';
        } else if (Base == 16 && C >= u'a' && C <= u'f') {
            Digit = C - u'a' + 10;
        } else if (Base == 16 && C >= u'A' && C <= u'F') {
            Digit = C - u'A' + 10;
        } else {
            throw Fail();
        }
        Value = Value * Base + Digit;
        if (Value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
            throw Fail();
        }
    }
    if (Negative) {
        Value = -Value;
    }
    if (Value > std::numeric_limits<std::int32_t>::max()) {
        throw Fail();
    }
    return static_cast<std::int32_t>(Value);
}

// ---------------------------------------------------------------------------
// Version record in an ELF program file

class TElfReader {
public:
    explicit TElfReader(const QString& FileName) : FFile(FileName) {}

    std::optional<QString> FindVersion() {
        if (!FFile.open(QIODevice::ReadOnly)) {
            throw Error(FFile.errorString());
        }
        FSize = FFile.size();
        const QByteArray Ident =
            Read(0, 16, QT_TRANSLATE_NOOP("TBVVersion", "it is not a program file"));
        if (!Ident.startsWith("\x7f"
                              "ELF")) {
            throw Error(QCoreApplication::translate("TBVVersion", "it is not a program file"));
        }
        F64 = Ident[4] == 2;
        FBigEndian = Ident[5] == 2;
        if ((Ident[4] != 1 && Ident[4] != 2) || (Ident[5] != 1 && Ident[5] != 2)) {
            throw Error(QCoreApplication::translate("TBVVersion", "its program header is damaged"));
        }
        const QByteArray H = Read(
            0, F64 ? 64 : 52, QT_TRANSLATE_NOOP("TBVVersion", "its program header is truncated"));
        const quint64 PhOff = F64 ? U64(H, 32) : U32(H, 28);
        const quint64 ShOff = F64 ? U64(H, 40) : U32(H, 32);
        const quint32 PhEntSize = U16(H, F64 ? 54 : 42);
        const quint32 PhNum = U16(H, F64 ? 56 : 44);
        const quint32 ShEntSize = U16(H, F64 ? 58 : 46);
        quint32 ShNum = U16(H, F64 ? 60 : 48);

        // Notes are found through the section table; a file stripped of it
        // still has them in its note segments.
        std::vector<TRegion> Regions;
        const quint32 ShMin = F64 ? 64 : 40;
        if (ShOff != 0 && ShEntSize >= ShMin) {
            if (ShNum == 0) {  // more sections than fit the header: count in section 0
                const QByteArray S0 =
                    Read(ShOff, ShMin,
                         QT_TRANSLATE_NOOP("TBVVersion", "its section table is truncated"));
                ShNum = static_cast<quint32>(
                    std::min<quint64>(F64 ? U64(S0, 32) : U32(S0, 20), MaxEntries));
            }
            ShNum = std::min(ShNum, MaxEntries);
            const QByteArray Table =
                Read(ShOff, quint64{ShNum} * ShEntSize,
                     QT_TRANSLATE_NOOP("TBVVersion", "its section table is truncated"));
            for (quint32 I = 0; I < ShNum; ++I) {
                const qsizetype B = qsizetype(I) * ShEntSize;
                if (U32(Table, B + 4) != 7) {  // SHT_NOTE
                    continue;
                }
                Regions.push_back({F64 ? U64(Table, B + 24) : U32(Table, B + 16),
                                   F64 ? U64(Table, B + 32) : U32(Table, B + 20),
                                   F64 ? U64(Table, B + 48) : U32(Table, B + 32)});
            }
        }
        const quint32 PhMin = F64 ? 56 : 32;
        if (PhOff != 0 && PhEntSize >= PhMin) {
            const quint32 Num = std::min(PhNum, MaxEntries);
            const QByteArray Table =
                Read(PhOff, quint64{Num} * PhEntSize,
                     QT_TRANSLATE_NOOP("TBVVersion", "its program header table is truncated"));
            for (quint32 I = 0; I < Num; ++I) {
                const qsizetype B = qsizetype(I) * PhEntSize;
                if (U32(Table, B) != 4) {  // PT_NOTE
                    continue;
                }
                Regions.push_back({F64 ? U64(Table, B + 8) : U32(Table, B + 4),
                                   F64 ? U64(Table, B + 32) : U32(Table, B + 16),
                                   F64 ? U64(Table, B + 48) : U32(Table, B + 28)});
            }
        }
        for (const TRegion& R : Regions) {
            if (auto Found = FindInNotes(R)) {
                return Found;
            }
        }
        return std::nullopt;
    }

    std::runtime_error Error(const QString& Reason) const {
        return std::runtime_error(
            QCoreApplication::translate("TBVVersion", "Cannot read the version of \"%1\": %2.")
                .arg(FFile.fileName(), Reason)
                .toStdString());
    }

private:
    struct TRegion {
        quint64 Offset, Size, Align;
    };
    // Limits that keep a damaged or hostile file from making us read much.
    static constexpr quint32 MaxEntries = 4096;
    static constexpr quint64 MaxNoteRegion = 1 << 20;

    QByteArray Read(quint64 Offset, quint64 Length, const char* Reason) {
        if (Offset > quint64(FSize) || Length > quint64(FSize) - Offset) {
            throw Error(QCoreApplication::translate("TBVVersion", Reason));
        }
        if (!FFile.seek(qint64(Offset))) {
            throw Error(FFile.errorString());
        }
        QByteArray Data = FFile.read(qint64(Length));
        if (quint64(Data.size()) != Length) {
            throw Error(FFile.errorString());
        }
        return Data;
    }

    quint64 Field(const QByteArray& D, qsizetype At, int Bytes) const {
        quint64 V = 0;
        for (int I = 0; I < Bytes; ++I) {
            const quint64 Byte =
                static_cast<unsigned char>(D[At + (FBigEndian ? I : Bytes - 1 - I)]);
            V = (V << 8) | Byte;
        }
        return V;
    }
    quint32 U16(const QByteArray& D, qsizetype At) const { return quint32(Field(D, At, 2)); }
    quint32 U32(const QByteArray& D, qsizetype At) const { return quint32(Field(D, At, 4)); }
    quint64 U64(const QByteArray& D, qsizetype At) const { return Field(D, At, 8); }

    std::optional<QString> FindInNotes(const TRegion& R) {
        if (R.Size == 0 || R.Size > MaxNoteRegion || R.Offset > quint64(FSize) ||
            R.Size > quint64(FSize) - R.Offset) {
            return std::nullopt;
        }
        const QByteArray D =
            Read(R.Offset, R.Size, QT_TRANSLATE_NOOP("TBVVersion", "a note is truncated"));
        const quint64 Align = R.Align == 8 ? 8 : 4;
        auto Pad = [Align](quint64 V) { return (V + Align - 1) / Align * Align; };
        quint64 P = 0;
        while (P + 12 <= quint64(D.size())) {
            const quint64 NameSize = U32(D, qsizetype(P));
            const quint64 DescSize = U32(D, qsizetype(P + 4));
            const quint32 Type = U32(D, qsizetype(P + 8));
            const quint64 NameAt = P + 12;
            const quint64 DescAt = NameAt + Pad(NameSize);
            if (NameSize > quint64(D.size()) || DescSize > quint64(D.size()) ||
                DescAt + DescSize > quint64(D.size())) {
                break;
            }
            if (Type == BVVersionNoteType && NameSize == sizeof(BVVersionNoteOwner) &&
                std::memcmp(D.constData() + NameAt, BVVersionNoteOwner, NameSize) == 0 &&
                DescSize >= 8) {
                const qsizetype At = qsizetype(DescAt);
                return QStringLiteral("%1.%2.%3.%4")
                    .arg(U16(D, At))
                    .arg(U16(D, At + 2))
                    .arg(U16(D, At + 4))
                    .arg(U16(D, At + 6));
            }
            P = DescAt + Pad(DescSize);
        }
        return std::nullopt;
    }

    QFile FFile;
    qint64 FSize = 0;
    bool F64 = false;
    bool FBigEndian = false;
};

}  // namespace

TBVVersion::TBVVersion(const QString& VersionText) {
    const QStringList Parts = SplitDelimited(VersionText, u'.');
    if (Parts.size() < 4) {
        throw std::runtime_error(
            QCoreApplication::translate("TBVVersion", "Wrong version string.").toStdString());
    }
    FMajor = ToInt32(Parts[0]);
    FMinor = ToInt32(Parts[1]);
    FRelease = ToInt32(Parts[2]);
    FBuild = ToInt32(Parts[3]);
}

TBVVersion TBVVersion::FromReleaseNumber(const QString& Text) {
    const QStringList Parts = Text.split(u'.');
    std::int32_t Values[4] = {};
    bool Valid = Parts.size() == 4;
    for (qsizetype I = 0; Valid && I < 4; ++I) {
        const QString& Part = Parts[I];
        Valid = !Part.isEmpty() && Part.size() <= 5;
        for (const QChar C : Part) {
            Valid = Valid && C >= u'0' && C <= u'9';
        }
        if (Valid) {
            Values[I] = Part.toInt();
            Valid = Values[I] <= 65535;
        }
    }
    if (!Valid) {
        throw std::runtime_error(
            QCoreApplication::translate(
                "TBVVersion",
                "it is not four numbers from 0 to 65535 joined by \".\" (such as 1.0.0.11).")
                .toStdString());
    }
    return TBVVersion(Values[0], Values[1], Values[2], Values[3]);
}

TBVVersion::TBVVersion(std::int32_t Major, std::int32_t Minor, std::int32_t Release,
                       std::int32_t Build)
    : FMinor(Minor), FRelease(Release), FMajor(Major), FBuild(Build) {}

QString TBVVersion::AsText() const {
    return QString::asprintf("%d.%d.%d.%d", FMajor, FMinor, FRelease, FBuild);
}

bool TBVVersion::IsNewerThan(const TBVVersion& Other) const {
    if (FMajor != Other.FMajor) {
        return FMajor > Other.FMajor;
    }
    if (FMinor != Other.FMinor) {
        return FMinor > Other.FMinor;
    }
    if (FRelease != Other.FRelease) {
        return FRelease > Other.FRelease;
    }
    return FBuild > Other.FBuild;
}

QString TBVVersion::GetFileVersion(const QString& FileName) {
    TElfReader Reader(FileName);
    if (!QFileInfo::exists(FileName)) {
        throw Reader.Error(QCoreApplication::translate("TBVVersion", "the file does not exist"));
    }
    if (QFileInfo(FileName).isDir()) {
        throw Reader.Error(QCoreApplication::translate("TBVVersion", "it is a folder"));
    }
    if (auto Version = Reader.FindVersion()) {
        return *Version;
    }
    throw Reader.Error(
        QCoreApplication::translate("TBVVersion", "the file carries no version record"));
}
