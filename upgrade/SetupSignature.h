// Checking a downloaded setup program against the publisher's signature.
//
// The publisher signs each setup file with an Ed25519 key; the web site
// serves the 64-byte raw signature as "<setup>.sig" beside it. The checker
// carries the publisher's public key (set at build time) and starts a setup
// only when its signature is valid; any doubt counts as a failure.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct TBVSignatureCheck {
    bool Valid = false;
    QString Problem;  // why not, in words for the player; empty when valid
};

// The publisher's 32-byte Ed25519 public key compiled into this program;
// empty when the build was configured without one.
QByteArray BVPublisherKey();

// Checks the file FileName (at most MaxSize bytes) against Signature (nullopt
// when none was published) and the raw 32-byte PublicKey.
TBVSignatureCheck BVCheckSetupSignature(const QString& FileName,
                                        const std::optional<QByteArray>& Signature,
                                        const QByteArray& PublicKey, qint64 MaxSize);
