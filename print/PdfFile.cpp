#include "PdfFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

#include "BVEngineText.h"
#include "CvExceptions.h"
#include "CvFileIO.h"

QString BVPdfWriteError(const QString& FileName, const QString& Reason) {
    return QCoreApplication::translate("BVPdf", "Cannot write the PDF file \"%1\": %2")
        .arg(FileName, Reason);
}

void BVWritePdf(const QString& FileName, const QPageLayout& Layout, const QString& Title,
                const QString& StartFailure,
                const std::function<void(QPainter&, QPdfWriter&)>& Render) {
    const auto fail = [&FileName](const QString& Reason) {
        throw std::runtime_error(BVPdfWriteError(FileName, Reason).toStdString());
    };
    // Painted in memory first, then written by the engine's file replacing:
    // every write and the sync to disk checked before the rename (a full
    // disk leaves the old file), and a pipe, a device or a folder at the name
    // refused rather than replaced. A link is followed to a regular file.
    QByteArray document;
    {
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(Layout);
        writer.setResolution(600);
        writer.setTitle(Title);
        writer.setCreator(QStringLiteral("Brevikon Sudoku"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            fail(StartFailure);
        }
        try {
            Render(painter, writer);
        } catch (const std::exception& e) {
            painter.end();
            fail(BVEngineText(e.what()));
        }
        painter.end();
    }
    try {
        CvReplaceFile(
            QFile::encodeName(FileName).toStdString(),
            std::string_view(document.constData(), static_cast<std::size_t>(document.size())),
            lpFollow);
    } catch (const ECvFileError& e) {
        fail(BVEngineText(e.Reason));
    }
}
