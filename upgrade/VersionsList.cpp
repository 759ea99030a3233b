#include "VersionsList.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <optional>
#include <vector>

TBVRelease BVReadVersionsList(const QByteArray& Xml, const QString& Product, TBVSetupKind Kind) {
    auto Fail = [](const QString& Reason) { return std::runtime_error(Reason.toStdString()); };

    // The whole document is read, not just up to the entry: a list that is
    // not well-formed anywhere is not trusted.
    QXmlStreamReader Reader(Xml);
    int Depth = 0;
    bool HasRoot = false;
    std::optional<QXmlStreamAttributes> Entry;
    bool InEntry = false;  // inside the chosen entry
    std::vector<QXmlStreamAttributes> Packages;
    while (!Reader.atEnd()) {
        const QXmlStreamReader::TokenType Token = Reader.readNext();
        if (Token == QXmlStreamReader::StartElement) {
            ++Depth;
            if (Depth == 1) {
                HasRoot = Reader.name() == u"versions";
            } else if (Depth == 2 && HasRoot && !Entry) {
                const QXmlStreamAttributes Attributes = Reader.attributes();
                if (Attributes.hasAttribute(QStringLiteral("product")) &&
                    Attributes.value(QStringLiteral("product")) == Product) {
                    Entry = Attributes;
                    InEntry = true;
                }
            } else if (Depth == 3 && InEntry && Reader.name() == u"setup" &&
                       Reader.attributes().value(QStringLiteral("kind")) == u"deb") {
                Packages.push_back(Reader.attributes());
            }
        } else if (Token == QXmlStreamReader::EndElement) {
            if (Depth == 2) {
                InEntry = false;
            }
            --Depth;
        }
    }
    if (Reader.hasError()) {
        throw Fail(
            QCoreApplication::translate(
                "BVVersionsList", "The list of versions is not well-formed XML: %1 (line %2).")
                .arg(Reader.errorString())
                .arg(Reader.lineNumber()));
    }
    if (!HasRoot) {
        throw Fail(QCoreApplication::translate(
            "BVVersionsList", "The list of versions has no root element \"versions\"."));
    }
    if (!Entry) {
        throw Fail(QCoreApplication::translate("BVVersionsList",
                                               "The list of versions has no entry for \"%1\".")
                       .arg(Product));
    }

    const QString VersionText = Entry->value(QStringLiteral("version")).toString();
    TBVRelease Release{TBVVersion(0, 0, 0, 0), 0, {}, QStringLiteral("BrevikonSudokuSetup.exe")};
    try {
        Release.Version = TBVVersion::FromReleaseNumber(VersionText);
    } catch (const std::exception& E) {
        throw Fail(QCoreApplication::translate(
                       "BVVersionsList", "The version \"%1\" listed for \"%2\" is not valid: %3")
                       .arg(VersionText, Product, QString::fromUtf8(E.what())));
    }

    QXmlStreamAttributes Setup = *Entry;
    if (Kind == TBVSetupKind::DebianPackage) {
        if (Packages.size() != 1) {
            throw Fail(QCoreApplication::translate(
                           "BVVersionsList",
                           "The list of versions names %1 Debian packages for \"%2\"; it must "
                           "name one.")
                           .arg(Packages.size())
                           .arg(Product));
        }
        Setup = Packages.front();
        // A plain file name in the site's folder, nothing that leaves it.
        Release.File = Setup.value(QStringLiteral("file")).toString();
        static const QRegularExpression PackageName(
            QStringLiteral("^[A-Za-z0-9][A-Za-z0-9.+~_-]{0,200}\\.deb$"));
        if (!PackageName.match(Release.File).hasMatch()) {
            throw Fail(QCoreApplication::translate(
                           "BVVersionsList",
                           "The file \"%1\" listed for the Debian package of \"%2\" is not "
                           "the name of a .deb file.")
                           .arg(Release.File.left(80), Product));
        }
    }

    // Digits only: no sign, no blanks, no "0x" that a looser reading would take.
    const QString SizeText = Setup.value(QStringLiteral("size")).toString();
    bool SizeValid = !SizeText.isEmpty() && SizeText.size() <= 15;
    for (const QChar C : SizeText) {
        SizeValid = SizeValid && C >= u'0' && C <= u'9';
    }
    Release.Size = SizeValid ? SizeText.toLongLong() : 0;
    if (Release.Size <= 0) {
        throw Fail(
            QCoreApplication::translate(
                "BVVersionsList", "The size \"%1\" listed for the setup of \"%2\" is not valid.")
                .arg(SizeText, Product));
    }
    const QString HashText = Setup.value(QStringLiteral("sha256")).toString();
    bool HashValid = HashText.size() == 64;
    for (const QChar C : HashText) {
        HashValid = HashValid && ((C >= u'0' && C <= u'9') || (C >= u'a' && C <= u'f') ||
                                  (C >= u'A' && C <= u'F'));
    }
    if (!HashValid) {
        throw Fail(QCoreApplication::translate(
                       "BVVersionsList",
                       "The SHA-256 \"%1\" listed for the setup of \"%2\" is not 64 "
                       "hexadecimal digits.")
                       .arg(HashText.left(80), Product));
    }
    Release.Sha256 = QByteArray::fromHex(HashText.toLatin1());
    return Release;
}
