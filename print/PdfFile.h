// Writing a PDF file atomically, shared by the printed page's export and the
// booklet.
#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>

class QPainter;
class QPdfWriter;

// Paints the document (600 dpi, the given page layout and title) and puts it
// in FileName's place through a temporary file only once every byte of it is
// on disk, so a failure leaves an existing file as it was. Only a regular
// file, or a link to one, is replaced: a pipe, a device or a folder at
// FileName is refused.
// Render paints every page (QPdfWriter::newPage between pages); an exception
// it throws ends the writing. Any failure throws std::runtime_error with
// "Cannot write the PDF file "<FileName>": <reason>"; StartFailure is the
// reason given when the first page cannot be started.
void BVWritePdf(const QString& FileName, const QPageLayout& Layout, const QString& Title,
                const QString& StartFailure,
                const std::function<void(QPainter&, QPdfWriter&)>& Render);

// The message BVWritePdf throws, for callers that refuse before writing.
QString BVPdfWriteError(const QString& FileName, const QString& Reason);
