// The list of current versions that the maker's web site publishes:
//
//   <versions>
//     <product product="Sudoku" version="1.0.0.11"/>
//   </versions>
//
// The root element is "versions"; each child element is an entry (its name
// is not examined). The first entry whose "product" is exactly Product gives
// that product's latest release in its "version" attribute.
#pragma once

#include "BVVersion.h"

#include <QByteArray>
#include <QString>

// Reads the latest release of Product from Xml; raises std::runtime_error
// saying what is wrong with the list.
TBVVersion BVReadVersionsList(const QByteArray& Xml,
                              const QString& Product = QStringLiteral("Sudoku"));
