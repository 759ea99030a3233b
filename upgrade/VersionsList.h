// The list of current versions that the maker's web site publishes:
//
//   <versions>
//     <product product="Sudoku" version="1.0.0.11" size="48213504"
//              sha256="<64 hex digits>">
//       <setup kind="deb" file="bvsudoku_1.0.0.11_amd64.deb" size="9613476"
//              sha256="<64 hex digits>"/>
//     </product>
//   </versions>
//
// The root element is "versions"; each child element is an entry (its name
// is not examined). The first entry whose "product" is exactly Product gives
// that product's latest release: its number, and one setup per kind. The
// entry's own size and SHA-256 are those of the setup program
// (BrevikonSudokuSetup.exe), as every checker reads them; a "setup" element
// of kind "deb" inside it names the Debian package for installations that
// came from the package manager, by its file name on the site. The site serves the list as
// versions.xml with the publisher's Ed25519 signature of its exact bytes beside it
// (versions.xml.sig), so what the list offers is what the publisher released:
// an old setup cannot be passed off under a new number.
#pragma once

#include "BVVersion.h"

#include <QByteArray>
#include <QString>

// The kinds of setup a release comes as.
enum class TBVSetupKind {
    Program,        // the setup program, downloaded and started
    DebianPackage,  // the .deb, handed to the desktop's package installer
};

struct TBVRelease {
    TBVVersion Version;
    qint64 Size = 0;    // bytes of the setup
    QByteArray Sha256;  // its SHA-256, 32 raw bytes
    QString File;       // its name in the site's folder
};

// Reads the latest release of Product from Xml, with the setup of Kind;
// raises std::runtime_error saying what is wrong with the list (a missing
// setup of that kind, or more than one, included). The caller checks the
// signature first.
TBVRelease BVReadVersionsList(const QByteArray& Xml,
                              const QString& Product = QStringLiteral("Sudoku"),
                              TBVSetupKind Kind = TBVSetupKind::Program);
