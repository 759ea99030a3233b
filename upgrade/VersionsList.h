// The list of current versions that the maker's web site publishes:
//
//   <versions>
//     <product product="Sudoku" version="1.0.0.11" size="48213504"
//              sha256="<64 hex digits>"/>
//   </versions>
//
// The root element is "versions"; each child element is an entry (its name
// is not examined). The first entry whose "product" is exactly Product gives
// that product's latest release: its number, and the size and SHA-256 of its
// setup program. The site serves the list as versions.xml with the
// publisher's Ed25519 signature of its exact bytes beside it
// (versions.xml.sig), so what the list offers is what the publisher released:
// an old setup cannot be passed off under a new number.
#pragma once

#include "BVVersion.h"

#include <QByteArray>
#include <QString>

struct TBVRelease {
    TBVVersion Version;
    qint64 Size = 0;    // bytes of the setup program
    QByteArray Sha256;  // its SHA-256, 32 raw bytes
};

// Reads the latest release of Product from Xml; raises std::runtime_error
// saying what is wrong with the list. The caller checks the signature first.
TBVRelease BVReadVersionsList(const QByteArray& Xml,
                              const QString& Product = QStringLiteral("Sudoku"));
