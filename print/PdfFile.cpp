#include "PdfFile.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <stdexcept>

#include "BVEngineText.h"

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
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(file.errorString());
    }
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(Layout);
        writer.setResolution(600);
        writer.setTitle(Title);
        writer.setCreator(QStringLiteral("Brevikon Sudoku"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            fail(StartFailure);
        }
        try {
            Render(painter, writer);
        } catch (const std::exception& e) {
            painter.end();
            file.cancelWriting();
            fail(BVEngineText(e.what()));
        }
        painter.end();
    }
    // The writer reports nothing itself: a failed write shows on the file.
    if (file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        fail(reason);
    }
    if (!file.commit()) {
        fail(file.errorString());
    }
}
