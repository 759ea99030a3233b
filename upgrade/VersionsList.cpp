#include "VersionsList.h"

#include <QXmlStreamReader>
#include <optional>

TBVVersion BVReadVersionsList(const QByteArray& Xml, const QString& Product) {
    auto Fail = [](const QString& Reason) { return std::runtime_error(Reason.toStdString()); };

    // The whole document is read, not just up to the entry: a list that is
    // not well-formed anywhere is not trusted.
    QXmlStreamReader Reader(Xml);
    int Depth = 0;
    bool HasRoot = false;
    std::optional<QString> VersionText;
    while (!Reader.atEnd()) {
        const QXmlStreamReader::TokenType Token = Reader.readNext();
        if (Token == QXmlStreamReader::StartElement) {
            ++Depth;
            if (Depth == 1) {
                HasRoot = Reader.name() == u"versions";
            } else if (Depth == 2 && HasRoot && !VersionText) {
                const QXmlStreamAttributes Attributes = Reader.attributes();
                if (Attributes.hasAttribute(QStringLiteral("product")) &&
                    Attributes.value(QStringLiteral("product")) == Product) {
                    VersionText = Attributes.value(QStringLiteral("version")).toString();
                }
            }
        } else if (Token == QXmlStreamReader::EndElement) {
            --Depth;
        }
    }
    if (Reader.hasError()) {
        throw Fail(QStringLiteral("The list of versions is not well-formed XML: %1 (line %2).")
                       .arg(Reader.errorString())
                       .arg(Reader.lineNumber()));
    }
    if (!HasRoot) {
        throw Fail(QStringLiteral("The list of versions has no root element \"versions\"."));
    }
    if (!VersionText) {
        throw Fail(QStringLiteral("The list of versions has no entry for \"%1\".").arg(Product));
    }
    try {
        return TBVVersion(*VersionText);
    } catch (const std::exception& E) {
        throw Fail(QStringLiteral("The version \"%1\" listed for \"%2\" is not valid: %3")
                       .arg(*VersionText, Product, QString::fromUtf8(E.what())));
    }
}
